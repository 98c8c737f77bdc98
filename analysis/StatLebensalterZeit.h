// "Sterbealter über Jahrzent": the average age at death per decade of
// birth, for women, men and all; every decade from the first to the last
// present is a point (empty ones 0). The decade comes from the same date as
// the age (birth, else baptism), so a person baptised in 1850 without a
// birth date lies in 1850-9, not in 0-9.
#pragma once

#include "analysis/StatisticType.h"

class TStatLebensalterZeit : public TStatisticType {
 public:
  using TStatisticType::TStatisticType;
  void AddToStatistic(const TPerson& person) override;
  void FillChart(TStatisticChart& chart) override;
  bool HasCountsMode() const override { return true; }
};
