/*
 * Looks up and makes tables in the schema named by the Source table's definition. The lookup reads
 * that schema's sqlite_master. Making a table also creates its index, and any database error ends
 * the attempt.
 */
#include "db/RegisterTables.h"

#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "db/Sqlite.h"

namespace {

std::string Schema() { return TableDef(TableId::Source).schema; }

}  // namespace

bool HasRegisterTable(TAhnenDB& db, const std::string& table) {
  // The name is bound as a parameter, and Step yields a row only when such a table exists.
  TStatement exists(db.Connection(), "SELECT 1 FROM " + Schema() + ".sqlite_master WHERE type = 'table' AND name = ?1");
  exists.Bind(1, table);
  return exists.Step();
}

std::string RegisterTable(const std::string& table) { return Schema() + ".\"" + table + "\""; }

void EnsureRegisterTable(TAhnenDB& db, const std::string& table, const std::string& columns, const std::string& index,
                         const std::string& indexColumns) {
  if (HasRegisterTable(db, table)) return;
  try {
    db.Connection().Exec("CREATE TABLE " + RegisterTable(table) + " (" + columns + ")");
    // In SQLite, the schema goes before the index name and the table stays unqualified, so the
    // index lands in the same file as the table.
    db.Connection().Exec("CREATE INDEX " + Schema() + ".\"" + index + "\" ON \"" + table + "\" (" + indexColumns + ")");
  } catch (const EDatabaseError&) {
    // Read-only: the table stays missing.
  }
}
