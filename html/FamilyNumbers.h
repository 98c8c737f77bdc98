// The numbers of a family book: every person of the book gets one number
// per marriage or partnership (one when it has none), in book order; every
// child listed in an entry gets the number of the first entry that lists it
// as its family of origin. Both are worked out from the data of the run
// before anything is written, so a link never carries a number of an
// earlier run.
#pragma once

#include <vector>

class TPersonDetail;

class TFamilyNumbers {
 public:
  // book: the persons in book order (not owned; they must load their
  // partners and children).
  explicit TFamilyNumbers(const std::vector<const TPersonDetail*>& book);

  // The person's numbers in ascending order; nullptr when it is not in the book.
  const std::vector<int>* Families(int id) const;
  // The number of the family the person comes from; -1 when unknown.
  int ParentFamily(int id) const;
  // The children an entry lists: with a partner, their common children;
  // without (partnerId 0, or the first entry of a person alone), the
  // children whose other parent is unknown.
  static std::vector<int> CommonChildren(TPersonDetail& p, int partnerId);

 private:
  // By id (ids are dense): a person's numbers, empty when not in the book;
  // the family it comes from, 0 when unknown.
  std::vector<std::vector<int>> families_;
  std::vector<int> parentFamily_;
};
