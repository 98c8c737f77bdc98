// "Geburten pro Jahrzent": births of women, men and all per decade of the
// stored birth date, only the decades present, ascending.
#pragma once

#include "analysis/StatisticType.h"

class TStatGeburtenZeit : public TStatisticType {
 public:
  using TStatisticType::TStatisticType;
  void AddToStatistic(const TPerson& person) override;
  void FillChart(TStatisticChart& chart) override;
};
