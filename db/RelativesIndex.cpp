#include "db/RelativesIndex.h"

#include <algorithm>

#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/Sqlite.h"

namespace {

void File(std::vector<std::vector<int>>& lists, int id, int row) {
  if (id <= 0) return;
  if (static_cast<std::size_t>(id) >= lists.size()) lists.resize(static_cast<std::size_t>(id) + 1);
  lists[static_cast<std::size_t>(id)].push_back(row);
}

const std::vector<int>& ListOf(const std::vector<std::vector<int>>& lists, int id) {
  static const std::vector<int> none;
  return id > 0 && static_cast<std::size_t>(id) < lists.size() ? lists[static_cast<std::size_t>(id)] : none;
}

}  // namespace

TRelativesIndex::TRelativesIndex(TAhnenDB& db) {
  // The orders of the single queries, so that every person's share of the
  // table comes out in the order its own query gives.
  {
    TStatement st(db.Connection(),
                  "SELECT " + MarriageColumns() + " FROM " + TableName(TableId::Ehe) + " ORDER BY \"Heirat\", \"Id\"");
    while (st.Step()) {
      const int row = static_cast<int>(marriages_.size());
      TEheRec& rec = marriages_.emplace_back();
      readMarriage(st, rec);
      File(asMann_, rec.Mann, row);
      File(asFrau_, rec.Frau, row);
    }
  }
  TStatement st(db.Connection(),
                "SELECT " + PersonColumns() + " FROM " + TableName(TableId::Person) + " ORDER BY \"Geburt\", \"Id\"");
  persons_.reserve(static_cast<std::size_t>(db.RecordCount(TableId::Person)));
  while (st.Step()) {
    const int row = static_cast<int>(persons_.size());
    TPerson& p = persons_.emplace_back();
    readPerson(st, p);
    File(asFather_, p.Vater, row);
    File(asMother_, p.Mutter, row);
    if (p.Id > 0) {
      if (static_cast<std::size_t>(p.Id) >= personRow_.size()) personRow_.resize(static_cast<std::size_t>(p.Id) + 1, -1);
      personRow_[static_cast<std::size_t>(p.Id)] = row;
    }
  }
}

std::vector<int> TRelativesIndex::Rows(const std::vector<std::vector<int>>& first,
                                       const std::vector<std::vector<int>>& second, int id, int sex) const {
  if (sex == sexMale) return ListOf(first, id);
  if (sex == sexFemale) return ListOf(second, id);
  // Unknown sex: either side, each row once, in table order.
  std::vector<int> rows = ListOf(first, id);
  const std::vector<int>& more = ListOf(second, id);
  rows.insert(rows.end(), more.begin(), more.end());
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

const TPerson* TRelativesIndex::PersonOf(int id) const {
  if (id <= 0 || static_cast<std::size_t>(id) >= personRow_.size()) return nullptr;
  const int row = personRow_[static_cast<std::size_t>(id)];
  return row < 0 ? nullptr : &persons_[static_cast<std::size_t>(row)];
}

std::unique_ptr<TPartners> TRelativesIndex::Partners(const TPerson& person) const {
  auto partners = std::make_unique<TPartners>();
  if (person.Id <= 0) return partners;
  for (int row : Rows(asMann_, asFrau_, person.Id, person.Geschlecht)) {
    const TEheRec& rec = marriages_[static_cast<std::size_t>(row)];
    int other = rec.Frau;
    if (person.Geschlecht == sexFemale || (person.Geschlecht != sexMale && rec.Mann != person.Id)) other = rec.Mann;
    // Always a record, empty when the partner is unknown or missing.
    const TPerson* partner = PersonOf(other);
    partners->Insert(
        std::make_unique<TPartner>(rec, partner ? std::make_unique<TPerson>(*partner) : std::make_unique<TPerson>()));
  }
  return partners;
}

std::unique_ptr<TChildren> TRelativesIndex::Children(const TPerson& person) const {
  auto children = std::make_unique<TChildren>();
  if (person.Id <= 0) return children;
  for (int row : Rows(asFather_, asMother_, person.Id, person.Geschlecht))
    children->InsertByBirth(std::make_unique<TPerson>(persons_[static_cast<std::size_t>(row)]));
  return children;
}

void TRelativesIndex::FillPartners(TPersonDetail& person) const {
  if (!person.partnersLoaded()) person.setPartners(Partners(person));
}

void TRelativesIndex::FillChildren(TPersonDetail& person) const {
  if (!person.childrenLoaded()) person.setChildren(Children(person));
}
