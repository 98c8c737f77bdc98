// The indexes of one run of the HTML ancestor pages: every person that
// appears on a page (ancestor or partner) with the "p-k" references of its
// entries (proband p, Kekulé number k), and the keys it is filed under in
// the person lists. A person is filed once per key however often it
// appears; its row then links every one of its entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "html/AncestorIdTable.h"

class TPersonDetail;

// The fields whose places fill the place list.
struct THtmlPlaceFields {
  bool ort = true, buergerort = false, geburt = true, taufe = true, tod = true, bestattung = true;
};

class TAncestorIndex {
 public:
  enum TList { Places, Citizenship, Occupations, FirstNames, FamilyNames, Births, Deaths, ListCount };

  TAncestorIndex(const THtmlPlaceFields& places, std::string ext) : places_(places), ext_(std::move(ext)) {}

  // The references go onto a proband's page: AddPersonRef then names it.
  void StartProband(int proband);
  // The references that follow lead to that part of the proband's page
  // (from 1), one that is too large for one file.
  void SetPart(int part);
  // A reference of id to entry kekule of the current proband's page.
  void AddPersonRef(int id, std::int64_t kekule);
  // The links of id's references in the order they were added,
  // "<a href="vorfahrenP.ext#K">P-K</a> " each; nullptr when it has none.
  // Every person's row in every list shows them: they are written as the
  // references come, not again for every row.
  const std::string* PersonRefLinks(int id) const;

  // Files an ancestor (with occupations) or a partner (without) under its
  // keys; a person already filed is not filed again. withDates false keeps
  // the person out of the date lists (a living person's record has no dates,
  // and an undated row would still place it there). withNames false keeps
  // it out of the name lists (a living person shown as "Lebende Person").
  void File(const TPersonDetail& person, bool withOccupations, bool withDates = true, bool withNames = true);

  struct TEntry {
    std::string sortKey;  // display part + "$£" + suffix
    std::string display;  // the key as the list shows it
    const TPersonDetail* person;
  };
  // The entries of a list in key order (letter case ignored), pointing into
  // the index: every list of a large run holds hundreds of thousands.
  std::vector<const TEntry*> Sorted(TList list) const;

 private:
  void Add(TList list, const std::string& display, const std::string& suffix, const TPersonDetail& p);
  void AddSplit(TList list, const std::string& text, const std::string& suffix, const TPersonDetail& p);

  THtmlPlaceFields places_;
  std::string ext_;
  TAncestorIdTable<std::string> refs_;
  enum TFiled : unsigned char { NotFiled, Filed, FiledWithOccupations };
  TAncestorIdTable<TFiled> filed_;
  // The current proband's link up to the anchor, and its number with "-".
  std::string pageHref_, pageNumber_;
  int proband_ = 0, part_ = 1;
  std::vector<TEntry> lists_[ListCount];
};
