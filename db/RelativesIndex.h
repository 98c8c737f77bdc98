// The marriages and the parent references of the whole database, read in
// two passes, handing out each person's partners and children exactly as
// TAhnenDB::getPartners and getChildren would read them (the same rows in
// the same order). For runs that visit every person (the HTML pages), where
// two queries per person cost more than the pages themselves.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "db/Person.h"
#include "db/PersonLifeDates.h"

class TAhnenDB;

class TRelativesIndex {
 public:
  explicit TRelativesIndex(TAhnenDB& db);

  std::unique_ptr<TPartners> Partners(const TPerson& person) const;
  std::unique_ptr<TChildren> Children(const TPerson& person) const;
  // Give the person its partners, its children, or both, where they are
  // not loaded yet.
  void FillPartners(TPersonDetail& person) const;
  void FillChildren(TPersonDetail& person) const;
  void Fill(TPersonDetail& person) const {
    FillPartners(person);
    FillChildren(person);
  }
  // The life dates of every person, as ReadPersonLifeDates reads them: the
  // table read once serves both.
  std::vector<TPersonLifeDates> LifeDates() const;
  // The person of id as the table holds it (not cut for living persons),
  // or nullptr when none has it. Valid as long as the index.
  const TPerson* PersonOf(int id) const;

 private:
  // The rows of each id, in table order, packed in one array: a run of a
  // million persons would otherwise keep millions of small vectors.
  struct TRowsById {
    std::vector<int> start;  // id -> first place in rows; one more than the ids
    std::vector<int> rows;
    std::span<const int> Of(int id) const;
  };
  // Rows of a person on either side, in the order of the whole table; both
  // holds them for a person of unknown sex (found on both sides).
  std::span<const int> Rows(const TRowsById& first, const TRowsById& second, int id, int sex,
                            std::vector<int>& both) const;

  std::vector<TEheRec> marriages_;  // by "Heirat", "Id"
  std::vector<TPerson> persons_;    // by "Geburt", "Id"
  std::vector<int> deathDetails_;   // by row of persons_: 1 when a death place or cause is told
  std::vector<int> personRow_;      // id -> row of persons_, -1 for none
  TRowsById asMann_, asFrau_;       // id -> rows of marriages_
  TRowsById asFather_, asMother_;   // id -> rows of persons_
};
