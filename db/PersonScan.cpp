#include "db/PersonScan.h"

#include "db/AhnenDB.h"
#include "db/PersonRows.h"

void ScanPersons(TAhnenDB& db, const std::function<void(const TPerson&)>& each) {
  static const std::string sql =
      "SELECT " + PersonColumns() + " FROM " + TableName(TableId::Person) + " ORDER BY \"Id\"";
  // Not a cached statement: a callback that reads persons itself may scan
  // again, and a cached one is only one cursor.
  TStatement st(db.Connection(), sql);
  TPerson person;
  while (st.Step()) {
    readPerson(st, person);
    each(person);
  }
}

std::vector<int> ExistingPersons(TAhnenDB& db, const std::vector<int>& ids) {
  // Below this many a read per id is quicker than the walk of a large table.
  constexpr std::size_t kWalkFrom = 4096;
  std::vector<int> kept;
  kept.reserve(ids.size());
  if (ids.size() < kWalkFrom) {
    for (int id : ids)
      if (db.personExists(id)) kept.push_back(id);
    return kept;
  }
  std::vector<bool> exists;
  {
    TStatement top(db.Connection(), "SELECT MAX(\"Id\") FROM " + TableName(TableId::Person));
    if (top.Step() && top.Int(0) > 0) exists.reserve(static_cast<std::size_t>(top.Int(0)) + 1);
  }
  TStatement st(db.Connection(), "SELECT \"Id\" FROM " + TableName(TableId::Person));
  while (st.Step()) {
    const int id = st.Int(0);
    if (id <= 0) continue;
    if (static_cast<std::size_t>(id) >= exists.size()) exists.resize(static_cast<std::size_t>(id) + 1);
    exists[static_cast<std::size_t>(id)] = true;
  }
  for (int id : ids)
    if (id > 0 && static_cast<std::size_t>(id) < exists.size() && exists[static_cast<std::size_t>(id)])
      kept.push_back(id);
  return kept;
}
