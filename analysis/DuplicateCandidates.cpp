#include "analysis/DuplicateCandidates.h"

#include "core/Dates.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

namespace {

using TBuckets = std::unordered_map<std::string, std::vector<int>>;
using C = TDupCriterion;

// Beyond this many candidates their list takes more memory than it saves
// time: every pair is walked instead.
constexpr std::int64_t kMaxListed = 16'000'000;

std::int64_t PairsOf(std::int64_t n) { return n * (n - 1) / 2; }

std::uint64_t Key(int i, int j) {
  if (i > j) std::swap(i, j);
  return static_cast<std::uint64_t>(i) << 32 | static_cast<std::uint32_t>(j);
}

bool Listing(const TDuplicateSettings& s, int relevance) {
  return (relevance >= 1 && relevance <= 3) || (relevance == kMussIdentisch && !s.onlyWithPoints);
}

// A name a must-identical criterion blocks on: its text, or its sound, or
// for first names any of its words' sounds and variant groups (two first
// names that agree share one of them).
struct TBlockingName {
  enum Kind { Text, Sound, Words };
  int field;
  Kind kind;
};

std::vector<std::string> WordKeys(const TDupEntry& e) {
  std::vector<std::string> keys;
  for (const TNameWord& w : e.firstNames) {
    keys.push_back("s" + w.sound);
    if (w.group >= 0) keys.push_back("g" + std::to_string(w.group));
  }
  return keys;
}

// The candidates of a must-identical join: persons agree on every blocking
// name both of them have.
class TNameJoin {
 public:
  TNameJoin(const std::vector<TDupEntry>& entries, const std::vector<TBlockingName>& fields)
      : entries_(entries), fields_(fields) {
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) groups_[MaskOf(i)].push_back(i);
  }
  bool Useful() const { return !fields_.empty(); }

  // Each pair at least once (a pair of first names sharing two keys twice);
  // returns the number visited (when visit is empty, only counts).
  std::int64_t Run(const std::function<void(int, int)>& visit) const {
    std::int64_t n = 0;
    for (auto p = groups_.begin(); p != groups_.end(); ++p) {
      for (auto q = p; q != groups_.end(); ++q) {
        const unsigned common = p->first & q->first;
        TBuckets buckets;
        for (int j : q->second)
          for (const std::string& key : Projections(j, common)) {
            auto& list = buckets[key];
            if (list.empty() || list.back() != j) list.push_back(j);
          }
        if (p == q) {
          for (const auto& [key, list] : buckets) {
            n += PairsOf(static_cast<std::int64_t>(list.size()));
            if (visit)
              for (std::size_t a = 0; a < list.size(); ++a)
                for (std::size_t b = a + 1; b < list.size(); ++b) visit(list[a], list[b]);
          }
        } else {
          for (int i : p->second)
            for (const std::string& key : Projections(i, common)) {
              const auto it = buckets.find(key);
              if (it == buckets.end()) continue;
              n += static_cast<std::int64_t>(it->second.size());
              if (visit)
                for (int j : it->second) visit(i, j);
            }
        }
      }
    }
    return n;
  }

 private:
  unsigned MaskOf(int i) const {
    unsigned mask = 0;
    const TDupEntry& e = entries_[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < fields_.size(); ++k) {
      const auto f = static_cast<std::size_t>(fields_[k].field);
      const bool known = fields_[k].kind == TBlockingName::Words   ? !e.firstNames.empty()
                         : fields_[k].kind == TBlockingName::Sound ? !e.sounds[f].empty()
                                                                   : !e.person->texts[f].empty();
      if (known) mask |= 1u << k;
    }
    return mask;
  }
  // The keys of the names both know: one, or one per word key of a first name.
  std::vector<std::string> Projections(int i, unsigned common) const {
    std::vector<std::string> keys = {""};
    const TDupEntry& e = entries_[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < fields_.size(); ++k) {
      if (!(common & (1u << k))) continue;
      const auto f = static_cast<std::size_t>(fields_[k].field);
      if (fields_[k].kind == TBlockingName::Words) {
        std::vector<std::string> more;
        for (const std::string& key : keys)
          for (const std::string& word : WordKeys(e)) more.push_back(key + word + '\x1f');
        keys = std::move(more);
      } else {
        const std::string& value = fields_[k].kind == TBlockingName::Sound ? e.sounds[f] : e.folded[f];
        for (std::string& key : keys) key += value + '\x1f';
      }
    }
    return keys;
  }

  const std::vector<TDupEntry>& entries_;
  std::vector<TBlockingName> fields_;
  std::map<unsigned, std::vector<int>> groups_;
};

// The candidates of the listing criteria: persons sharing a value, a word,
// or a date range, for any criterion that can list a pair.
class TValueIndex {
 public:
  TValueIndex(const std::vector<TDupEntry>& entries, const TDuplicateSettings& s) : entries_(entries) {
    std::vector<bool> seen(kDupSettingCount, false);
    for (const TDupCriterion& c : DupCriteria()) {
      const int r = s.relevance[static_cast<std::size_t>(c.setting)];
      if (!Listing(s, r) || seen[static_cast<std::size_t>(c.setting)]) continue;
      seen[static_cast<std::size_t>(c.setting)] = true;
      // Both-empty values hold for the identical tests and list the pair
      // only under "must be identical" with pairs without points shown.
      const bool withEmpty = r == kMussIdentisch;
      // A date setting compares both dates of its group crosswise.
      const bool birth = c.setting == dsGeburt || c.setting == dsGeburtNear;
      const int first = birth ? TDupPerson::Geburt : TDupPerson::Tod;
      const int second = birth ? TDupPerson::Taufe : TDupPerson::Bestattung;
      switch (c.test) {
        case C::SameText: AddValues(c.fieldA, c.fieldA, false, withEmpty); break;
        case C::CommonWord: AddWords(c.fieldA); break;
        case C::SoundsAlike:
          if (c.fieldA == TDupPerson::Vorname) AddFirstNames();
          else AddSounds(c.fieldA);
          break;
        case C::SameDate:
          AddValues(first, second, true, withEmpty);
          // The same birth written another way lies within a day of the other's range.
          if (c.sameBirth) AddRanges(first, second, TTolerance{2, 0}, &TDupEntry::spans);
          break;
        case C::SameNumber: loose_ = true; break;
        case C::DateRange:
          AddRanges(first, second, ToleranceOf(birth ? s.geburtTolerance : s.todTolerance), &TDupEntry::days);
          break;
      }
    }
  }

  bool Loose() const { return loose_; }
  // An upper bound of the pairs Collect gives.
  std::int64_t Estimate() const { return estimate_; }

  std::vector<std::uint64_t> Collect() const {
    std::vector<std::uint64_t> pairs;
    pairs.reserve(static_cast<std::size_t>(estimate_));
    for (const auto& list : lists_)
      for (std::size_t a = 0; a < list.size(); ++a)
        for (std::size_t b = a + 1; b < list.size(); ++b)
          if (list[a] != list[b]) pairs.push_back(Key(list[a], list[b]));
    for (const auto& ranges : ranges_) Sweep(ranges, [&](int i, int j) { pairs.push_back(Key(i, j)); });
    return pairs;
  }

 private:
  struct TRange {
    int lo, end;  // first day and last day + tolerance, or year and year + tolerance + 1
    int entry;
  };

  void Keep(TBuckets& buckets) {
    for (auto& [key, list] : buckets) {
      if (list.size() < 2) continue;
      estimate_ += PairsOf(static_cast<std::int64_t>(list.size()));
      lists_.push_back(std::move(list));
    }
  }
  // The values of two fields (one field when they are the same) in one index.
  void AddValues(int f1, int f2, bool dates, bool withEmpty) {
    TBuckets buckets;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
      const TDupEntry& e = entries_[static_cast<std::size_t>(i)];
      for (int f : {f1, f2}) {
        const auto fi = static_cast<std::size_t>(f);
        const bool empty = dates ? e.person->dates[fi] == NoDate : e.person->texts[fi].empty();
        if (empty && !withEmpty) continue;
        auto& list = buckets[dates ? e.dates[fi] : e.folded[fi]];
        if (list.empty() || list.back() != i) list.push_back(i);
        if (f1 == f2) break;
      }
    }
    Keep(buckets);
  }
  // Names without a sound never agree by it.
  void AddSounds(int f) {
    TBuckets buckets;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
      const std::string& sound = entries_[static_cast<std::size_t>(i)].sounds[static_cast<std::size_t>(f)];
      if (!sound.empty()) buckets[sound].push_back(i);
    }
    Keep(buckets);
  }
  // First names that agree share a word's sound or a variant group.
  void AddFirstNames() {
    TBuckets buckets;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
      for (const std::string& key : WordKeys(entries_[static_cast<std::size_t>(i)])) {
        auto& list = buckets[key];
        if (list.empty() || list.back() != i) list.push_back(i);
      }
    Keep(buckets);
  }
  void AddWords(int f) {
    TBuckets buckets;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
      for (const std::string& w : entries_[static_cast<std::size_t>(i)].words[static_cast<std::size_t>(f)]) {
        auto& list = buckets[w];
        if (list.empty() || list.back() != i) list.push_back(i);
      }
    Keep(buckets);
  }
  void AddRanges(int f1, int f2, const TTolerance& t, std::array<TDayRange, 4> TDupEntry::*which) {
    std::vector<TRange> ranges;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
      for (int f : {f1, f2}) {
        const TDayRange& d = (entries_[static_cast<std::size_t>(i)].*which)[static_cast<std::size_t>(f)];
        if (d.kind != TDayRange::Placed) continue;
        // A tolerance in years: the ranges are years, one meets those up
        // to t.years after it.
        if (t.years > 0) ranges.push_back({d.year, d.year + t.years + 1, i});
        else ranges.push_back({d.lo, d.hi + t.days, i});
      }
    std::sort(ranges.begin(), ranges.end(), [](const TRange& a, const TRange& b) { return a.lo < b.lo; });
    // Two ranges meet when each starts before the other's end; sorted by
    // start, a range meets the ones after it that start before its end.
    for (std::size_t k = 0; k < ranges.size(); ++k) {
      const auto last = std::lower_bound(ranges.begin() + static_cast<std::ptrdiff_t>(k) + 1, ranges.end(),
                                         ranges[k].end, [](const TRange& r, int end) { return r.lo < end; });
      estimate_ += last - (ranges.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    }
    ranges_.push_back(std::move(ranges));
  }
  template <class F>
  static void Sweep(const std::vector<TRange>& ranges, F&& pair) {
    for (std::size_t k = 0; k < ranges.size(); ++k)
      for (std::size_t l = k + 1; l < ranges.size() && ranges[l].lo < ranges[k].end; ++l)
        if (ranges[k].entry != ranges[l].entry) pair(ranges[k].entry, ranges[l].entry);
  }

  const std::vector<TDupEntry>& entries_;
  bool loose_ = false;
  std::int64_t estimate_ = 0;
  std::vector<std::vector<int>> lists_;
  std::vector<std::vector<TRange>> ranges_;
};

}  // namespace

TDupCandidates::TDupCandidates(const std::vector<TDupEntry>& entries, const TDuplicateSettings& s) : entries_(entries) {
  bool anyListing = false;
  for (int r : s.relevance) anyListing = anyListing || Listing(s, r);
  if (!anyListing) return;  // no pair can be listed

  std::vector<TBlockingName> blocking;
  const std::pair<TDupSetting, TBlockingName> kNames[] = {
      {dsNachname, {TDupPerson::Nachname, TBlockingName::Text}},
      {dsVorname, {TDupPerson::Vorname, TBlockingName::Text}},
      {dsLebensort, {TDupPerson::Lebensort, TBlockingName::Text}},
      {dsBuergerort, {TDupPerson::Buergerort, TBlockingName::Text}},
      {dsNachnameKlang, {TDupPerson::Nachname, TBlockingName::Sound}},
      {dsVornameKlang, {TDupPerson::Vorname, TBlockingName::Words}}};
  for (const auto& [setting, name] : kNames)
    if (s.relevance[static_cast<std::size_t>(setting)] == kMussIdentisch) blocking.push_back(name);

  const std::int64_t all = PairsOf(static_cast<std::int64_t>(entries.size()));
  const TNameJoin join(entries, blocking);
  const std::int64_t joined = join.Useful() ? join.Run({}) : all;
  const TValueIndex index(entries, s);
  const std::int64_t indexed = index.Loose() ? all : std::min(all, index.Estimate());

  if (std::min(joined, indexed) > kMaxListed) {
    allPairs_ = true;
  } else if (joined <= indexed) {
    pairs_.reserve(static_cast<std::size_t>(joined));
    join.Run([&](int i, int j) { pairs_.push_back(Key(i, j)); });
  } else {
    pairs_ = index.Collect();
  }
  std::sort(pairs_.begin(), pairs_.end());
  pairs_.erase(std::unique(pairs_.begin(), pairs_.end()), pairs_.end());
}

std::int64_t TDupCandidates::Count() const {
  return allPairs_ ? PairsOf(static_cast<std::int64_t>(entries_.size())) : static_cast<std::int64_t>(pairs_.size());
}

bool TDupCandidates::ForEach(const std::function<bool(int, int)>& visit) const {
  if (allPairs_) {
    const int n = static_cast<int>(entries_.size());
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j)
        if (!visit(i, j)) return false;
    return true;
  }
  for (std::uint64_t p : pairs_)
    if (!visit(static_cast<int>(p >> 32), static_cast<int>(p & 0xffffffffu))) return false;
  return true;
}
