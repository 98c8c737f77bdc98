/*
 * Keeps a lowest next person id in the SQLite user_version header field. The floor is read from
 * the schema that holds the person table and is only ever raised, on a connection opened
 * separately by path. NextPersonId combines it with the highest existing id.
 */
#include "db/PersonIdFloor.h"

#include <algorithm>
#include <climits>

#include "db/Schema.h"
#include "db/Sqlite.h"

namespace {

// Of the file opened as main.
long long ReadFloor(TSqliteConnection& c) {
  TStatement st(c, "PRAGMA user_version");
  return st.Step() ? st.Int64(0) : 0;
}

}  // namespace

std::string PersonIdFloorSql() { return "PRAGMA " + std::string(TableDef(TableId::Person).schema) + ".user_version"; }

long long PersonIdFloor(TSqliteConnection& c) {
  TStatement st(c, PersonIdFloorSql());
  return st.Step() ? st.Int64(0) : 0;
}

void RaisePersonIdFloor(const std::string& path, long long floor) {
  TSqliteConnection c(path, false);
  const long long now = ReadFloor(c);
  // The header holds a 32-bit number; person ids are no larger.
  const long long kept = std::min<long long>(std::max(now, floor), INT_MAX);
  // Writes only on a change: a floor of 10 with 50 stored keeps 50 and writes nothing.
  if (kept != now) c.Exec("PRAGMA user_version = " + std::to_string(kept));
}

long long NextPersonId(TSqliteConnection& c, long long highest) { return std::max(highest, PersonIdFloor(c)) + 1; }
