// Backup and restore as a pair: what goes in comes back byte for byte and
// row for row, a backup always makes a new archive and leaves none when it
// fails or is stopped, and the restored database finds its project file and
// its media even where the original no longer exists.
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include "archive/BackupPlan.h"
#include "archive/BackupRun.h"
#include "archive/RestoreRun.h"
#include "core/Configuration.h"
#include "core/Media.h"
#include "db/Schema.h"
#include "tests/archive/ArchiveTestSupport.h"

namespace {

class StoppingRun : public IRunProgress {
 public:
  bool CancelRequested() override { return true; }
};

// Looks at the target whenever the run reports: a kill at any of these
// moments must find no file under the archive's name.
class WatchingRun : public IRunProgress {
 public:
  explicit WatchingRun(std::string target) : target_(std::move(target)) {}
  void Progress(int, int) override { Look(); }
  // The empty status ends the run: the archive is in place then.
  void Status(const std::string& text) override {
    if (text.empty()) return;
    if (text == "Prüfe Archiv...") checking = true;
    Look();
  }
  int looks = 0;
  int targetSeen = 0;
  int temporarySeen = 0;
  bool checking = false;

 private:
  void Look() {
    ++looks;
    if (FileExists(target_)) ++targetSeen;
    // Ours, and while libzip writes, its own beside it.
    bool temporary = false;
    for (const auto& e : std::filesystem::directory_iterator(ExtractFilePath(target_)))
      temporary = temporary || e.path().filename().string().starts_with("." + ExtractFileName(target_) + ".");
    if (temporary) ++temporarySeen;
  }
  std::string target_;
};

class BackupRestoreTest : public ArchiveTest {
 protected:
  std::string Backup(const std::string& archive) {
    const TBackupPlan plan = MakeBackupPlan(project, true, true, archive);
    const TBackupReport report = WriteBackup(plan, archive, UnwatchedRun());
    EXPECT_FALSE(report.stopped);
    return archive;
  }
  TRestoreReport Restore(const std::string& archive, const std::string& data, bool adjust = true) {
    TRestoreRequest r;
    r.archive = archive;
    r.dataDir = data;
    r.mediaDir = data + "media/";
    r.adjustConfig = adjust;
    return RestoreArchive(r, UnwatchedRun());
  }
};

TEST_F(BackupRestoreTest, RestoreGivesBackTablesListsProjectLogAndMedia) {
  FillAndClose();
  const std::string archive = Backup(dir.File("sich/a.zip"));
  const std::string target = dir.File("zurueck/");
  const TRestoreReport report = Restore(archive, target, false);

  EXPECT_TRUE(report.refused.empty());
  EXPECT_EQ(report.mediaFiles, 3);
  for (TableId t : AllTables()) {
    const TTableDef& def = TableDef(t);
    const TRows original = TableRows(dir.Path(), def.file, def.table);
    EXPECT_EQ(TableRows(target, def.file, def.table), original) << def.file;
    EXPECT_FALSE(original.empty()) << def.file;
  }
  // Project file, lists and log come back as they were, byte for byte.
  for (const char* name : {"Test.ov", "ort.lst", "name.lst", "dbLog.txt"}) {
    ASSERT_TRUE(FileExists(target + name)) << name;
    EXPECT_EQ(ReadFileBytes(target + name), dir.Read(name)) << name;
  }
  EXPECT_EQ(DirectoryFiles(target + "media/"), DirectoryFiles(mediaDir));
  // Only the database's own files went into the data directory.
  for (const auto& [name, bytes] : DirectoryFiles(target)) EXPECT_TRUE(FileExists(dir.File(name))) << name;
}

TEST_F(BackupRestoreTest, ArchiveHoldsTheDatabasePartInPatternOrderThenTheMedia) {
  FillAndClose();
  dir.Write("fremd.txt", "not ours");
  const std::vector<std::string> names = ZipEntryNames(Backup(dir.File("a.zip")));
  // The lists by name (the opening made those missing); "fremd.txt" is not ours.
  const std::vector<std::string> expected = {
      "Test.ov",     "beruf.lst",   "land.lst",  "name.lst",  "ort.lst",      "quelle.lst", "religion.lst",
      "selpers.lst", "vorname.lst", "dbLog.txt", "Person.DB", "Ehe.DB",       "Link.DB",    "Media.DB",
      "Divers.DB",   "fact.DB",     "key.DB",    "source.DB", "hochzeit.jpg", "leer.txt",   "stimme.ogg"};
  EXPECT_EQ(names, expected);
}

TEST_F(BackupRestoreTest, AlwaysANewArchiveNeverAddedToAnOldOne) {
  FillAndClose();
  const std::string archive = dir.File("a.zip");
  MakeZip(archive, {{"veraltet.jpg", "alt"}, {"Person.DB", "alte Tabelle"}});
  Backup(archive);
  const std::vector<std::string> names = ZipEntryNames(archive);
  EXPECT_EQ(std::count(names.begin(), names.end(), "veraltet.jpg"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Person.DB"), 1);
  const std::string target = dir.File("zurueck/");
  Restore(archive, target);
  EXPECT_FALSE(FileExists(target + "media/veraltet.jpg"));
  EXPECT_EQ(ReadFileBytes(target + "Person.DB"), dir.Read("Person.DB"));
}

TEST_F(BackupRestoreTest, StoppedOrFailedBackupLeavesNoArchiveAndKeepsTheOld) {
  FillAndClose();
  const std::string archive = dir.File("sich/a.zip");
  std::filesystem::create_directories(dir.File("sich"));
  MakeZip(archive, {{"alt.jpg", "alt"}});
  const std::string before = ReadFileBytes(archive);

  StoppingRun stop;
  const TBackupReport stopped = WriteBackup(MakeBackupPlan(project, true, true, archive), archive, stop);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(ReadFileBytes(archive), before);

  // A file of the plan that is gone when the archive is written.
  TBackupPlan plan = MakeBackupPlan(project, true, true, archive);
  std::filesystem::remove(mediaDir + "stimme.ogg");
  try {
    WriteBackup(plan, archive, UnwatchedRun());
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Archiv-Datei konnte nicht geschrieben werden!\n")) << e.what();
  }
  EXPECT_EQ(ReadFileBytes(archive), before);
  // No temporary file stays beside the target.
  EXPECT_EQ(TreeBelow(dir.File("sich")), std::vector<std::string>{archive});
}

// Backups killed before their end leave hidden temporary archives beside
// the target; the next backup of that name removes its own stale ones and
// nothing else.
TEST_F(BackupRestoreTest, TheNextBackupRemovesStaleTemporariesOfItsName) {
  FillAndClose();
  namespace fs = std::filesystem;
  fs::create_directories(dir.File("sich"));
  const std::string archive = dir.File("sich/a.zip");
  struct TCase {
    const char* name;
    bool old;
    bool removed;
  };
  const TCase cases[] = {
      {".a.zip.Ab12Cd", true, true},         // ours
      {".a.zip.Ab12Cd.Xy34Zz", true, true},  // the zip library's inside ours
      {".a.zip.Fresh1", false, false},       // a backup running now
      {".b.zip.Ab12Cd", true, false},        // another archive's
      {".a.zip.Ab12Cd7", true, false},       // not of the pattern
      {"a.zip.Ab12Cd", true, false},         // not hidden
  };
  for (const TCase& c : cases) {
    dir.Write(std::string("sich/") + c.name, "Rest");
    if (c.old)
      fs::last_write_time(dir.File(std::string("sich/") + c.name),
                          fs::file_time_type::clock::now() - std::chrono::hours(2));
  }
  WriteBackup(MakeBackupPlan(project, true, true, archive), archive, UnwatchedRun());
  for (const TCase& c : cases) EXPECT_EQ(FileExists(dir.File(std::string("sich/") + c.name)), !c.removed) << c.name;
  EXPECT_TRUE(FileExists(archive));
}

// An archive that cannot be written to the end (the disk full, here a limit
// on file sizes): the message says it could not be written and names the
// archive chosen, not the hidden temporary file.
TEST_F(BackupRestoreTest, AnArchiveThatCannotBeWrittenIsNamedAsChosen) {
  FillAndClose();
  for (int i = 0; i < 3; ++i) dir.Write("media/gross" + std::to_string(i) + ".jpg", std::string(200000, 'x'));
  const std::string archive = dir.File("a.zip");
  const TBackupPlan plan = MakeBackupPlan(project, true, true, archive);
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 100000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  std::string message;
  try {
    WriteBackup(plan, archive, UnwatchedRun());
  } catch (const EInOutError& e) {
    message = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_EQ(message.rfind("Archiv-Datei konnte nicht geschrieben werden!\nDie Archiv-Datei " + archive +
                              " konnte nicht geschrieben werden: ",
                          0),
            0u)
      << message;
  EXPECT_EQ(message.find("gelesen"), std::string::npos) << message;
  EXPECT_EQ(message.find("/.a.zip."), std::string::npos) << message;
  EXPECT_FALSE(FileExists(archive));
}

TEST_F(BackupRestoreTest, WhileWritingAndCheckingNothingStandsUnderTheArchivesName) {
  FillAndClose();
  for (int i = 0; i < 20; ++i) dir.Write("media/bild" + std::to_string(i) + ".jpg", std::string(300000, 'x'));
  const std::string archive = dir.File("a.zip");
  WatchingRun run(archive);
  WriteBackup(MakeBackupPlan(project, true, true, archive), archive, run);
  EXPECT_GT(run.looks, 20);
  EXPECT_TRUE(run.checking);
  EXPECT_EQ(run.targetSeen, 0);
  EXPECT_EQ(run.temporarySeen, run.looks);
  EXPECT_TRUE(FileExists(archive));
}

TEST_F(BackupRestoreTest, TheArchivesOwnProjectFileIsRestoredAndChosen) {
  Close();
  std::filesystem::rename(project, dir.File("Meier.ov"));
  project = dir.File("Meier.ov");
  const std::string archive = Backup(dir.File("a.zip"));
  const std::string target = dir.File("zurueck/");
  const TRestoreReport report = Restore(archive, target);
  EXPECT_EQ(report.projectFiles, std::vector<std::string>{target + "Meier.ov"});
  EXPECT_EQ(ChooseRestoredProject(report), target + "Meier.ov");
  EXPECT_FALSE(FileExists(target + "Orvelin.ov"));
  EXPECT_TRUE(prompter.asked.empty());

  // Several: each is offered in turn until one is taken.
  TRestoreReport several;
  several.projectFiles = {target + "A.ov", target + "B.ov", target + "C.ov"};
  prompter.answers = {PromptAnswer::No, PromptAnswer::Yes};
  EXPECT_EQ(ChooseRestoredProject(several), target + "B.ov");
  ASSERT_EQ(prompter.asked.size(), 2u);
  EXPECT_EQ(prompter.asked[1].text, "Das Archiv enthält mehrere Projektdateien. Soll B.ov geöffnet werden?");
}

TEST_F(BackupRestoreTest, RestoreAfterTheOriginalIsGoneFindsItsMedia) {
  // New databases store the media directory absolute.
  Close();
  dir.Write("Test.ov", "[Allgemein]\r\nTitel=Test\r\n[Verzeichnisse]\r\nMedia-Dir='" + mediaDir + "'\r\n");
  dir.Write("media/hochzeit.jpg", "jpeg bytes");
  const std::string archive = dir.File("../" + ExtractFileName(dir.Path().substr(0, dir.Path().size() - 1)) + ".zip");
  Backup(archive);
  const std::string copy = dir.File("original/");
  std::filesystem::create_directories(copy);
  // The original goes: only the archive is left.
  for (const auto& [name, bytes] : DirectoryFiles(dir.Path())) std::filesystem::remove(dir.File(name));
  std::filesystem::remove_all(mediaDir);

  const std::string target = dir.File("anderswo/db/");
  Restore(archive, target);
  Config = std::make_unique<TConfiguration>(target + "Test.ov");
  EXPECT_EQ(Config->MediaDir, target + "media/");
  EXPECT_EQ(ReadFileBytes(MediaFullPath("hochzeit.jpg")), "jpeg bytes");
  std::filesystem::remove(archive);
}

TEST_F(BackupRestoreTest, WithoutItsMediaAMediaDirectoryInsideTheDatabaseMovesAlong) {
  Close();
  dir.Write("Test.ov", "[Verzeichnisse]\r\nMedia-Dir='" + dir.File("Bilder/") + "'\r\n");
  std::filesystem::create_directories(dir.File("Bilder"));
  const std::string archive = Backup(dir.File("a.zip"));
  TRestoreRequest r;
  r.archive = archive;
  r.dataDir = dir.File("neu/");
  r.withMedia = false;
  RestoreArchive(r, UnwatchedRun());
  EXPECT_EQ(TIniFile(dir.File("neu/Test.ov")).ReadString("Verzeichnisse", "Media-Dir", ""), "Bilder/");
}

TEST_F(BackupRestoreTest, RelativeMediaDirectoryIsSavedFromTheDatabaseDirectory) {
  Close();
  dir.Write("Test.ov", "[Verzeichnisse]\r\nMedia-Dir=Bilder\\Fotos\r\n");
  std::filesystem::create_directories(dir.File("Bilder/Fotos"));
  dir.Write("Bilder/Fotos/taufe.png", "png");
  const std::string archive = Backup(dir.File("a.zip"));
  const std::vector<std::string> names = ZipEntryNames(archive);
  EXPECT_EQ(std::count(names.begin(), names.end(), "taufe.png"), 1);
}

}  // namespace

TEST_F(BackupRestoreTest, ArchivesAndRestoredFilesGetTheUsersDefaultMode) {
  FillAndClose();
  for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(002)}) {
    const mode_t before = ::umask(mask);
    const std::string archive = Backup(dir.File("sich/m" + std::to_string(mask) + ".zip"));
    struct stat st {};
    ASSERT_EQ(::stat(archive.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
    Restore(archive, dir.File("m" + std::to_string(mask) + "/"), false);
    ASSERT_EQ(::stat(dir.File("m" + std::to_string(mask) + "/Person.DB").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644 & ~mask) << std::oct << mask;
    ::umask(before);
  }
}
