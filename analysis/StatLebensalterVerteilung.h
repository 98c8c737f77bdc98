// "Sterbealterverteilung": how many women, men and persons died at each
// age, in groups of five years from 0-5 up to the oldest group present
// (empty groups 0).
#pragma once

#include "analysis/StatisticType.h"

class TStatLebensalterVerteilung : public TStatisticType {
 public:
  using TStatisticType::TStatisticType;
  void AddToStatistic(const TPerson& person) override;
  void FillChart(TStatisticChart& chart) override;
};
