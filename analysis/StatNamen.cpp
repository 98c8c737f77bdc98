#include "analysis/StatNamen.h"

#include <algorithm>
#include <vector>

#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "db/Person.h"

TStatNamen::TStatNamen(std::string titel, bool firstNames)
    : TStatisticType(std::move(titel)), firstNames_(firstNames) {}

void TStatNamen::Tally(const std::string& name, int sex) {
  auto [it, fresh] = names_.try_emplace(AnsiUpperCase(name));
  if (fresh) it->second.shown = name;
  it->second.counts.Add(sex, 1);
}

void TStatNamen::AddToStatistic(const TPerson& person) {
  if (!firstNames_) {
    // A surname of several words ("von Arx") is one name.
    const std::string surname = TrimBlanksAndTabs(person.Nachname);
    if (!surname.empty()) Tally(surname, person.Geschlecht);
    return;
  }
  std::vector<std::string> words;
  for (int n = 1, count = WordCount(person.Vorname); n <= count; ++n) words.push_back(WordAt(person.Vorname, n));
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  for (const std::string& w : words) Tally(w, person.Geschlecht);
}

void TStatNamen::FillChart(TStatisticChart& chart) {
  chart.valueAxisTitle = "Anzahl Personen";
  chart.categoryAxisTitle = firstNames_ ? "Vorname" : "Nachname";
  chart.statisticTitle = std::string(firstNames_ ? "Häufigste Vornamen" : "Häufigste Nachnamen") + " (" + Titel() + ")";
  SetLegends(chart, {"Frauen", "Männer", "Alle"});
  if (names_.empty()) return ShowEmptyChart(chart);
  std::vector<const TNameCount*> order;
  for (const auto& [key, n] : names_) order.push_back(&n);
  // By count, then by the key order of the map (the name in capitals).
  std::stable_sort(order.begin(), order.end(),
                   [](const TNameCount* a, const TNameCount* b) { return a->counts.countAll > b->counts.countAll; });
  if (order.size() > static_cast<std::size_t>(kShownNames)) order.resize(kShownNames);
  std::vector<std::string> labels;
  for (const TNameCount* n : order) labels.push_back(n->shown);
  SetPoints(chart, labels, labels);
  for (std::size_t p = 0; p < order.size(); ++p)
    for (int s = 0; s < 3; ++s) SetValue(chart, s, static_cast<int>(p), Count(order[p]->counts, s));
}
