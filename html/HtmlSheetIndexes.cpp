#include "html/HtmlSheetIndexes.h"

#include <algorithm>

#include "core/TextCase.h"
#include "core/TextHelpers.h"

namespace {
constexpr int kSortOnly = 5;

void AddKeys(THtmlIndex& index, const std::string& text, TPersonDetail& p) {
  for (const std::string& key : SplitKeys(text)) index.AddEntryInTurn(key, p);
}

void AddKey(THtmlIndex& index, const std::string& text, TPersonDetail& p) {
  const std::string key = TrimBlanksAndControls(text);
  if (!key.empty()) index.AddEntryInTurn(key, p);
}

std::string ListKey(const std::string& date, int qualifier, const std::string& alt, int altQualifier) {
  if (date != kNoDate && qualifier != kSortOnly) return date;
  if (altQualifier == kSortOnly || alt == kNoDate) return {};
  return alt;
}

void SortByKey(THtmlKeyedPersons& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return AnsiCompareText(a.first, b.first) < 0; });
}
}  // namespace

std::vector<std::string> SplitKeys(const std::string& text) {
  std::vector<std::string> keys;
  std::string rest = TrimBlanksAndControls(text);
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    if (comma == std::string::npos || comma == 0) {
      keys.push_back(rest);
      break;
    }
    const std::string key = TrimBlanksAndControls(rest.substr(0, comma));
    if (!key.empty()) keys.push_back(key);
    rest = TrimBlanksAndControls(rest.substr(comma + 1));
  }
  return keys;
}

std::string BirthListKey(const TPerson& p) { return ListKey(p.Geburt, p.GeburtZusatz, p.Taufe, p.TaufeZusatz); }
std::string DeathListKey(const TPerson& p) { return ListKey(p.Tod, p.TodZusatz, p.Bestattung, p.BestattungZusatz); }

void THtmlSheetIndexes::Collect(std::unique_ptr<TPersonDetail> person, const THtmlSheetOptions& o,
                                const std::string& sourceSeparator, bool fileNames) {
  TPersonDetail& p = *person;
  if (o.placeOrt) AddKeys(places, p.Ort, p);
  if (o.placeGeburt) AddKey(places, p.GeburtOrt, p);
  if (o.placeTaufe) AddKey(places, p.TaufeOrt, p);
  if (o.placeTod) AddKey(places, p.TodOrt, p);
  if (o.placeBestattung) AddKey(places, p.BestattungOrt, p);
  if (o.placeBuergerort) AddKeys(places, p.Buergerort, p);
  AddKeys(buergerorte, p.Buergerort, p);
  AddKeys(occupations, p.Beruf, p);
  AddKeys(occupations, p.Ausbildung, p);
  if (fileNames) {
    AddKeys(firstNames, p.Vorname, p);
    AddKeys(lastNames, p.Nachname, p);
  }

  const std::string birth = BirthListKey(p);
  if (!birth.empty()) birthList.emplace_back(birth, &p);
  const std::string death = DeathListKey(p);
  if (!death.empty()) deathList.emplace_back(death, &p);

  // A source named in several fields is filed once; empty parts are no key.
  const std::string* fields[] = {&p.Quelle, &p.GeburtQuelle, &p.TodQuelle, &p.TaufeQuelle, &p.BestattungQuelle};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    bool seen = false;
    for (std::size_t j = 0; j < i; ++j) seen = seen || *fields[j] == *fields[i];
    if (seen || fields[i]->empty()) continue;
    std::size_t start = 0;
    while (start <= fields[i]->size()) {
      std::size_t end = fields[i]->find(sourceSeparator, start);
      if (end == std::string::npos) end = fields[i]->size();
      AddKey(sources, fields[i]->substr(start, end - start), p);
      start = end + sourceSeparator.size();
    }
  }

  std::string all = p.Geburt != kNoDate ? p.Geburt : (p.Taufe != kNoDate ? p.Taufe : std::string());
  allPersons.emplace_back(std::move(all), &p);
  owned.push_back(std::move(person));
}

void THtmlSheetIndexes::Finish() {
  SortByKey(birthList);
  SortByKey(deathList);
  SortByKey(allPersons);
}
