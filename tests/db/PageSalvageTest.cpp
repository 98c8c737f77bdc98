// The page reader of the repair: rows read straight from the pages of a
// table file, checked against the rows the test wrote, with the file sound
// and with its first page overwritten at several page sizes, with an
// overflow chain cut, with deleted rows left on freed pages, with a stale
// copy of live rows, with a wrong page size in the header, with records of
// fewer or more fields than the table has, and with a cell's length or
// rowid changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "db/PageSalvage.h"
#include "db/Sqlite.h"
#include "tests/core/TestSupport.h"
#include "tests/db/LeafCells.h"

namespace fs = std::filesystem;

namespace {

struct TWritten {
  std::string name, comment;
  long long vater;
};
using TWrittenRows = std::map<long long, TWritten>;

std::size_t FieldIndex(const TTableDef& def, const char* name) {
  for (std::size_t i = 0; i < def.fields.size(); ++i)
    if (std::string(def.fields[i].name) == name) return i;
  ADD_FAILURE() << name;
  return 0;
}

// A comment that needs overflow pages at every page size up to 64 KiB for
// every 40th row, its end marked so that the page holding it can be found.
std::string CommentOf(int i) {
  if (i % 40) return "Kurz" + std::to_string(i);
  return "Anfang" + std::to_string(i) + " " + std::string(150000, static_cast<char>('a' + i % 26)) + " Ende" +
         std::to_string(i) + ";";
}

// A Person table file of n rows with ids 3, 6, 9, ... (gaps, as after
// deletions), written at the given page size.
TWrittenRows WritePersons(const std::string& path, int pageSize, int n) {
  CreateTableFileAt(path, TableId::Person);
  TSqliteConnection c(path, false);
  if (pageSize != 4096) {
    c.Exec("PRAGMA page_size = " + std::to_string(pageSize));
    c.Exec("VACUUM");
  }
  TWrittenRows rows;
  TTransaction tx(c);
  TStatement ins(c, "INSERT INTO Person (Id, Nachname, Vorname, Kommentar, Vater) VALUES (?, ?, 'Vorname', ?, ?)");
  for (int i = 1; i <= n; ++i) {
    const TWritten w{"Name" + std::to_string(i), CommentOf(i), i - 1};
    ins.Bind(1, 3 * i).Bind(2, w.name).Bind(3, w.comment).Bind(4, static_cast<std::int64_t>(w.vater)).Run();
    rows[3 * i] = w;
  }
  tx.Commit();
  return rows;
}

void Overwrite(const std::string& path, long long offset, long long length) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(offset);
  const std::string junk(static_cast<std::size_t>(length), '\x55');
  f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every row found is a row written, with its values in their fields.
void ExpectRows(const TPageSalvage& s, const TWrittenRows& written) {
  const TTableDef& def = TableDef(TableId::Person);
  const std::size_t id = FieldIndex(def, "Id"), name = FieldIndex(def, "Nachname"),
                    comment = FieldIndex(def, "Kommentar"), vater = FieldIndex(def, "Vater"),
                    ort = FieldIndex(def, "GeburtOrt");
  EXPECT_EQ(s.rows.size(), written.size());
  for (const auto& [rowid, row] : s.rows) {
    const auto w = written.find(rowid);
    ASSERT_NE(w, written.end()) << rowid;
    ASSERT_EQ(row.size(), def.fields.size());
    EXPECT_EQ(row[id].number, rowid);
    EXPECT_EQ(row[name].chars, w->second.name);
    EXPECT_TRUE(row[comment].chars == w->second.comment) << rowid;
    EXPECT_EQ(row[vater].number, w->second.vater);
    EXPECT_FALSE(row[vater].null);
    EXPECT_TRUE(row[ort].null);
  }
}

class PageSalvageAtPageSize : public CoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(PageSalvageAtPageSize, ReadsEveryRowOfASoundFile) {
  const std::string path = dir.File("Person.DB");
  const TWrittenRows written = WritePersons(path, GetParam(), 600);
  const TPageSalvage s = SalvagePages(path, TableDef(TableId::Person));
  EXPECT_EQ(s.pageSize, static_cast<unsigned>(GetParam()));
  ExpectRows(s, written);
  // Nine indexes, each naming every row.
  std::map<long long, int> ids;
  for (const auto& [id, w] : written) ids[id] = 9;
  EXPECT_EQ(s.indexedRowids, ids);
  EXPECT_EQ(s.unreadablePages, 0);
  EXPECT_EQ(s.refusedCells, 0);
}

TEST_P(PageSalvageAtPageSize, ReadsEveryRowWithTheFirstPageOverwritten) {
  const std::string path = dir.File("Person.DB");
  const TWrittenRows written = WritePersons(path, GetParam(), 600);
  Overwrite(path, 0, GetParam());
  const TPageSalvage s = SalvagePages(path, TableDef(TableId::Person));
  EXPECT_EQ(s.pageSize, static_cast<unsigned>(GetParam()));
  ExpectRows(s, written);
  EXPECT_EQ(s.unreadablePages, 1);
}

INSTANTIATE_TEST_SUITE_P(PageSizes, PageSalvageAtPageSize, ::testing::Values(1024, 4096, 65536));

class PageSalvageTest : public CoreTest {};

TEST_F(PageSalvageTest, ACutOverflowChainLosesOnlyItsRow) {
  const std::string path = dir.File("Person.DB");
  TWrittenRows written = WritePersons(path, 4096, 600);
  // The last overflow page of row 3 * 200 holds the end of its comment.
  const std::string bytes = Bytes(path);
  const std::size_t at = bytes.find(" Ende200;");
  ASSERT_NE(at, std::string::npos);
  Overwrite(path, static_cast<long long>(at / 4096 * 4096), 4096);
  const TPageSalvage s = SalvagePages(path, TableDef(TableId::Person));
  written.erase(600);
  ExpectRows(s, written);
  EXPECT_EQ(s.refusedCells, 1);
  EXPECT_EQ(s.unreadablePages, 1);
}

TEST_F(PageSalvageTest, RowsLeftOnFreedPagesStayDeleted) {
  const std::string path = dir.File("Person.DB");
  TWrittenRows written = WritePersons(path, 4096, 600);
  {
    TSqliteConnection c(path, false);
    // Freed pages keep what they held, as they do where secure deletion is off.
    c.Exec("PRAGMA secure_delete = OFF");
    c.Exec("DELETE FROM Person WHERE Id > 900");
  }
  ASSERT_NE(Bytes(path).find("Name500"), std::string::npos) << "the deleted rows are gone from the file";
  for (auto it = written.begin(); it != written.end();) it = it->first > 900 ? written.erase(it) : std::next(it);
  const TPageSalvage s = SalvagePages(path, TableDef(TableId::Person));
  ExpectRows(s, written);
  EXPECT_EQ(s.unreadablePages, 0);
}

// With the first page gone the free list is unknown, and a page left
// behind may hold an older copy of live rows. Made by hand: the first leaf
// of the table moves to the file's end (its parent pointing there), and its
// old place gets the rows' older version. The copy the live tree reaches is
// kept, though the stale one comes first in the file.
TEST_F(PageSalvageTest, TheCopyInTheLiveTreeWinsOverAStaleOne) {
  auto write = [&](const std::string& path, const char* prefix) {
    CreateTableFileAt(path, TableId::Person);
    TSqliteConnection c(path, false);
    TTransaction tx(c);
    TStatement ins(c, "INSERT INTO Person (Id, Nachname, Kommentar, Vater) VALUES (?, ?, ?, 0)");
    for (int i = 1; i <= 600; ++i)
      ins.Bind(1, i).Bind(2, "Name" + std::to_string(i)).Bind(3, prefix + std::to_string(i)).Run();
    tx.Commit();
  };
  const std::string path = dir.File("Person.DB"), old = dir.File("Alt.DB");
  write(path, "neu");
  write(old, "alt");
  std::string bytes = Bytes(path);
  const std::string oldBytes = Bytes(old);
  ASSERT_EQ(bytes.size(), oldBytes.size());
  const std::size_t root = 4096;  // page 2: the table was made first
  ASSERT_EQ(bytes[root], '\x05') << "the root is no interior page";
  const std::size_t cell =
      (static_cast<unsigned char>(bytes[root + 12]) << 8) | static_cast<unsigned char>(bytes[root + 13]);
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
    return v;
  };
  const std::size_t leaf = be32(root + cell);
  const std::uint32_t moved = static_cast<std::uint32_t>(bytes.size() / 4096 + 1);
  bytes += bytes.substr((leaf - 1) * 4096, 4096);
  for (int k = 0; k < 4; ++k) bytes[root + cell + k] = static_cast<char>(moved >> (24 - 8 * k));
  bytes.replace((leaf - 1) * 4096, 4096, oldBytes.substr((leaf - 1) * 4096, 4096));
  bytes.replace(0, 4096, std::string(4096, '\x55'));
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

  TWrittenRows written;
  for (int i = 1; i <= 600; ++i) written[i] = {"Name" + std::to_string(i), "neu" + std::to_string(i), 0};
  const TPageSalvage s = SalvagePages(path, TableDef(TableId::Person));
  ExpectRows(s, written);
}

// A header that names another page size than the pages have (its two
// bytes at offset 16 damaged) is not believed.
TEST_F(PageSalvageTest, AWrongPageSizeInTheHeaderIsNotBelieved) {
  const std::string path = dir.File("Person.DB");
  const TWrittenRows written = WritePersons(path, 4096, 600);
  {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(16);
    f.write("\x04\x00", 2);  // 1024
  }
  const TPageSalvage s = SalvagePages(path, TableDef(TableId::Person));
  EXPECT_EQ(s.pageSize, 4096u);
  ExpectRows(s, written);
}

// Records of another number of fields than the Sources table has (key,
// text): fewer are read with NULL for the rest, more are no row of it.
TEST_F(PageSalvageTest, RecordsAreFittedToTheTablesFields) {
  struct TCase {
    const char* columns;
    const char* values;
    bool kept;
  };
  // A register of today has ten columns after its key: one more is no register.
  const std::string ten = "\"key\", \"text\", a3, a4, a5, a6, a7, a8, a9, a10";
  const std::string tenValues = "'Kirchenbuch', 'Taufen', 3, 4, 5, 6, 7, 8, 9, 10";
  const std::string eleven = ten + ", \"extra\" TEXT", elevenValues = tenValues + ", 'x'";
  const TCase cases[] = {
      {"\"key\" VARCHAR(80)", "'Kirchenbuch'", true},
      {"\"key\" VARCHAR(80), \"text\" VARCHAR(255)", "'Kirchenbuch', 'Taufen'", true},
      {ten.c_str(), tenValues.c_str(), true},
      {eleven.c_str(), elevenValues.c_str(), false},
  };
  const TTableDef& def = TableDef(TableId::Source);
  ASSERT_EQ(def.fields.size(), 11u);
  for (const TCase& c : cases) {
    const std::string path = dir.File("source.DB");
    fs::remove(path);
    {
      TSqliteConnection db(path, true);
      db.Exec(std::string("CREATE TABLE Sources (AutoInc INTEGER PRIMARY KEY AUTOINCREMENT, ") + c.columns + ")");
      db.Exec(std::string("INSERT INTO Sources VALUES (7, ") + c.values + ")");
    }
    const TPageSalvage s = SalvagePages(path, def);
    SCOPED_TRACE(c.columns);
    ASSERT_EQ(s.rows.size(), c.kept ? 1u : 0u);
    if (!c.kept) continue;
    const TRow& row = s.rows.at(7);
    ASSERT_EQ(row.size(), 11u);
    EXPECT_EQ(row[0].number, 7);
    EXPECT_EQ(row[1].chars, "Kirchenbuch");
    EXPECT_EQ(row[2].null, std::string(c.values).find("Taufen") == std::string::npos);
  }
}

// A cell's payload length changed by damage. Counted too long, the record
// is read up to its values where it holds every field of the table (SQLite
// reads it so too); counted too short, it is no row. A record of fewer
// fields than the table has, with bytes after its values, could be any
// bytes and is no row either. The other rows are kept whatever.
TEST_F(PageSalvageTest, ARecordIsReadUpToItsValuesWhereItsLengthIsTooLong) {
  struct TCase {
    const char* what;
    bool fullRecord;  // a Person row of every field, else a register row of two fields
    int change;       // added to the length
    bool kept;
  };
  const TCase cases[] = {
      {"every field, 8 bytes too long", true, 8, true},
      {"every field, 1 byte too long", true, 1, true},
      {"every field, 1 byte too short", true, -1, false},
      {"two fields, 8 bytes too long", false, 8, false},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.what);
    const std::string path = dir.File(k.fullRecord ? "Person.DB" : "source.DB");
    fs::remove(path);
    TWrittenRows written;
    long long rowid = 7;
    if (k.fullRecord) {
      written = WritePersons(path, 4096, 600);
      rowid = 603;  // "Kurz201": a short record
    } else {
      TSqliteConnection db(path, true);
      db.Exec("CREATE TABLE Sources (AutoInc INTEGER PRIMARY KEY AUTOINCREMENT, \"key\" VARCHAR(80), \"text\" TEXT)");
      db.Exec("INSERT INTO Sources VALUES (6, 'Kirchenbuch', 'Taufen')");
      db.Exec("INSERT INTO Sources VALUES (7, 'Standesamt', 'Geburten')");
    }
    std::string b = Bytes(path);
    const std::size_t cell = LeafCellOf(b, rowid);
    ASSERT_NE(cell, std::string::npos);
    // The length: one byte below 128, else two; it keeps its size, and the
    // cell made longer stays on its page.
    const auto byte = [&](std::size_t i) { return static_cast<long long>(static_cast<unsigned char>(b[i])); };
    const bool twoBytes = byte(cell) & 0x80;
    const long long length = twoBytes ? (byte(cell) & 0x7F) << 7 | byte(cell + 1) : byte(cell);
    ASSERT_LT(length + 8, twoBytes ? 16384 : 128);
    ASSERT_LT(static_cast<long long>(cell % 4096) + 4 + length + 8, 4096);
    if (twoBytes) b.replace(cell, 2, TwoByteVarint(length + k.change));
    else b[cell] = static_cast<char>(length + k.change);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << b;

    const TPageSalvage s = SalvagePages(path, TableDef(k.fullRecord ? TableId::Person : TableId::Source));
    EXPECT_EQ(s.rows.count(rowid), k.kept ? 1u : 0u);
    if (k.fullRecord) {
      if (!k.kept) written.erase(rowid);
      ExpectRows(s, written);
    } else {
      ASSERT_EQ(s.rows.count(6), 1u);
      EXPECT_EQ(s.rows.at(6)[1].chars, "Kirchenbuch");
    }
  }
}

TEST_F(PageSalvageTest, AnEmptyOrMissingFileGivesNothing) {
  dir.Write("leer.DB", "");
  for (const std::string& path : {dir.File("leer.DB"), dir.File("fehlt.DB")}) {
    const TPageSalvage s = SalvagePages(path, TableDef(TableId::Person));
    EXPECT_TRUE(s.rows.empty());
    EXPECT_EQ(s.pageSize, 0u);
    EXPECT_EQ(s.unreadablePages, 0);
  }
}

}  // namespace
