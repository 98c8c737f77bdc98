/*
 * Checks how the genealogy database is created, opened, replaced and moved to keywords.
 * CreateDatabaseFiles writes the table files and list files into a directory. TAhnenDB opens them
 * and logs diagnostics, and TConfiguration opens them through a project file. The fixtures share a
 * temporary directory and a host that records log lines and prompts. OpeningTest adds a helper
 * that creates a database without opening it and one that checks a failed opening. The order of
 * steps matters: create before opening, replace before creating again, and put the fixture's host
 * back after swapping it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/HelperLists.h"
#include "core/IniFile.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Keywords.h"
#include "db/Schema.h"
#include "tests/db/DbTestSupport.h"

namespace fs = std::filesystem;

// Needs only CoreTest's temporary directory, not an opened project.
class SchemaTest : public CoreTest {};

TEST_F(SchemaTest, NewDatabaseHoldsEightTablesAndSevenLists) {
  // The second argument is the directory the standard lists are copied from; "nowhere/" does not
  // exist, so each list is created empty, as StandardListsAreCopiedFromTheProgramDirectory shows
  // for land.lst.
  CreateDatabaseFiles(dir.Path(), dir.Path() + "nowhere/");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.Path()))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  // The directory iterator has no fixed order, so the names are sorted; byte order puts upper-case
  // before lower-case, which is why "beruf.lst" follows "Person.DB" and "source.DB" follows
  // "religion.lst".
  std::sort(names.begin(), names.end());
  // The exact list of fifteen names means no other regular file may be left in the directory.
  EXPECT_EQ(names, (std::vector<std::string>{"Divers.DB", "Ehe.DB", "Link.DB", "Media.DB", "Person.DB", "beruf.lst",
                                             "fact.DB", "key.DB", "land.lst", "name.lst", "ort.lst", "quelle.lst",
                                             "religion.lst", "source.DB", "vorname.lst"}));
}

class OpeningTest : public DbProjectTest {
 protected:
  // A database in dir without opening it.
  std::string NewDatabase() {
    CreateDatabaseFiles(dir.Path(), dir.Path() + "nowhere/");
    return dir.Path();
  }
  // True only when the constructor throws EConfiguration with exactly this text; a successful open
  // returns false, another message returns false, and any other exception type leaves the test.
  bool OpeningFails(const std::string& path) {
    try {
      // On success the object is destroyed at once, so the database is closed again before the
      // helper returns.
      TAhnenDB db(path);
      return false;
    } catch (const EConfiguration& e) {
      return std::string(e.what()) == "Datenbank konnte nicht geöffnet werden!";
    }
  }
};

TEST_F(OpeningTest, OpeningLogsItsDiagnostics) {
  TAhnenDB db(NewDatabase());
  ASSERT_EQ(host.logLines.size(), 5u);
  // rfind with position 0 is a starts-with test, since the timing value varies from run to run.
  EXPECT_EQ(host.logLines[0].rfind("Time needed: ", 0), 0u);
  EXPECT_EQ(host.logLines[1], "GeburtQuelle has length 4000");
  EXPECT_EQ(host.logLines[2], "Ort has length 250");
  EXPECT_EQ(host.logLines[3], "Name has length 400");
  EXPECT_EQ(host.logLines[4], "Current Default Language driver is SQLite " + TSqliteConnection::Version());
  // A newly created database already has its keyword table, so no keyword build is pending.
  EXPECT_FALSE(db.KeywordTableCreated);
  for (TableId id : AllTables()) EXPECT_EQ(db.RecordCount(id), 0);
}

TEST_F(OpeningTest, MissingNewerTablesAreCreatedOnce) {
  NewDatabase();
  for (const char* t : {"key.DB", "fact.DB", "source.DB"}) fs::remove(dir.File(t));
  {
    TAhnenDB db(dir.Path());
    EXPECT_TRUE(db.KeywordTableCreated);
  }
  for (const char* t : {"key.DB", "fact.DB", "source.DB"}) EXPECT_TRUE(fs::exists(dir.File(t))) << t;
  {
    // Created once, but the keyword question stays until a build has run.
    TAhnenDB again(dir.Path());
    // The flag is reported again on the second opening because only a completed RebuildAllKeys
    // clears it; the third opening below checks that the clearing was stored.
    EXPECT_TRUE(again.KeywordTableCreated);
    EXPECT_TRUE(RebuildAllKeys(again, UnwatchedRun()).completed);
    EXPECT_FALSE(again.KeywordTableCreated);
  }
  TAhnenDB built(dir.Path());
  EXPECT_FALSE(built.KeywordTableCreated);
}

// Neither a cancelled build (completed is false) nor one that throws from Progress may clear the
// pending keyword build, and a later opening must still report it.
TEST_F(OpeningTest, KeywordQuestionSurvivesAStoppedOrFailedBuild) {
  NewDatabase();
  fs::remove(dir.File("key.DB"));
  { TAhnenDB db(dir.Path()); }
  {
    // The opening before this one only recreated key.DB; this one starts from a pending keyword
    // build.
    TAhnenDB db(dir.Path());
    TPersonDetail p;
    p.Vorname = "Hans";
    // Stores one person so that the builds below have a record to work on.
    db.insert(p);
    struct TStop : IRunProgress {
      bool CancelRequested() override { return true; }
    } stop;
    EXPECT_FALSE(RebuildAllKeys(db, stop).completed);
    struct TFail : IRunProgress {
      void Progress(int, int) override { throw EDatabaseError("Die Platte ist voll."); }
    } fail;
    EXPECT_THROW(RebuildAllKeys(db, fail), EDatabaseError);
    EXPECT_TRUE(db.KeywordTableCreated);
  }
  TAhnenDB again(dir.Path());
  EXPECT_TRUE(again.KeywordTableCreated);
}

TEST_F(OpeningTest, TableFilesAreFoundWithoutRegardToCase) {
  NewDatabase();
  // On a case-sensitive file system the names differ from the expected ones only in case.
  fs::rename(dir.File("Person.DB"), dir.File("PERSON.db"));
  fs::rename(dir.File("Ehe.DB"), dir.File("ehe.db"));
  TAhnenDB db(dir.Path());
  EXPECT_EQ(db.RecordCount(TableId::Person), 0);
  // Opening must not rename the file to its expected spelling.
  EXPECT_FALSE(fs::exists(dir.File("Person.DB")));
}

TEST_F(OpeningTest, BadTablesFailWithTheMessageAndLeaveNothingOpen) {
  struct Case {
    const char* what;
    std::function<void(const TTempDir&)> damage;
  };
  // Each case damages a fresh database in a different way; all of them must end in the same error
  // message and one error prompt.
  const std::vector<Case> cases = {
      {"missing Person.DB", [](const TTempDir& d) { fs::remove(d.File("Person.DB")); }},
      {"missing Link.DB", [](const TTempDir& d) { fs::remove(d.File("Link.DB")); }},
      {"Ehe.DB is no database", [](const TTempDir& d) { d.Write("Ehe.DB", std::string(4096, 'x')); }},
      {"Person.DB truncated",
       [](const TTempDir& d) {
         // Cuts the file to its first 100 bytes, so the table pages are lost.
         const std::string bytes = d.Read("Person.DB");
         d.Write("Person.DB", bytes.substr(0, 100));
       }},
      {"Media.DB holds another table",
       [](const TTempDir& d) {
         fs::remove(d.File("Media.DB"));
         // A valid SQLite file whose only table is not the one the program expects.
         TSqliteConnection c(d.File("Media.DB"), true);
         c.Exec("CREATE TABLE other (x)");
       }},
  };
  for (const Case& c : cases) {
    TTempDir d;
    CreateDatabaseFiles(d.Path(), d.Path() + "nowhere/");
    c.damage(d);
    // Cleared for each case, so the count below covers this opening only.
    prompter.asked.clear();
    EXPECT_TRUE(OpeningFails(d.Path())) << c.what;
    ASSERT_EQ(prompter.asked.size(), 1u) << c.what;  // the engine's own message first
    EXPECT_EQ(prompter.asked[0].kind, PromptKind::Error);
    // Nothing stays open: no file of the directory is held any more.
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
      std::error_code ec;
      EXPECT_NE(fs::read_symlink(fd.path(), ec).string().rfind(d.Path(), 0), 0u) << c.what;
    }
  }
}

// Both openings happen in one process; the second fails while the first is held, and succeeds once
// the first is destroyed.
TEST_F(OpeningTest, ASecondProgramCannotOpenTheSameDatabase) {
  NewDatabase();
  {
    TAhnenDB first(dir.Path());
    EXPECT_TRUE(OpeningFails(dir.Path()));
    EXPECT_NE(prompter.asked.back().text.find("anderen Programm"), std::string::npos);
  }
  TAhnenDB afterwards(dir.Path());  // released on close
  EXPECT_TRUE(afterwards.IsOpen());
}

TEST_F(OpeningTest, CaseInsensitiveIndexesSortUmlautsWithTheirBaseLetter) {
  TAhnenDB db(NewDatabase());
  TSqliteConnection& c = db.Connection();
  int id = 1;
  // Ids count up from 1 in list order, so müller gets 6 and MÜLLER 7; names that compare equal are
  // then ordered by Id.
  for (const char* name : {"Zürcher", "ärni", "Arnold", "Ober", "Öhler", "müller", "MÜLLER"}) {
    TStatement st(c, "INSERT INTO main.\"Person\" (\"Id\", \"Nachname\") VALUES (?, ?)");
    st.Bind(1, id++).Bind(2, name).Run();
  }
  TStatement st(c, "SELECT \"Nachname\" FROM main.\"Person\" ORDER BY \"Nachname\", \"Id\"");
  std::vector<std::string> order;
  while (st.Step()) order.push_back(st.Text(0));
  // ä counts as a: "ARNI" < "ARNOLD"; equal names keep their id order.
  EXPECT_EQ(order, (std::vector<std::string>{"ärni", "Arnold", "müller", "MÜLLER", "Ober", "Öhler", "Zürcher"}));
  // The comparison uses the column's case-insensitive collation, so 'Müller' matches both müller
  // and MÜLLER.
  TStatement eq(c, "SELECT count(*) FROM main.\"Person\" WHERE \"Nachname\" = 'Müller'");
  eq.Step();
  EXPECT_EQ(eq.Int(0), 2);
}

TEST_F(OpeningTest, ReplacingTwiceKeepsOnlyThePreviousDatabase) {
  NewDatabase();
  // Files of the project besides the tables; the selection file is moved aside with the tables
  // under an "Alt_" name.
  dir.Write("selpers.lst", "1\r\n");
  dir.Write("dbLog.txt", "alt\r\n");
  auto count = [&](const std::string& file) {
    TSqliteConnection c(dir.File(file), false);
    TStatement st(c, "SELECT count(*) FROM \"Person\"");
    st.Step();
    return st.Int(0);
  };
  {
    // One row in the first database, so its moved copy can be told apart from the empty later one.
    TSqliteConnection c(dir.File("Person.DB"), false);
    c.Exec("INSERT INTO \"Person\" (\"Id\") VALUES (1)");
  }
  ReplaceExistingDatabase(dir.Path());
  CreateDatabaseFiles(dir.Path(), dir.Path() + "nowhere/");
  EXPECT_EQ(count("Alt_Person.DB"), 1);
  EXPECT_EQ(dir.Read("Alt_selpers.lst"), "1\r\n");
  EXPECT_FALSE(fs::exists(dir.File("selpers.lst")));
  // The second replacement overwrites the Alt_ files with the second, empty database instead of
  // shifting the older ones to "Alt_Alt_".
  ReplaceExistingDatabase(dir.Path());
  CreateDatabaseFiles(dir.Path(), dir.Path() + "nowhere/");
  EXPECT_EQ(count("Alt_Person.DB"), 0);  // the previous one, not the first
  EXPECT_EQ(count("Person.DB"), 0);
  // The second database had no selection yet: nothing replaced the old one.
  EXPECT_EQ(dir.Read("Alt_selpers.lst"), "1\r\n");
  EXPECT_FALSE(fs::exists(dir.File("Alt_Alt_Person.DB")));
  EXPECT_TRUE(fs::exists(dir.File("Alt_key.DB")));
}

TEST_F(OpeningTest, StandardListsAreCopiedFromTheProgramDirectory) {
  fs::create_directories(dir.File("prog"));
  fs::create_directories(dir.File("db"));
  dir.Write("prog/Beruf.Lst", "Bäcker\r\nSchmied\r\n");
  dir.Write("db/ort.lst", "schon da\r\n");
  dir.Write("prog/Ort.Lst", "Bern\r\n");
  // The source name "Beruf.Lst" differs in case from the target "beruf.lst", and the copy is still
  // found.
  CreateDatabaseFiles(dir.File("db/"), dir.File("prog/"));
  EXPECT_EQ(dir.Read("db/beruf.lst"), "Bäcker\r\nSchmied\r\n");
  EXPECT_EQ(dir.Read("db/ort.lst"), "schon da\r\n");  // never overwritten
  EXPECT_EQ(dir.Read("db/land.lst"), "");
}

TEST(NewProjectFile, HasExactlyItsLines) {
  // The title and media directory are quoted with single quotes; every line ends in CRLF, and each
  // section except the last ends with an empty line.
  EXPECT_EQ(NewProjectFileText("Familie", "/home/u/media/"),
            "[Allgemein]\r\nTitel='Familie'\r\n\r\n[Verzeichnisse]\r\nMedia-Dir='/home/u/media/'\r\n\r\n"
            "[Darstellung]\r\nNeueFenster=1\r\nPersonenAnsichtGross=1\r\nStandardPersonenRegister=0\r\n"
            "Werkzeugleiste=1\r\nStatuszeile=1\r\nKomplexeSuche=0\r\n\r\n[Datenbank]\r\nNurLesen=0\r\n"
            "LogDBAktionen=1\r\n");
}

// Opening an older database through its project file; the dialog builds
// the keywords unless told that this opening cannot write (read-only).
class KeywordMigrationHost : public TPlainHost {
 public:
  // Counts every request for the keyword build, but builds only when the project is not opened
  // read-only.
  void ShowKeywordBuildDialog() override {
    ++dialogs;
    if (!Config->NurLesen) RebuildAllKeys(*AhnenDB, UnwatchedRun());
  }
  int dialogs = 0;
};

// The first opening asks for the build and the build clears the flag, so the second opening does
// not ask. The opening also changes the quick-search field in the project file from 2 to 7.
TEST_F(OpeningTest, OlderDatabaseAsksForTheKeywordsOnce) {
  const std::string project = WriteProject("[Allgemein]\n[SchnelleSuche]\nSuchfeld=2");
  fs::remove(dir.File("key.DB"));
  KeywordMigrationHost h;
  SetHost(&h);
  for (int i = 0; i < 2; ++i) {
    // Each round runs construct, AfterOpen, CloseDatabase and reset in this order, so the next
    // round opens the database anew.
    Config = std::make_unique<TConfiguration>(project);
    Config->AfterOpen();
    ASSERT_TRUE(Config->CloseDatabase());
    Config.reset();
  }
  // Puts the fixture's host back before teardown, since h is destroyed at the end of the test.
  SetHost(&host);
  EXPECT_EQ(h.dialogs, 1);
  EXPECT_EQ(TIniFile(project).ReadInteger("SchnelleSuche", "Suchfeld", 0), 7);
}

// A read-only opening asks but cannot build, so the next writable opening asks again and builds;
// only the third opening stays silent.
TEST_F(OpeningTest, OlderDatabaseOpenedReadOnlyFirstIsAskedAgain) {
  const std::string readOnly = WriteProject("[Allgemein]\n[Datenbank]\nNurLesen=1");
  fs::remove(dir.File("key.DB"));
  KeywordMigrationHost h;
  SetHost(&h);
  // Rewrites NurLesen in the same project file before each opening; UpdateFile puts it on disk so
  // that TConfiguration reads the new value.
  const auto open = [&](bool nurLesen) {
    TIniFile ini(readOnly);
    ini.WriteBool("Datenbank", "NurLesen", nurLesen);
    ini.UpdateFile();
    Config = std::make_unique<TConfiguration>(readOnly);
    Config->AfterOpen();
    EXPECT_TRUE(Config->CloseDatabase());
    Config.reset();
  };
  open(true);
  EXPECT_EQ(h.dialogs, 1);
  open(false);
  EXPECT_EQ(h.dialogs, 2) << "the question came again, and the keywords were built";
  open(false);
  EXPECT_EQ(h.dialogs, 2);
  SetHost(&host);
}

TEST_F(OpeningTest, ConfigurationOpensAndClosesTheTables) {
  const std::string project = WriteProject("[Allgemein]");
  // The constructor alone opens the database into the global AhnenDB, without calling AfterOpen.
  Config = std::make_unique<TConfiguration>(project);
  ASSERT_TRUE(AhnenDB && AhnenDB->IsOpen());
  EXPECT_TRUE(Config->CloseDatabase());
  EXPECT_FALSE(AhnenDB);
  Config.reset();
  fs::remove(dir.File("Person.DB"));
  // With Person.DB gone the constructor must throw; reaching FAIL means it did not.
  try {
    Config = std::make_unique<TConfiguration>(project);
    FAIL();
  } catch (const EConfiguration& e) {
    EXPECT_STREQ(e.what(), "Datenbank konnte nicht geöffnet werden!");
  }
  // A failed opening leaves no database object behind.
  EXPECT_FALSE(AhnenDB);
}
