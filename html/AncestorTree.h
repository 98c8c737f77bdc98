// A proband's ancestor tree for the HTML ancestor pages: one node for every
// line on which an ancestor is reached, numbered by Kekulé (father 2k,
// mother 2k + 1). The tree stops at kMaxAncestorGenerations, so every number
// fits a signed 64-bit integer, and a line stops at a person already on it
// (impossible parentage would otherwise never end). Nodes point at person
// records they do not own (a TPersonCache keeps them for the run).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class TPersonCache;
class TPersonDetail;

// Generation 62 holds the numbers 2^62 to 2^63 - 1, the last that fit.
inline constexpr int kMaxAncestorGenerations = 62;

struct TVorfahren {
  const TPersonDetail* person = nullptr;
  // The other parent of the child through which this ancestor is reached;
  // -1 for the proband.
  int coParent = -1;
  std::int64_t kekule = 1;
  int generation = 0;
  std::unique_ptr<TVorfahren> father, mother;
};

// The tree of proband up to maxGenerations (at most kMaxAncestorGenerations)
// generations above it; parents that name no stored person are skipped.
std::unique_ptr<TVorfahren> BuildAncestorTree(TPersonCache& persons, const TPersonDetail& proband, int maxGenerations);
// The highest generation of a node below root (0 for a proband alone).
int TreeDepth(const TVorfahren& root);
// Calls visit for every node of generation g, in ascending Kekulé order.
void ForEachInGeneration(const TVorfahren& root, int g, const std::function<void(const TVorfahren&)>& visit);
