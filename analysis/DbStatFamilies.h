// TDbStatFamilies: a person's partnerships and children read from the
// tables with getPartners and getChildren, for walks over a few persons.
#pragma once

#include "analysis/StatFamilies.h"

class TAhnenDB;

class TDbStatFamilies : public IStatFamilies {
 public:
  explicit TDbStatFamilies(TAhnenDB& db) : db_(db) {}
  std::vector<TStatPartnership> Partnerships(const TPerson& person) override;
  std::vector<TStatChild> Children(const TPerson& person) override;

 private:
  TAhnenDB& db_;
};
