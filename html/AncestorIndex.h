// The indexes of one run of the HTML ancestor pages: every person that
// appears on a page (ancestor or partner) with the "p-k" references of its
// entries (proband p, Kekulé number k), and the keys it is filed under in
// the person lists. A person is filed once per key however often it
// appears; its row then links every one of its entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "html/AncestorIdTable.h"

class THtmlPage;
class TPersonDetail;

// The fields whose places fill the place list.
struct THtmlPlaceFields {
  bool ort = true, buergerort = false, geburt = true, taufe = true, tod = true, bestattung = true;
};

class TAncestorIndex {
 public:
  enum TList { Places, Citizenship, Occupations, FirstNames, FamilyNames, Births, Deaths, ListCount };

  TAncestorIndex(const THtmlPlaceFields& places, const std::string& ext);

  // The references go onto a proband's page: AddPersonRef then names it.
  void StartProband(int proband);
  // The references that follow lead to that part of the proband's page
  // (from 1), one that is too large for one file.
  void SetPart(int part);
  // A reference of id to entry kekule of the current proband's page.
  void AddPersonRef(int id, std::int64_t kekule);
  // Whether id has a reference.
  bool HasRefs(int id) const;
  // Appends the links of id's references in the order they were added,
  // "<a href="vorfahrenP.ext#K">P-K</a> " each ("vorfahrenP-2.ext" for a
  // reference into a page's second part). Every person's row in every list
  // shows them: they are kept as numbers, 16 bytes a reference, and written
  // when a list's part is saved, since the text of all of them is as large
  // as the pages' references together.
  void WriteRefLinks(int id, THtmlPage& page) const;
  // The bytes WriteRefLinks appends.
  std::size_t RefLinksBytes(int id) const;

  // Files an ancestor (with occupations) or a partner (without) under its
  // keys; a person already filed is not filed again. withDates false keeps
  // the person out of the date lists (a living person's record has no dates,
  // and an undated row would still place it there). withNames false keeps
  // it out of the name lists (a living person shown as "Lebende Person").
  void File(const TPersonDetail& person, bool withOccupations, bool withDates = true, bool withNames = true);

  struct TEntry {
    // The key as the list shows it. The list sorts by it and then by the
    // person's names, date and id (SortKey), made only while it sorts: a
    // large run files a million entries.
    std::string display;
    const TPersonDetail* person;
    std::string_view Display() const { return display; }
  };
  // The entries of a list in key order (letter case ignored), pointing into
  // the index: every list of a large run holds hundreds of thousands.
  std::vector<const TEntry*> Sorted(TList list) const;

 private:
  void Add(TList list, const std::string& display, const TPersonDetail& p);
  void AddSplit(TList list, const std::string& text, const TPersonDetail& p);
  // The whole key of an entry of list: what it shows, then what orders
  // persons of the same key.
  static std::string SortKey(TList list, const TEntry& e);

  THtmlPlaceFields places_;
  std::string extUrl_;  // the pages' extension as a link gives it
  struct TRef {
    int proband, part;
    std::int64_t kekule;
  };
  TAncestorIdTable<std::vector<TRef>> refs_;
  enum TFiled : unsigned char { NotFiled, Filed, FiledWithOccupations };
  TAncestorIdTable<TFiled> filed_;
  int proband_ = 0, part_ = 1;
  // Deques: a list grows by blocks, never by a copy of all its entries.
  std::deque<TEntry> lists_[ListCount];
};
