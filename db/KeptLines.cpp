/*
 * Keeps per-owner lines in the register table "KeptLines", one row per line with its owner kind,
 * owner id, place, level, tag and value. Rows get their AutoInc on insert, and readers sort by it,
 * so places and lines come back in the order they were stored. The reading and clearing functions
 * first check that the table exists and give nothing when it is missing. Store, delete and move go
 * through prepared statements built once and reused from the database's cache.
 */
#include "db/KeptLines.h"

#include <set>

#include "db/AhnenDB.h"
#include "db/RegisterTables.h"
#include "db/Schema.h"
#include "db/Sqlite.h"

namespace {

std::string TableOf() { return RegisterTable("KeptLines"); }
bool HasTable(TAhnenDB& db) { return HasRegisterTable(db, "KeptLines"); }

}  // namespace

void EnsureKeptLinesTable(TAhnenDB& db) {
  EnsureRegisterTable(db, "KeptLines",
                      "\"AutoInc\" INTEGER PRIMARY KEY, \"Owner\" INTEGER NOT NULL, \"Id\" INTEGER NOT NULL,"
                      " \"Place\" TEXT NOT NULL, \"Level\" INTEGER NOT NULL, \"Tag\" TEXT NOT NULL,"
                      " \"Value\" TEXT NOT NULL",
                      "KeptLinesOwner", "\"Owner\", \"Id\"");
}

void StoreKeptLines(TAhnenDB& db, TKeptOwner owner, int id, const TKeptPlace& kept) {
  // The SQL text is built once per run, so TableOf is called only on first use.
  static const std::string sql = "INSERT INTO " + TableOf() +
                                 " (\"Owner\", \"Id\", \"Place\", \"Level\", \"Tag\", \"Value\")"
                                 " VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
  TStatement& insert = db.CachedStatic(sql);
  // Each line becomes its own row, with owner, id and place repeated on every row.
  for (const TKeptLine& line : kept.lines)
    insert.Bind(1, static_cast<int>(owner))
        .Bind(2, id)
        .Bind(3, kept.place)
        .Bind(4, line.level)
        .Bind(5, line.tag)
        .Bind(6, line.value)
        .Run();
}

std::vector<TKeptPlace> KeptLinesOf(TAhnenDB& db, TKeptOwner owner, int id) {
  std::vector<TKeptPlace> places;
  // Without the table no owner has lines, so an empty result stands for that as well.
  if (!HasTable(db)) return places;
  TStatement st(db.Connection(), "SELECT \"Place\", \"Level\", \"Tag\", \"Value\" FROM " + TableOf() +
                                     " WHERE \"Owner\" = ?1 AND \"Id\" = ?2 ORDER BY \"AutoInc\"");
  st.Bind(1, static_cast<int>(owner)).Bind(2, id);
  while (st.Step()) {
    const std::string place = st.Text(0);
    TKeptPlace* at = nullptr;
    // Rows are grouped by place, and each place appears in the order it was first met: rows BIRT,
    // "", BIRT give BIRT with two lines, then "" with one.
    for (TKeptPlace& p : places)
      if (p.place == place) at = &p;
    if (!at) at = &places.emplace_back(TKeptPlace{place, {}});
    at->lines.push_back({st.Int(1), st.Text(2), st.Text(3)});
  }
  return places;
}

std::unordered_set<int> OwnersWithKeptLines(TAhnenDB& db, TKeptOwner owner) {
  std::unordered_set<int> ids;
  if (!HasTable(db)) return ids;
  // DISTINCT yields each owner id once, however many lines it has.
  TStatement st(db.Connection(), "SELECT DISTINCT \"Id\" FROM " + TableOf() + " WHERE \"Owner\" = ?1");
  st.Bind(1, static_cast<int>(owner));
  while (st.Step()) ids.insert(st.Int(0));
  return ids;
}

void DeleteKeptLines(TAhnenDB& db, TKeptOwner owner, int id) {
  static const std::string sql = "DELETE FROM " + TableOf() + " WHERE \"Owner\" = ?1 AND \"Id\" = ?2";
  db.CachedStatic(sql).Bind(1, static_cast<int>(owner)).Bind(2, id).Run();
}

void MoveKeptLines(TAhnenDB& db, TKeptOwner owner, int from, int to) {
  // The rows keep their numbers, which stand after the kept owner's only
  // where they were stored later: the places' order is that of the rows.
  static const std::string sql = "UPDATE " + TableOf() + " SET \"Id\" = ?3 WHERE \"Owner\" = ?1 AND \"Id\" = ?2";
  db.CachedStatic(sql).Bind(1, static_cast<int>(owner)).Bind(2, from).Bind(3, to).Run();
}

void ClearKeptLines(TAhnenDB& db) {
  if (HasTable(db)) db.Connection().Exec("DELETE FROM " + TableOf());
}

std::vector<TKeptTagUse> KeptExtensionTags(TAhnenDB& db) {
  std::vector<TKeptTagUse> uses;
  if (!HasTable(db)) return uses;
  // Only tags starting with an underscore count; DISTINCT gives one entry per owner and tag,
  // sorted by tag.
  TStatement st(db.Connection(), "SELECT DISTINCT \"Owner\", \"Id\", \"Tag\" FROM " + TableOf() +
                                     " WHERE substr(\"Tag\", 1, 1) = '_' ORDER BY \"Tag\"");
  while (st.Step()) uses.push_back({static_cast<TKeptOwner>(st.Int(0)), st.Int(1), st.Text(2)});
  return uses;
}
