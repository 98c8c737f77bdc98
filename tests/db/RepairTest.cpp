// Check and repair of a database directory: the safety copy first (every
// copy checked; a failed copy stops before anything is repaired), a table
// file damaged on purpose (a page overwritten, the file truncated) rebuilt
// with every readable row kept, the counter of automatic numbers mended and
// kept, a missing table made again, one table's failure not stopping the
// others, the lock held throughout, and ovtool's report and status.
#include "db/KeptLines.h"
#include "tests/db/RepairTestFixture.h"

using namespace repairtest;

namespace {

TEST_F(RepairTest, ASoundDatabaseIsCopiedCheckedAndKept) {
  Fill();
  Close();
  const TPersonRows before = ReadPersons();
  std::map<std::string, std::string> original;
  for (const auto& e : fs::directory_iterator(DbDir()))
    if (e.is_regular_file()) original[e.path().filename().string()] = Bytes(e.path().string());
  const TRepairOutcome o = Repair();
  ASSERT_TRUE(o.started);
  // Every file of the directory is in the copy with the bytes it had.
  int files = 0;
  for (const auto& [name, bytes] : original) {
    ++files;
    EXPECT_TRUE(Bytes(o.backupDir + "/" + name) == bytes) << name;
  }
  EXPECT_GT(files, 9);
  ASSERT_EQ(o.tables.size(), 8u);
  EXPECT_EQ(o.tables[0].Text(), "Person.DB: in Ordnung, 1500 Datensätze, Indizes neu aufgebaut.");
  for (const TTableRepairReport& t : o.tables) EXPECT_TRUE(t.found && t.intact && !t.rebuilt) << t.Text();
  EXPECT_EQ(ReadPersons(), before);
  // The question before: the copy's place.
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(
      prompter.asked[0].text.rfind(
          "Eine Kopie Ihrer Orvelin-Dateien wird zur Sicherheit ins Verzeichnis \"" + o.backupDir + "\" kopiert. ", 0),
      0u);
}

TEST_F(RepairTest, AnOverwrittenPageLosesOnlyItsOwnRows) {
  Fill();
  Close();
  const TPersonRows before = ReadPersons();
  OverwritePageHolding("Zeile700;");
  ASSERT_FALSE(IntegrityProblem(PersonFile(), TableId::Person).empty());

  const TRepairOutcome o = Repair();
  ASSERT_EQ(o.tables.size(), 8u);
  const TTableRepairReport& person = o.tables[0];
  EXPECT_TRUE(person.rebuilt);
  EXPECT_EQ(person.Text().rfind("Person.DB: beschädigt, neu aufgebaut; Reparatur war nicht vollständig, ", 0), 0u)
      << person.Text();
  EXPECT_TRUE(IntegrityProblem(PersonFile(), TableId::Person).empty());

  const TPersonRows after = ReadPersons();
  EXPECT_EQ(after.count(700), 0u);
  // Every row kept is the row as it was; the lost ones are one page's run.
  int firstLost = 0, lastLost = 0;
  for (const auto& [id, row] : before) {
    if (after.count(id)) {
      EXPECT_EQ(after.at(id), row);
    } else {
      if (!firstLost) firstLost = id;
      lastLost = id;
    }
  }
  EXPECT_EQ(static_cast<int>(after.size()), kPersons - (lastLost - firstLost + 1)) << "lost rows are not one run";
  EXPECT_LT(lastLost - firstLost + 1, 100);
  EXPECT_EQ(person.rows, static_cast<long long>(after.size()));
  // The indexes are there again and the database opens.
  OpenProject(project);
  EXPECT_EQ(db().getPersonDetail(1)->Nachname, "Name1");
  EXPECT_EQ(db().getPersonDetail(kPersons)->Nachname, "Name1500");
}

TEST_F(RepairTest, ATruncatedFileKeepsTheRowsBeforeTheCut) {
  Fill();
  Close();
  const TPersonRows before = ReadPersons();
  fs::resize_file(PersonFile(), fs::file_size(PersonFile()) / 2 / 4096 * 4096);
  const TRepairOutcome o = Repair();
  EXPECT_TRUE(o.tables[0].rebuilt);
  const TPersonRows after = ReadPersons();
  ASSERT_GT(after.size(), 100u);
  EXPECT_LT(after.size(), before.size());
  for (const auto& [id, row] : after) EXPECT_EQ(row, before.at(id));
  EXPECT_EQ(after.count(1), 1u);
  EXPECT_TRUE(IntegrityProblem(PersonFile(), TableId::Person).empty());
}

// The register's file also keeps records of imported files that nothing
// pointed to; a rebuild of the register keeps them too.
TEST_F(RepairTest, ARebuiltRegisterKeepsTheRecordsKeptFromImports) {
  {
    auto tx = db().Transaction();
    for (int i = 1; i <= 400; ++i) {
      TSourceRecord s;
      s.title = "Quelle " + std::to_string(i);
      s.note = "Notiz" + std::to_string(i) + ";" + std::string(100, 'x');
      InsertSource(db(), s);
    }
    StoreUnlinkedRecord(db(), {{0, "@N1@", "NOTE", "Eine Notiz, auf die nichts zeigt"}, {1, "", "_TAG", "Wert"}});
    StoreKeptLines(db(), TKeptOwner::Person, 7, {"BIRT.PLAC", {{1, "MAP", ""}, {2, "LATI", "N46.95"}}});
    tx->Commit();
  }
  Close();
  const std::string file = TableFilePath(DbDir(), TableDef(TableId::Source).file);
  OverwritePageHolding(file, "Notiz200;");
  const TRepairOutcome o = Repair();
  const auto source = std::find_if(o.tables.begin(), o.tables.end(), [](const TTableRepairReport& r) {
    return r.file == TableDef(TableId::Source).file;
  });
  ASSERT_NE(source, o.tables.end());
  EXPECT_TRUE(source->rebuilt);
  EXPECT_TRUE(source->tablesLeftBehind.empty());
  TSqliteConnection c(file, false);
  TStatement st(c, "SELECT \"Level\", \"Xref\", \"Tag\", \"Value\" FROM \"Unlinked\" ORDER BY \"AutoInc\"");
  std::vector<std::string> lines;
  while (st.Step()) lines.push_back(std::to_string(st.Int(0)) + " " + st.Text(1) + " " + st.Text(2) + " " + st.Text(3));
  EXPECT_EQ(lines, (std::vector<std::string>{"0 @N1@ NOTE Eine Notiz, auf die nichts zeigt", "1  _TAG Wert"}));
  // So are the lines kept with persons.
  TStatement kept(c, "SELECT \"Id\", \"Place\", \"Level\", \"Tag\", \"Value\" FROM \"KeptLines\" ORDER BY \"AutoInc\"");
  lines.clear();
  while (kept.Step())
    lines.push_back(std::to_string(kept.Int(0)) + " " + kept.Text(1) + " " + std::to_string(kept.Int(2)) + " " +
                    kept.Text(3) + " " + kept.Text(4));
  EXPECT_EQ(lines, (std::vector<std::string>{"7 BIRT.PLAC 1 MAP ", "7 BIRT.PLAC 2 LATI N46.95"}));
}

TEST_F(RepairTest, AFailedCopyStopsBeforeAnythingIsRepaired) {
  Fill();
  Close();
  OverwritePageHolding("Zeile700;");
  const std::string damaged = [&] {
    std::ifstream in(PersonFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // A full disk: the copy writes half the file, or reports the failure.
  const TFileCopier halfCopy = [](const std::string& src, const std::string& dst) {
    std::ifstream in(src, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::ofstream(dst, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    return true;
  };
  const TFileCopier failing = [](const std::string&, const std::string&) { return false; };
  for (const TFileCopier& copier : {halfCopy, failing}) {
    try {
      Repair(copier);
      ADD_FAILURE() << "the repair went on";
    } catch (const EInOutError& e) {
      EXPECT_NE(std::string(e.what()).find("Die Reparatur wird abgebrochen; es wurde nichts verändert."),
                std::string::npos)
          << e.what();
    }
    EXPECT_TRUE(Bytes(PersonFile()) == damaged);
    // The fixed clock names the next copy as this one.
    fs::remove_all(BackupFileName(DbDir()));
  }
}

// A folder name with umlauts needs no renaming: the repair asks only for
// the safety copy and repairs.
TEST_F(RepairTest, AFolderWithUmlautsIsRepaired) {
  Fill();
  Close();
  const std::string odd = dir.Path() + "Müller Weiß/";
  fs::create_directory(odd);
  for (const auto& e : fs::directory_iterator(DbDir()))
    if (e.is_regular_file()) fs::copy_file(e.path(), odd + e.path().filename().string());
  prompter.answers = {PromptAnswer::Yes};
  const TRepairOutcome o = RepairDatabase(odd, UnwatchedRun());
  EXPECT_TRUE(o.started);
  EXPECT_FALSE(o.Failed());
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].text.rfind("Eine Kopie Ihrer Orvelin-Dateien wird zur Sicherheit", 0), 0u);
  EXPECT_EQ(o.tables.at(0).rows, kPersons);
  EXPECT_TRUE(fs::is_directory(o.backupDir));
}

TEST_F(RepairTest, TheCounterOfAutomaticNumbersFollowsTheLastKey) {
  for (int i = 0; i < 3; ++i) {
    TDiverses d;
    d.Id = 1;
    d.Title = "Hobby";
    d.Text = "Lesen";
    db().insertDiverses(d);
  }
  Close();
  {
    TSqliteConnection c(TableFilePath(DbDir(), "Divers.DB"), false);
    c.Exec("UPDATE sqlite_sequence SET seq = 1 WHERE name = 'Divers'");
  }
  const TRepairOutcome o = Repair();
  const TTableRepairReport& divers = o.tables[4];
  EXPECT_TRUE(divers.autoIncFixed);
  EXPECT_EQ(divers.log,
            (std::vector<std::string>{"Reading table ...", "Testing " + divers.path + "-AutoInc",
                                      "lLastNo (from Table-Header)     1", "lTableAutoInc (last used value) 3",
                                      "Fixing table ...", "Table fixed"}));
  // Person.DB has no counter of its own: nothing to test.
  EXPECT_TRUE(o.tables[0].log.empty());
  TSqliteConnection c(TableFilePath(DbDir(), "Divers.DB"), false);
  TStatement st(c, "SELECT seq FROM sqlite_sequence WHERE name = 'Divers'");
  ASSERT_TRUE(st.Step());
  EXPECT_EQ(st.Int(0), 3);
}

// Without the file the database could not be opened at all: it is made
// again empty, and said so.
// A rebuilt table keeps its counter where it is above the last key (the
// last rows were deleted): their numbers are not handed out again, whether
// SQLite can still read the counter or only the page reader finds it.
TEST_F(RepairTest, ARebuiltTableKeepsTheNumbersOfDeletedRowsUsed) {
  for (int i = 0; i < 5; ++i) {
    TDiverses d;
    d.Id = 1;
    d.Title = "Hobby" + std::to_string(i);
    db().insertDiverses(d);
  }
  Close();
  const std::string divers = TableFilePath(DbDir(), "Divers.DB");
  {
    TSqliteConnection c(divers, false);
    c.Exec("DELETE FROM Divers WHERE AutoInc > 3");
  }
  const std::string clean = Bytes(divers);
  struct TCase {
    const char* damage;
    bool firstPage;
  };
  for (const TCase& k : {TCase{"an index page", false}, TCase{"the first page", true}}) {
    SCOPED_TRACE(k.damage);
    std::ofstream(divers, std::ios::binary) << clean;
    {
      TSqliteConnection c(divers, false);
      TStatement st(c, "SELECT rootpage FROM sqlite_master WHERE name = 'Title'");
      ASSERT_TRUE(st.Step());
      const long long page = k.firstPage ? 1 : st.Int64(0);
      std::fstream f(divers, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp((page - 1) * 4096);
      f.write(std::string(4096, '\x55').data(), 4096);
    }
    const TRepairOutcome o = Repair();
    fs::remove_all(o.backupDir);
    ASSERT_TRUE(o.tables[4].rebuilt);
    EXPECT_EQ(o.tables[4].rows, 3);
    TSqliteConnection c(divers, false);
    TStatement st(c, "SELECT seq FROM sqlite_sequence WHERE name = 'Divers'");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Int(0), 5);
  }
}

TEST_F(RepairTest, AMissingTableIsMadeAgainEmptyAndTheOthersRepaired) {
  Close();
  fs::remove(TableFilePath(DbDir(), "Link.DB"));
  const TRepairOutcome o = Repair();
  ASSERT_EQ(o.tables.size(), 8u);
  EXPECT_EQ(o.tables[2].Text(), "Link.DB: nicht gefunden, als leere Tabelle neu erstellt, Indizes neu aufgebaut.");
  bool warned = false;
  for (const PromptRecord& r : prompter.asked)
    warned |= r.text ==
              "Die Datei \"" + DbDir() + "Link.DB\" wurde nicht gefunden!\n\nSie wird als leere Tabelle neu erstellt.";
  EXPECT_TRUE(warned);
  EXPECT_TRUE(o.tables[3].intact);
  EXPECT_TRUE(IntegrityProblem(TableFilePath(DbDir(), "Link.DB"), TableId::Link).empty());
  OpenProject(project);
  EXPECT_EQ(db().RecordCount(TableId::Link), 0);
}

// A register made before it had its later columns counts as damaged: it is
// rebuilt with its rows, and a column it lacked stays empty instead of
// holding the column's name.
TEST_F(RepairTest, AnOlderRegisterKeepsItsRowsAndGainsEmptyColumns) {
  Close();
  const std::string file = TableFilePath(DbDir(), "source.DB");
  fs::remove(file);
  {
    TSqliteConnection c(file, true);
    c.Exec(
        "CREATE TABLE \"Sources\" (\"AutoInc\" INTEGER PRIMARY KEY AUTOINCREMENT, \"key\" VARCHAR(80), "
        "\"text\" VARCHAR(255))");
    c.Exec("INSERT INTO \"Sources\" VALUES (3, 'KB Bern', 'Kirchenbuch Bern')");
  }
  const TTableRepairReport r = RepairTable(DbDir(), TableId::Source);
  EXPECT_TRUE(r.rebuilt);
  TSqliteConnection c(file, false);
  TStatement st(c, "SELECT \"AutoInc\", \"key\", \"text\", \"author\", \"note\" FROM \"Sources\"");
  ASSERT_TRUE(st.Step());
  EXPECT_EQ(st.Int(0), 3);
  EXPECT_EQ(st.Text(1), "KB Bern");
  EXPECT_EQ(st.Text(2), "Kirchenbuch Bern");
  EXPECT_TRUE(st.IsNull(3));
  EXPECT_TRUE(st.IsNull(4));
  EXPECT_FALSE(st.Step());
}

// Entries of a marriage keep their marriage through a rebuild (here of a
// table that lacks another column); an entries table of an earlier version
// gains the column, its rows the persons' (empty).
TEST_F(RepairTest, EntriesKeepTheirMarriageAndAnOlderTableGainsTheColumn) {
  Close();
  const std::string file = TableFilePath(DbDir(), "Divers.DB");
  const auto remake = [&file](const std::string& columns, const std::string& row) {
    std::error_code ec;
    fs::remove(file, ec);
    TSqliteConnection c(file, true);
    c.Exec(
        "CREATE TABLE \"Divers\" (\"AutoInc\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Id\" INTEGER, \"Title\" "
        "VARCHAR(40), \"Text\" VARCHAR(250), \"Datum\" VARCHAR(10), \"DatumZusatz\" SMALLINT, " +
        columns + ")");
    c.Exec("INSERT INTO \"Divers\" VALUES (" + row + ")");
  };
  const auto rows = [&file] {
    std::vector<std::string> out;
    TSqliteConnection c(file, false);
    TStatement st(c, "SELECT \"AutoInc\", \"Title\", \"Ehe\" FROM \"Divers\" ORDER BY \"AutoInc\"");
    while (st.Step())
      out.push_back(std::to_string(st.Int(0)) + " " + st.Text(1) + " " + (st.IsNull(2) ? "-" : st.Text(2)));
    return out;
  };
  remake("\"Quelle\" VARCHAR(250), \"Ehe\" INTEGER", "1, 0, 'Verlobung', 'Bern', '', 0, '', 7");
  EXPECT_TRUE(RepairTable(DbDir(), TableId::Divers).rebuilt);
  EXPECT_EQ(rows(), std::vector<std::string>{"1 Verlobung 7"});
  remake("\"Order\" SMALLINT, \"Quelle\" VARCHAR(250)", "4, 1, 'Militär', 'Füsilier', '', 0, 0, ''");
  EXPECT_TRUE(RepairTable(DbDir(), TableId::Divers).rebuilt);
  EXPECT_EQ(rows(), std::vector<std::string>{"4 Militär -"});
}

// Ehe.DB that is a folder cannot be opened, made again or replaced; the
// tables after it are repaired all the same, a zero-length key.DB among them.
TEST_F(RepairTest, ATableThatCannotBeRepairedDoesNotStopTheOthers) {
  Fill();
  Close();
  const std::string ehe = TableFilePath(DbDir(), "Ehe.DB");
  fs::remove(ehe);
  fs::create_directory(ehe);
  std::ofstream(ehe + "/x") << "x";
  fs::resize_file(TableFilePath(DbDir(), "key.DB"), 0);
  const TRepairOutcome o = Repair();
  ASSERT_EQ(o.tables.size(), 8u);
  EXPECT_TRUE(o.Failed());
  EXPECT_EQ(o.tables[1].Text().rfind("Ehe.DB: Reparatur war nicht erfolgreich: ", 0), 0u) << o.tables[1].Text();
  bool shown = false;
  for (const PromptRecord& r : prompter.asked)
    shown |= r.text.rfind("Reparatur von Ehe.DB war nicht erfolgreich: ", 0) == 0;
  EXPECT_TRUE(shown);
  for (std::size_t i = 0; i < o.tables.size(); ++i) {
    if (i != 1) {
      EXPECT_TRUE(o.tables[i].error.empty()) << o.tables[i].Text();
    }
  }
  EXPECT_TRUE(o.tables[5].rebuilt);
  EXPECT_TRUE(IntegrityProblem(TableFilePath(DbDir(), "key.DB"), TableId::Key).empty());
  EXPECT_EQ(o.tables[0].rows, kPersons);
}

// The rebuilt Person.DB is a new file: no program may open the database
// while the tables after it are still being repaired.
TEST_F(RepairTest, TheDatabaseStaysLockedAfterPersonDbIsRebuilt) {
  Fill();
  Close();
  OverwritePageHolding("Zeile700;");
  std::vector<bool> locked;
  prompter.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
  const TRepairOutcome o = RepairDatabase(DbDir(), UnwatchedRun(), [&](const TTableRepairReport& t) {
    const int fd = ::open(PersonFile().c_str(), O_RDONLY | O_CLOEXEC);
    locked.push_back(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0);
    if (fd >= 0) ::close(fd);
  });
  ASSERT_TRUE(o.tables[0].rebuilt);
  EXPECT_EQ(locked, std::vector<bool>(8, true));
  // Free again afterwards.
  OpenProject(project);
  EXPECT_EQ(db().getPersonDetail(1)->Nachname, "Name1");
}

// Rows whose fields do not all decode as their fields' values (a key of 0,
// NUL bytes in a name, text in a number field, bytes in a text field that
// are no UTF-8 text) are not taken, whether SQLite reads them or only the
// page reader, and are counted as lost; the sound rows around them stay as
// they were. Bytes that are text (a text whose type a damaged bit made
// bytes) are that text.
TEST_F(RepairTest, ARowIsTakenOnlyWhenEveryFieldDecodes) {
  Fill();
  Close();
  {
    TSqliteConnection c(PersonFile(), false);
    c.Exec("INSERT INTO Person (Id, Nachname) VALUES (0, 'Null')");
    c.Exec("INSERT INTO Person (Id, Nachname) VALUES (2001, CAST(x'4e610062' AS TEXT))");
    c.Exec("INSERT INTO Person (Id, Nachname, Vater) VALUES (2002, 'Text im Vater', 'abc')");
    c.Exec("INSERT INTO Person (Id, Nachname) VALUES (2003, x'41ff42')");
    c.Exec("INSERT INTO Person (Id, Nachname, Vater) VALUES (2004, 'Gut', 7)");
    c.Exec("INSERT INTO Person (Id, Nachname) VALUES (2005, x'c3846465')");
  }
  const std::string sound = Bytes(PersonFile());
  struct TCase {
    const char* damage;
    long long page;  // overwritten: the schema (only the page reader reads) or an index's root
  };
  long long indexRoot = 0;
  {
    TSqliteConnection c(PersonFile(), false);
    TStatement st(c, "SELECT rootpage FROM sqlite_master WHERE name = 'Vorname1'");
    ASSERT_TRUE(st.Step());
    indexRoot = st.Int64(0);
  }
  for (const TCase& k : {TCase{"the first page", 1}, TCase{"an index page", indexRoot}}) {
    SCOPED_TRACE(k.damage);
    std::string b = sound;
    b.replace(static_cast<std::size_t>((k.page - 1) * 4096), 4096, std::string(4096, '\x55'));
    std::ofstream(PersonFile(), std::ios::binary | std::ios::trunc) << b;
    const TRepairOutcome o = Repair();
    const TTableRepairReport& person = o.tables[0];
    ASSERT_TRUE(person.rebuilt);
    const TPersonRows after = ReadPersons();
    EXPECT_EQ(after.size(), static_cast<std::size_t>(kPersons + 2)) << person.Text();
    for (int id : {0, 2001, 2002, 2003}) EXPECT_EQ(after.count(id), 0u) << id;
    ASSERT_EQ(after.count(2004), 1u);
    EXPECT_EQ(after.at(2004), "Gut|");
    ASSERT_EQ(after.count(2005), 1u);
    EXPECT_EQ(after.at(2005),
              "\xC3\x84"
              "de|");
    {
      TSqliteConnection c(PersonFile(), false);
      TStatement kind(c, "SELECT typeof(Nachname) FROM Person WHERE Id = 2005");
      ASSERT_TRUE(kind.Step());
      EXPECT_EQ(kind.Text(0), "text");
    }
    EXPECT_EQ(after.at(1), "Name1|Zeile1;");
    // The key 0 is no row's number: only the three others count as lost.
    EXPECT_EQ(person.refusedRows, 3) << person.Text();
    EXPECT_NE(person.Text().find("3 Datensätze wurden nicht übernommen, weil nicht alle Felder lesbar waren."),
              std::string::npos)
        << person.Text();
    EXPECT_TRUE(o.Lossy());
    fs::remove_all(o.backupDir);
    fs::remove(o.backupDir + "-verwaist.csv");
  }
}

// One bit of a cell's rowid makes it the rowid of the row beside it: the row
// whose place on the page leaves room for the other keeps the rowid with its
// own values, the other row is lost and counted, whichever of the two was
// damaged; never a row under its neighbour's number.
TEST_F(RepairTest, OfTwoRowsNamingOneRowidTheOneInItsPlaceKeepsIt) {
  Fill();
  Close();
  const std::string sound = Bytes(PersonFile());
  struct TCase {
    const char* what;
    long long damaged, named;  // the row whose rowid is changed, and the rowid it is given
  };
  for (const TCase& k :
       {TCase{"the later row named as the earlier", 700, 699}, TCase{"the earlier row named as the later", 699, 700}}) {
    SCOPED_TRACE(k.what);
    std::string b = sound;
    std::size_t at = LeafCellOf(b, k.damaged);
    ASSERT_NE(at, std::string::npos);
    while (static_cast<unsigned char>(b[at]) & 0x80) ++at;  // past the payload length
    ++at;
    ASSERT_EQ(b.substr(at, 2), TwoByteVarint(k.damaged));
    b.replace(at, 2, TwoByteVarint(k.named));
    std::ofstream(PersonFile(), std::ios::binary | std::ios::trunc) << b;

    const TRepairOutcome o = Repair();
    const TTableRepairReport& person = o.tables[0];
    ASSERT_TRUE(person.rebuilt);
    const TPersonRows after = ReadPersons();
    EXPECT_EQ(after.size(), static_cast<std::size_t>(kPersons - 1)) << person.Text();
    EXPECT_EQ(after.count(k.damaged), 0u);
    ASSERT_EQ(after.count(k.named), 1u);
    EXPECT_EQ(after.at(k.named), "Name" + std::to_string(k.named) + "|Zeile" + std::to_string(k.named) + ";");
    for (int id : {1, 698, 701, kPersons})
      EXPECT_EQ(after.at(id), "Name" + std::to_string(id) + "|Zeile" + std::to_string(id) + ";");
    // The indexes name the lost row: it is counted.
    EXPECT_EQ(person.lostRows, 1) << person.Text();
    EXPECT_TRUE(o.Lossy());
    fs::remove_all(o.backupDir);
    fs::remove(o.backupDir + "-verwaist.csv");
  }
}

// A run that asks to stop from its n-th question on.
class TStopFrom : public IRunProgress {
 public:
  explicit TStopFrom(int n) : n_(n) {}
  bool CancelRequested() override { return ++asked >= n_; }
  int asked = 0;

 private:
  int n_;
};

// "Stopp" is heard while a damaged table is read, not only between tables:
// the run ends there and the table is as it was.
TEST_F(RepairTest, AStopWhileATableIsReadLeavesItAsItWas) {
  Fill();
  Close();
  OverwritePageHolding("Zeile700;");
  const std::string damaged = Bytes(PersonFile());
  {
    // The first question comes at once while SQLite reads.
    TStopFrom now(1);
    TReadBound bound(static_cast<long long>(damaged.size()), now);
    const TReadableRows read = ReadableRows(PersonFile(), TableId::Person, bound);
    EXPECT_TRUE(bound.Stopped());
    EXPECT_LT(read.rows.size(), static_cast<std::size_t>(kPersons - 100));
    EXPECT_EQ(now.asked, 1);
  }
  // The repair asks once before Person.DB; the next question is inside it.
  TStopFrom second(2);
  prompter.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
  const TRepairOutcome o = RepairDatabase(DbDir(), second);
  EXPECT_TRUE(o.started);
  EXPECT_TRUE(o.stopped);
  EXPECT_TRUE(o.tables.empty());
  EXPECT_TRUE(Bytes(PersonFile()) == damaged);
}

// A table page whose children all lead to one leaf would have SQLite read
// that leaf again and again: it is read once, the run ends at once, and the
// page reader still finds every other leaf.
TEST_F(RepairTest, ATreeThatLeadsBackToOnePageReadsItOnce) {
  Fill();
  Close();
  std::string b = Bytes(PersonFile());
  long long root = 0;
  {
    TSqliteConnection c(PersonFile(), false);
    TStatement st(c, "SELECT rootpage FROM sqlite_master WHERE name = 'Person'");
    ASSERT_TRUE(st.Step());
    root = st.Int64(0);
  }
  const std::size_t at = static_cast<std::size_t>((root - 1) * 4096);
  const auto be = [&](std::size_t p, int n) {
    unsigned v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(b[p + i]);
    return v;
  };
  ASSERT_EQ(b[at], 5) << "the root is a table page above the leaves";
  const unsigned cells = be(at + 3, 2);
  ASSERT_GT(cells, 10u);
  const std::string first = b.substr(at + be(at + 12, 2), 4);
  for (unsigned i = 0; i < cells; ++i) b.replace(at + be(at + 12 + 2 * i, 2), 4, first);
  b.replace(at + 8, 4, first);  // the rightmost child too
  std::ofstream(PersonFile(), std::ios::binary | std::ios::trunc) << b;
  // The rows of the first leaf, from the page itself.
  std::set<int> onFirst;
  const std::size_t leaf = (be(at + be(at + 12, 2), 4) - 1) * 4096;
  for (std::size_t p = b.find("Zeile", leaf); p < leaf + 4096; p = b.find("Zeile", p + 1))
    onFirst.insert(std::atoi(b.c_str() + p + 5));
  ASSERT_GT(onFirst.size(), 5u);

  const auto started = std::chrono::steady_clock::now();
  TReadBound bound(static_cast<long long>(b.size()), UnwatchedRun());
  const TReadableRows read = ReadableRows(PersonFile(), TableId::Person, bound);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  std::set<int> ids;
  for (const auto& [id, row] : read.rows) ids.insert(static_cast<int>(id));
  EXPECT_EQ(ids, onFirst);

  const TRepairOutcome o = Repair();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
  EXPECT_EQ(o.tables[0].rows, kPersons) << o.tables[0].Text();
  const TPersonRows after = ReadPersons();
  ASSERT_EQ(after.size(), static_cast<std::size_t>(kPersons));
  for (const auto& [id, row] : after) EXPECT_EQ(row, "Name" + std::to_string(id) + "|Zeile" + std::to_string(id) + ";");
}

TEST_F(RepairTest, AnOpenDatabaseIsNotRepaired) {
  prompter.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
  EXPECT_THROW(RepairDatabase(DbDir(), UnwatchedRun()), EDatabaseError);
}

}  // namespace

namespace {

TEST_F(RepairTest, OvtoolRepairsAndPrintsTheReport) {
  Fill();
  Close();
  OverwritePageHolding("Zeile700;");
  const TOvtoolResult r = RunOvtool(dir, "repair '" + project + "'");
  // Rows were lost with the page: status 2, and the last line says so.
  ASSERT_EQ(r.status, 2) << r.err;
  const std::vector<std::string> lines = SplitLines(r.out);
  ASSERT_EQ(lines.size(), 11u) << r.out;
  EXPECT_EQ(lines[0].rfind("Sicherungskopie: " + DbDir() + "bak", 0), 0u);
  EXPECT_EQ(lines[1].rfind("Person.DB: beschädigt, neu aufgebaut; Reparatur war nicht vollständig, ", 0), 0u)
      << lines[1];
  EXPECT_EQ(lines[2], "Ehe.DB: in Ordnung, 0 Datensätze, Indizes neu aufgebaut.");
  // The keywords of the persons lost went aside, beside the copy.
  const std::string aside = lines[0].substr(std::string("Sicherungskopie: ").size()) + "-verwaist.csv";
  EXPECT_NE(lines[9].find(" Einträge nennen Personen, die nicht mehr da sind; sie wurden aus den Tabellen genommen "
                          "und in der Datei \"" +
                          aside + "\" aufbewahrt."),
            std::string::npos)
      << lines[9];
  EXPECT_TRUE(fs::exists(aside));
  EXPECT_EQ(lines[10], "Reparatur ist abgeschlossen, aber nicht vollständig: Datensätze fehlen.");
  EXPECT_TRUE(IntegrityProblem(PersonFile(), TableId::Person).empty());
  // A project file that is not there: status 1 and the message.
  const TOvtoolResult missing = RunOvtool(dir, "repair '" + dir.File("fehlt/Test.ov") + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "Die Datei \"" + dir.File("fehlt/Test.ov") + "\" wurde nicht gefunden!\n");
}

// A refused repair and a failed one are no success: status 1, the reason
// on standard error, and no empty "Sicherungskopie:".
TEST_F(RepairTest, OvtoolFailsWhenTheRepairIsRefusedOrFails) {
  // Refused: the database is open here.
  const TOvtoolResult refused = RunOvtool(dir, "repair '" + project + "'");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "Die Datenbank \"" + DbDir() + "\" ist noch geöffnet. Bitte schliessen Sie sie vor der Reparatur.\n");
  Close();

  const std::string ehe = TableFilePath(DbDir(), "Ehe.DB");
  fs::remove(ehe);
  fs::create_directory(ehe);
  std::ofstream(ehe + "/x") << "x";
  const TOvtoolResult failed = RunOvtool(dir, "repair '" + project + "'");
  EXPECT_EQ(failed.status, 1);
  const std::vector<std::string> lines = SplitLines(failed.out);
  ASSERT_EQ(lines.size(), 10u) << failed.out;
  EXPECT_EQ(lines[0].rfind("Sicherungskopie: " + DbDir() + "bak", 0), 0u);
  EXPECT_GT(lines[0].size(), std::string("Sicherungskopie: " + DbDir() + "bak").size());
  EXPECT_EQ(lines[2].rfind("Ehe.DB: Reparatur war nicht erfolgreich: ", 0), 0u) << lines[2];
  EXPECT_EQ(lines[9], "Reparatur war nicht erfolgreich.");
  EXPECT_NE(failed.err.find("Reparatur von Ehe.DB war nicht erfolgreich: "), std::string::npos) << failed.err;
}

}  // namespace
