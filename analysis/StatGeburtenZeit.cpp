#include "analysis/StatGeburtenZeit.h"

#include "core/Dates.h"
#include "db/Person.h"

void TStatGeburtenZeit::AddToStatistic(const TPerson& person) {
  const int year = DateYear(person.Geburt);
  if (year < 1) return;
  AddToBucket(year / 10, person.Geschlecht, 1);
}

void TStatGeburtenZeit::FillChart(TStatisticChart& chart) {
  chart.valueAxisTitle = "Anzahl Geburten";
  chart.categoryAxisTitle = "Jahrzent";
  chart.statisticTitle = "Geburten pro Jahrzent (" + Titel() + ")";
  SetLegends(chart, {"Frauen", "Männer", "Gesamt"});
  if (buckets_.empty()) return ShowEmptyChart(chart);
  std::vector<std::string> labels, keys;
  for (const auto& [d, b] : buckets_) {
    labels.push_back(std::to_string(d * 10) + "-9");
    keys.push_back(std::to_string(d * 10));
  }
  SetPoints(chart, labels, keys);
  int point = 0;
  for (const auto& [d, b] : buckets_) {
    for (int s = 0; s < 3; ++s) SetValue(chart, s, point, Count(b, s));
    ++point;
  }
}
