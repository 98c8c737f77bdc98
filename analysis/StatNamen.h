// "Nachnamen (Häufigkeit)" and "Vornamen (Häufigkeit)": the most frequent
// names with the number of women, men and all persons bearing them. A
// person counts once for each of its first names ("Johann Georg" for
// Johann and for Georg); names that differ in case only are one name,
// shown as first met. The most frequent come first, equal counts by name.
// Persons without a birth date count while no birth bounds are set.
#pragma once

#include <map>
#include <string>

#include "analysis/StatisticType.h"

class TStatNamen : public TStatisticType {
 public:
  static constexpr int kShownNames = 25;

  TStatNamen(std::string titel, bool firstNames);
  void AddToStatistic(const TPerson& person) override;
  void FillChart(TStatisticChart& chart) override;
  bool CountsUndated() const override { return true; }

 private:
  void Tally(const std::string& name, int sex);

  bool firstNames_;
  struct TNameCount {
    std::string shown;
    TSortableObject counts;
  };
  std::map<std::string, TNameCount> names_;  // by the name in capitals
};
