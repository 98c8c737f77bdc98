// Reading every person and marriage at once, for the distances of a search
// that reaches far: two plain passes over the tables give each person the
// persons its links lead to, by the rules of the reading one by one
// (children and partners on the side the person's own sex gives, either
// side when it is unknown; a father or mother by id, whether or not that
// person exists; partners only when they exist), in no particular order.
#include <algorithm>

#include "analysis/KinshipGraph.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"

namespace {

struct TRow {
  int id, sex, vater, mutter;
};

struct TCouple {
  int mann, frau;
};

// Values per slot in one array: each(add) calls add(slot, value) for every
// pair, the same way both times it is called.
template <class Each>
void Fill(std::size_t slots, Each each, std::vector<std::uint32_t>& start, std::vector<int>& values) {
  start.assign(slots + 1, 0);
  each([&](std::size_t slot, int) { ++start[slot + 1]; });
  for (std::size_t s = 0; s < slots; ++s) start[s + 1] += start[s];
  values.resize(start.back());
  std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
  each([&](std::size_t slot, int value) { values[next[slot]++] = value; });
}

}  // namespace

long TKinshipGraph::TWhole::Find(int id) const {
  if (id <= 0) return -1;
  if (sparse.empty()) return static_cast<std::size_t>(id) < dense.size() ? dense[static_cast<std::size_t>(id)] : -1;
  const auto it = sparse.find(id);
  return it == sparse.end() ? -1 : static_cast<long>(it->second);
}

void TKinshipGraph::LoadAll() {
  auto whole = std::make_unique<TWhole>();
  std::vector<TRow> rows;
  rows.reserve(static_cast<std::size_t>(db_.RecordCount(TableId::Person)));
  {
    TStatement st(db_.Connection(),
                  "SELECT \"Id\", \"Geschlecht\", \"Vater\", \"Mutter\" FROM " + TableName(TableId::Person));
    while (st.Step())
      if (const int id = st.Int(0); id > 0) rows.push_back({id, SexFromLetter(st.Text(1)), st.Int(2), st.Int(3)});
  }
  std::vector<TCouple> couples;
  if (withPartners_) {
    TStatement st(db_.Connection(), "SELECT \"Mann\", \"Frau\" FROM " + TableName(TableId::Ehe));
    while (st.Step()) couples.push_back({st.Int(0), st.Int(1)});
  }

  whole->persons = rows.size();
  int maxId = 0;
  for (const TRow& r : rows) maxId = std::max(maxId, r.id);
  if (static_cast<std::size_t>(maxId) <= 4 * rows.size() + 1024) {
    whole->dense.assign(static_cast<std::size_t>(maxId) + 1, -1);
    for (std::size_t s = 0; s < rows.size(); ++s)
      whole->dense[static_cast<std::size_t>(rows[s].id)] = static_cast<std::int32_t>(s);
  } else {
    whole->sparse.reserve(rows.size());
    for (std::size_t s = 0; s < rows.size(); ++s) whole->sparse.emplace(rows[s].id, static_cast<std::uint32_t>(s));
  }
  const TWhole& w = *whole;
  const auto sexAt = [&](long slot) { return rows[static_cast<std::size_t>(slot)].sex; };

  Fill(
      rows.size(),
      [&](auto add) {
        for (std::size_t s = 0; s < rows.size(); ++s) {
          const TRow& r = rows[s];
          if (r.vater > 0) add(s, r.vater);
          if (r.mutter > 0) add(s, r.mutter);
          // The child among the children of its father and of its mother,
          // once for a parent of unknown sex named on both sides.
          const long v = w.Find(r.vater), m = w.Find(r.mutter);
          const bool byFather = v >= 0 && sexAt(v) != sexFemale;
          if (byFather) add(static_cast<std::size_t>(v), r.id);
          if (m >= 0 && sexAt(m) != sexMale && !(byFather && m == v)) add(static_cast<std::size_t>(m), r.id);
        }
        for (const TCouple& c : couples) {
          const long h = w.Find(c.mann), f = w.Find(c.frau);
          if (h < 0 || f < 0) continue;  // an unknown or missing partner is no link
          const bool byHusband = sexAt(h) != sexFemale;
          if (byHusband) add(static_cast<std::size_t>(h), c.frau);
          if (sexAt(f) != sexMale && !(byHusband && h == f)) add(static_cast<std::size_t>(f), c.mann);
        }
      },
      whole->start, whole->neighbours);

  // The other way round: who links to each person.
  Fill(
      rows.size(),
      [&](auto add) {
        for (std::size_t s = 0; s < rows.size(); ++s)
          for (std::uint32_t k = w.start[s]; k < w.start[s + 1]; ++k)
            if (const long t = w.Find(w.neighbours[k]); t >= 0) add(static_cast<std::size_t>(t), rows[s].id);
      },
      whole->fromStart, whole->from);
  whole_ = std::move(whole);
}
