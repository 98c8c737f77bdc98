// The repair of a database of 3,000 persons damaged in one of the ways a
// disk or a crash damages it: which rows come back, what the report says,
// and that the database opens afterwards. The rows expected lost are found
// in the file before the damage (each person's comment "Zeile<id>;" marks
// the page its row is on), independently of the repair's own reading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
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
  PersonRootPage,    // the table's root page: it holds no row
  PersonFirstPage,   // the schema page
  PersonLeafPage,    // a page of rows: those rows only are lost
  PersonIndexPage,   // the root of an index: no row is lost
  PersonTruncated,   // the file cut in half
  KeyZeroLength,     // key.DB left empty by a crash
  EheMissing,        // Ehe.DB deleted
  PersonAndKeyLeaf,  // a page of rows in two tables at once
};

struct TDamageCase {
  const char* name;
  Damage damage;
};

// What a damage is expected to cost, found before it is done.
struct TExpected {
  std::set<int> lostPersons;
  bool lossReportedExactly = true;  // false where index pages went too
  long long lostKeyRows = 0;
  bool keyEmpty = false;
  bool eheMissing = false;
};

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

unsigned Be(const std::string& b, std::size_t at, int n) {
  unsigned v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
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
  }

  void Fill() {
    auto tx = db().Transaction();
    for (int i = 1; i <= kPersons; ++i) {
      TPersonDetail p;
      p.Vorname = "Vorname" + std::to_string(i);
      p.Nachname = "Name" + std::to_string(i);
      p.GeburtOrt = "Ort" + std::to_string(i % 97);
      p.Kommentar = {"Zeile" + std::to_string(i) + ";"};
      db().insert(p);
    }
    for (int i = 1; i + 1 <= 200; i += 2) {
      TEheRec m;
      m.Mann = i;
      m.Frau = i + 1;
      db().insertMarriage(m);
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

  TExpected DoDamage(Damage d) {
    TExpected x;
    const std::string person = File("Person.DB");
    switch (d) {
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
      case Damage::PersonTruncated: {
        const long long cut = static_cast<long long>(fs::file_size(person)) / 2 / kPage * kPage;
        for (const auto& [id, at] : CommentOffsets(Bytes(person)))
          if (at >= cut) x.lostPersons.insert(id);
        fs::resize_file(person, static_cast<std::uintmax_t>(cut));
        x.lossReportedExactly = false;
        break;
      }
      case Damage::KeyZeroLength:
        fs::resize_file(File("key.DB"), 0);
        x.keyEmpty = true;
        break;
      case Damage::EheMissing:
        fs::remove(File("Ehe.DB"));
        x.eheMissing = true;
        break;
      case Damage::PersonAndKeyLeaf: {
        x = DoDamage(Damage::PersonLeafPage);
        const long long page = KeyLeafPage(x.lostKeyRows);
        Overwrite(File("key.DB"), page);
        break;
      }
    }
    return x;
  }

  long long keyRowsBefore = 0;
};

TEST_P(RepairDamageTest, KeepsEveryRowThatIsStillOnTheDisk) {
  const TExpected x = DoDamage(GetParam().damage);
  // A page of rows holds a few dozen of them.
  if (GetParam().damage != Damage::PersonTruncated) {
    EXPECT_LT(x.lostPersons.size(), 100u);
  }
  prompter.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
  const TRepairOutcome o = RepairDatabase(dir.Path(), UnwatchedRun());
  ASSERT_TRUE(o.started);
  EXPECT_FALSE(o.Failed());
  ASSERT_EQ(o.tables.size(), 8u);
  for (TableId id : AllTables()) EXPECT_EQ(IntegrityProblem(File(TableDef(id).file), id), "") << TableDef(id).file;

  // The report of Person.DB.
  const TTableRepairReport& person = o.tables[0];
  const std::string text = person.Text();
  EXPECT_EQ(person.rows, kPersons - static_cast<long long>(x.lostPersons.size())) << text;
  if (person.rebuilt) {
    EXPECT_GT(person.unreadablePages, 0) << text;
    EXPECT_NE(text.find("Die alte Datei liegt in der Sicherungskopie \"" + o.backupDir + "\"."), std::string::npos)
        << text;
    if (x.lostPersons.empty()) {
      EXPECT_NE(text.find("Reparatur war erfolgreich"), std::string::npos) << text;
      EXPECT_NE(text.find("nach den Indizes fehlt kein Datensatz."), std::string::npos) << text;
    } else {
      EXPECT_NE(text.find("Reparatur war nicht vollständig"), std::string::npos) << text;
      if (x.lossReportedExactly) {
        EXPECT_EQ(person.lostRows, static_cast<long long>(x.lostPersons.size())) << text;
        EXPECT_NE(text.find("fehlen " + std::to_string(x.lostPersons.size()) + " Datensätze."), std::string::npos)
            << text;
      }
    }
  }

  // key.DB and Ehe.DB.
  const TTableRepairReport& key = o.tables[5];
  const TTableRepairReport& ehe = o.tables[1];
  if (x.keyEmpty) {
    EXPECT_EQ(key.rows, 0);
    EXPECT_NE(key.Text().find("als leere Tabelle neu erstellt: kein Datensatz war lesbar"), std::string::npos)
        << key.Text();
  } else {
    EXPECT_EQ(key.rows, keyRowsBefore - x.lostKeyRows) << key.Text();
    if (x.lostKeyRows) {
      EXPECT_EQ(key.lostRows, x.lostKeyRows) << key.Text();
    }
  }
  if (x.eheMissing) {
    EXPECT_EQ(ehe.Text(), "Ehe.DB: nicht gefunden, als leere Tabelle neu erstellt, Indizes neu aufgebaut.");
  } else {
    EXPECT_EQ(ehe.rows, 100);
  }

  // The database opens and holds the rows expected, spot-checked by name.
  OpenProject(project);
  EXPECT_EQ(db().RecordCount(TableId::Person), kPersons - static_cast<long long>(x.lostPersons.size()));
  for (int id : {1, 2, 777, 1500, 2999, 3000}) {
    EXPECT_EQ(db().personExists(id), !x.lostPersons.count(id)) << id;
    if (x.lostPersons.count(id)) continue;
    const auto p = db().getPersonDetail(id);
    EXPECT_EQ(p->Nachname, "Name" + std::to_string(id));
    EXPECT_EQ(p->Vorname, "Vorname" + std::to_string(id));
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

INSTANTIATE_TEST_SUITE_P(Cases, RepairDamageTest,
                         ::testing::Values(TDamageCase{"RootPage", Damage::PersonRootPage},
                                           TDamageCase{"FirstPage", Damage::PersonFirstPage},
                                           TDamageCase{"LeafPage", Damage::PersonLeafPage},
                                           TDamageCase{"IndexPage", Damage::PersonIndexPage},
                                           TDamageCase{"Truncated", Damage::PersonTruncated},
                                           TDamageCase{"KeyZeroLength", Damage::KeyZeroLength},
                                           TDamageCase{"EheMissing", Damage::EheMissing},
                                           TDamageCase{"PersonAndKeyLeaf", Damage::PersonAndKeyLeaf}),
                         [](const ::testing::TestParamInfo<TDamageCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
