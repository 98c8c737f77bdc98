#include "analysis/DuplicateCandidates.h"

#include <algorithm>
#include <compare>
#include <map>
#include <string>
#include <string_view>

#include "core/Dates.h"

// The partners of one person: the entries after it that share a key of an
// index with it.
class TDupPartners {
 public:
  virtual ~TDupPartners() = default;
  // Appends the indexes j > i of the partners of entry i, in any order,
  // some perhaps more than once.
  virtual void Of(int i, std::vector<int>& out) const = 0;
};

namespace {

using C = TDupCriterion;

// Up to this many candidates the index is taken even when they are most of
// all pairs; past it, every pair is walked once the index would give half
// of them: a walk needs no lookups.
constexpr std::int64_t kMaxListed = 16'000'000;

std::int64_t PairsOf(std::int64_t n) { return n * (n - 1) / 2; }

bool Listing(const TDuplicateSettings& s, int relevance) {
  return (relevance >= 1 && relevance <= 3) || (relevance == kMussIdentisch && !s.onlyWithPoints);
}

// Keys are hashes of the values: two values that differ but hash alike
// only give a pair more to compare, which the comparison rejects.
using TKey = std::uint64_t;

TKey HashOf(std::string_view s) { return std::hash<std::string_view>{}(s); }
TKey Combine(TKey seed, TKey value) { return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }

// First names that agree share one of these: a word's sound or its group
// in the variants table.
void WordKeys(const TDupEntry& e, std::vector<TKey>& keys) {
  for (const TNameWord& w : e.FirstNames()) {
    keys.push_back(Combine(1, HashOf(w.sound)));
    if (w.group >= 0) keys.push_back(Combine(2, static_cast<TKey>(w.group)));
  }
}

// The entries of each key, sorted by key and then entry, each entry once
// under a key.
class TKeyIndex {
 public:
  void Add(TKey key, int entry) { items_.push_back({key, entry}); }
  void Finish() {
    std::sort(items_.begin(), items_.end());
    items_.erase(std::unique(items_.begin(), items_.end()), items_.end());
    items_.shrink_to_fit();
  }
  // The pairs of entries sharing a key, a pair once for each key.
  std::int64_t Pairs() const {
    std::int64_t n = 0;
    for (std::size_t a = 0; a < items_.size();) {
      std::size_t b = a;
      while (b < items_.size() && items_[b].key == items_[a].key) ++b;
      n += PairsOf(static_cast<std::int64_t>(b - a));
      a = b;
    }
    return n;
  }
  std::int64_t Count(TKey key) const {
    const auto [lo, hi] = std::equal_range(items_.begin(), items_.end(), TItem{key, 0}, ByKey);
    return hi - lo;
  }
  // The entries after i with the key.
  void After(TKey key, int i, std::vector<int>& out) const {
    for (auto it = std::lower_bound(items_.begin(), items_.end(), TItem{key, i + 1});
         it != items_.end() && it->key == key; ++it)
      out.push_back(it->entry);
  }

 private:
  struct TItem {
    TKey key;
    int entry;
    auto operator<=>(const TItem&) const = default;
  };
  static bool ByKey(const TItem& a, const TItem& b) { return a.key < b.key; }
  std::vector<TItem> items_;
};

// A name a must-identical criterion blocks on: its text, or its sound, or
// for first names any of its words' sounds and variant groups (two first
// names that agree share one of them).
struct TBlockingName {
  enum Kind { Text, Sound, Words };
  int field;
  Kind kind;
};

// The candidates of a must-identical join: persons agree on every blocking
// name both of them have. Persons are grouped by the names they have; for
// each group and each set of names it shares with a group, an index of its
// persons by those names.
class TNameJoin : public TDupPartners {
 public:
  TNameJoin(const std::vector<TDupEntry>& entries, const std::vector<TBlockingName>& fields)
      : entries_(entries), fields_(fields) {
    std::map<unsigned, std::vector<int>> groups;
    masks_.reserve(entries.size());
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      masks_.push_back(MaskOf(i));
      groups[masks_.back()].push_back(i);
    }
    for (auto& [mask, members] : groups) groups_.push_back({mask, std::move(members)});
    std::vector<TKey> keys;
    for (const TGroup& p : groups_)
      for (const TGroup& q : groups_) {
        const std::pair<unsigned, unsigned> at = {q.mask, p.mask & q.mask};
        if (indexes_.count(at)) continue;
        TKeyIndex& index = indexes_[at];
        for (int j : q.members) {
          Projections(j, p.mask & q.mask, keys);
          for (TKey key : keys) index.Add(key, j);
        }
        index.Finish();
      }
  }

  // The pairs the join gives, a pair of first names sharing two keys twice.
  std::int64_t Estimate() const {
    std::int64_t n = 0;
    std::vector<TKey> keys;
    for (std::size_t p = 0; p < groups_.size(); ++p)
      for (std::size_t q = p; q < groups_.size(); ++q) {
        const unsigned common = groups_[p].mask & groups_[q].mask;
        const TKeyIndex& index = indexes_.at({groups_[q].mask, common});
        if (p == q) {
          n += index.Pairs();
          continue;
        }
        for (int i : groups_[p].members) {
          Projections(i, common, keys);
          for (TKey key : keys) n += index.Count(key);
        }
      }
    return n;
  }

  void Of(int i, std::vector<int>& out) const override {
    std::vector<TKey> keys;
    const unsigned mask = masks_[static_cast<std::size_t>(i)];
    for (const TGroup& q : groups_) {
      const TKeyIndex& index = indexes_.at({q.mask, mask & q.mask});
      Projections(i, mask & q.mask, keys);
      for (TKey key : keys) index.After(key, i, out);
    }
  }

 private:
  struct TGroup {
    unsigned mask;
    std::vector<int> members;
  };

  unsigned MaskOf(int i) const {
    unsigned mask = 0;
    const TDupEntry& e = entries_[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < fields_.size(); ++k) {
      const int f = fields_[k].field;
      const bool known = fields_[k].kind == TBlockingName::Words ? !e.FirstNames().empty()
                         : fields_[k].kind == TBlockingName::Sound
                             ? !e.Sound(f).empty()
                             : !e.texts[static_cast<std::size_t>(f)]->text.empty();
      if (known) mask |= 1u << k;
    }
    return mask;
  }
  // The keys of the names both know: one, or one per word key of a first name.
  void Projections(int i, unsigned common, std::vector<TKey>& keys) const {
    keys.assign(1, 0);
    const TDupEntry& e = entries_[static_cast<std::size_t>(i)];
    std::vector<TKey> words, more;
    for (std::size_t k = 0; k < fields_.size(); ++k) {
      if (!(common & (1u << k))) continue;
      const int f = fields_[k].field;
      if (fields_[k].kind == TBlockingName::Words) {
        words.clear();
        WordKeys(e, words);
        more.clear();
        for (TKey key : keys)
          for (TKey word : words) more.push_back(Combine(key, word));
        keys.swap(more);
      } else {
        const std::string& value =
            fields_[k].kind == TBlockingName::Sound ? e.Sound(f) : e.texts[static_cast<std::size_t>(f)]->folded;
        for (TKey& key : keys) key = Combine(key, HashOf(value));
      }
    }
  }

  const std::vector<TDupEntry>& entries_;
  std::vector<TBlockingName> fields_;
  std::vector<unsigned> masks_;
  std::vector<TGroup> groups_;
  std::map<std::pair<unsigned, unsigned>, TKeyIndex> indexes_;  // by group and names in common
};

// The candidates of the listing criteria: persons sharing a value, a word,
// or a date range, for any criterion that can list a pair.
class TValueIndex : public TDupPartners {
 public:
  // Stops adding criteria once more than limit pairs are estimated: the
  // index is not taken then.
  TValueIndex(const std::vector<TDupEntry>& entries, const TDuplicateSettings& s, std::int64_t limit)
      : entries_(entries) {
    std::vector<bool> seen(kDupSettingCount, false);
    for (const TDupCriterion& c : DupCriteria()) {
      if (estimate_ > limit) return;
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
        case C::SameText: AddKeys({TKeys::Texts, c.fieldA, c.fieldA, withEmpty}); break;
        case C::CommonWord: AddKeys({TKeys::Words, c.fieldA, c.fieldA, false}); break;
        case C::SoundsAlike:
          if (c.fieldA == TDupPerson::Vorname) AddKeys({TKeys::FirstNames, c.fieldA, c.fieldA, false});
          else AddKeys({TKeys::Sounds, c.fieldA, c.fieldA, false});
          break;
        case C::SameDate:
          AddKeys({TKeys::Dates, first, second, withEmpty});
          // The same birth written another way lies within a day of the other's range.
          if (c.sameBirth) AddRanges({first, second, TTolerance{2, 0}, true});
          break;
        case C::SameNumber: loose_ = true; break;
        case C::DateRange:
          AddRanges({first, second, ToleranceOf(birth ? s.geburtTolerance : s.todTolerance), false});
          break;
      }
    }
  }

  bool Loose() const { return loose_; }
  // An upper bound of the pairs the index gives (once past the limit, more
  // than the limit).
  std::int64_t Estimate() const { return estimate_; }

  void Of(int i, std::vector<int>& out) const override {
    const TDupEntry& e = entries_[static_cast<std::size_t>(i)];
    std::vector<TKey> keys;
    for (const auto& [what, index] : keys_) {
      keys.clear();
      KeysOf(e, what, keys);
      for (TKey key : keys) index.After(key, i, out);
    }
    for (const TRanges& r : ranges_)
      for (int f : {r.what.f1, r.what.f2}) {
        TRange k;
        if (!RangeOf(e, f, r.what, i, k)) continue;
        // A range that ends after k starts begins less than the widest
        // range before k's start.
        auto l = std::lower_bound(r.sorted.begin(), r.sorted.end(), k.lo - r.widest,
                                  [](const TRange& x, int lo) { return x.lo < lo; });
        for (; l != r.sorted.end() && l->lo < k.end; ++l)
          if (l->end > k.lo && l->entry > i) out.push_back(l->entry);
      }
  }

 private:
  // What an index of values holds: the texts, words or sound of a field,
  // the first names' word keys, or the dates of two fields in one index.
  struct TKeys {
    enum Kind { Texts, Words, Sounds, FirstNames, Dates };
    Kind kind;
    int f1, f2;
    bool withEmpty;
  };
  // Date ranges of two fields: their days (or spans of the same birth)
  // with a tolerance.
  struct TRangeKind {
    int f1, f2;
    TTolerance tolerance;
    bool spans;
  };
  struct TRange {
    int lo, end;  // first day and last day + tolerance, or year and year + tolerance + 1
    int entry;
  };
  struct TRanges {
    TRangeKind what;
    std::vector<TRange> sorted;  // by lo
    int widest = 0;              // the largest end - lo
  };

  static void KeysOf(const TDupEntry& e, const TKeys& what, std::vector<TKey>& keys) {
    switch (what.kind) {
      case TKeys::Texts:
      case TKeys::Dates:
        for (int f : {what.f1, what.f2}) {
          const auto fi = static_cast<std::size_t>(f);
          const bool dates = what.kind == TKeys::Dates;
          const bool empty = dates ? e.dates[fi]->date == NoDate : e.texts[fi]->text.empty();
          if (!empty || what.withEmpty) keys.push_back(HashOf(dates ? e.dates[fi]->lower : e.texts[fi]->folded));
          if (what.f1 == what.f2) break;
        }
        break;
      case TKeys::Words:
        for (const std::string& w : e.texts[static_cast<std::size_t>(what.f1)]->words) keys.push_back(HashOf(w));
        break;
      // Names without a sound never agree by it.
      case TKeys::Sounds:
        if (!e.Sound(what.f1).empty()) keys.push_back(HashOf(e.Sound(what.f1)));
        break;
      case TKeys::FirstNames: WordKeys(e, keys); break;
    }
  }
  // A tolerance in years: the ranges are years, one meets those up to
  // t.years after it.
  static bool RangeOf(const TDupEntry& e, int f, const TRangeKind& what, int i, TRange& out) {
    const TDayRange d = what.spans ? e.Span(f) : e.Days(f);
    if (d.kind != TDayRange::Placed) return false;
    const TTolerance& t = what.tolerance;
    out = t.years > 0 ? TRange{d.year, d.year + t.years + 1, i} : TRange{d.lo, d.hi + t.days, i};
    return true;
  }

  void AddKeys(const TKeys& what) {
    TKeyIndex index;
    std::vector<TKey> keys;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
      keys.clear();
      KeysOf(entries_[static_cast<std::size_t>(i)], what, keys);
      for (TKey key : keys) index.Add(key, i);
    }
    index.Finish();
    estimate_ += index.Pairs();
    keys_.emplace_back(what, std::move(index));
  }
  void AddRanges(const TRangeKind& what) {
    TRanges r{what, {}, 0};
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
      for (int f : {what.f1, what.f2}) {
        TRange k;
        if (!RangeOf(entries_[static_cast<std::size_t>(i)], f, what, i, k)) continue;
        r.sorted.push_back(k);
        r.widest = std::max(r.widest, k.end - k.lo);
      }
    std::sort(r.sorted.begin(), r.sorted.end(), [](const TRange& a, const TRange& b) { return a.lo < b.lo; });
    // Two ranges meet when each starts before the other's end; sorted by
    // start, a range meets the ones after it that start before its end.
    for (std::size_t k = 0; k < r.sorted.size(); ++k) {
      const auto first = r.sorted.begin() + static_cast<std::ptrdiff_t>(k) + 1;
      const auto last =
          std::lower_bound(first, r.sorted.end(), r.sorted[k].end, [](const TRange& x, int end) { return x.lo < end; });
      estimate_ += last - first;
    }
    ranges_.push_back(std::move(r));
  }

  const std::vector<TDupEntry>& entries_;
  bool loose_ = false;
  std::int64_t estimate_ = 0;
  std::vector<std::pair<TKeys, TKeyIndex>> keys_;
  std::vector<TRanges> ranges_;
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
  // With no name to block on every pair joins, under one key.
  auto join = std::make_unique<TNameJoin>(entries, blocking);
  const std::int64_t joined = blocking.empty() ? all : join->Estimate();
  auto index = std::make_unique<TValueIndex>(entries, s, joined);
  const std::int64_t indexed = index->Loose() ? all : std::min(all, index->Estimate());

  const std::int64_t best = std::min(joined, indexed);
  if (best > kMaxListed && 2 * best > all) {
    allPairs_ = true;
    count_ = all;
  } else if (joined <= indexed) {
    partners_ = std::move(join);
    count_ = joined;
  } else {
    partners_ = std::move(index);
    count_ = indexed;
  }
}

TDupCandidates::~TDupCandidates() = default;

bool TDupCandidates::ForEach(const std::function<bool(int, int)>& visit) const {
  const int n = static_cast<int>(entries_.size());
  if (allPairs_) {
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j)
        if (!visit(i, j)) return false;
    return true;
  }
  if (!partners_) return true;
  std::vector<int> partners;
  for (int i = 0; i < n; ++i) {
    partners.clear();
    partners_->Of(i, partners);
    std::sort(partners.begin(), partners.end());
    partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
    for (int j : partners)
      if (!visit(i, j)) return false;
  }
  return true;
}
