// What a backup takes before it writes: media that cannot go in are named,
// media with a table file's name are refused, a missing media directory
// stops with the window's message, and a journal left by an unfinished
// transaction is rolled back, never archived.
#include <filesystem>

#include "archive/BackupPlan.h"
#include "archive/BackupRun.h"
#include "db/Schema.h"
#include "db/Sqlite.h"
#include "tests/archive/ArchiveTestSupport.h"

namespace {

class BackupPlanTest : public ArchiveTest {
 protected:
  std::vector<std::string> Entries(const TBackupPlan& plan) {
    std::vector<std::string> names;
    for (const TArchiveFile& f : plan.files) names.push_back(f.entry);
    return names;
  }
};

TEST_F(BackupPlanTest, MediaInSubFoldersOrOutsideAreListedNotDroppedSilently) {
  TSqliteConnection& c = db().Connection();
  c.Exec("INSERT INTO " + TableDef(TableId::Media).Qualified() + " (\"Id\", \"File\") VALUES " +
         "(1, 'direkt.jpg'), (1, 'Reise\\2019\\strand.jpg'), (2, '/srv/fremd/brief.pdf'), (2, '" + dir.File("x.png") +
         "'), (3, '../daneben.jpg')");
  Close();
  dir.Write("media/direkt.jpg", "a");
  std::filesystem::create_directories(mediaDir + "Reise/2019");
  dir.Write("media/Reise/2019/strand.jpg", "b");

  const TBackupPlan plan = MakeBackupPlan(project, true, true, dir.File("a.zip"));
  // Sorted: the media directory's sub-folder comes before "x.png" beside it.
  EXPECT_EQ(plan.leftOut, (std::vector<std::string>{"../daneben.jpg", "/srv/fremd/brief.pdf", mediaDir + "Reise/",
                                                    dir.File("x.png"), "Reise\\2019\\strand.jpg"}));
  const std::vector<std::string> names = Entries(plan);
  EXPECT_EQ(std::count(names.begin(), names.end(), "direkt.jpg"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "strand.jpg"), 0);

  // The report says so instead of a plain success.
  TBackupReport report;
  report.leftOut = plan.leftOut;
  const std::vector<std::string> lines = BackupReportLines(report);
  EXPECT_EQ(lines[0], "Archiv-Datei wurde geschrieben, doch nicht alle Media-Dateien sind darin.");
  EXPECT_EQ(lines[2], "Nicht gesichert, weil nicht direkt im Media-Verzeichnis:");
  EXPECT_EQ(lines.size(), 3u + plan.leftOut.size());
}

TEST_F(BackupPlanTest, MediaNamedLikeTheDatabasesFilesAreRefused) {
  Close();
  for (const char* name : {"Person.DB", "ort.lst", "alt.ov"}) {
    dir.Write(std::string("media/") + name, "x");
    try {
      MakeBackupPlan(project, true, true, dir.File("a.zip"));
      ADD_FAILURE() << name << " taken";
    } catch (const EInOutError& e) {
      EXPECT_EQ(std::string(e.what()), "Die Media-Datei \"" + mediaDir + name +
                                           "\" trägt den Namen einer Datenbank-Datei und würde beim Einlesen für "
                                           "eine solche gehalten. Benennen Sie sie um, bevor Sie sichern.");
    }
    std::filesystem::remove(mediaDir + name);
  }
  // Without the media part there is nothing to mistake.
  dir.Write("media/Person.DB", "x");
  EXPECT_NO_THROW(MakeBackupPlan(project, true, false, dir.File("a.zip")));
}

TEST_F(BackupPlanTest, MissingMediaDirectoryStopsWithTheWindowsMessage) {
  Close();
  std::filesystem::remove_all(mediaDir);
  try {
    MakeBackupPlan(project, true, true, dir.File("a.zip"));
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Ihr Media-Verzeichnis \"" + mediaDir +
                  "\" existiert nicht und kann daher nicht gesichert werden.\n\rDeaktivieren Sie die Option "
                  "\"Media-Verzeichnis sichern\" oder korrigieren Sie das Media-Verzeichnis in den \"Allgemeinen "
                  "Einstellungen\" im Hauptmenü.");
  }
  EXPECT_NO_THROW(MakeBackupPlan(project, true, false, dir.File("a.zip")));
}

TEST_F(BackupPlanTest, AJournalIsRolledBackAndNeverArchived) {
  FillAndClose();
  const TRows before = TableRows(dir.Path(), "Person.DB", "Person");
  dir.Write("Person.DB-journal", std::string(600, 'x'));
  const TBackupPlan plan = MakeBackupPlan(project, true, true, dir.File("a.zip"));
  EXPECT_FALSE(FileExists(dir.File("Person.DB-journal")) && !dir.Read("Person.DB-journal").empty());
  for (const TArchiveFile& f : plan.files) EXPECT_EQ(f.entry.find("journal"), std::string::npos) << f.entry;
  EXPECT_EQ(TableRows(dir.Path(), "Person.DB", "Person"), before);
}

TEST_F(BackupPlanTest, TheArchiveItselfIsNeverTakenIn) {
  Close();
  dir.Write("media/bild.jpg", "a");
  const TBackupPlan plan = MakeBackupPlan(project, true, true, mediaDir + "sicherung.zip");
  dir.Write("media/sicherung.zip", "old");
  const TBackupPlan again = MakeBackupPlan(project, true, true, mediaDir + "sicherung.zip");
  const std::vector<std::string> names = Entries(again);
  EXPECT_EQ(std::count(names.begin(), names.end(), "sicherung.zip"), 0);
  EXPECT_EQ(names, Entries(plan));
}

}  // namespace
