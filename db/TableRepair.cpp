#include "db/TableRepair.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <map>

#include "core/Paths.h"
#include "core/RunProgress.h"
#include "core/TextCase.h"
#include "db/PageSalvage.h"
#include "db/ReadableRows.h"
#include "db/Sqlite.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const std::string& name) { return "\"" + name + "\""; }

std::string ColumnList(const TTableDef& def) {
  std::string cols;
  for (const TFieldDef& f : def.fields) cols += (cols.empty() ? "" : ", ") + Quote(f.name);
  return cols;
}

void RemakeIndexes(TSqliteConnection& c, const TTableDef& def) {
  TTransaction tx(c);
  for (const TIndexDef& ix : def.indexes) {
    c.Exec("DROP INDEX IF EXISTS " + Quote(ix.name));
    c.Exec(IndexSql(def, ix));
  }
  tx.Commit();
}

// SQLite's counter of automatic numbers is the equivalent of the table
// header's last number: brought up to the last key where it lags behind.
void FixAutoIncCounter(TSqliteConnection& c, const TTableDef& def, TTableRepairReport& report) {
  if (std::string(def.keyField) != "AutoInc") return;
  report.log.push_back("Reading table ...");
  long long header = 0, last = 0;
  {
    TStatement seq(c, "SELECT seq FROM sqlite_sequence WHERE name = ?");
    seq.Bind(1, def.table);
    if (seq.Step()) header = seq.Int64(0);
    TStatement max(c, "SELECT max(\"AutoInc\")" + std::string(" FROM ") + Quote(def.table));
    if (max.Step()) last = max.Int64(0);
  }
  report.log.push_back("Testing " + report.path + "-" + def.keyField);
  report.log.push_back("lLastNo (from Table-Header)     " + std::to_string(header));
  report.log.push_back("lTableAutoInc (last used value) " + std::to_string(last));
  // A counter above the last key only skips numbers; one below it would
  // hand out keys that exist.
  if (last <= header || last == 0) {
    report.log.push_back("Table ok");
    return;
  }
  report.log.push_back("Fixing table ...");
  TStatement up(c, header == 0 ? "INSERT INTO sqlite_sequence (seq, name) VALUES (?, ?)"
                               : "UPDATE sqlite_sequence SET seq = ? WHERE name = ?");
  up.Bind(1, static_cast<std::int64_t>(last)).Bind(2, def.table).Run();
  report.log.push_back("Table fixed");
  report.autoIncFixed = true;
}

// The counter of automatic numbers as SQLite reads it from the file; 0
// when it cannot.
long long ReadAutoIncCounter(const std::string& path, const TTableDef& def) {
  try {
    TSqliteConnection c(path, false);
    TStatement seq(c, "SELECT seq FROM sqlite_sequence WHERE name = ?");
    seq.Bind(1, def.table);
    return seq.Step() ? seq.Int64(0) : 0;
  } catch (const EDatabaseError&) {
    return 0;
  }
}

// Writes the rows into a fresh file of the table's definition and puts it
// in the damaged file's place. lastAutoInc: the old file's counter, kept
// where it is above the last key, so that the numbers of deleted rows are
// not handed out again.
// The damaged file beside the new one (before the new one's transaction):
// false when SQLite cannot open it at all.
bool AttachDamaged(TSqliteConnection& c, const std::string& path) {
  try {
    TStatement attach(c, "ATTACH DATABASE ? AS \"damaged\"");
    attach.Bind(1, path).Run();
    return true;
  } catch (const EDatabaseError&) {
    return false;
  }
}

// The file's further tables (records kept from imports) go into the new
// file as SQLite reads them; those it cannot read are returned.
std::vector<std::string> CarryOtherTables(TSqliteConnection& c, const TTableDef& def) {
  std::vector<std::string> leftBehind;
  std::vector<std::pair<std::string, std::string>> tables;
  try {
    TStatement st(c,
                  "SELECT name, sql FROM \"damaged\".sqlite_master WHERE type = 'table' AND name <> ? AND "
                  "name NOT LIKE 'sqlite_%'");
    st.Bind(1, def.table);
    while (st.Step()) tables.emplace_back(st.Text(0), st.Text(1));
  } catch (const EDatabaseError&) {
    // Without the file's schema its further tables cannot be found; the
    // register's file is the one that may hold records kept from imports.
    if (&def == &TableDef(TableId::Source)) {
      leftBehind.push_back("Unlinked");
      leftBehind.push_back("KeptLines");
    }
  }
  for (const auto& [name, sql] : tables) {
    try {
      c.Exec("SAVEPOINT carry");
      c.Exec(sql);
      c.Exec("INSERT INTO main." + Quote(name) + " SELECT * FROM \"damaged\"." + Quote(name));
      TStatement ix(c,
                    "SELECT sql FROM \"damaged\".sqlite_master WHERE type = 'index' AND tbl_name = ? AND "
                    "sql IS NOT NULL");
      ix.Bind(1, name);
      std::vector<std::string> indexes;
      while (ix.Step()) indexes.push_back(ix.Text(0));
      for (const std::string& index : indexes) c.Exec(index);
      c.Exec("RELEASE carry");
    } catch (const EDatabaseError&) {
      c.Exec("ROLLBACK TO carry");
      c.Exec("RELEASE carry");
      leftBehind.push_back(name);
    }
  }
  return leftBehind;
}

std::vector<std::string> Rebuild(const std::string& path, TableId table, const TRows& rows, long long lastAutoInc) {
  std::vector<std::string> leftBehind;
  const TTableDef& def = TableDef(table);
  const std::string fresh = ExtractFilePath(path) + "Rebuild.DB";
  std::error_code ec;
  fs::remove(fresh, ec);
  CreateTableFileAt(fresh, table);
  {
    TSqliteConnection c(fresh, false);
    const bool attached = AttachDamaged(c, path);
    TTransaction tx(c);
    // The indexes are made afterwards in one pass each; kept while the rows
    // go in, each would be updated row by row.
    for (const TIndexDef& ix : def.indexes) c.Exec("DROP INDEX " + Quote(ix.name));
    std::string marks;
    for (std::size_t i = 0; i < def.fields.size(); ++i) marks += i ? ", ?" : "?";
    TStatement ins(c, "INSERT INTO " + Quote(def.table) + " (" + ColumnList(def) + ") VALUES (" + marks + ")");
    for (const auto& [rowid, row] : rows) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        const int p = static_cast<int>(i) + 1;
        if (row[i].null) ins.BindNull(p);
        else if (row[i].text) ins.Bind(p, row[i].chars);
        else ins.Bind(p, static_cast<std::int64_t>(row[i].number));
      }
      ins.Run();
    }
    if (std::string(def.keyField) == "AutoInc" && lastAutoInc > 0) {
      TStatement add(c,
                     "INSERT INTO sqlite_sequence (name, seq) SELECT ?1, 0 "
                     "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = ?1)");
      add.Bind(1, def.table).Run();
      TStatement up(c, "UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?");
      up.Bind(1, static_cast<std::int64_t>(lastAutoInc)).Bind(2, def.table).Run();
    }
    if (attached) leftBehind = CarryOtherTables(c, def);
    tx.Commit();
    // Never a table with fewer rows than could be read in the old one's place.
    TStatement count(c, "SELECT count(*) FROM " + Quote(def.table));
    if (!count.Step() || count.Int64(0) != static_cast<std::int64_t>(rows.size())) {
      fs::remove(fresh, ec);
      throw EDatabaseError("Die neu aufgebaute Tabelle \"" + path + "\" enthält nicht alle gelesenen Datensätze.");
    }
  }
  // A journal left by the damaged file must not be played into the new one.
  fs::remove(path + "-journal", ec);
  fs::rename(fresh, path, ec);
  if (ec) throw EDatabaseError("Die Tabelle \"" + path + "\" konnte nicht ersetzt werden: " + ec.message());
  return leftBehind;
}

// What the file lacks of the table: the table itself (an empty file is an
// empty database to SQLite) or one of its fields; empty when nothing.
// Fields the file has beyond the definition are no damage.
std::string MissingPart(TSqliteConnection& c, const TTableDef& def) {
  TStatement info(c, "PRAGMA table_info(" + Quote(def.table) + ")");
  std::vector<std::string> names;
  while (info.Step()) names.push_back(info.Text(1));
  if (names.empty()) return "Die Tabelle \"" + std::string(def.table) + "\" fehlt in der Datei.";
  for (const TFieldDef& f : def.fields)
    if (std::find(names.begin(), names.end(), f.name) == names.end())
      return "Das Feld \"" + std::string(f.name) + "\" fehlt in der Tabelle \"" + def.table + "\".";
  return {};
}

std::size_t FieldIndex(const TTableDef& def, const char* name) {
  for (std::size_t i = 0; i < def.fields.size(); ++i)
    if (std::string(def.fields[i].name) == name) return i;
  return def.fields.size();
}

// The rows lost: for certain the rows found whose fields do not all decode
// and the ids that the indexes, other tables or (of persons) the parents of
// the rows read name but no row read has; estimated besides from the
// unreadable pages, and with a counter of automatic numbers no more than
// the numbers up to it that no row read has.
void CountLosses(const TTableDef& def, const TRows& rows, const std::set<long long>& refusedBySqlite,
                 const TPageSalvage& pages, const std::set<long long>& namedElsewhere, long long counter,
                 TTableRepairReport& report) {
  std::set<long long> refused, lost;
  for (const std::set<long long>* ids : {&refusedBySqlite, &pages.refusedRowids})
    for (long long id : *ids)
      if (!rows.count(id)) refused.insert(id);
  lost = refused;
  std::set<long long> parents;
  if (def.id == TableId::Person)
    for (const char* field : {"Vater", "Mutter"})
      if (const std::size_t i = FieldIndex(def, field); i < def.fields.size())
        for (const auto& [id, row] : rows)
          if (!row[i].null && row[i].number > 0) parents.insert(row[i].number);
  // Every index names every row: a rowid that one entry alone names may be
  // an entry's damage, not a row.
  const int namings = std::min<int>(2, static_cast<int>(def.indexes.size()));
  for (const auto& [id, entries] : pages.indexedRowids)
    if (entries >= namings && !rows.count(id)) lost.insert(id);
  for (const std::set<long long>* named : {&namedElsewhere, static_cast<const std::set<long long>*>(&parents)})
    for (long long id : *named)
      if (id > 0 && !rows.count(id)) lost.insert(id);
  report.highestId = std::max(rows.empty() ? 0 : rows.rbegin()->first, lost.empty() ? 0 : *lost.rbegin());
  report.refusedRows = static_cast<long long>(refused.size());
  report.lostRows = static_cast<long long>(lost.size());
  report.unreadablePages = pages.unreadablePages;
  report.unreadablePagesWithoutRows = pages.unreadablePagesWithoutRows;
  long long estimate = std::llround(pages.lostRowsEstimate);
  if (counter > 0) {
    long long upToCounter = 0;
    for (auto it = rows.begin(); it != rows.end() && it->first <= counter; ++it) ++upToCounter;
    estimate = std::min(estimate, counter - upToCounter);
  }
  report.lostEstimate = std::max(report.lostRows, estimate);
}

}  // namespace

std::string IntegrityProblem(const std::string& path, TableId table, IRunProgress& progress) {
  std::error_code ec;
  TReadBound bound(static_cast<long long>(fs::file_size(path, ec)), progress);
  try {
    TSqliteConnection c(path, false);
    bound.Watch(c);
    if (std::string missing = MissingPart(c, TableDef(table)); !missing.empty()) return missing;
    // The b-trees of the table and its indexes, page by page, without
    // matching every index entry to its row: the indexes are made again
    // afterwards anyway, and the full check costs seconds per table.
    TStatement st(c, "PRAGMA quick_check(1)");
    if (!st.Step()) return "keine Antwort der Prüfung";
    std::string first = st.Text(0);
    if (first == "ok") return {};
    // One line for the report.
    for (char& c : first)
      if (c == '\n' || c == '\r') c = ' ';
    return first;
  } catch (const EDatabaseError& e) {
    // SQLite's own words: the report shows them as the details.
    return e.Detail().empty() ? e.what() : e.Detail();
  }
}

TTableRepairReport RepairTable(const std::string& dir, TableId table, IRunProgress& progress,
                               const std::function<std::set<long long>()>& namedElsewhere) {
  const TTableDef& def = TableDef(table);
  TTableRepairReport report;
  report.file = def.file;
  report.path = TableFilePath(dir, def.file);
  report.found = FileExists(report.path);
  std::error_code ec;
  if (!report.found) {
    // Without the file the database cannot be opened at all.
    CreateTableFile(dir, table);
  } else {
    report.problem = IntegrityProblem(report.path, table, progress);
    if (progress.CancelRequested()) throw ERepairStopped();
    report.intact = report.problem.empty();
  }
  if (report.found && !report.intact) {
    // What SQLite reads wins; the page reader adds what it cannot reach
    // (a damaged first page or root page hides every row from it).
    TReadBound bound(static_cast<long long>(fs::file_size(report.path, ec)), progress);
    TReadableRows read = ReadableRows(report.path, table, bound);
    if (bound.Stopped() || progress.StopWanted()) throw ERepairStopped();
    TRows& rows = read.rows;
    TPageSalvage pages = SalvagePages(report.path, def, &rows);
    report.salvagedRows = static_cast<long long>(pages.rows.size());
    report.nothingReadable = pages.pageSize == 0 && rows.empty();
    rows.merge(pages.rows);
    const long long counter = std::max(ReadAutoIncCounter(report.path, def), pages.lastAutoInc);
    CountLosses(def, rows, read.refused, pages, namedElsewhere ? namedElsewhere() : std::set<long long>{}, counter,
                report);
    report.tablesLeftBehind = Rebuild(report.path, table, rows, counter);
    report.rebuilt = true;
  }
  TSqliteConnection c(report.path, false);
  // The safety copy is the way back, so the indexes are made again without
  // a journal, in memory and without waiting for the disk.
  c.Exec("PRAGMA journal_mode = OFF");
  c.Exec("PRAGMA synchronous = OFF");
  // Dropped indexes' pages need not be zeroed (and journalled) first.
  c.Exec("PRAGMA secure_delete = OFF");
  c.Exec("PRAGMA temp_store = MEMORY");
  c.Exec("PRAGMA cache_size = -65536");
  RemakeIndexes(c, def);
  FixAutoIncCounter(c, def, report);
  TStatement count(c, "SELECT count(*) FROM " + Quote(def.table));
  if (count.Step()) report.rows = count.Int64(0);
  return report;
}
