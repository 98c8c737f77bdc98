#include "analysis/StatLebensalterVerteilung.h"

#include "db/Person.h"

void TStatLebensalterVerteilung::AddToStatistic(const TPerson& person) {
  const int age = AgeAtDeath(person);
  if (age < 0) return;
  AddToBucket(age / 5, person.Geschlecht, age);
}

void TStatLebensalterVerteilung::FillChart(TStatisticChart& chart) {
  chart.valueAxisTitle = "Anzahl Personen";
  chart.categoryAxisTitle = "Alter";
  chart.statisticTitle = "Sterbealter-Verteilung (" + Titel() + ")";
  SetLegends(chart, {"Frauen", "Männer", "Gesamt"});
  if (buckets_.empty()) return ShowEmptyChart(chart);
  const int last = buckets_.rbegin()->first;
  std::vector<std::string> labels, keys;
  for (int k = 0; k <= last; ++k) {
    labels.push_back(std::to_string(5 * k) + "-" + std::to_string(5 * k + 5) + " Jahre");
    keys.push_back(std::to_string(5 * k));
  }
  SetPoints(chart, labels, keys);
  for (const auto& [k, b] : buckets_)
    for (int s = 0; s < 3; ++s) SetValue(chart, s, k, Count(b, s));
}
