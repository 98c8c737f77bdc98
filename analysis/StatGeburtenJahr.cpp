#include "analysis/StatGeburtenJahr.h"

#include "core/Dates.h"
#include "core/MonthNames.h"
#include "db/Person.h"

void TStatGeburtenJahr::AddToStatistic(const TPerson& person) {
  const int month = DateMonth(person.Geburt);
  if (month < 1 || month > 12) return;
  AddToBucket(month, person.Geschlecht, 1);
}

void TStatGeburtenJahr::FillChart(TStatisticChart& chart) {
  chart.valueAxisTitle = "Anzahl Geburten";
  chart.categoryAxisTitle = "Kalendermonat";
  chart.statisticTitle = "Geburten pro Monat (" + Titel() + ")";
  SetLegends(chart, {"Mädchen", "Knaben", "Gesamt"});
  if (buckets_.empty()) return ShowEmptyChart(chart);
  std::vector<std::string> labels, keys;
  for (int m = 1; m <= 12; ++m) {
    labels.push_back(MonthName(m));
    keys.push_back(MonthAbbrev(m));
  }
  SetPoints(chart, labels, keys);
  for (const auto& [m, b] : buckets_)
    for (int s = 0; s < 3; ++s) SetValue(chart, s, m - 1, Count(b, s));
}
