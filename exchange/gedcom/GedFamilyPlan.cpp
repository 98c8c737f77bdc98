/*
 * Builds, once per export, the plan of which persons and marriage rows are written and which
 * family each written person is a child of. The constructor reads the person table and the
 * marriage table once each and marks written persons in a bit vector by id. Each child whose
 * masked parents have a written marriage row is attached to the row firstMarriage_ finds for those
 * partners; the other children are grouped into parent pairs. Marriage children sit in one flat
 * array with a start offset per row, filled by a counting pass and a prefix sum. All query methods
 * only read this state afterwards.
 */
#include "exchange/gedcom/GedFamilyPlan.h"

#include <algorithm>

#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/PersonSelection.h"

namespace {

// Grows bits so that index id exists; an id of zero or below is ignored, so an unknown parent (0)
// is never marked.
void Set(std::vector<bool>& bits, int id) {
  if (id <= 0) return;
  if (static_cast<std::size_t>(id) >= bits.size()) bits.resize(static_cast<std::size_t>(id) + 1);
  bits[static_cast<std::size_t>(id)] = true;
}

// PairChildren returns this by reference for an index out of range, so it has to outlive every
// caller.
const std::vector<int> kNoChildren;

}  // namespace

TGedFamilyPlan::TGedFamilyPlan(TAhnenDB& db, bool selectedOnly) : selectedOnly_(selectedOnly) {
  // Each table is read once; the joins are made here in memory.
  struct TParents {
    int id, vater, mutter;
  };
  std::vector<TParents> persons;
  persons.reserve(static_cast<std::size_t>(db.RecordCount(TableId::Person)));
  {
    TStatement st(db.Connection(),
                  "SELECT \"Id\", \"Vater\", \"Mutter\" FROM " + TableName(TableId::Person) + " ORDER BY \"Id\"");
    while (st.Step()) {
      const int id = st.Int(0);
      // Persons with a non-positive id, and with selectedOnly the unselected ones, stay out of
      // persons and written_, so they never become children here.
      if (id <= 0 || (selectedOnly && !IsSelected(id))) continue;
      persons.push_back({id, st.Int(1), st.Int(2)});
      Set(written_, id);
      ++writtenCount_;
    }
  }
  {
    const auto rows = static_cast<std::size_t>(db.RecordCount(TableId::Ehe));
    marriageIds_.reserve(rows);
    firstMarriage_ = TIdPairMap(rows);
    TStatement st(db.Connection(),
                  "SELECT \"Id\", \"Mann\", \"Frau\", \"Heirat\" FROM " + TableName(TableId::Ehe) + " ORDER BY \"Id\"");
    while (st.Step()) {
      const int id = st.Int(0), mann = st.Int(1), frau = st.Int(2);
      // Every row is inserted, written or not, under its index in marriageIds_; rows come in
      // ascending id order, so that index is also the row's position for the binary search in
      // MarriageChildren.
      firstMarriage_.Insert(mann, frau, static_cast<int>(marriageIds_.size()));
      marriageIds_.push_back(id);
      // A written row goes into byHusband_ only when its husband is written and into byWife_ only
      // when its wife is, so without selectedOnly a row with one partner left out is in just one
      // list.
      if (!MarriageWritten(mann, frau)) continue;
      // dated keeps a NULL Heirat apart from an empty text, so the two still sort differently.
      const TMarriageKey key{id, mann, frau, !st.IsNull(3), st.Text(3)};
      if (Written(mann)) byHusband_.push_back(key);
      if (Written(frau)) byWife_.push_back(key);
    }
  }
  // Comparator on one partner member: by that partner, then undated before dated, then by Heirat
  // text, then by id; e.g. rows (id 7, undated) and (id 3, "1900") of one husband sort 7 before 3.
  auto order = [](int TMarriageKey::*partner) {
    return [partner](const TMarriageKey& a, const TMarriageKey& b) {
      if (a.*partner != b.*partner) return a.*partner < b.*partner;
      if (a.dated != b.dated) return !a.dated;
      if (a.heirat != b.heirat) return a.heirat < b.heirat;
      return a.id < b.id;
    };
  };
  std::sort(byHusband_.begin(), byHusband_.end(), order(&TMarriageKey::mann));
  std::sort(byWife_.begin(), byWife_.end(), order(&TMarriageKey::frau));

  // Every written person's family. The parents as masked make a pair when
  // at least one is known and no marriage row is written for them; pairs
  // are listed in the order they first occur, in ascending id order.
  family_.assign(written_.size(), 0);
  std::vector<int> rowOf(persons.size(), -1);  // the marriage row (by index) of each person
  childStart_.assign(marriageIds_.size() + 1, 0);
  for (std::size_t i = 0; i < persons.size(); ++i) {
    const TParents& p = persons[i];
    // Masking first makes a parent who is not written count as unknown (0); a person with neither
    // parent written has no family.
    const int father = Masked(p.vater), mother = Masked(p.mutter);
    if (father == 0 && mother == 0) continue;
    // Without a written row for the masked parents the child falls to a parent pair; e.g. with
    // selectedOnly, written father 12 and unselected mother 30 give the pair (12, 0) even though a
    // row 12/30 exists.
    const int row = MarriageWritten(father, mother) ? firstMarriage_.Find(father, mother) : -1;
    if (row >= 0) {
      rowOf[i] = row;
      // Counting at row + 1 means that after the prefix sum below childStart_[row] is the row's
      // first slot.
      ++childStart_[static_cast<std::size_t>(row) + 1];
      family_[static_cast<std::size_t>(p.id)] = marriageIds_[static_cast<std::size_t>(row)];
      continue;
    }
    // Pairs are appended in the order first met; a new pair's index is Count() - 1, and
    // pairChildren_ grows in step so both share one index.
    long pair = pairs_.Search({father, mother});
    if (pair < 0) {
      pairs_.Insert({father, mother});
      pair = static_cast<long>(pairs_.Count()) - 1;
      pairChildren_.emplace_back();
    }
    pairChildren_[static_cast<std::size_t>(pair)].push_back(p.id);
    // Pair k is stored as -(k + 1) so that pair 0 does not clash with 0 for no family; FamilyOf
    // undoes this.
    family_[static_cast<std::size_t>(p.id)] = static_cast<int>(-(pair + 1));
    // Set ignores 0, so only the known side of a half-known pair is marked for HasPairChildren.
    Set(pairParent_, father);
    Set(pairParent_, mother);
  }
  // Turns counts into offsets, e.g. [0, 2, 0, 1] for three rows becomes [0, 2, 2, 3]: row 0 takes
  // slots 0 and 1, row 1 none, row 2 slot 2.
  for (std::size_t r = 0; r < marriageIds_.size(); ++r) childStart_[r + 1] += childStart_[r];
  children_.resize(static_cast<std::size_t>(childStart_.back()));
  // next holds each row's next free slot; walking persons in ascending id order leaves each row's
  // children in ascending id order.
  std::vector<int> next(childStart_.begin(), childStart_.end() - 1);
  for (std::size_t i = 0; i < persons.size(); ++i)
    if (rowOf[i] >= 0) children_[static_cast<std::size_t>(next[static_cast<std::size_t>(rowOf[i])]++)] = persons[i].id;
}

bool TGedFamilyPlan::Written(int id) const { return Test(written_, id); }

bool TGedFamilyPlan::MarriageWritten(int mann, int frau) const {
  return selectedOnly_ ? Written(mann) && Written(frau) : Written(mann) || Written(frau);
}

int TGedFamilyPlan::MarriageOf(int father, int mother) const {
  if (father == 0 && mother == 0) return 0;
  if (!MarriageWritten(father, mother)) return 0;
  const int row = firstMarriage_.Find(father, mother);
  return row < 0 ? 0 : marriageIds_[static_cast<std::size_t>(row)];
}

TGedFamilyRef TGedFamilyPlan::FamilyOf(int id) const {
  TGedFamilyRef ref;
  // Also guards the index into family_, which only reaches the highest written id.
  if (!Written(id)) return ref;
  const int family = family_[static_cast<std::size_t>(id)];
  // A positive entry is a marriage id; a negative entry -(k + 1) gives pair k, e.g. -1 is pair 0.
  if (family > 0) ref.marriage = family;
  else if (family < 0) ref.pair = -static_cast<long>(family) - 1;
  return ref;
}

std::span<const int> TGedFamilyPlan::MarriageChildren(int marriageId) const {
  // The binary search relies on marriageIds_ being ascending, from ORDER BY Id; an id not in the
  // table yields an empty span.
  const auto it = std::lower_bound(marriageIds_.begin(), marriageIds_.end(), marriageId);
  if (it == marriageIds_.end() || *it != marriageId) return {};
  const auto row = static_cast<std::size_t>(it - marriageIds_.begin());
  return std::span<const int>(children_).subspan(static_cast<std::size_t>(childStart_[row]),
                                                 static_cast<std::size_t>(childStart_[row + 1] - childStart_[row]));
}

const std::vector<int>& TGedFamilyPlan::PairChildren(std::size_t pairIndex) const {
  return pairIndex < pairChildren_.size() ? pairChildren_[pairIndex] : kNoChildren;
}

std::vector<int> TGedFamilyPlan::Range(const std::vector<TMarriageKey>& sorted, int TMarriageKey::*partner, int id) {
  // sorted must be ordered by this same partner first; lower_bound finds the first key of id, and
  // the loop collects the run that follows, already in date-then-id order.
  auto first = std::lower_bound(sorted.begin(), sorted.end(), id,
                                [partner](const TMarriageKey& k, int v) { return k.*partner < v; });
  std::vector<int> ids;
  for (; first != sorted.end() && (*first).*partner == id; ++first) ids.push_back(first->id);
  return ids;
}

std::vector<int> TGedFamilyPlan::MarriagesAsHusband(int id) const { return Range(byHusband_, &TMarriageKey::mann, id); }

std::vector<int> TGedFamilyPlan::MarriagesAsWife(int id) const { return Range(byWife_, &TMarriageKey::frau, id); }

bool TGedFamilyPlan::HasPairChildren(int id) const { return Test(pairParent_, id); }
