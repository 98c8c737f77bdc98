#include "analysis/StatLebensalter.h"

#include "db/Person.h"

void TStatLebensalter::AddToStatistic(const TPerson& person) {
  const int age = AgeAtDeath(person);
  if (age >= 0) sums_.Add(person.Geschlecht, age);
}

void TStatLebensalter::FillChart(TStatisticChart& chart) {
  chart.valueAxisTitle = CountsMode ? "Anzahl Personen" : "Alter";
  chart.categoryAxisTitle.clear();
  chart.statisticTitle =
      std::string(CountsMode ? "Durchschnittliches Sterbealter (Datenmenge) (" : "Durchschnittliches Sterbealter (") +
      Titel() + ")";
  if (CountsMode) SetLegends(chart, {"Anzahl Frauen", "Anzahl Männer", "Gesamtzahl"});
  else SetLegends(chart, {"Frauen", "Männer", "Gesamt"});
  if (sums_.countAll == 0) return ShowEmptyChart(chart);
  SetPoints(chart, {""}, {""});
  for (int s = 0; s < 3; ++s) SetValue(chart, s, 0, AverageOrCount(sums_, s));
}
