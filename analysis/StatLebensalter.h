// "Sterbealter (Durchschnitt)": the average age at death of women, men and
// all as one point without labels (or, in counts mode, how many persons
// each average rests on). It keeps its sums itself, no buckets.
#pragma once

#include "analysis/StatisticType.h"

class TStatLebensalter : public TStatisticType {
 public:
  using TStatisticType::TStatisticType;
  void AddToStatistic(const TPerson& person) override;
  void FillChart(TStatisticChart& chart) override;
  bool HasCountsMode() const override { return true; }

 private:
  TSortableObject sums_;
};
