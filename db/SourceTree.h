// The tree of sources of the sources window. Every person's source fields
// are split into single sources (option 28, default ";"), equal sources
// (letter case ignored) gathered with the persons citing them, and each
// source split into levels (option 27, default ":") that nest: sources with
// equal leading levels share their nodes. A person node carries the
// person's list caption and id; a level node carries no person.
#pragma once

#include <string>
#include <vector>

class TAhnenDB;
class TPersonDetail;

struct TSourceNode {
  std::string text;
  int personId = 0;  // > 0 for a person node
  // Sorted by their texts without regard to case; equal texts keep their order.
  std::vector<TSourceNode> children;
};

struct TSourceQuery {
  bool onlySelected = false;  // only persons of the person selection
  std::string filter;         // only sources containing it (case counts); empty for all
};

// The source texts of one person: Quelle, then the birth, death, baptism and
// burial sources, each only when it differs from every text taken before.
std::vector<std::string> PersonSourceTexts(const TPersonDetail& person);

// Walks the persons in id order; the root nodes of the tree.
std::vector<TSourceNode> BuildSourceTree(TAhnenDB& db, const TSourceQuery& query);
