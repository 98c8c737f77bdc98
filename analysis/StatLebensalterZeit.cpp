#include "analysis/StatLebensalterZeit.h"

#include "core/Dates.h"
#include "db/Person.h"

void TStatLebensalterZeit::AddToStatistic(const TPerson& person) {
  const int age = AgeAtDeath(person);
  if (age < 0) return;
  // The age's own birth date: a baptism stands in for a missing birth here too.
  AddToBucket(DateYear(person.birthOrBaptismDate()) / 10, person.Geschlecht, age);
}

void TStatLebensalterZeit::FillChart(TStatisticChart& chart) {
  chart.valueAxisTitle = CountsMode ? "Anzahl Personen" : "Alter";
  chart.categoryAxisTitle = "Jahrzent";
  chart.statisticTitle = std::string(CountsMode ? "Durchschnittl. Sterbealter pro Jahrzent (Datenmenge) ("
                                                : "Durchschnittl. Sterbealter pro Jahrzent (") +
                         Titel() + ")";
  if (CountsMode) SetLegends(chart, {"Anzahl Frauen", "Anzahl Männer", "Gesamtzahl"});
  else SetLegends(chart, {"Frauen", "Männer", "Gesamt"});
  if (buckets_.empty()) return ShowEmptyChart(chart);
  const int first = buckets_.begin()->first;
  const int last = buckets_.rbegin()->first;
  std::vector<std::string> labels, keys;
  for (int d = first; d <= last; ++d) {
    labels.push_back(std::to_string(d * 10) + "-9");
    keys.push_back(std::to_string(d * 10));
  }
  SetPoints(chart, labels, keys);
  for (const auto& [d, b] : buckets_)
    for (int s = 0; s < 3; ++s) SetValue(chart, s, d - first, AverageOrCount(b, s));
}
