// ovtool's database commands, run as the built program: new, info and
// keywords, with their output and exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/Configuration.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "db/NewDatabase.h"
#include "db/Schema.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"

namespace {

class OvtoolTest : public CoreTest {
 protected:
  using Result = TOvtoolResult;

  Result Run(const std::string& args) { return RunOvtool(dir, args); }

  std::string DbDir() const { return dir.File("Familie Test/"); }
  std::string ProjectFile() const { return DbDir() + "Orvelin.ov"; }
  static std::string Quoted(const std::string& s) { return "'" + s + "'"; }
};

TEST_F(OvtoolTest, NewCreatesTheFilesOfADatabase) {
  const Result r = Run("new " + Quoted(DbDir()) + " --title 'Familie Habsburg'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, ProjectFile() + "\n");
  for (TableId id : AllTables()) EXPECT_TRUE(FileExists(DbDir() + TableDef(id).file)) << TableDef(id).file;
  for (const char* list : {"beruf.lst", "religion.lst", "name.lst", "ort.lst", "land.lst", "quelle.lst", "vorname.lst",
                           "selpers.lst", "dbLog.txt"})
    EXPECT_TRUE(FileExists(DbDir() + list)) << list;
  EXPECT_TRUE(DirectoryExists(DbDir() + "media/"));
  // Closing the database adds the dialog states after these lines.
  const std::string written = ReadFileBytes(ProjectFile());
  const std::string expected =
      // The media directory relative, so that a copy of the folder uses its own.
      "[Allgemein]\r\nTitel='Familie Habsburg'\r\n\r\n[Verzeichnisse]\r\nMedia-Dir='media/'"
      "\r\n\r\n[Darstellung]\r\nNeueFenster=1\r\nPersonenAnsichtGross=1\r\n"
      "StandardPersonenRegister=0\r\nWerkzeugleiste=1\r\nStatuszeile=1\r\nKomplexeSuche=0\r\n\r\n"
      "[Datenbank]\r\nNurLesen=0\r\nLogDBAktionen=1\r\n";
  EXPECT_EQ(written.substr(0, expected.size()), expected);
}

// A title is one line of the project file, whatever was typed: its line
// breaks become blanks and cannot add keys.
TEST_F(OvtoolTest, NewTitleWithLineBreaksStaysOneLine) {
  const Result r = Run("new " + Quoted(DbDir()) + " --title 'Familie\nHabsburg\r\n[Datenbank]\nNurLesen=1'");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string written = ReadFileBytes(ProjectFile());
  const std::string expected =
      "[Allgemein]\r\nTitel='Familie Habsburg  [Datenbank] NurLesen=1'\r\n\r\n[Verzeichnisse]\r\n";
  EXPECT_EQ(written.substr(0, expected.size()), expected);
  EXPECT_EQ(written.find("\nNurLesen=1"), std::string::npos) << written;
  Config = std::make_unique<TConfiguration>(ProjectFile());
  EXPECT_EQ(Config->Titel, "Familie Habsburg  [Datenbank] NurLesen=1");
  EXPECT_FALSE(Config->NurLesen);
}

TEST_F(OvtoolTest, NewRefusesAnExistingDatabaseUnlessReplacing) {
  ASSERT_EQ(Run("new " + Quoted(DbDir())).status, 0);
  const Result refused = Run("new " + Quoted(DbDir()) + " --title Zweite");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "Im Datenbank-Verzeichnis \"" + DbDir() +
                             "\" existieren bereits Orvelin-Dateien. Mit --replace werden sie überschrieben.\n");
  EXPECT_FALSE(FileExists(DbDir() + "Alt_Person.DB"));

  const Result replaced = Run("new " + Quoted(DbDir()) + " --title Zweite --replace");
  ASSERT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_TRUE(FileExists(DbDir() + "Alt_Person.DB"));
  EXPECT_TRUE(FileExists(DbDir() + "Person.DB"));
  EXPECT_NE(ReadTextFile(ProjectFile()).find("Titel='Zweite'"), std::string::npos);
}

TEST_F(OvtoolTest, InfoAndKeywordsReportTheCounts) {
  ASSERT_EQ(Run("new " + Quoted(DbDir())).status, 0);
  {
    // Two persons with three keywords (Hans, Meier, Grete; ids are too short)
    // and one marriage.
    Config = std::make_unique<TConfiguration>(ProjectFile());
    TPersonDetail hans, grete;
    hans.Vorname = "Hans";
    hans.Nachname = "Meier";
    hans.Geschlecht = sexMale;
    grete.Vorname = "Grete";
    grete.Geschlecht = sexFemale;
    AhnenDB->insert(hans);
    AhnenDB->insert(grete);
    TEheRec m;
    m.Mann = hans.Id;
    m.Frau = grete.Id;
    AhnenDB->insertMarriage(m);
    AhnenDB->clearKeys();
    Config->CloseDatabase();
    Config.reset();
  }
  const std::string counts =
      "Anzahl Personen: 2\nAnzahl Ehen: 1\nAnzahl weitere Verbindungen: 0\nAnzahl Multimediaeinträge: 0\n"
      "Anzahl Einträge Diverses: 0\n";
  const std::string rest = "Anzahl Fakteneinträge: 0\nAnzahl Quelleneinträge: 0\n";
  Result info = Run("info " + Quoted(ProjectFile()));
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_EQ(info.out,
            "Speicherort der aktuellen Datenbank: " + DbDir() + "\n" + counts + "Anzahl Schlüsselworte: 0\n" + rest);

  const Result keywords = Run("keywords " + Quoted(ProjectFile()));
  ASSERT_EQ(keywords.status, 0) << keywords.err;
  // Output into files: the count alone, no progress line on either stream.
  EXPECT_EQ(keywords.out, "Anzahl Schlüsselworte: 3\n");
  EXPECT_EQ(keywords.err, "");
  info = Run("info " + Quoted(ProjectFile()));
  EXPECT_EQ(info.out,
            "Speicherort der aktuellen Datenbank: " + DbDir() + "\n" + counts + "Anzahl Schlüsselworte: 3\n" + rest);
}

TEST_F(OvtoolTest, KeywordsShowAProgressLineOnATerminal) {
  ASSERT_EQ(Run("new " + Quoted(DbDir())).status, 0);
  {
    Config = std::make_unique<TConfiguration>(ProjectFile());
    for (const char* name : {"Hans", "Grete"}) {
      TPersonDetail p;
      p.Vorname = name;
      AhnenDB->insert(p);
    }
    Config->CloseDatabase();
    Config.reset();
  }
  const std::string clear = "\r\x1b[K", status = "Schlüsselworte werden erstellt...";
  // The line is drawn in place for each new percent and cleared before the
  // count; the terminal ends lines with CR LF.
  EXPECT_EQ(
      RunOvtoolOnTerminal("keywords " + Quoted(ProjectFile())),
      clear + status + clear + status + " 50 %" + clear + status + " 100 %" + clear + "Anzahl Schlüsselworte: 2\r\n");
}

TEST_F(OvtoolTest, FailuresGiveTheMessageAndStatusOne) {
  const Result r = Run("info " + Quoted(dir.File("fehlt.ov")));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Konfigurationsdatei \"" + dir.File("fehlt.ov") + "\" konnte nicht geöffnet werden!\n");
  EXPECT_EQ(r.out, "");
}

TEST_F(OvtoolTest, KeywordsGoOnPastAnUnreadableDate) {
  ASSERT_EQ(Run("new " + Quoted(DbDir())).status, 0);
  {
    Config = std::make_unique<TConfiguration>(ProjectFile());
    for (const char* name : {"Hans", "Grete"}) {
      TPersonDetail p;
      p.Vorname = name;
      p.Nachname = "Meier";
      AhnenDB->insert(p);
    }
    // As an old file may hold it: no date reading accepts it.
    AhnenDB->Connection().Exec("UPDATE " + TableDef(TableId::Person).Qualified() +
                               " SET \"Geburt\" = '1900.1?.05' WHERE \"Id\" = 1");
    AhnenDB->clearKeys();
    Config->CloseDatabase();
    Config.reset();
  }
  const Result r = Run("keywords " + Quoted(ProjectFile()));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Hans, Meier, Grete, Meier: the birth date is left out, the rest is built.
  EXPECT_EQ(r.out,
            "Person Hans Meier (-) [1], Geburt: '1?' ist keine gültige Zahl im Datum '1900.1?.05'; das Datum gibt "
            "kein Schlüsselwort.\nAnzahl Schlüsselworte: 4\n");
}

}  // namespace

// A project set to "Daten nur lesen" is left as it is by every command that
// writes into the tables; reading commands still run.
TEST_F(OvtoolTest, WritingCommandsRefuseAReadOnlyProject) {
  ASSERT_EQ(Run("new " + Quoted(DbDir())).status, 0);
  std::string project = ReadFileBytes(ProjectFile());
  const std::size_t at = project.find("NurLesen=0");
  ASSERT_NE(at, std::string::npos);
  project.replace(at, 10, "NurLesen=1");
  WriteFileBytesAtomic(ProjectFile(), project);
  dir.Write("a.ged", "0 HEAD\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME Hans /Muster/\r\n0 TRLR\r\n");
  const std::string refusal = "Die Datenbank ist auf \"Daten nur lesen\" eingestellt; es wird nichts geändert.\n";
  for (const std::string& command :
       {"import " + Quoted(ProjectFile()) + " " + Quoted(dir.File("a.ged")), "keywords " + Quoted(ProjectFile())}) {
    const Result r = Run(command);
    EXPECT_EQ(r.status, 1) << command;
    EXPECT_NE(r.err.find(refusal), std::string::npos) << command << ": " << r.err;
  }
  Result info = Run("info " + Quoted(ProjectFile()));
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("Anzahl Personen: 0\n"), std::string::npos) << info.out;
}

// A directory whose table paths the table engine cannot take is refused in
// German before anything is made.
TEST_F(OvtoolTest, NewRefusesAPathTooLongAndMakesNothing) {
  const std::string deep = dir.File(std::string(200, 'a') + "/" + std::string(200, 'b') + "/" + std::string(100, 'c'));
  const Result r = Run("new " + Quoted(deep));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Der Pfad des Datenbank-Verzeichnisses ist zu lang ("), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir.File(std::string(200, 'a'))));
}

// What a creation that stops half-way made goes again; what was there stays.
TEST_F(OvtoolTest, AnUnfinishedCreationTakesBackWhatItMade) {
  const std::string fresh = dir.File("neu/tief/db/");
  {
    TNewDatabaseUndo undo(fresh);
    std::filesystem::create_directories(fresh + "media");
    dir.Write("neu/tief/db/Person.DB", "x");
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("neu")));
  std::filesystem::create_directories(dir.File("alt"));
  dir.Write("alt/ort.lst", "Bern\r\n");
  dir.Write("alt/Notizen.txt", "meins");
  {
    TNewDatabaseUndo undo(dir.File("alt"));
    dir.Write("alt/Person.DB", "x");
    dir.Write("alt/name.lst", "");
    std::filesystem::create_directories(dir.File("alt/media"));
  }
  std::set<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(dir.File("alt"))) left.insert(e.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"Notizen.txt", "ort.lst"}));
  EXPECT_EQ(dir.Read("alt/ort.lst"), "Bern\r\n");
  {
    TNewDatabaseUndo undo(dir.File("alt"));
    dir.Write("alt/Person.DB", "x");
    undo.Done();
  }
  EXPECT_TRUE(FileExists(dir.File("alt/Person.DB")));
}
