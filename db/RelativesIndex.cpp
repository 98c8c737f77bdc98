#include "db/RelativesIndex.h"

#include <algorithm>

#include "core/Sex.h"
#include "core/TextCase.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/Sqlite.h"

namespace {

// The rows of a table by an id each row names (id(row) <= 0: none), in row
// order, packed: start[id] .. start[id + 1] are the places of id's rows.
template <typename IdOf>
void PackRows(std::size_t count, IdOf id, std::vector<int>& start, std::vector<int>& rows) {
  int last = 0;
  for (std::size_t r = 0; r < count; ++r) last = std::max(last, id(r));
  start.assign(static_cast<std::size_t>(last) + 2, 0);
  for (std::size_t r = 0; r < count; ++r)
    if (const int i = id(r); i > 0) ++start[static_cast<std::size_t>(i) + 1];
  for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  rows.assign(static_cast<std::size_t>(start.back()), 0);
  std::vector<int> next(start.begin(), start.end() - 1);
  for (std::size_t r = 0; r < count; ++r)
    if (const int i = id(r); i > 0)
      rows[static_cast<std::size_t>(next[static_cast<std::size_t>(i)]++)] = static_cast<int>(r);
}

// A date column's value as the database orders it: NULL first, then the
// text by the column's collation (the dates' columns ignore case).
struct TSortDate {
  bool null = false;
  std::string text;
};

bool DateBefore(const TSortDate& a, const TSortDate& b) {
  if (a.null != b.null) return a.null;
  return AnsiCompareText(a.text, b.text) < 0;
}

// Reads the rows in id order (the table's own order, no sorting by the
// database) with the raw date after the columns, then puts them in the order
// of "ORDER BY date, Id": a stable sort of id order by the date.
// extra, when given, is one more column of numbers, kept in extraValues.
template <typename TRow>
std::vector<TRow> ReadByDate(TAhnenDB& db, const std::string& columns, TableId table, const std::string& date,
                             void (*read)(const TStatement&, TRow&), const std::string& extra = "",
                             std::vector<int>* extraValues = nullptr) {
  std::vector<TRow> rows;
  std::vector<TSortDate> dates;
  const auto count = static_cast<std::size_t>(db.RecordCount(table));
  rows.reserve(count);
  dates.reserve(count);
  TStatement st(db.Connection(), "SELECT " + columns + (extra.empty() ? "" : ", " + extra) + ", \"" + date +
                                     "\" IS NULL, \"" + date + "\" FROM " + TableName(table) + " ORDER BY \"Id\"");
  const int last = st.ColumnCount() - 2;
  std::vector<int> values;
  while (st.Step()) {
    read(st, rows.emplace_back());
    if (!extra.empty()) values.push_back(st.Int(last - 1));
    dates.push_back({st.Bool(last), st.Text(last + 1)});
  }
  std::vector<int> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return DateBefore(dates[static_cast<std::size_t>(a)], dates[static_cast<std::size_t>(b)]);
  });
  if (extraValues) {
    extraValues->clear();
    for (int i : order) extraValues->push_back(values[static_cast<std::size_t>(i)]);
  }
  // Put in that order in place, a cycle at a time: a second array of the
  // rows would double a large table's memory for a moment.
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (static_cast<std::size_t>(order[i]) == i) continue;
    TRow held = std::move(rows[i]);
    std::size_t j = i;
    while (true) {
      const auto from = static_cast<std::size_t>(order[j]);
      order[j] = static_cast<int>(j);
      if (from == i) break;
      rows[j] = std::move(rows[from]);
      j = from;
    }
    rows[j] = std::move(held);
  }
  return rows;
}

}  // namespace

TRelativesIndex::TRelativesIndex(TAhnenDB& db) {
  // The orders of the single queries, so that every person's share of the
  // table comes out in the order its own query gives.
  marriages_ = ReadByDate<TEheRec>(db, MarriageColumns(), TableId::Ehe, "Heirat", readMarriage);
  PackRows(
      marriages_.size(), [this](std::size_t r) { return marriages_[r].Mann; }, asMann_.start, asMann_.rows);
  PackRows(
      marriages_.size(), [this](std::size_t r) { return marriages_[r].Frau; }, asFrau_.start, asFrau_.rows);
  // Whether a death is told by a place or a cause, for the life dates.
  persons_ =
      ReadByDate<TPerson>(db, PersonColumns(), TableId::Person, "Geburt", readPerson,
                          "\"TodOrt\" <> '' OR \"BestattungOrt\" <> '' OR \"Todesursache\" <> ''", &deathDetails_);
  for (std::size_t i = 0; i < persons_.size(); ++i) {
    const TPerson& p = persons_[i];
    const int row = static_cast<int>(i);
    if (p.Id > 0) {
      if (static_cast<std::size_t>(p.Id) >= personRow_.size())
        personRow_.resize(static_cast<std::size_t>(p.Id) + 1, -1);
      personRow_[static_cast<std::size_t>(p.Id)] = row;
    }
  }
  PackRows(
      persons_.size(), [this](std::size_t r) { return persons_[r].Vater; }, asFather_.start, asFather_.rows);
  PackRows(
      persons_.size(), [this](std::size_t r) { return persons_[r].Mutter; }, asMother_.start, asMother_.rows);
}

std::span<const int> TRelativesIndex::TRowsById::Of(int id) const {
  if (id <= 0 || static_cast<std::size_t>(id) + 1 >= start.size()) return {};
  const auto i = static_cast<std::size_t>(id);
  return std::span<const int>(rows).subspan(static_cast<std::size_t>(start[i]),
                                            static_cast<std::size_t>(start[i + 1] - start[i]));
}

std::span<const int> TRelativesIndex::Rows(const TRowsById& first, const TRowsById& second, int id, int sex,
                                           std::vector<int>& both) const {
  if (sex == sexMale) return first.Of(id);
  if (sex == sexFemale) return second.Of(id);
  // Unknown sex: either side, each row once, in table order.
  const std::span<const int> one = first.Of(id), other = second.Of(id);
  both.assign(one.begin(), one.end());
  both.insert(both.end(), other.begin(), other.end());
  std::sort(both.begin(), both.end());
  both.erase(std::unique(both.begin(), both.end()), both.end());
  return both;
}

const TPerson* TRelativesIndex::PersonOf(int id) const {
  if (id <= 0 || static_cast<std::size_t>(id) >= personRow_.size()) return nullptr;
  const int row = personRow_[static_cast<std::size_t>(id)];
  return row < 0 ? nullptr : &persons_[static_cast<std::size_t>(row)];
}

std::unique_ptr<TPartners> TRelativesIndex::Partners(const TPerson& person) const {
  auto partners = std::make_unique<TPartners>();
  if (person.Id <= 0) return partners;
  std::vector<int> both;
  for (int row : Rows(asMann_, asFrau_, person.Id, person.Geschlecht, both)) {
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
  std::vector<int> both;
  for (int row : Rows(asFather_, asMother_, person.Id, person.Geschlecht, both))
    children->InsertByBirth(std::make_unique<TPerson>(persons_[static_cast<std::size_t>(row)]));
  return children;
}

void TRelativesIndex::FillPartners(TPersonDetail& person) const {
  if (!person.partnersLoaded()) person.setPartners(Partners(person));
}

void TRelativesIndex::FillChildren(TPersonDetail& person) const {
  if (!person.childrenLoaded()) person.setChildren(Children(person));
}

std::vector<TPersonLifeDates> TRelativesIndex::LifeDates() const {
  std::vector<TPersonLifeDates> rows;
  rows.reserve(persons_.size());
  for (const int row : personRow_)
    if (row >= 0) {
      const TPerson& p = persons_[static_cast<std::size_t>(row)];
      rows.push_back({p.Id, p.Vater, p.Mutter, p.Geschlecht, p.Geburt, p.Taufe, p.Tod, p.Bestattung,
                      deathDetails_[static_cast<std::size_t>(row)] != 0});
    }
  return rows;
}
