#include "db/TableRepair.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>

#include "core/Paths.h"
#include "core/TextCase.h"
#include "db/PageSalvage.h"
#include "db/Sqlite.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const std::string& name) { return "\"" + name + "\""; }

std::string ColumnList(const TTableDef& def) {
  std::string cols;
  for (const TFieldDef& f : def.fields) cols += (cols.empty() ? "" : ", ") + Quote(f.name);
  return cols;
}

bool IsText(FieldType t) { return t == FieldType::Alpha || t == FieldType::Memo; }

// Reads rows of a damaged table by rowid, each run stopping at the first
// page that cannot be read.
class TRowReader {
 public:
  TRowReader(TSqliteConnection& c, const TTableDef& def, TRows& rows)
      : c_(c), def_(def), rows_(rows), from_(" FROM " + Quote(def.table)), columns_(ReadColumns(c, def)) {}

  // Ascending from rowid > after; true when the end was reached. last: the
  // last rowid read (unchanged when none).
  bool Forward(long long after, long long& last) {
    try {
      TStatement st(c_, "SELECT rowid, " + columns_ + from_ + " WHERE rowid > ? ORDER BY rowid");
      st.Bind(1, static_cast<std::int64_t>(after));
      while (st.Step()) {
        last = st.Int64(0);
        Keep(st);
      }
      return true;
    } catch (const EDatabaseError&) {
      return false;
    }
  }

  // Descending from rowid <= upTo down to a rowid above floor that was not
  // read yet; stops quietly at the first damage.
  void Backward(long long upTo, long long floor) {
    try {
      TStatement st(c_, "SELECT rowid, " + columns_ + from_ + " WHERE rowid <= ? ORDER BY rowid DESC");
      st.Bind(1, static_cast<std::int64_t>(upTo));
      while (st.Step()) {
        const long long id = st.Int64(0);
        if (id <= floor || rows_.count(id)) return;
        Keep(st);
      }
    } catch (const EDatabaseError&) {
    }
  }

  // True when a seek past rowid at gives an answer (a row or the end).
  bool Seekable(long long at) {
    try {
      TStatement st(c_, "SELECT rowid" + from_ + " WHERE rowid > ? ORDER BY rowid LIMIT 1");
      st.Bind(1, static_cast<std::int64_t>(at));
      st.Step();
      return true;
    } catch (const EDatabaseError&) {
      return false;
    }
  }

 private:
  void Keep(const TStatement& st) {
    std::vector<TRowValue> row(def_.fields.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
      const int col = static_cast<int>(i) + 1;
      TRowValue& v = row[i];
      v.null = st.IsNull(col);
      v.text = IsText(def_.fields[i].type);
      if (v.null) continue;
      if (v.text) v.chars = st.Text(col);
      else v.number = st.Int64(col);
    }
    rows_[st.Int64(0)] = std::move(row);
  }

  // The columns to select, qualified by the table: a name SQLite does not
  // find is an error then, never read as a text of that name. A column an
  // older table does not have yet (the file's own schema says so) reads as
  // empty.
  static std::string ReadColumns(TSqliteConnection& c, const TTableDef& def) {
    std::vector<std::string> have;
    try {
      TStatement info(c, "PRAGMA table_info(" + Quote(def.table) + ")");
      while (info.Step()) have.push_back(info.Text(1));
    } catch (const EDatabaseError&) {
      have.clear();
    }
    std::string cols;
    for (const TFieldDef& f : def.fields) {
      const bool known = have.empty() || std::any_of(have.begin(), have.end(),
                                                     [&](const std::string& name) { return SameText(name, f.name); });
      cols += (cols.empty() ? "" : ", ") + (known ? Quote(def.table) + "." + Quote(f.name) : std::string("NULL"));
    }
    return cols;
  }

  TSqliteConnection& c_;
  const TTableDef& def_;
  TRows& rows_;
  std::string from_;
  std::string columns_;
};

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
void Rebuild(const std::string& path, TableId table, const TRows& rows, long long lastAutoInc) {
  const TTableDef& def = TableDef(table);
  const std::string fresh = ExtractFilePath(path) + "Rebuild.DB";
  std::error_code ec;
  fs::remove(fresh, ec);
  CreateTableFileAt(fresh, table);
  {
    TSqliteConnection c(fresh, false);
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

std::string Count(long long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string TTableRepairReport::Text() const {
  if (!error.empty()) return file + ": Reparatur war nicht erfolgreich: " + error;
  if (!found) return file + ": nicht gefunden, als leere Tabelle neu erstellt, Indizes neu aufgebaut.";
  std::string t = file + ": ";
  if (intact) t += "in Ordnung";
  else if (rows == 0) t += "beschädigt (" + problem + "), als leere Tabelle neu erstellt: kein Datensatz war lesbar";
  else
    t += "beschädigt (" + problem + "), neu aufgebaut; Reparatur war " +
         (lostRows ? "nicht vollständig" : "erfolgreich");
  t += ", " + Count(rows, "Datensatz", "Datensätze") + ", Indizes neu aufgebaut";
  if (autoIncFixed) t += "; Indexfehler (AUTOINC) wurde korrigiert";
  t += ".";
  if (rebuilt && (unreadablePages || lostRows)) {
    t += " ";
    if (unreadablePages) t += "Nicht lesbar: " + Count(unreadablePages, "Seite", "Seiten") + "; nach den Indizes ";
    else t += "Nach den Indizes ";
    t += lostRows ? (lostRows == 1 ? "fehlt 1 Datensatz." : "fehlen " + std::to_string(lostRows) + " Datensätze.")
                  : "fehlt kein Datensatz.";
    if (!backupDir.empty()) t += " Die alte Datei liegt in der Sicherungskopie \"" + backupDir + "\".";
  }
  return t;
}

std::string IntegrityProblem(const std::string& path, TableId table) {
  try {
    TSqliteConnection c(path, false);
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
    return e.what();
  }
}

TRows ReadableRows(const std::string& path, TableId table) {
  TRows rows;
  try {
    TSqliteConnection c(path, false);
    // Lets SQLite read a file shorter than its header says, up to its end.
    c.Exec("PRAGMA writable_schema = ON");
    TRowReader reader(c, TableDef(table), rows);
    long long pos = LLONG_MIN;
    for (;;) {
      long long last = pos;
      if (reader.Forward(pos, last)) break;
      // Past the damage: seek ever further until a seek works, then read
      // back down to the damage, so the rows just after it are kept too.
      const long long base = last < 0 ? 0 : last;
      bool resumed = false;
      for (long long step = 1; step <= (1LL << 40); step *= 2) {
        if (!reader.Seekable(base + step)) continue;
        reader.Backward(base + step, last);
        pos = base + step;
        resumed = true;
        break;
      }
      if (!resumed) break;
    }
    // The rows at the top, should no seek have reached them.
    reader.Backward(LLONG_MAX, LLONG_MIN);
  } catch (const EDatabaseError&) {
    // Not even the table's definition can be read: no row is readable.
  }
  return rows;
}

TTableRepairReport RepairTable(const std::string& dir, TableId table) {
  const TTableDef& def = TableDef(table);
  TTableRepairReport report;
  report.file = def.file;
  report.path = TableFilePath(dir, def.file);
  report.found = FileExists(report.path);
  if (!report.found) {
    // Without the file the database cannot be opened at all.
    CreateTableFile(dir, table);
  } else {
    report.problem = IntegrityProblem(report.path, table);
    report.intact = report.problem.empty();
  }
  if (report.found && !report.intact) {
    // What SQLite reads wins; the page reader adds what it cannot reach
    // (a damaged first page or root page hides every row from it).
    TRows rows = ReadableRows(report.path, table);
    TPageSalvage pages = SalvagePages(report.path, def, &rows);
    report.salvagedRows = static_cast<long long>(pages.rows.size());
    rows.merge(pages.rows);
    for (long long rowid : pages.indexedRowids)
      if (!rows.count(rowid)) ++report.lostRows;
    report.unreadablePages = pages.unreadablePages;
    Rebuild(report.path, table, rows, std::max(ReadAutoIncCounter(report.path, def), pages.lastAutoInc));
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
