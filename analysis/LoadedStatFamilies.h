// TLoadedStatFamilies: every person's sex and parents and every marriage
// read once when it is made (two table walks), so that a walk over the whole
// database asks nothing of the tables per person, nor reads them again for
// the walk itself (Persons). It answers as getPartners and getChildren would
// on the tables as they were read. The lists per person stand in flat
// arrays indexed by the person's place in id order: a million persons take
// no map node each.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/StatFamilies.h"

class TAhnenDB;

class TLoadedStatFamilies : public IStatFamilies {
 public:
  // What the walk over the same persons needs of each, in id order.
  struct TReadPerson {
    int id;
    int sex;
    std::string geburt;
  };

  explicit TLoadedStatFamilies(TAhnenDB& db);
  const std::vector<TReadPerson>& Persons() const { return persons_; }
  std::vector<TStatPartnership> Partnerships(const TPerson& person) override;
  std::vector<TStatChild> Children(const TPerson& person) override;

 private:
  struct TMarriage {
    int id, mann, frau;
  };
  // A list for each person: those of the person at place i in persons_
  // stand in items from start[i] up to start[i + 1].
  template <class T>
  struct TPerPerson {
    std::vector<std::size_t> start;
    std::vector<T> items;
  };
  template <class T>
  static TPerPerson<T> Grouped(std::size_t persons, const std::vector<std::pair<std::size_t, T>>& keyed);

  // The place of the person in persons_, or persons_.size() when not read.
  std::size_t PlaceOf(int id) const;
  int SexOf(int id) const;

  std::vector<TReadPerson> persons_;
  TPerPerson<TStatChild> childrenOf_;  // by father and by mother
  TPerPerson<TMarriage> asMann_, asFrau_;
};
