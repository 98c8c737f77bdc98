// A proband's ancestor tree for the HTML ancestor pages: one node for every
// line on which an ancestor is reached, numbered by Kekulé (father 2k,
// mother 2k + 1). The tree stops at kMaxAncestorGenerations, so every number
// fits a signed 64-bit integer, and a line stops at a person already on it
// (impossible parentage would otherwise never end). Nodes point at person
// records they do not own (a TPersonCache keeps them for the run).
//
// The nodes lie in one array in page order, generation by generation and
// by ascending number within each: a run builds a tree per person of the
// database, so they are neither allocated one by one nor found by walking.
#pragma once

#include <cstdint>
#include <vector>

#include "html/AncestorIdTable.h"

class TPersonCache;
class TPersonDetail;

// Generation 62 holds the numbers 2^62 to 2^63 - 1, the last that fit.
inline constexpr int kMaxAncestorGenerations = 62;

struct TAncestorNode {
  const TPersonDetail* person = nullptr;
  // The other parent of the child through which this ancestor is reached;
  // -1 for the proband.
  int coParent = -1;
  int generation = 0;
  std::int64_t kekule = 1;
  // The node of the child this ancestor is reached through; -1 for the proband.
  int child = -1;
  // Whether the father's and the mother's node exist.
  bool father = false, mother = false;
};

// The persons of a run by id: the cache's records found through an array,
// since every tree of a run asks for the same parents again.
class TPersonsById {
 public:
  explicit TPersonsById(TPersonCache& cache) : cache_(cache) {}
  // The person of id, or nullptr when no stored person has it.
  const TPersonDetail* Get(int id);

 private:
  struct TSlot {
    const TPersonDetail* person = nullptr;
    bool asked = false;
  };
  TPersonCache& cache_;
  TAncestorIdTable<TSlot> byId_;
};

class TAncestorTree {
 public:
  // The tree of proband up to maxGenerations (at most
  // kMaxAncestorGenerations) generations above it; parents that name no
  // stored person are skipped. The nodes of an earlier tree are replaced.
  void Build(TPersonsById& persons, const TPersonDetail& proband, int maxGenerations);

  // Every node in page order: generation 0 (the proband), 1, 2, ...; within
  // a generation by ascending Kekulé number.
  const std::vector<TAncestorNode>& Nodes() const { return nodes_; }
  // The highest generation of a node (0 for a proband alone).
  int Depth() const { return nodes_.empty() ? 0 : nodes_.back().generation; }

 private:
  // Whether id stands on the line from node down to the proband.
  bool OnLine(int node, int id) const;

  std::vector<TAncestorNode> nodes_;
};
