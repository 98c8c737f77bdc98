/*
 * Adapts the database to the IStatFamilies interface: each call fetches a person's partnership or
 * child rows and copies only the few fields the interface needs into plain structs.
 */
#include "analysis/DbStatFamilies.h"

#include "db/AhnenDB.h"

std::vector<TStatPartnership> TDbStatFamilies::Partnerships(const TPerson& person) {
  std::vector<TStatPartnership> out;
  const auto partners = db_.getPartners(person);
  for (const auto& p : *partners) {
    const TPerson* other = p->Partner.get();
    // Where a partnership has no partner person, the partner id becomes 0 and the sex 2.
    out.push_back({p->Id, other ? other->Id : 0, other ? other->Geschlecht : 2});
  }
  return out;
}

std::vector<TStatChild> TDbStatFamilies::Children(const TPerson& person) {
  std::vector<TStatChild> out;
  const auto children = db_.getChildren(person);
  for (const auto& c : *children) out.push_back({c->Vater, c->Mutter});
  return out;
}
