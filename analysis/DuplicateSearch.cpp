#include "analysis/DuplicateSearch.h"

#include <algorithm>
#include <memory>

#include "analysis/DuplicateCandidates.h"
#include "core/RunProgress.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/PersonSelection.h"

namespace {

constexpr int kReportEvery = 200;

// The dates a range criterion with a relevance reads, with their names.
void ReportImpossibleDates(const std::vector<TDupEntry>& entries, const TDuplicateSettings& s,
                           std::vector<TImpossibleDate>& out) {
  static constexpr const char* kNames[] = {"Geburtsdatum", "Taufdatum", "Todesdatum", "Bestattungsdatum"};
  const bool birth = s.relevance[dsGeburtNear] != kNichtPruefen;
  const bool death = s.relevance[dsTodNear] != kNichtPruefen;
  for (const TDupEntry& e : entries)
    for (int f = TDupPerson::Geburt; f <= TDupPerson::Bestattung; ++f) {
      const bool used = f <= TDupPerson::Taufe ? birth : death;
      const auto fi = static_cast<std::size_t>(f);
      if (used && e.days[fi].kind == TDayRange::Impossible)
        out.push_back({e.person->id, e.person->label, kNames[fi], e.person->dates[fi]});
    }
}

}  // namespace

std::string TDuplicatePair::Text() const { return (score < 10 ? " " : "") + std::to_string(score) + ": " + reasons; }

std::string TImpossibleDate::Text() const { return label + ": Unmögliches Datum " + date + " (" + field + ")"; }

std::string TDuplicateResult::DoneText() const {
  return "Ueberprüfung erledigt. " + std::to_string(pairs.size()) + " Ähnlichkeiten bei " +
         std::to_string(comparisons) + " Vergleichen.";
}

std::string TDuplicateResult::StatusText() const {
  return std::to_string(pairs.size()) + " mögliche Probleme gefunden.";
}

std::string TDuplicateResult::LimitText() const {
  if (!limitReached) return "";
  return "Die Suche wurde nach " + std::to_string(kMaxDuplicatePairs) +
         " Ähnlichkeiten beendet. Bitte wählen Sie engere Kriterien.";
}

std::vector<TDupPerson> ReadDupPersons(TAhnenDB& db, bool onlySelected) {
  std::vector<TDupPerson> persons;
  TPersonIterator it(db, "id");
  for (auto p = it.first(); p; p = it.next()) {
    if (onlySelected && !IsSelected(p->Id)) continue;
    TDupPerson& d = persons.emplace_back();
    d.id = p->Id;
    d.label = p->fullName() + " [" + std::to_string(p->Id) + "]";
    d.texts = {p->Nachname, p->Vorname, p->Ort, p->Buergerort};
    d.dates = {p->Geburt, p->Taufe, p->Tod, p->Bestattung};
  }
  return persons;
}

TDuplicateResult FindDuplicates(const std::vector<TDupPerson>& persons, const TDuplicateSettings& settings,
                                IRunProgress& run, TDupPairs which) {
  TDuplicateResult result;
  std::vector<TDupEntry> entries;
  entries.reserve(persons.size());
  for (const TDupPerson& p : persons) entries.push_back(PrepareDupEntry(p));
  ReportImpossibleDates(entries, settings, result.impossibleDates);

  const TDupComparer comparer(settings);
  const std::int64_t n = static_cast<std::int64_t>(entries.size());
  std::int64_t total = n * (n - 1) / 2;
  std::unique_ptr<TDupCandidates> candidates;
  if (which == TDupPairs::Candidates) {
    candidates = std::make_unique<TDupCandidates>(entries, settings);
    total = candidates->Count();
  }
  const auto consider = [&](int i, int j) {
    const TDupEntry &a = entries[static_cast<std::size_t>(i)], &b = entries[static_cast<std::size_t>(j)];
    TDupMatch m = comparer.Compare(a, b);
    if (m.listed) {
      result.pairs.push_back(
          {a.person->id, b.person->id, m.score, std::move(m.reasons), a.person->label, b.person->label});
      if (result.pairs.size() >= kMaxDuplicatePairs) {
        result.comparisons++;
        result.stopped = result.limitReached = true;
        return false;
      }
    }
    if (++result.comparisons % kReportEvery == 0) {
      run.Progress(static_cast<int>(result.comparisons * 1000 / std::max<std::int64_t>(total, 1)), 1000);
      run.Status("Vergleich " + std::to_string(result.comparisons) + ": " + a.person->label + " ? " + b.person->label);
      if (run.StopWanted()) {
        result.stopped = true;
        return false;
      }
    }
    return true;
  };
  if (candidates) {
    candidates->ForEach(consider);
  } else {
    for (int i = 0; i < n && !result.stopped; ++i)
      for (int j = i + 1; j < n && consider(i, j); ++j) {
      }
  }
  if (!result.stopped) run.Progress(1000, 1000);
  run.Status("");

  // The list sorts by its text, descending; equal texts stay in the order
  // of the comparisons, which is by ids.
  std::vector<std::pair<std::string, std::size_t>> order;
  order.reserve(result.pairs.size());
  for (std::size_t k = 0; k < result.pairs.size(); ++k) order.emplace_back(result.pairs[k].Text(), k);
  std::stable_sort(order.begin(), order.end(), [&](const auto& x, const auto& y) { return x.first > y.first; });
  std::vector<TDuplicatePair> sorted;
  sorted.reserve(result.pairs.size());
  for (const auto& o : order) sorted.push_back(std::move(result.pairs[o.second]));
  result.pairs = std::move(sorted);
  return result;
}

std::vector<std::string> DuplicateFileLines(const std::vector<TDuplicatePair>& pairs) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    lines.push_back("Möglicher Duplikatfund " + std::to_string(i) + ":");
    lines.push_back("Relevanz " + pairs[i].Text());
    lines.push_back("   1) " + pairs[i].labelA);
    lines.push_back("   2) " + pairs[i].labelB);
    lines.push_back(std::string(90, '-'));
    lines.emplace_back();
  }
  return lines;
}

void WriteDuplicateFile(const std::string& path, const std::vector<TDuplicatePair>& pairs) {
  WriteTextLines(path, DuplicateFileLines(pairs));
}
