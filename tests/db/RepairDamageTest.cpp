// The repair of a database of 3,000 persons damaged in one of the ways a
// disk or a crash damages it: which rows come back, what the report says,
// and that the database opens afterwards. The rows expected lost are found
// in the file before the damage (each person's comment "Zeile<id>;" marks
// the page its row is on), independently of the repair's own reading.
// Whatever the damage, no row comes back that was not there, no field holds
// a value that was not in it, every count the report gives is true, a loss
// is said, and as many rows come back as SQLite's own recovery gets.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "core/Configuration.h"
#include "core/Project.h"
#include "core/RunProgress.h"
#include "db/Repair.h"
#include "db/Sqlite.h"
#include "tests/db/DbTestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPersons = 3000;
constexpr long long kPage = 4096;

enum class Damage {
  PersonRootPage,       // the table's root page: it holds no row
  PersonFirstPage,      // the schema page
  PersonLeafPage,       // a page of rows: those rows only are lost
  PersonIndexPage,      // the root of an index: no row is lost
  PersonTruncated,      // the file cut in half
  PersonCutAtAQuarter,  // ... and at other points
  PersonCutAtThreeQuarters,
  PersonCutInsideAPage,
  KeyZeroLength,        // key.DB left empty by a crash
  EheMissing,           // Ehe.DB deleted
  PersonAndKeyLeaf,     // a page of rows in two tables at once
  PersonColumnRenamed,  // one byte of a field's name in the schema text
  PersonEmptied,        // Person.DB left empty, the other tables full
  Flips,                // random bytes at a fixed seed in one table
  BitFlips,             // single bits at a fixed seed in one table
};

struct TDamageCase {
  const char* name;
  Damage damage;
  const char* file = "";  // of Flips and BitFlips
  unsigned seed = 0;
};

// What a damage is expected to cost, found before it is done.
struct TExpected {
  std::set<int> lostPersons;
  bool lossCountedExactly = true;  // false where pages of rows are gone whole
  long long lostKeyRows = 0;
  bool keyEmpty = false;
  bool eheMissing = false;
  bool personsEmptied = false;
};

// A table's rows: rowid -> its values as text, NULL as "<NULL>".
using TTableRows = std::map<long long, std::vector<std::string>>;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Overwrite(const std::string& path, long long page) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp((page - 1) * kPage);
  const std::string junk(kPage, '\x55');
  f.write(junk.data(), kPage);
}

// Person id -> byte offset of its comment in the file.
std::map<int, long long> CommentOffsets(const std::string& bytes) {
  std::map<int, long long> at;
  for (std::size_t p = bytes.find("Zeile"); p != std::string::npos; p = bytes.find("Zeile", p + 1)) {
    std::size_t q = p + 5;
    int id = 0;
    while (q < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[q]))) id = id * 10 + (bytes[q++] - '0');
    if (q < bytes.size() && bytes[q] == ';' && id > 0) at[id] = static_cast<long long>(p);
  }
  return at;
}

long long RootPage(const std::string& path, const char* name) {
  TSqliteConnection c(path, false);
  TStatement st(c, "SELECT rootpage FROM sqlite_master WHERE name = ?");
  st.Bind(1, name);
  return st.Step() ? st.Int64(0) : 0;
}

long long Rows(const std::string& path, const char* table) {
  TSqliteConnection c(path, false);
  TStatement st(c, std::string("SELECT count(*) FROM \"") + table + "\"");
  return st.Step() ? st.Int64(0) : -1;
}

TTableRows ReadTable(const std::string& path, TableId id) {
  const TTableDef& def = TableDef(id);
  TTableRows rows;
  TSqliteConnection c(path, false);
  std::string cols;
  for (const TFieldDef& f : def.fields) cols += std::string(", \"") + f.name + "\"";
  TStatement st(c, "SELECT rowid" + cols + " FROM \"" + def.table + "\"");
  while (st.Step()) {
    std::vector<std::string>& row = rows[st.Int64(0)];
    for (int i = 1; i <= static_cast<int>(def.fields.size()); ++i) row.push_back(st.IsNull(i) ? "<NULL>" : st.Text(i));
  }
  return rows;
}

// The rows of the table in path that hold a value no field of a sound table
// can hold: a key of 0 or less, NUL bytes in a text, a text field holding
// a field's name; as "rowid: why" lines.
std::vector<std::string> InventedValues(const std::string& path, TableId id) {
  const TTableDef& def = TableDef(id);
  std::vector<std::string> found;
  TSqliteConnection c(path, false);
  TStatement keys(c, std::string("SELECT rowid FROM \"") + def.table + "\" WHERE rowid <= 0");
  while (keys.Step()) found.push_back(std::to_string(keys.Int64(0)) + ": key");
  for (const TFieldDef& f : def.fields) {
    if (f.type != FieldType::Alpha && f.type != FieldType::Memo) continue;
    const std::string col = std::string("\"") + f.name + "\"";
    TStatement st(c, "SELECT rowid, " + col + " FROM \"" + def.table + "\" WHERE instr(CAST(" + col +
                         " AS BLOB), x'00') > 0 OR " + col + " IN (SELECT name FROM pragma_table_info('" + def.table +
                         "'))");
    while (st.Step()) found.push_back(std::to_string(st.Int64(0)) + ": " + f.name + " = " + st.Text(1));
  }
  return found;
}

unsigned Be(const std::string& b, std::size_t at, int n) {
  unsigned v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// Makes out from the damaged file with SQLite's own recovery: the program
// ORVELIN_SQLITE_RECOVER names (called "program in out") where it is set,
// else the shell's ".recover" where the shell here can do it. False when
// neither is at hand.
bool RecoverWithSqlite(const std::string& damaged, const std::string& out, const std::string& work) {
  if (const char* program = std::getenv("ORVELIN_SQLITE_RECOVER"); program && *program) {
    const std::string cmd = std::string("'") + program + "' '" + damaged + "' '" + out + "' >/dev/null 2>&1";
    // It says failure where the file is beyond it: what it wrote still counts.
    (void)std::system(cmd.c_str());
    return true;
  }
  // A shell may list ".recover" and still fail at it (built without the
  // table of raw pages it needs): it is tried on a small sound file first.
  static const bool has = [&] {
    const std::string probe = work + "/recover-probe.DB";
    {
      TSqliteConnection c(probe, true);
      c.Exec("CREATE TABLE t (x); INSERT INTO t VALUES ('Probe')");
    }
    FILE* p = ::popen(("sqlite3 '" + probe + "' .recover 2>&1").c_str(), "r");
    if (!p) return false;
    std::string text;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) text += buf;
    return ::pclose(p) == 0 && text.find("'Probe'") != std::string::npos && text.find("error") == std::string::npos;
  }();
  if (!has) return false;
  // The shell knows no OVNOCASE: the statements it writes are made without it.
  const std::string cmd = "sqlite3 '" + damaged + "' .recover 2>/dev/null | sed 's/COLLATE OVNOCASE//g' | sqlite3 '" +
                          out + "' >/dev/null 2>&1";
  (void)std::system(cmd.c_str());
  return true;
}

// The rows of the table that SQLite's own recovery gets out of the file;
// nothing where it is not at hand.
std::optional<TTableRows> RecoveredBySqlite(const std::string& damaged, const std::string& work, TableId id) {
  const std::string copy = work + "/recover-in.DB", out = work + "/recover-out.DB";
  fs::copy_file(damaged, copy, fs::copy_options::overwrite_existing);
  fs::remove(out);
  if (!RecoverWithSqlite(copy, out, work)) return std::nullopt;
  if (!fs::exists(out)) return TTableRows{};
  try {
    return ReadTable(out, id);
  } catch (const EDatabaseError&) {
    return TTableRows{};  // the table is not among what it recovered
  }
}

// How many of rows are rows of was, with every value as it was.
long long RightRows(const TTableRows& rows, const TTableRows& was) {
  long long right = 0;
  for (const auto& [rowid, row] : rows) right += was.count(rowid) && was.at(rowid) == row;
  return right;
}

class RepairDamageTest : public DbTest, public ::testing::WithParamInterface<TDamageCase> {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // The filled database is made once and copied for each case.
    static std::unique_ptr<TTempDir> filled;
    if (!filled) {
      Fill();
      Close();
      filled = std::make_unique<TTempDir>();
      for (const auto& e : fs::directory_iterator(dir.Path()))
        if (e.is_regular_file()) fs::copy_file(e.path(), filled->File(e.path().filename().string()));
    } else {
      Close();
      for (const auto& e : fs::directory_iterator(filled->Path()))
        fs::copy_file(e.path(), dir.File(e.path().filename().string()), fs::copy_options::overwrite_existing);
    }
    keyRowsBefore = Rows(File("key.DB"), "Keywords");
    for (TableId id : AllTables()) before[id] = ReadTable(File(TableDef(id).file), id);
  }

  void Fill() {
    auto tx = db().Transaction();
    for (int i = 1; i <= kPersons; ++i) {
      TPersonDetail p;
      p.Vorname = "Vorname" + std::to_string(i);
      p.Nachname = "Name" + std::to_string(i);
      p.GeburtOrt = "Ort" + std::to_string(i % 97);
      p.Beruf = "Schreiner" + std::to_string(i);
      p.TaufeQuelle = "KB" + std::to_string(i % 13);
      p.Kommentar = {"Zeile" + std::to_string(i) + ";"};
      db().insert(p);
    }
    for (int i = 1; i + 1 <= 200; i += 2) {
      TEheRec m;
      m.Mann = i;
      m.Frau = i + 1;
      db().insertMarriage(m);
    }
    for (int i = 1; i <= 60; ++i) {
      TDiverses d;
      d.Id = i;
      d.Title = "Hobby";
      d.Text = "Eintrag" + std::to_string(i);
      db().insertDiverses(d);
      TLink l;
      l.Id1 = i;
      l.Id2 = i + 100;
      l.Text = "Pate";
      db().insertLink(l);
      TMedia m;
      m.Id = i;
      m.File = "bild" + std::to_string(i) + ".jpg";
      m.Title = "Bild";
      db().insertMedia(m);
    }
    tx->Commit();
  }
  void Close() {
    Config->CloseDatabase();
    Config.reset();
  }
  std::string File(const char* name) const { return TableFilePath(dir.Path(), name); }

  // A page of rows of key.DB in the middle of the file, and how many rows
  // it holds (read from the page header by the file format).
  long long KeyLeafPage(long long& rowsOnIt) const {
    const std::string b = Bytes(File("key.DB"));
    EXPECT_EQ(Be(b, 36, 4), 0u) << "pages on the free list may be no live page";
    const long long root = RootPage(File("key.DB"), "Keywords");
    for (long long page = static_cast<long long>(b.size()) / kPage / 2; page > 2; --page) {
      const std::size_t at = static_cast<std::size_t>((page - 1) * kPage);
      if (page != root && b[at] == 0x0D && Be(b, at + 3, 2) > 5) {
        rowsOnIt = Be(b, at + 3, 2);
        return page;
      }
    }
    ADD_FAILURE() << "no page of rows in key.DB";
    return 0;
  }

  // The persons whose row is on the page.
  std::set<int> PersonsOnPage(long long page) const {
    std::set<int> on;
    for (const auto& [id, at] : CommentOffsets(Bytes(File("Person.DB"))))
      if (at / kPage + 1 == page) on.insert(id);
    return on;
  }

  // Cuts Person.DB at cut bytes: the persons whose row lay after it are lost.
  TExpected Cut(long long cut) {
    TExpected x;
    const std::string person = File("Person.DB");
    for (const auto& [id, at] : CommentOffsets(Bytes(person)))
      if (at >= cut / kPage * kPage) x.lostPersons.insert(id);
    fs::resize_file(person, static_cast<std::uintmax_t>(cut));
    x.lossCountedExactly = false;
    return x;
  }

  TExpected DoDamage(const TDamageCase& k) {
    TExpected x;
    const std::string person = File("Person.DB");
    const long long size = static_cast<long long>(fs::file_size(person));
    switch (k.damage) {
      case Damage::PersonRootPage: {
        const long long root = RootPage(person, "Person");
        x.lostPersons = PersonsOnPage(root);
        Overwrite(person, root);
        break;
      }
      case Damage::PersonFirstPage: Overwrite(person, 1); break;
      case Damage::PersonLeafPage: {
        const long long page = CommentOffsets(Bytes(person)).at(1500) / kPage + 1;
        x.lostPersons = PersonsOnPage(page);
        Overwrite(person, page);
        break;
      }
      case Damage::PersonIndexPage: {
        const long long page = RootPage(person, "Nachname1");
        x.lostPersons = PersonsOnPage(page);
        Overwrite(person, page);
        break;
      }
      case Damage::PersonTruncated: x = Cut(size / 2 / kPage * kPage); break;
      case Damage::PersonCutAtAQuarter: x = Cut(size / 4 / kPage * kPage); break;
      case Damage::PersonCutAtThreeQuarters: x = Cut(size * 3 / 4 / kPage * kPage); break;
      // Half a page is left of the last one: its rows are lost with it.
      case Damage::PersonCutInsideAPage: x = Cut(size * 2 / 3 / kPage * kPage + kPage / 2); break;
      case Damage::KeyZeroLength:
        fs::resize_file(File("key.DB"), 0);
        x.keyEmpty = true;
        break;
      case Damage::EheMissing:
        fs::remove(File("Ehe.DB"));
        x.eheMissing = true;
        break;
      case Damage::PersonAndKeyLeaf: {
        x = DoDamage({"", Damage::PersonLeafPage});
        const long long page = KeyLeafPage(x.lostKeyRows);
        Overwrite(File("key.DB"), page);
        break;
      }
      case Damage::PersonColumnRenamed: {
        std::string b = Bytes(person);
        const std::size_t at = b.find("\"Beruf\"");
        EXPECT_LT(at, static_cast<std::size_t>(kPage)) << "the schema text is on the first page";
        b[at + 5] = 'x';
        std::ofstream(person, std::ios::binary | std::ios::trunc) << b;
        break;
      }
      case Damage::PersonEmptied:
        fs::resize_file(person, 0);
        for (int id = 1; id <= kPersons; ++id) x.lostPersons.insert(id);
        x.personsEmptied = true;
        break;
      case Damage::Flips: {
        const std::string path = File(k.file);
        std::string b = Bytes(path);
        std::mt19937 random(k.seed);
        for (int i = 0; i < 100; ++i)
          b[std::uniform_int_distribution<std::size_t>(0, b.size() - 1)(random)] =
              static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        std::ofstream(path, std::ios::binary | std::ios::trunc) << b;
        break;
      }
      case Damage::BitFlips: {
        const std::string path = File(k.file);
        std::string b = Bytes(path);
        std::mt19937 random(k.seed);
        for (int i = 0; i < 100; ++i)
          b[std::uniform_int_distribution<std::size_t>(0, b.size() - 1)(random)] ^=
              static_cast<char>(1 << std::uniform_int_distribution<int>(0, 7)(random));
        std::ofstream(path, std::ios::binary | std::ios::trunc) << b;
        break;
      }
    }
    return x;
  }

  // Runs the repair within a time bound.
  TRepairOutcome Repair() {
    prompter.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    const auto started = std::chrono::steady_clock::now();
    TRepairOutcome o = RepairDatabase(dir.Path(), UnwatchedRun());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << "the repair ran on";
    return o;
  }

  long long keyRowsBefore = 0;
  std::map<TableId, TTableRows> before;
};

// The damages whose losses are known before they are done (those of random
// bytes and bits are not: they are in the test after this one only).
class RepairKnownDamageTest : public RepairDamageTest {};

TEST_P(RepairKnownDamageTest, KeepsEveryRowThatIsStillOnTheDisk) {
  const TExpected x = DoDamage(GetParam());
  // A page of rows holds a few dozen of them.
  if (x.lossCountedExactly && !x.personsEmptied) {
    EXPECT_LT(x.lostPersons.size(), 100u);
  }
  const TRepairOutcome o = Repair();
  ASSERT_TRUE(o.started);
  EXPECT_FALSE(o.Failed());
  ASSERT_EQ(o.tables.size(), 8u);
  for (TableId id : AllTables()) EXPECT_EQ(IntegrityProblem(File(TableDef(id).file), id), "") << TableDef(id).file;

  // The report of Person.DB.
  const TTableRepairReport& person = o.tables[0];
  const std::string text = person.Text();
  EXPECT_EQ(person.rows, kPersons - static_cast<long long>(x.lostPersons.size())) << text;
  EXPECT_EQ(o.Lossy(), !x.lostPersons.empty() || x.lostKeyRows > 0 || x.keyEmpty || x.eheMissing) << text;
  if (person.rebuilt) {
    EXPECT_NE(text.find("Die alte Datei liegt in der Sicherungskopie \"" + o.backupDir + "\"."), std::string::npos)
        << text;
    if (x.lostPersons.empty()) {
      EXPECT_NE(text.find("Reparatur war erfolgreich"), std::string::npos) << text;
      EXPECT_NE(text.find("Es fehlt kein Datensatz."), std::string::npos) << text;
    } else {
      EXPECT_NE(text.find("Reparatur war nicht vollständig"), std::string::npos) << text;
      const long long lost = static_cast<long long>(x.lostPersons.size());
      // What is counted for certain is no more than was lost, and the
      // estimate is near it.
      EXPECT_LE(person.lostRows, lost) << text;
      EXPECT_GE(person.lostEstimate, person.lostRows) << text;
      EXPECT_NEAR(static_cast<double>(person.lostEstimate), static_cast<double>(lost), std::max(5.0, lost * 0.25))
          << text;
      if (x.lossCountedExactly) {
        EXPECT_EQ(person.lostRows, lost) << text;
        EXPECT_NE(text.find(std::to_string(lost) + " Datensätze"), std::string::npos) << text;
      }
    }
  }
  // Nothing English in the report but after "Details:".
  for (const TTableRepairReport& t : o.tables) {
    const std::string line = t.Text().substr(0, t.Text().find(" Details: "));
    for (const char* english : {"error", "page", "Page", "out of order", "returns", "database"})
      EXPECT_EQ(line.find(english), std::string::npos) << line;
  }

  // key.DB and Ehe.DB.
  const TTableRepairReport& key = o.tables[5];
  const TTableRepairReport& ehe = o.tables[1];
  if (x.keyEmpty) {
    EXPECT_EQ(key.rows, 0);
    EXPECT_NE(key.Text().find("als leere Tabelle neu erstellt: kein Datensatz war lesbar"), std::string::npos)
        << key.Text();
  } else if (!x.personsEmptied) {
    EXPECT_EQ(key.rows, keyRowsBefore - x.lostKeyRows) << key.Text();
    if (x.lostKeyRows) {
      EXPECT_EQ(key.lostRows, x.lostKeyRows) << key.Text();
    }
  }
  if (x.eheMissing) {
    EXPECT_EQ(ehe.Text(), "Ehe.DB: nicht gefunden, als leere Tabelle neu erstellt, Indizes neu aufgebaut.");
  } else if (!x.personsEmptied) {
    EXPECT_EQ(ehe.rows, 100);
  }

  // Every row kept is the row as it was, every field with its value.
  const TTableRows after = ReadTable(File("Person.DB"), TableId::Person);
  for (const auto& [id, row] : after) {
    ASSERT_TRUE(before[TableId::Person].count(id)) << "a row that was not there: " << id;
    EXPECT_EQ(row, before[TableId::Person].at(id)) << id;
  }
  for (TableId id : AllTables()) EXPECT_EQ(InventedValues(File(TableDef(id).file), id), std::vector<std::string>{});

  // The database opens and holds the rows expected, spot-checked by name.
  OpenProject(project);
  EXPECT_EQ(db().RecordCount(TableId::Person), kPersons - static_cast<long long>(x.lostPersons.size()));
  for (int id : {1, 2, 777, 1500, 2999, 3000}) {
    EXPECT_EQ(db().personExists(id), !x.lostPersons.count(id)) << id;
    if (x.lostPersons.count(id)) continue;
    const auto p = db().getPersonDetail(id);
    EXPECT_EQ(p->Nachname, "Name" + std::to_string(id));
    EXPECT_EQ(p->Beruf, "Schreiner" + std::to_string(id));
    ASSERT_EQ(p->Kommentar.size(), 1u);
    EXPECT_EQ(p->Kommentar[0], "Zeile" + std::to_string(id) + ";");
  }
  // A new person gets a number after every kept one.
  int lastKept = kPersons;
  while (x.lostPersons.count(lastKept)) --lastKept;
  TPersonDetail added;
  added.Nachname = "Neu";
  db().insert(added);
  EXPECT_GT(added.Id, lastKept);
}

// Whatever the damage: no row that was not there, no value that was not in
// the file, no loss that did not happen counted, a loss said, and no fewer
// rows than SQLite's own recovery gets.
TEST_P(RepairDamageTest, NeverInventsAndNeverHidesALoss) {
  DoDamage(GetParam());
  std::map<TableId, std::string> damaged;
  for (TableId id : AllTables())
    if (fs::exists(File(TableDef(id).file))) damaged[id] = Bytes(File(TableDef(id).file));
  TTempDir work;
  std::map<TableId, std::optional<TTableRows>> recovered;
  for (const auto& [id, bytes] : damaged) {
    std::ofstream(work.File("damaged.DB"), std::ios::binary | std::ios::trunc) << bytes;
    recovered[id] = RecoveredBySqlite(work.File("damaged.DB"), work.Path(), id);
  }

  const TRepairOutcome o = Repair();
  ASSERT_TRUE(o.started);
  ASSERT_EQ(o.tables.size(), 8u);
  std::size_t i = 0;
  for (TableId id : {TableId::Person, TableId::Ehe, TableId::Link, TableId::Media, TableId::Divers, TableId::Key}) {
    const TTableRepairReport& r = o.tables[i++];
    const std::string path = File(TableDef(id).file);
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(InventedValues(path, id), std::vector<std::string>{});
    const TTableRows after = ReadTable(path, id);
    const TTableRows& was = before[id];
    long long changed = 0;
    for (const auto& [rowid, row] : after) {
      ASSERT_TRUE(was.count(rowid)) << "a row that was not there: " << rowid;
      changed += row != was.at(rowid);
    }
    // A random byte or bit can change a value in place (no page has a
    // checksum), one row's per byte at most; other damage changes none.
    EXPECT_LE(changed, GetParam().damage == Damage::Flips || GetParam().damage == Damage::BitFlips ? 100 : 0);
    long long lost = 0;
    for (const auto& [rowid, row] : was) lost += !after.count(rowid);
    if (id != TableId::Person && o.setAsideRows) continue;  // counted below
    EXPECT_LE(r.lostRows, lost);
    if (lost) {
      EXPECT_TRUE(r.Lossy());
    }
    if (recovered.count(id) && recovered[id]) {
      const long long ours = RightRows(after, was), theirs = RightRows(*recovered[id], was);
      // The comparison's figures, case by case, for the bench's notes.
      std::cout << "[ rows ] " << GetParam().name << ' ' << TableDef(id).file << ": " << ours << " kept, " << theirs
                << " by SQLite's recovery, of " << was.size() << '\n';
      EXPECT_GE(ours, theirs) << "fewer rows than SQLite's recovery";
    }
  }
  if (!recovered.empty() && !recovered.begin()->second) {
    std::cout << "[ note ] the sqlite3 shell here cannot .recover and ORVELIN_SQLITE_RECOVER names no program: "
                 "not compared with SQLite's recovery\n";
  }
}

const std::vector<TDamageCase>& AllDamages() {
  static const std::vector<TDamageCase> cases = {TDamageCase{"RootPage", Damage::PersonRootPage},
                                                 TDamageCase{"FirstPage", Damage::PersonFirstPage},
                                                 TDamageCase{"LeafPage", Damage::PersonLeafPage},
                                                 TDamageCase{"IndexPage", Damage::PersonIndexPage},
                                                 TDamageCase{"Truncated", Damage::PersonTruncated},
                                                 TDamageCase{"CutAtAQuarter", Damage::PersonCutAtAQuarter},
                                                 TDamageCase{"CutAtThreeQuarters", Damage::PersonCutAtThreeQuarters},
                                                 TDamageCase{"CutInsideAPage", Damage::PersonCutInsideAPage},
                                                 TDamageCase{"KeyZeroLength", Damage::KeyZeroLength},
                                                 TDamageCase{"EheMissing", Damage::EheMissing},
                                                 TDamageCase{"PersonAndKeyLeaf", Damage::PersonAndKeyLeaf},
                                                 TDamageCase{"ColumnRenamed", Damage::PersonColumnRenamed},
                                                 TDamageCase{"PersonEmptied", Damage::PersonEmptied},
                                                 TDamageCase{"FlipsPerson1", Damage::Flips, "Person.DB", 1},
                                                 TDamageCase{"FlipsPerson2", Damage::Flips, "Person.DB", 2},
                                                 TDamageCase{"FlipsEhe", Damage::Flips, "Ehe.DB", 3},
                                                 TDamageCase{"FlipsLink", Damage::Flips, "Link.DB", 4},
                                                 TDamageCase{"FlipsMedia", Damage::Flips, "Media.DB", 5},
                                                 TDamageCase{"FlipsDivers", Damage::Flips, "Divers.DB", 6},
                                                 TDamageCase{"FlipsKey", Damage::Flips, "key.DB", 7},
                                                 TDamageCase{"BitFlipsPerson", Damage::BitFlips, "Person.DB", 8},
                                                 TDamageCase{"BitFlipsEhe", Damage::BitFlips, "Ehe.DB", 9},
                                                 TDamageCase{"BitFlipsKey", Damage::BitFlips, "key.DB", 10}};
  return cases;
}

std::vector<TDamageCase> KnownDamages() {
  std::vector<TDamageCase> known;
  for (const TDamageCase& c : AllDamages())
    if (c.damage != Damage::Flips && c.damage != Damage::BitFlips) known.push_back(c);
  return known;
}

std::string DamageName(const ::testing::TestParamInfo<TDamageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, RepairKnownDamageTest, ::testing::ValuesIn(KnownDamages()), DamageName);
INSTANTIATE_TEST_SUITE_P(Cases, RepairDamageTest, ::testing::ValuesIn(AllDamages()), DamageName);

}  // namespace
