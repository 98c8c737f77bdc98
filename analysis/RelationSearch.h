// The search of the relationship calculator: the shortest chain of parent,
// child and partner links from person 1 to person 2. Among equally short
// chains it finds the one a breadth-first search from person 1 finds when
// it expands each level in order and each person's links in the order of
// TKinshipGraph (father, mother, children, partners), marking persons as it
// meets them: the chain whose link positions, read from person 1, are
// smallest first. It gets there from both ends at once (always widening the
// smaller side), so a long chain or a hopeless search through a large
// database reads only a small part of it. The distances need the linked
// persons only (TKinshipGraph::Neighbours, read at once when many); the
// order of the links is read for the persons of the chain taken.
#pragma once

#include <vector>

class IRunProgress;
class TKinshipGraph;

// One step of a path: its person, what that person is to the previous
// step's person (Relation) and what the previous one is to it
// (InverseRelation); both rcStart for the first step.
struct TPath {
  int PersonId = 0;
  int Relation = 6;
  int InverseRelation = 6;
};

struct TRelationSearch {
  // Person 1 first, person 2 last; empty when no chain was found.
  std::vector<TPath> path;
  // True when the search ended on a stop request.
  bool stopped = false;
  // The number of links searched over when it ended.
  int levels = 0;
};

// Reports "Suche über n Verbindungen..." after each level, lets events run
// there and ends when a stop is requested. person1 equal to person2 gives
// the path of that one person.
TRelationSearch FindRelationPath(TKinshipGraph& graph, int person1, int person2, IRunProgress& run);
