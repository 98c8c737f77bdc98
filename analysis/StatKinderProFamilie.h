// "Kinder pro Familie": how many families have 0, 1, 2 ... children. Each
// partnership of a person is one family, counted once however many of its
// persons the walk passes (flagged by marriage id, any positive id); its
// children are the person's children whose other parent is the partner. A
// partner of unknown sex, or none, gives 0 children. The families are read
// through an IStatFamilies (per person, or all at once for a whole walk).
#pragma once

#include <memory>
#include <unordered_set>

#include "analysis/StatFamilies.h"
#include "analysis/StatisticType.h"

class TStatKinderProFamilie : public TStatisticType {
 public:
  TStatKinderProFamilie(std::unique_ptr<IStatFamilies> families, std::string titel);
  void AddToStatistic(const TPerson& person) override;
  void FillChart(TStatisticChart& chart) override;

 private:
  std::unique_ptr<IStatFamilies> families_;
  std::unordered_set<int> counted_;  // marriage ids
};
