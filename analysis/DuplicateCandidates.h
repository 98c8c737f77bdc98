// The pairs of persons the duplicate search compares, without comparing
// every pair: a pair can only be listed when it passes every "must be
// identical" name (equal or sounding alike, or unknown on one side) and
// some criterion that lists it holds. So candidates come from one of two
// indexes, whichever gives fewer pairs: persons grouped by their
// must-identical names (texts or sound codes), or the persons sharing a
// value, a word, a sound code or an overlapping date range of a listing
// criterion. Where neither narrows the field (a same-number criterion holds
// for almost every pair) every pair is a candidate. Every pair the full
// comparison lists is among the candidates; the comparison decides.
//
// The pairs are never held all at once: the index gives the partners of
// one person at a time, so a million persons with hundreds of millions of
// candidate pairs need no more memory than the index.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "analysis/DuplicateCompare.h"

class TDupPartners;

class TDupCandidates {
 public:
  // entries in ascending id order; they must outlive this object.
  TDupCandidates(const std::vector<TDupEntry>& entries, const TDuplicateSettings& settings);
  ~TDupCandidates();

  // At least as many pairs as ForEach visits (exactly that many for every pair).
  std::int64_t Count() const { return count_; }
  // True when every pair is a candidate.
  bool AllPairs() const { return allPairs_; }
  // Visits the candidates as entry indexes i < j, ascending by i then j,
  // each once, until visit returns false; false when stopped so.
  bool ForEach(const std::function<bool(int i, int j)>& visit) const;

 private:
  const std::vector<TDupEntry>& entries_;
  bool allPairs_ = false;
  std::int64_t count_ = 0;
  std::unique_ptr<const TDupPartners> partners_;  // null: none or every pair
};
