// "Geburten übers Jahr": births of girls, boys and all per calendar month
// of the stored birth date; always twelve points, January to December.
#pragma once

#include "analysis/StatisticType.h"

class TStatGeburtenJahr : public TStatisticType {
 public:
  using TStatisticType::TStatisticType;
  void AddToStatistic(const TPerson& person) override;
  void FillChart(TStatisticChart& chart) override;
};
