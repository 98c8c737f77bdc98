#include "analysis/LoadedStatFamilies.h"

#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/PersonScan.h"

TLoadedStatFamilies::TLoadedStatFamilies(TAhnenDB& db) {
  ScanPersons(db, [this](const TPerson& p) {
    sexOf_[p.Id] = p.Geschlecht;
    persons_.push_back({p.Id, p.Geschlecht, p.Geburt});
    // Once in each parent's list; a child whose two parents are one
    // person is that person's child once.
    if (p.Vater > 0) childrenOf_[p.Vater].push_back({p.Vater, p.Mutter});
    if (p.Mutter > 0 && p.Mutter != p.Vater) childrenOf_[p.Mutter].push_back({p.Vater, p.Mutter});
  });
  TMarriageIterator it(db, "id");
  for (auto m = it.first(); m; m = it.next()) {
    asMann_[m->Mann].push_back({m->Id, m->Mann, m->Frau});
    asFrau_[m->Frau].push_back({m->Id, m->Mann, m->Frau});
  }
}

std::vector<TStatPartnership> TLoadedStatFamilies::Partnerships(const TPerson& person) {
  std::vector<TStatPartnership> out;
  const int id = person.Id;
  const int sex = person.Geschlecht;
  const auto add = [&](const TMarriage& m) {
    // The other side, as getPartners takes it.
    const int other = sex == sexFemale || (sex != sexMale && m.mann != id) ? m.mann : m.frau;
    const auto known = other > 0 ? sexOf_.find(other) : sexOf_.end();
    if (known == sexOf_.end()) out.push_back({m.id, 0, sexUnknown});
    else out.push_back({m.id, other, known->second});
  };
  if (sex != sexFemale)
    if (const auto it = asMann_.find(id); it != asMann_.end())
      for (const TMarriage& m : it->second) add(m);
  if (sex != sexMale)
    if (const auto it = asFrau_.find(id); it != asFrau_.end())
      for (const TMarriage& m : it->second)
        if (sex == sexFemale || m.mann != id) add(m);  // a row with both sides this person once
  return out;
}

std::vector<TStatChild> TLoadedStatFamilies::Children(const TPerson& person) {
  std::vector<TStatChild> out;
  const auto it = childrenOf_.find(person.Id);
  if (it == childrenOf_.end()) return out;
  for (const TStatChild& c : it->second) {
    const bool his = c.vater == person.Id, hers = c.mutter == person.Id;
    if (person.Geschlecht == sexMale ? his : person.Geschlecht == sexFemale ? hers : his || hers) out.push_back(c);
  }
  return out;
}
