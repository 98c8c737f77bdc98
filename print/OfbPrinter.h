// The printed local family book: the persons of its search (db/OfbSearch)
// in the book's order, each printed as a numbered entry by TAttrPrinterOFB
// with cross-references to the entry numbers of its relatives. Options of
// [DruckOFB]: numerieren, drawBox, Einruecken, WomenToo(), MarriedNames(),
// Attribut.
#pragma once

#include <unordered_map>

#include "db/OfbSearch.h"
#include "print/SearchListPrinter.h"

class TAttrPrinterOFB;

class TOfbPrinter : public TSearchListPrinter {
 public:
  TOfbPrinter(TAhnenDB& db, const TConfiguration& config);
  std::string Caption() const override { return "Ortsfamilienbuch drucken"; }
  int HelpTopic() const override { return 88; }
  std::string ListTitle(const TPerson*) const override;
  static constexpr const char* kTextFileName = "ov-ofb.txt";
  std::string TextFileName() const override { return kTextFileName; }
  const TDruckListOptions& ListOptions() const override;
  // The book's order is made by the search.
  bool Sorted() const override { return false; }
  std::string Search(IRunProgress& progress) override;
  int AddPersons(const std::vector<int>& ids) override;

  // The window's search fields; women and married names are taken from
  // the options at each search.
  TOfbCriteria criteria;
  // "Zuerst anzeigen" "Nachname".
  bool surnameFirst = false;
  // The passes of the last reordering by date.
  int Passes() const { return passes_; }

 protected:
  void PrintBody() override;

 private:
  TAttrPrinterOFB* ofb_;  // the renderer, owned by the base
  int passes_ = 0;
};
