// Two parents of one child who are no couple: a child's second parent set
// by any way leaves the pair without a marriage, which exports then report
// as parents without a family. The window offers to make them a couple;
// here is who they are and the marriage that joins them.
#pragma once

#include <optional>

class TAhnenDB;

struct TParentCouple {
  int father = 0;
  int mother = 0;
};

// The stored child's father and mother when both are set, of known and
// different sex, and no marriage joins them (either way round).
std::optional<TParentCouple> ParentsWithoutPartnership(TAhnenDB& db, int childId);

// Marries the two (married, without a date); the new marriage's id.
int MarryParents(TAhnenDB& db, const TParentCouple& couple);
