#include "html/HtmlSheetIndexes.h"

#include <algorithm>

#include "core/TextCase.h"
#include "core/TextHelpers.h"

namespace {
constexpr int kSortOnly = 5;

void AddKeys(THtmlIndex& index, const std::string& text, const TPerson& p) {
  for (const std::string& key : SplitKeys(text)) index.AddEntryInTurn(key, p);
}

void AddKey(THtmlIndex& index, const std::string& text, const TPerson& p) {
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

void THtmlSheetIndexes::Collect(const TPersonDetail& p, const TPerson& shown, const THtmlSheetOptions& o,
                                const std::string& sourceSeparator, bool fileNames) {
  if (o.placeOrt) AddKeys(places, p.Ort, shown);
  if (o.placeGeburt) AddKey(places, p.GeburtOrt, shown);
  if (o.placeTaufe) AddKey(places, p.TaufeOrt, shown);
  if (o.placeTod) AddKey(places, p.TodOrt, shown);
  if (o.placeBestattung) AddKey(places, p.BestattungOrt, shown);
  if (o.placeBuergerort) AddKeys(places, p.Buergerort, shown);
  AddKeys(buergerorte, p.Buergerort, shown);
  AddKeys(occupations, p.Beruf, shown);
  AddKeys(occupations, p.Ausbildung, shown);
  if (fileNames) {
    AddKeys(firstNames, p.Vorname, shown);
    AddKeys(lastNames, p.Nachname, shown);
  }

  const std::string birth = BirthListKey(p);
  if (!birth.empty()) birthList.emplace_back(birth, &shown);
  const std::string death = DeathListKey(p);
  if (!death.empty()) deathList.emplace_back(death, &shown);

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
      AddKey(sources, fields[i]->substr(start, end - start), shown);
      start = end + sourceSeparator.size();
    }
  }

  std::string all = p.Geburt != kNoDate ? p.Geburt : (p.Taufe != kNoDate ? p.Taufe : std::string());
  allPersons.emplace_back(std::move(all), &shown);
}

void THtmlSheetIndexes::ForgetWrittenIndexes() {
  for (THtmlIndex* index : {&firstNames, &lastNames, &places, &buergerorte, &occupations}) *index = THtmlIndex();
  THtmlKeyedPersons().swap(birthList);
  THtmlKeyedPersons().swap(deathList);
}

void THtmlSheetIndexes::Finish() {
  SortByKey(birthList);
  SortByKey(deathList);
  SortByKey(allPersons);
}
