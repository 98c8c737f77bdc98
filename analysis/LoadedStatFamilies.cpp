#include "analysis/LoadedStatFamilies.h"

#include <algorithm>

#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/PersonScan.h"

template <class T>
TLoadedStatFamilies::TPerPerson<T> TLoadedStatFamilies::Grouped(std::size_t persons,
                                                                const std::vector<std::pair<std::size_t, T>>& keyed) {
  // A counting sort by place: counts, their running sums, then the items.
  TPerPerson<T> out;
  out.start.assign(persons + 1, 0);
  for (const auto& [place, item] : keyed) ++out.start[place + 1];
  for (std::size_t i = 0; i < persons; ++i) out.start[i + 1] += out.start[i];
  out.items.resize(keyed.size());
  std::vector<std::size_t> next(out.start.begin(), out.start.end() - 1);
  for (const auto& [place, item] : keyed) out.items[next[place]++] = item;
  return out;
}

TLoadedStatFamilies::TLoadedStatFamilies(TAhnenDB& db) {
  persons_.reserve(static_cast<std::size_t>(db.RecordCount(TableId::Person)));
  std::vector<std::pair<int, TStatChild>> byParent;
  ScanPersons(db, [&](const TPerson& p) {
    persons_.push_back({p.Id, p.Geschlecht, p.Geburt});
    // Once in each parent's list; a child whose two parents are one
    // person is that person's child once.
    if (p.Vater > 0) byParent.push_back({p.Vater, {p.Vater, p.Mutter}});
    if (p.Mutter > 0 && p.Mutter != p.Vater) byParent.push_back({p.Mutter, {p.Vater, p.Mutter}});
  });
  const std::size_t n = persons_.size();
  {
    std::vector<std::pair<std::size_t, TStatChild>> keyed;
    keyed.reserve(byParent.size());
    for (const auto& [parent, child] : byParent)
      if (const std::size_t place = PlaceOf(parent); place < n) keyed.push_back({place, child});
    byParent.clear();
    byParent.shrink_to_fit();
    childrenOf_ = Grouped(n, keyed);
  }
  std::vector<std::pair<std::size_t, TMarriage>> mann, frau;
  TStatement st(db.Connection(),
                "SELECT \"Id\", \"Mann\", \"Frau\" FROM " + TableName(TableId::Ehe) + " ORDER BY \"Id\"");
  while (st.Step()) {
    const TMarriage m{st.Int(0), st.Int(1), st.Int(2)};
    if (const std::size_t place = PlaceOf(m.mann); place < n) mann.push_back({place, m});
    if (const std::size_t place = PlaceOf(m.frau); place < n) frau.push_back({place, m});
  }
  asMann_ = Grouped(n, mann);
  asFrau_ = Grouped(n, frau);
}

std::size_t TLoadedStatFamilies::PlaceOf(int id) const {
  const auto it =
      std::lower_bound(persons_.begin(), persons_.end(), id, [](const TReadPerson& p, int v) { return p.id < v; });
  return it != persons_.end() && it->id == id ? static_cast<std::size_t>(it - persons_.begin()) : persons_.size();
}

int TLoadedStatFamilies::SexOf(int id) const {
  const std::size_t place = PlaceOf(id);
  return place < persons_.size() ? persons_[place].sex : -1;
}

std::vector<TStatPartnership> TLoadedStatFamilies::Partnerships(const TPerson& person) {
  std::vector<TStatPartnership> out;
  const int id = person.Id;
  const int sex = person.Geschlecht;
  const std::size_t place = PlaceOf(id);
  if (place >= persons_.size()) return out;
  const auto add = [&](const TMarriage& m) {
    // The other side, as getPartners takes it.
    const int other = sex == sexFemale || (sex != sexMale && m.mann != id) ? m.mann : m.frau;
    const int otherSex = other > 0 ? SexOf(other) : -1;
    if (otherSex < 0) out.push_back({m.id, 0, sexUnknown});
    else out.push_back({m.id, other, otherSex});
  };
  if (sex != sexFemale)
    for (std::size_t i = asMann_.start[place]; i < asMann_.start[place + 1]; ++i) add(asMann_.items[i]);
  if (sex != sexMale)
    for (std::size_t i = asFrau_.start[place]; i < asFrau_.start[place + 1]; ++i) {
      const TMarriage& m = asFrau_.items[i];
      if (sex == sexFemale || m.mann != id) add(m);  // a row with both sides this person once
    }
  return out;
}

std::vector<TStatChild> TLoadedStatFamilies::Children(const TPerson& person) {
  std::vector<TStatChild> out;
  const std::size_t place = PlaceOf(person.Id);
  if (place >= persons_.size()) return out;
  for (std::size_t i = childrenOf_.start[place]; i < childrenOf_.start[place + 1]; ++i) {
    const TStatChild& c = childrenOf_.items[i];
    const bool his = c.vater == person.Id, hers = c.mutter == person.Id;
    if (person.Geschlecht == sexMale ? his : person.Geschlecht == sexFemale ? hers : his || hers) out.push_back(c);
  }
  return out;
}
