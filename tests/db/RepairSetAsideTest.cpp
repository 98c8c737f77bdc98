// Rows a repair must not hand to whoever gets the lost ids next: those that
// name lost persons, marriages, entries or sources go aside beside the
// safety copy.
#include "tests/db/RepairTestFixture.h"

using namespace repairtest;

namespace {

// Where Person.DB comes back with persons missing (emptied by a crash, or a
// page of it lost), the rows of the other tables that name a missing person
// go into a file beside the copy, never to belong to a person made later
// under the same id; the rows that name persons still there stay.
TEST_F(RepairTest, RowsNamingLostPersonsAreSetAsideBesideTheCopy) {
  struct TCase {
    const char* damage;
    bool emptied;
  };
  Fill();
  for (int i = 1; i <= 60; i += 2) {
    TEheRec m;
    m.Mann = i;
    m.Frau = i + 1;
    db().insertMarriage(m);
  }
  for (int i = 0; i < 100; ++i) {
    TDiverses d;
    d.Id = 1 + i % 61;
    d.Title = "Hobby";
    d.Text = "Eintrag" + std::to_string(i);
    db().insertDiverses(d);
  }
  // A person far in the file names one near its start.
  TLink l;
  l.Id1 = 700;
  l.Id2 = 1;
  l.Text = "Pate";
  db().insertLink(l);
  Close();
  TTempDir sound;
  for (const auto& e : fs::directory_iterator(DbDir()))
    if (e.is_regular_file()) fs::copy_file(e.path(), sound.File(e.path().filename().string()));
  for (const TCase& k : {TCase{"Person.DB emptied", true}, TCase{"a page of Person.DB overwritten", false}}) {
    SCOPED_TRACE(k.damage);
    for (const auto& e : fs::directory_iterator(sound.Path()))
      fs::copy_file(e.path(), DbDir() + e.path().filename().string(), fs::copy_options::overwrite_existing);
    // The rows before, by table: rowid -> the persons they name.
    const auto named = [&](const char* file, const char* table, const char* fields) {
      std::map<long long, std::vector<long long>> rows;
      TSqliteConnection c(TableFilePath(DbDir(), file), false);
      TStatement st(c, std::string("SELECT rowid, ") + fields + " FROM \"" + table + "\"");
      while (st.Step())
        for (int i = 1; i < st.ColumnCount(); ++i) rows[st.Int64(0)].push_back(st.Int64(i));
      return rows;
    };
    const auto ehe = named("Ehe.DB", "Ehe", "Mann, Frau");
    const auto divers = named("Divers.DB", "Divers", "Id");
    const auto link = named("Link.DB", "Link", "Id1, Id2");
    const auto key = named("key.DB", "Keywords", "pid");
    if (k.emptied) fs::resize_file(PersonFile(), 0);
    else OverwritePageHolding("Zeile1;");

    const TRepairOutcome o = Repair();
    ASSERT_TRUE(o.started);
    EXPECT_FALSE(o.Failed());
    EXPECT_TRUE(o.Lossy());
    std::set<long long> persons;
    for (const auto& [id, row] : ReadPersons()) persons.insert(id);
    EXPECT_EQ(persons.empty(), k.emptied);
    // What should have gone aside, table by table, and what should stay.
    long long expected = 0;
    std::map<std::string, long long> perTable;
    for (const auto& [file, rows] : {std::pair{"Ehe.DB", &ehe}, std::pair{"Divers.DB", &divers},
                                     std::pair{"Link.DB", &link}, std::pair{"key.DB", &key}}) {
      const std::string table =
          file == std::string("key.DB") ? "Keywords" : std::string(file).substr(0, std::string(file).find('.'));
      TSqliteConnection c(TableFilePath(DbDir(), file), false);
      for (const auto& [rowid, ids] : *rows) {
        bool orphan = false;
        for (long long id : ids) orphan |= id > 0 && !persons.count(id);
        TStatement st(c, "SELECT count(*) FROM \"" + table + "\" WHERE rowid = ?");
        st.Bind(1, static_cast<std::int64_t>(rowid));
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.Int64(0), orphan ? 0 : 1) << file << " " << rowid;
        expected += orphan;
        perTable[file] += orphan;
      }
    }
    EXPECT_GT(perTable["Ehe.DB"], 0);
    EXPECT_GT(perTable["key.DB"], 0);
    EXPECT_EQ(perTable["Link.DB"], 1);
    EXPECT_EQ(o.setAsideRows, expected);
    EXPECT_EQ(o.setAsideFile, o.backupDir + "-verwaist.csv");
    EXPECT_EQ(o.SetAsideText(), std::to_string(expected) +
                                    " Einträge nennen Personen, die nicht mehr da sind; sie wurden aus den Tabellen "
                                    "genommen und in der Datei \"" +
                                    o.backupDir + "-verwaist.csv\" aufbewahrt.");
    // The file: a heading line per table, then its rows, each with its file.
    std::map<std::string, long long> inFile;
    for (const std::string& line : SplitLines(ReadFileBytes(o.setAsideFile))) {
      if (line.rfind("Tabelle,", 0) == 0) continue;
      inFile[line.substr(0, line.find(','))]++;
    }
    for (const auto& [file, n] : perTable)
      if (n) EXPECT_EQ(inFile[file], n) << file;
    EXPECT_NE(ReadFileBytes(o.setAsideFile).find("Tabelle,AutoInc,Id1,Id2,Text,Order\r\nLink.DB,"), std::string::npos);
    // A person made now has nothing of a lost one, and no id any table named.
    long long highestNamed = 0;
    for (const auto* rows : {&ehe, &divers, &link, &key})
      for (const auto& [rowid, ids] : *rows)
        for (long long id : ids) highestNamed = std::max(highestNamed, id);
    ASSERT_GE(highestNamed, 700);
    // A person a GEDCOM import brings takes none either.
    dir.Write("neu.ged", "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ida /Import/\n0 TRLR\n");
    ASSERT_EQ(RunOvtool(dir, "import '" + project + "' '" + dir.File("neu.ged") + "' --ergaenzen").status, 0);
    {
      TSqliteConnection c(PersonFile(), false);
      TStatement st(c, "SELECT Id FROM Person WHERE Nachname = 'Import'");
      ASSERT_TRUE(st.Step());
      EXPECT_GT(st.Int64(0), highestNamed);
    }
    OpenProject(project);
    TPersonDetail added;
    added.Nachname = "Neu";
    db().insert(added);
    EXPECT_GT(added.Id, highestNamed);
    Close();
    for (const auto& [file, sql] : {std::pair{"Ehe.DB", "SELECT count(*) FROM Ehe WHERE Mann = ?1 OR Frau = ?1"},
                                    std::pair{"Divers.DB", "SELECT count(*) FROM Divers WHERE Id = ?1"},
                                    std::pair{"Link.DB", "SELECT count(*) FROM Link WHERE Id1 = ?1 OR Id2 = ?1"}}) {
      TSqliteConnection c(TableFilePath(DbDir(), file), false);
      TStatement st(c, sql);
      st.Bind(1, added.Id);
      ASSERT_TRUE(st.Step());
      EXPECT_EQ(st.Int64(0), 0) << file << " names the new person " << added.Id;
    }
    fs::remove_all(o.backupDir);
    fs::remove(o.setAsideFile);
  }
}

// Marriages lost from Ehe.DB (its last page, the highest ids) leave their
// citations behind in fact.DB: they go aside with the others, so that the
// next marriage, numbered after the highest one left, cites nothing of a
// lost one. Those of the marriages still there stay.
TEST_F(RepairTest, CitationsOfLostMarriagesAreSetAsideToo) {
  Fill();
  constexpr int kMarriages = 400;
  {
    auto tx = db().Transaction();
    for (int i = 1; i <= kMarriages; ++i) {
      TEheRec m;
      m.Mann = i;
      m.Frau = i + 700;
      m.HeiratOrt = "Ehe" + std::to_string(i) + ";" + std::string(150, 'o');
      TCitation c;
      c.title = "Ehebuch";
      c.page = "S. " + std::to_string(i);
      m.Citations.push_back({TSourceField::HeiratQuelle, {c}});
      db().insertMarriage(m);
    }
    tx->Commit();
  }
  Close();
  OverwritePageHolding(TableFilePath(DbDir(), "Ehe.DB"), "Ehe" + std::to_string(kMarriages) + ";");

  const TRepairOutcome o = Repair();
  ASSERT_TRUE(o.started);
  EXPECT_TRUE(o.Lossy());
  std::set<long long> kept;
  {
    TSqliteConnection c(TableFilePath(DbDir(), "Ehe.DB"), false);
    TStatement st(c, "SELECT Id FROM Ehe");
    while (st.Step()) kept.insert(st.Int64(0));
  }
  ASSERT_FALSE(kept.empty());
  ASSERT_LT(kept.size(), static_cast<std::size_t>(kMarriages));
  ASSERT_FALSE(kept.count(kMarriages));
  // Every citation left names a marriage there; each of those keeps its one.
  std::map<long long, int> cited;
  {
    TSqliteConnection c(TableFilePath(DbDir(), "fact.DB"), false);
    TStatement st(c, "SELECT eid FROM Facts WHERE facttype = 6");
    while (st.Step()) cited[st.Int64(0)]++;
  }
  for (const auto& [eid, n] : cited) EXPECT_TRUE(kept.count(eid)) << eid;
  for (long long id : kept) EXPECT_EQ(cited[id], 1) << id;
  const long long lostMarriages = kMarriages - static_cast<long long>(kept.size());
  EXPECT_EQ(o.setAsideRows, lostMarriages);
  EXPECT_EQ(o.SetAsideText(), std::to_string(lostMarriages) +
                                  " Einträge nennen Personen, Ehen, Einträge oder Quellen, die nicht mehr da sind; sie "
                                  "wurden aus den Tabellen genommen und in der Datei \"" +
                                  o.backupDir + "-verwaist.csv\" aufbewahrt.");
  EXPECT_NE(ReadFileBytes(o.setAsideFile).find("\r\nfact.DB,"), std::string::npos);

  OpenProject(project);
  TEheRec next;
  next.Mann = 1;
  next.Frau = 2;
  db().insertMarriage(next);
  EXPECT_FALSE(kept.count(next.Id));
  EXPECT_TRUE(ReadCitations(db(), MarriageSource(next.Id, TSourceField::HeiratQuelle)).empty()) << next.Id;
  Close();
  fs::remove_all(o.backupDir);
  fs::remove(o.setAsideFile);
}

}  // namespace
