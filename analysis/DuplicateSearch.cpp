/*
 * Runs the duplicate search. Persons are read in id order and turned into entries, and impossible
 * dates of the active range criteria are reported. Then either the candidate pairs or every pair i
 * < j is compared. Each listed pair goes to a bounded heap that keeps those first in the list. A
 * shared lambda counts the comparisons, reports progress and checks for a stop, and the kept pairs
 * are finally sorted for display or written as file lines.
 */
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

// Progress and the stop request are checked only on every 200th comparison, so a stop can take
// effect up to 199 comparisons late.
constexpr int kReportEvery = 200;

// The dates a range criterion with a relevance reads, with their names.
void ReportImpossibleDates(const TDupEntries& entries, const TDuplicateSettings& s, std::vector<TImpossibleDate>& out) {
  static constexpr const char* kNames[] = {"Geburtsdatum", "Taufdatum", "Todesdatum", "Bestattungsdatum"};
  const bool birth = s.relevance[dsGeburtNear] != kNichtPruefen;
  const bool death = s.relevance[dsTodNear] != kNichtPruefen;
  for (const TDupEntry& e : entries.All())
    for (int f = TDupPerson::Geburt; f <= TDupPerson::Bestattung; ++f) {
      // Geburt and Taufe follow the birth range criterion, Tod and Bestattung the death one; a
      // date is reported only when its criterion is checked and DayRangeOf found it Impossible.
      const bool used = f <= TDupPerson::Taufe ? birth : death;
      const auto fi = static_cast<std::size_t>(f);
      if (used && e.Days(f).kind == TDayRange::Impossible)
        out.push_back({e.id, std::string(e.label), kNames[fi], e.dates[fi]->date});
    }
}

// A listed pair with its place in the list: its text, then the order of
// the comparisons (which is by ids).
struct TRanked {
  std::string text;
  std::int64_t order;
  TDuplicatePair pair;
};

// Text descending, then order ascending. The score is padded to two characters, so "10: x" comes
// before " 9: y" because a blank sorts below a digit. As a heap comparator, Before puts the pair
// that comes last in the list at the front.
bool Before(const TRanked& a, const TRanked& b) { return a.text != b.text ? a.text > b.text : a.order < b.order; }

// The pairs that come first in the list, at most max of them: a heap whose
// top is the last of those kept, so each new pair costs a logarithm.
class TBestPairs {
 public:
  explicit TBestPairs(std::size_t max) : max_(max) {}
  // Keeps the pair when it comes before the last one kept; once a pair is
  // left out, the list is cut.
  void Offer(TDuplicatePair&& pair, std::int64_t order) {
    // The text is built once per offer and stored, so the heap comparisons do not rebuild it.
    TRanked r{pair.Text(), order, std::move(pair)};
    if (kept_.size() < max_) {
      kept_.push_back(std::move(r));
      std::push_heap(kept_.begin(), kept_.end(), Before);
      return;
    }
    // Set whenever a pair arrives while the heap is full, because then one pair is dropped either
    // way. With max 0 nothing is kept and every pair sets it.
    cut_ = true;
    if (max_ == 0 || !Before(r, kept_.front())) return;
    // pop_heap moves the last-ranked pair to the back, where the new pair overwrites it before
    // being pushed into the heap.
    std::pop_heap(kept_.begin(), kept_.end(), Before);
    kept_.back() = std::move(r);
    std::push_heap(kept_.begin(), kept_.end(), Before);
  }
  bool Cut() const { return cut_; }
  std::vector<TDuplicatePair> Sorted() {
    // Each order is distinct, so ties in text keep the order of comparison and the result does not
    // depend on heap layout.
    std::sort(kept_.begin(), kept_.end(), Before);
    std::vector<TDuplicatePair> pairs;
    pairs.reserve(kept_.size());
    for (TRanked& r : kept_) pairs.push_back(std::move(r.pair));
    return pairs;
  }

 private:
  std::size_t max_;
  bool cut_ = false;
  std::vector<TRanked> kept_;
};

}  // namespace

std::string TDuplicatePair::Text() const { return (score < 10 ? " " : "") + std::to_string(score) + ": " + reasons; }

std::string TImpossibleDate::Text() const { return label + ": Unmögliches Datum " + date + " (" + field + ")"; }

std::string TDuplicateResult::DoneText() const {
  return "Ueberprüfung erledigt. " + std::to_string(found) + " ähnliche Personenpaare unter " +
         std::to_string(comparisons) + " verglichenen Kandidatenpaaren.";
}

std::string TDuplicateResult::StatusText() const { return std::to_string(found) + " mögliche Probleme gefunden."; }

std::string TDuplicateResult::LimitText() const {
  if (!limitReached) return "";
  return "Die Liste wurde auf die " + std::to_string(pairs.size()) +
         " Ähnlichkeiten mit der höchsten Relevanz gekürzt. Bitte wählen Sie engere Kriterien.";
}

TDupPersons ReadDupPersons(TAhnenDB& db, bool onlySelected) {
  TDupPersons persons;
  TPersonIterator it(db, "id");
  TDupPerson d;
  for (auto p = it.first(); p; p = it.next()) {
    if (onlySelected && !IsSelected(p->Id)) continue;
    d.id = p->Id;
    d.label = p->fullName() + " [" + std::to_string(p->Id) + "]";
    d.texts = {p->Nachname, p->Vorname, p->Ort, p->Buergerort};
    d.dates = {p->Geburt, p->Taufe, p->Tod, p->Bestattung};
    d.qualifiers = {p->GeburtZusatz, p->TaufeZusatz, p->TodZusatz, p->BestattungZusatz};
    d.sex = p->Geschlecht;
    persons.Add(d);
  }
  return persons;
}

TDuplicateResult FindDuplicates(const TDupPersons& persons, const TDuplicateSettings& settings, IRunProgress& run,
                                TDupPairs which, std::size_t maxPairs) {
  TDuplicateResult result;
  const TDupEntries entries(persons, settings.variants.get());
  ReportImpossibleDates(entries, settings, result.impossibleDates);

  const TDupComparer comparer(settings);
  const std::int64_t n = static_cast<std::int64_t>(persons.size());
  // Held in 64 bits: a million persons give about 5e11 pairs. It is used only to scale the
  // progress.
  std::int64_t total = n * (n - 1) / 2;
  std::unique_ptr<TDupCandidates> candidates;
  if (which == TDupPairs::Candidates) {
    candidates = std::make_unique<TDupCandidates>(entries.All(), settings);
    total = candidates->Count();
  }
  TBestPairs best(maxPairs);
  const auto consider = [&](int i, int j) {
    const TDupEntry &a = entries[static_cast<std::size_t>(i)], &b = entries[static_cast<std::size_t>(j)];
    TDupMatch m = comparer.Compare(a, b);
    if (m.listed)
      best.Offer({a.id, b.id, m.score, std::move(m.reasons), std::string(a.label), std::string(b.label)},
                 result.found++);
    if (++result.comparisons % kReportEvery == 0) {
      // Progress is given in thousandths; the max with 1 avoids a division by zero when there are
      // no pairs.
      run.Progress(static_cast<int>(result.comparisons * 1000 / std::max<std::int64_t>(total, 1)), 1000);
      run.Status("Vergleich " + std::to_string(result.comparisons) + ": " + std::string(a.label) + " ? " +
                 std::string(b.label));
      if (run.StopWanted()) {
        result.stopped = true;
        // false ends the inner loop here, and the outer loop tests stopped.
        return false;
      }
    }
    return true;
  };
  if (candidates) {
    candidates->ForEach(consider);
  } else {
    // Only j > i, so each pair is compared once, and with persons in ascending id order A has the
    // smaller id.
    for (int i = 0; i < n && !result.stopped; ++i)
      for (int j = i + 1; j < n && consider(i, j); ++j) {
      }
  }
  // Progress is completed only on a full run; the status is cleared either way.
  if (!result.stopped) run.Progress(1000, 1000);
  run.Status("");
  // The list sorts by its text, descending; equal texts stay in the order
  // of the comparisons, which is by ids.
  result.pairs = best.Sorted();
  result.limitReached = best.Cut();
  return result;
}

std::vector<std::string> DuplicateFileLines(const std::vector<TDuplicatePair>& pairs) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // Finds are numbered from 0.
    lines.push_back("Möglicher Duplikatfund " + std::to_string(i) + ":");
    lines.push_back("Relevanz " + pairs[i].Text());
    lines.push_back("   1) " + pairs[i].labelA);
    lines.push_back("   2) " + pairs[i].labelB);
    // A line of 90 hyphens and an empty line close each find.
    lines.push_back(std::string(90, '-'));
    lines.emplace_back();
  }
  return lines;
}

void WriteDuplicateFile(const std::string& path, const std::vector<TDuplicatePair>& pairs) {
  WriteTextLines(path, DuplicateFileLines(pairs));
}
