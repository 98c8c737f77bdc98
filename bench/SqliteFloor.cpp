/*
 * Copies every table of a database into fresh files through the bare SQLite C API and times only
 * the writing. LoadLikeTheImport first reads each table's CREATE statement, its index statements
 * and all its rows into a TTableCopy, using one TRaw connection with the other schema files
 * attached; that connection is closed before the clock starts. A second TRaw then opens the
 * target, attaches the same schema files and sets the page caches. Inside one IMMEDIATE
 * transaction it creates each table, inserts its rows through one prepared statement, and builds
 * the indexes only after every row is in.
 */
#include "bench/SqliteFloor.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/TextCase.h"
#include "db/Schema.h"

namespace {

// The same collation the program registers; the indexes need it.
int NoCase(void*, int n1, const void* s1, int n2, const void* s2) {
  // SQLite passes lengths rather than terminated strings, so each view is built from its pointer
  // and byte count before the comparison.
  return AnsiCompareText(std::string_view(static_cast<const char*>(s1), static_cast<std::size_t>(n1)),
                         std::string_view(static_cast<const char*>(s2), static_cast<std::size_t>(n2)));
}

// Owns one sqlite3 handle and closes it on destruction; copying is deleted so the handle is closed
// only once.
class TRaw {
 public:
  explicit TRaw(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) throw std::runtime_error(path + ": " + sqlite3_errmsg(db_));
    // Registered on both the source and the target connection, because the copied index statements
    // name this collation and cannot be built without it.
    sqlite3_create_collation(db_, "OVNOCASE", SQLITE_UTF8, nullptr, NoCase);
  }
  ~TRaw() { sqlite3_close(db_); }
  TRaw(const TRaw&) = delete;
  TRaw& operator=(const TRaw&) = delete;
  void Exec(const std::string& sql) {
    char* err = nullptr;
    // Any SQLite error text is freed before the throw; the message carries the SQL and the text,
    // or "?" when SQLite gave none.
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      const std::string text = err ? err : "?";
      sqlite3_free(err);
      throw std::runtime_error(sql + ": " + text);
    }
  }
  // The caller owns the returned statement and must finalize it.
  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
      throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    return st;
  }
  sqlite3* db_ = nullptr;
};

// A table's rows as they are stored: one value per column, texts in one arena.
struct TValue {
  // Only SQLITE_INTEGER, SQLITE_TEXT or SQLITE_NULL; Read stores any other column type as NULL.
  int type;
  std::int64_t number;  // integer, or the text's offset in the arena
  std::uint32_t size;
};

// values holds `columns` entries per row, row after row, so row r, column c sits at r * columns +
// c.
struct TTableCopy {
  std::string schema, file, create;
  std::vector<std::string> indexes;
  int columns = 0;
  std::vector<TValue> values;
  std::string arena;
};

void Read(TRaw& from, const TTableDef& def, TTableCopy& t) {
  t.schema = def.schema;
  t.file = def.file;
  const std::string master = std::string(def.schema) + ".sqlite_master";
  // ORDER BY type DESC yields "table" rows before "index" rows; if a file held several tables,
  // create would keep only the last.
  sqlite3_stmt* st = from.Prepare("SELECT type, sql FROM " + master +
                                  " WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY type DESC");
  while (sqlite3_step(st) == SQLITE_ROW) {
    const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    const std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    if (type == "table") t.create = sql;
    else if (type == "index") t.indexes.push_back(sql);
  }
  sqlite3_finalize(st);
  // SELECT * returns the columns in the order of the CREATE statement, which the positional VALUES
  // of the insert relies on.
  st = from.Prepare("SELECT * FROM " + def.Qualified());
  t.columns = sqlite3_column_count(st);
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (int c = 0; c < t.columns; ++c) {
      const int type = sqlite3_column_type(st, c);
      if (type == SQLITE_INTEGER) {
        t.values.push_back({type, sqlite3_column_int64(st, c), 0});
      } else if (type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        const int n = sqlite3_column_bytes(st, c);
        // The offset is taken before the append and is stored instead of a pointer because the
        // arena reallocates as it grows: with 6 bytes held, a 5-byte text gets offset 6 and the
        // arena grows to 11.
        t.values.push_back({type, static_cast<std::int64_t>(t.arena.size()), static_cast<std::uint32_t>(n)});
        t.arena.append(text, static_cast<std::size_t>(n));
      } else {
        t.values.push_back({SQLITE_NULL, 0, 0});
      }
    }
  }
  sqlite3_finalize(st);
}

}  // namespace

TSqliteFloor LoadLikeTheImport(const std::string& from, const std::string& to) {
  std::vector<TTableCopy> tables(AllTables().size());
  {
    TRaw source(TableFilePath(from, TableDef(TableId::Person).file));
    for (std::size_t i = 0; i < AllTables().size(); ++i) {
      const TTableDef& def = TableDef(AllTables()[i]);
      if (std::string(def.schema) != "main")
        source.Exec("ATTACH DATABASE '" + TableFilePath(from, def.file) + "' AS " + def.schema);
      Read(source, def, tables[i]);
    }
  }
  std::filesystem::create_directories(to);
  TSqliteFloor floor;
  const auto started = Clock::now();
  const double cpu = CpuSeconds();
  // The Person table's file becomes main; `to` must end with a separator, since file names are
  // appended directly.
  TRaw db(to + TableDef(TableId::Person).file);
  for (const TTableCopy& t : tables)
    if (t.schema != "main") db.Exec("ATTACH DATABASE '" + to + t.file + "' AS " + t.schema);
  // The program's page caches, so that both write through the same memory.
  db.Exec("PRAGMA main.cache_size = -65536");
  db.Exec("PRAGMA " + std::string(TableDef(TableId::Ehe).schema) + ".cache_size = -16384");
  db.Exec("PRAGMA " + std::string(TableDef(TableId::Key).schema) + ".cache_size = -16384");
  db.Exec("BEGIN IMMEDIATE");
  for (const TTableCopy& t : tables) {
    // "CREATE TABLE Name (...)" of the source, made in the table's own file.
    std::string create = t.create;
    // Inserts the schema before the table name: find("TABLE") and then the next space, plus one,
    // so "CREATE TABLE Person (" becomes "CREATE TABLE main.Person (", and the table is made in
    // its own attached file.
    create.insert(create.find(' ', create.find("TABLE")) + 1, t.schema + ".");
    db.Exec(create);
    // The name is cut between the first '.' and the '('; for "main.Person (" that gives "Person "
    // with a trailing space, which SQL ignores.
    std::string sql = "INSERT INTO " + t.schema + "." +
                      create.substr(create.find('.') + 1, create.find('(') - create.find('.') - 1) + " VALUES (";
    for (int c = 0; c < t.columns; ++c) sql += c ? ", ?" : "?";
    sqlite3_stmt* st = db.Prepare(sql + ")");
    for (std::size_t v = 0; v < t.values.size(); v += static_cast<std::size_t>(t.columns)) {
      for (int c = 0; c < t.columns; ++c) {
        const TValue& value = t.values[v + static_cast<std::size_t>(c)];
        if (value.type == SQLITE_INTEGER) sqlite3_bind_int64(st, c + 1, value.number);
        else if (value.type == SQLITE_TEXT)
          sqlite3_bind_text(st, c + 1, t.arena.data() + value.number, static_cast<int>(value.size), SQLITE_STATIC);
        else sqlite3_bind_null(st, c + 1);
      }
      if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sql + ": " + sqlite3_errmsg(db.db_));
      // reset keeps the old bindings, but every column is bound again for the next row.
      sqlite3_reset(st);
      ++floor.rows;
    }
    sqlite3_finalize(st);
  }
  for (const TTableCopy& t : tables)
    for (std::string index : t.indexes) {
      // Same insertion after the word INDEX, so "CREATE INDEX Name ON ..." creates schema.Name,
      // placing the index in the file of its table.
      index.insert(index.find(' ', index.find("INDEX")) + 1, t.schema + ".");
      db.Exec(index);
    }
  db.Exec("COMMIT");
  // Wall time and processor time both cover insert, index build and commit.
  floor.seconds = Seconds(started);
  floor.cpuSeconds = CpuSeconds() - cpu;
  return floor;
}
