// The two relation phrases of a found path in the six base words: what
// person 2 is to person 1 (" Sohn von Vater von Vater ") and what person 1
// is to person 2, each wrapped in one blank. Where the path passes over a
// parent from one child to another who share only that parent, the two
// words become one "Halbbruder" or "Halbschwester": the naming rules see
// the path only, not the other parent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analysis/RelationSearch.h"

class TAhnenDB;

struct TRelationPhrases {
  std::string ofPerson2;
  std::string ofPerson1;
};

// Whether two persons (ids) are half siblings.
using THalfSiblings = std::function<bool(int, int)>;

// path holds person 1 first and at least one step more.
TRelationPhrases BuildRelationPhrases(const std::vector<TPath>& path, const THalfSiblings& halfSiblings);

// From the parents in the database: both persons have two known parents
// and share exactly one. A sibling whose other parent is unknown is no half
// sibling: nothing says the parents differ.
bool HalfSiblingsInDb(TAhnenDB& db, int a, int b);
