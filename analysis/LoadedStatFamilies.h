// TLoadedStatFamilies: every person's sex and parents and every marriage
// read once when it is made (two table walks), so that a walk over the whole
// database asks nothing of the tables per person, nor reads them again for
// the walk itself (Persons). It answers as getPartners and getChildren would
// on the tables as they were read.
#pragma once

#include <string>
#include <unordered_map>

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
  std::vector<TReadPerson> persons_;
  std::unordered_map<int, int> sexOf_;
  std::unordered_map<int, std::vector<TStatChild>> childrenOf_;  // by father and by mother
  std::unordered_map<int, std::vector<TMarriage>> asMann_, asFrau_;
};
