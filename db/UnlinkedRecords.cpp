/*
 * Stores import records that could not be linked, one table row per line, with all lines of a
 * record sharing one Record number. StoreUnlinkedRecord appends a record under the next free
 * number, and UnlinkedRecords reads them back grouped, in their stored order. EnsureUnlinkedTable
 * must have run before storing or clearing, whereas reading checks for the table first.
 */
#include "db/UnlinkedRecords.h"

#include "db/AhnenDB.h"
#include "db/RegisterTables.h"
#include "db/Schema.h"
#include "db/Sqlite.h"

namespace {

std::string TableOf() { return RegisterTable("Unlinked"); }
bool HasTable(TAhnenDB& db) { return HasRegisterTable(db, "Unlinked"); }

}  // namespace

void EnsureUnlinkedTable(TAhnenDB& db) {
  // The next record's number is the highest so far and one: the index finds it.
  EnsureRegisterTable(db, "Unlinked",
                      "\"AutoInc\" INTEGER PRIMARY KEY, \"Record\" INTEGER NOT NULL, \"Level\" INTEGER NOT NULL,"
                      " \"Xref\" TEXT NOT NULL, \"Tag\" TEXT NOT NULL, \"Value\" TEXT NOT NULL",
                      "UnlinkedRecord", "\"Record\"");
}

void ClearUnlinkedRecords(TAhnenDB& db) { db.Connection().Exec("DELETE FROM " + TableOf()); }

void StoreUnlinkedRecord(TAhnenDB& db, const TUnlinkedRecord& record) {
  TSqliteConnection& c = db.Connection();
  TStatement last(c, "SELECT max(\"Record\") FROM " + TableOf());
  // max() over an empty table still yields one NULL row, which Int64 reads as 0, so the first
  // record gets number 1.
  const std::int64_t number = last.Step() ? last.Int64(0) + 1 : 1;
  TStatement insert(
      c, "INSERT INTO " + TableOf() + " (\"Record\", \"Level\", \"Xref\", \"Tag\", \"Value\") VALUES (?, ?, ?, ?, ?)");
  // An empty record stores no line and so uses no number.
  for (const TUnlinkedLine& line : record) {
    insert.Bind(1, number).Bind(2, line.level).Bind(3, line.xref).Bind(4, line.tag).Bind(5, line.value).Run();
  }
}

std::vector<TUnlinkedRecord> UnlinkedRecords(TAhnenDB& db) {
  std::vector<TUnlinkedRecord> records;
  if (!HasTable(db)) return records;
  TStatement st(db.Connection(), "SELECT \"Record\", \"Level\", \"Xref\", \"Tag\", \"Value\" FROM " + TableOf() +
                                     " ORDER BY \"Record\", \"AutoInc\"");
  std::int64_t current = -1;
  while (st.Step()) {
    // A new record starts wherever the Record number changes; records.empty() covers the first
    // row.
    if (st.Int64(0) != current || records.empty()) records.emplace_back();
    current = st.Int64(0);
    records.back().push_back({st.Int(1), st.Text(2), st.Text(3), st.Text(4)});
  }
  return records;
}
