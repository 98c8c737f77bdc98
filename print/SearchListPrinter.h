// The base of the lists that fill themselves with a search over the whole
// database (registers, address, place and name lists, calendar, photo
// album, local family book): their entries, kept sorted by text where the
// window's list is sorted, the status texts of the searches and their
// limits, and persons dropped onto the window. The body prints Entries().
#pragma once

#include <string>
#include <vector>

#include "print/ListEntry.h"
#include "print/ListPrinter.h"

class TSearchListPrinter : public TListPrinter {
 public:
  using TListPrinter::TListPrinter;
  // Empties the list and fills it as the window's search button does;
  // returns the text of the status line.
  virtual std::string Search(IRunProgress& progress) = 0;
  // Persons dropped onto the window (in order); the number of entries made.
  // The base refuses them.
  virtual int AddPersons(const std::vector<int>& ids) { return 0; }
  // Whether the window's list is sorted by text.
  virtual bool Sorted() const { return true; }
  // Whether the window accepts drops and opens persons on a double click.
  // (kTakesDrops says so before a printer is made.)
  static constexpr bool kTakesDrops = true;
  virtual bool TakesDrops() const { return kTakesDrops; }

  const std::vector<TListEntry>& Entries() const { return entries_; }
  void SetEntries(std::vector<TListEntry> entries);
  // Takes out the entries at these positions (any order).
  void RemoveEntries(std::vector<int> positions);

  // "n" + found, or "n" + shown when the limit was reached.
  static std::string CountStatus(std::size_t n, bool limitReached, const std::string& found, const std::string& shown);

 protected:
  // Adds an entry where the list puts it (in text order when sorted).
  void AddEntry(TListEntry entry);
  // Sorts the entries by text as the window's sorted list does.
  void SortEntries();

  std::vector<TListEntry> entries_;
};
