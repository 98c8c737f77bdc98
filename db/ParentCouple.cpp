/*
 * Finds a child's father and mother who share no marriage in either order, and joins such a pair
 * with a new marriage through the partner assignment functions.
 */
#include "db/ParentCouple.h"

#include "db/AhnenDB.h"
#include "db/PartnerAssignment.h"

std::optional<TParentCouple> ParentsWithoutPartnership(TAhnenDB& db, int childId) {
  const auto child = db.getPerson(childId);
  if (child->Id <= 0 || child->Vater <= 0 || child->Mutter <= 0) return std::nullopt;
  const auto father = db.getPerson(child->Vater);
  const auto mother = db.getPerson(child->Mutter);
  // PartnerRefusal supplies the known and different sex test, and it also turns away a pair where
  // one is the other's ancestor.
  if (father->Id <= 0 || mother->Id <= 0 || !PartnerRefusal(db, *father, *mother).empty()) return std::nullopt;
  if (db.findMarriage(father->Id, mother->Id) > 0 || db.findMarriage(mother->Id, father->Id) > 0) return std::nullopt;
  return TParentCouple{father->Id, mother->Id};
}

int MarryParents(TAhnenDB& db, const TParentCouple& couple) {
  const auto father = db.getPerson(couple.father);
  const auto mother = db.getPerson(couple.mother);
  return AssignPartner(db, *father, *mother).Id;
}
