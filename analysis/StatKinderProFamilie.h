// "Kinder pro Familie": how many families have 0, 1, 2 ... children. Each
// partnership of a person (in getPartners order) is one family, counted once
// however many of its persons the walk passes (flagged by marriage id, any
// positive id); its children are the person's children whose other parent
// is the partner. A partner of unknown sex, or none, gives 0 children.
#pragma once

#include <unordered_set>

#include "analysis/StatisticType.h"

class TAhnenDB;

class TStatKinderProFamilie : public TStatisticType {
 public:
  TStatKinderProFamilie(TAhnenDB& db, std::string titel);
  void AddToStatistic(const TPerson& person) override;
  void FillChart(TStatisticChart& chart) override;

 private:
  TAhnenDB& db_;
  std::unordered_set<int> counted_;  // marriage ids
};
