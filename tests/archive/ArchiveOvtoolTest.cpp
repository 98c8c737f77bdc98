// ovtool backup and restore: the round trip through the built tool, its
// report on standard output, a restore from pieces, and the German message
// with status 1 when it cannot go on.
#include <filesystem>

#include "archive/ArchivePieces.h"
#include "db/Schema.h"
#include "tests/archive/ArchiveTestSupport.h"
#include "tests/core/CaseName.h"

namespace {

class ArchiveOvtoolTest : public ArchiveTest {};

TEST_F(ArchiveOvtoolTest, BackupThenRestoreIntoAnotherDirectory) {
  FillAndClose();
  const TOvtoolResult backup = RunOvtool(dir, project + " " + dir.File("sich/a.zip"));
  // No command: the usage.
  EXPECT_EQ(backup.status, 2);
  const TOvtoolResult written = RunOvtool(dir, "backup " + project + " " + dir.File("sich/a.zip"));
  ASSERT_EQ(written.status, 0) << written.err;
  // The project file, eight lists, the log and eight tables.
  EXPECT_EQ(written.out, "Archiv-Datei wurde erfolgreich geschrieben.\nDatenbank-Dateien: 18, Media-Dateien: 3\n");

  const std::string target = dir.File("neu/");
  const TOvtoolResult restored = RunOvtool(dir, "restore " + dir.File("sich/a.zip") + " " + target);
  ASSERT_EQ(restored.status, 0) << restored.err;
  EXPECT_EQ(restored.out,
            "Archiv-Datei wurde erfolgreich eingelesen.\nDatenbank-Dateien: 18, Media-Dateien: 3\n"
            "Projektdatei: " +
                target + "Test.ov\n");
  EXPECT_EQ(TableRows(target, "Person.DB", "Person"), TableRows(dir.Path(), "Person.DB", "Person"));
  EXPECT_EQ(DirectoryFiles(target + "media/"), DirectoryFiles(mediaDir));
  // Inside the database folder: kept relative, so that the folder may move again.
  EXPECT_EQ(TIniFile(target + "Test.ov").ReadString("Verzeichnisse", "Media-Dir", ""), "media/");

  // Again into the same directory: the database there is not replaced.
  const TOvtoolResult again = RunOvtool(dir, "restore " + dir.File("sich/a.zip") + " " + target);
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("Achtung: In Ihrem Verzeichnis " + target + " befinden sich bereits Orvelin-Daten!"),
            std::string::npos)
      << again.err;
}

TEST_F(ArchiveOvtoolTest, RestoreFromPieces) {
  FillAndClose();
  ASSERT_EQ(RunOvtool(dir, "backup " + project + " " + dir.File("a.zip")).status, 0);
  std::filesystem::create_directories(dir.File("teile"));
  WriteArchivePieces(dir.File("a.zip"), dir.File("teile/a.zip"), 20000);
  ASSERT_TRUE(FileExists(dir.File("teile/a.Z1")));
  const TOvtoolResult restored = RunOvtool(dir, "restore " + dir.File("teile/a.Z0") + " " + dir.File("neu"));
  ASSERT_EQ(restored.status, 0) << restored.err;
  EXPECT_EQ(ReadFileBytes(dir.File("neu/media/hochzeit.jpg")), dir.Read("media/hochzeit.jpg"));
}

TEST_F(ArchiveOvtoolTest, BackupInPiecesThenRestoreFromTheFirst) {
  FillAndClose();
  const TOvtoolResult written = RunOvtool(dir, "backup " + project + " " + dir.File("teile/a.zip") + " --teile 20000");
  ASSERT_EQ(written.status, 0) << written.err;
  // The pieces in order: .Z0, .Z1, ... and last .ZIP; all but the last full.
  std::vector<std::string> pieces;
  for (int i = 0; FileExists(dir.File("teile/a.Z" + std::to_string(i))); ++i)
    pieces.push_back(dir.File("teile/a.Z" + std::to_string(i)));
  pieces.push_back(dir.File("teile/a.ZIP"));
  ASSERT_GE(pieces.size(), 3u);  // more than 40000 bytes: the 70000 of the picture do not shrink
  std::string listed;
  for (const std::string& piece : pieces) listed += "Teil: " + piece + "\n";
  EXPECT_EQ(written.out,
            "Archiv-Datei wurde erfolgreich geschrieben.\nDatenbank-Dateien: 18, Media-Dateien: 3\n" + listed);
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) EXPECT_EQ(std::filesystem::file_size(pieces[i]), 20000u);
  EXPECT_LE(std::filesystem::file_size(pieces.back()), 20000u);
  EXPECT_FALSE(FileExists(dir.File("teile/a.zip")));

  const TOvtoolResult restored = RunOvtool(dir, "restore " + pieces.front() + " " + dir.File("neu"));
  ASSERT_EQ(restored.status, 0) << restored.err;
  EXPECT_EQ(DirectoryFiles(dir.File("neu/media/")), DirectoryFiles(mediaDir));
  EXPECT_EQ(TableRows(dir.File("neu/"), "Person.DB", "Person"), TableRows(dir.Path(), "Person.DB", "Person"));

  // The same size in units: 1K pieces of 1024 bytes.
  ASSERT_EQ(RunOvtool(dir, "backup " + project + " " + dir.File("k/a.zip") + " --teile 1k").status, 0);
  EXPECT_EQ(std::filesystem::file_size(dir.File("k/a.Z0")), 1024u);
}

struct PieceSizeCase {
  const char* size;
  std::string err;  // "%s" stands for the size
};

class OvtoolPieceSize : public ArchiveOvtoolTest, public ::testing::WithParamInterface<PieceSizeCase> {};

TEST_P(OvtoolPieceSize, AnUnusableSizeWritesNothing) {
  const PieceSizeCase& c = GetParam();
  Close();
  const TOvtoolResult r =
      RunOvtool(dir, "backup " + project + " " + dir.File("teile/a.zip") + " --teile '" + c.size + "'");
  EXPECT_EQ(r.status, 1);
  std::string err = c.err;
  if (const auto at = err.find("%s"); at != std::string::npos) err.replace(at, 2, c.size);
  EXPECT_EQ(r.err, err + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("teile")));
}

const std::string kInvalidSize =
    "Die Grösse der Teile \"%s\" ist ungültig; erwartet wird eine Zahl, z.B. 20000, 1440K oder 650M.";

INSTANTIATE_TEST_SUITE_P(Sizes, OvtoolPieceSize,
                         ::testing::Values(PieceSizeCase{"0", "Die Grösse der Teile muss grösser als 0 sein."},
                                           PieceSizeCase{"0M", "Die Grösse der Teile muss grösser als 0 sein."},
                                           PieceSizeCase{"12X", kInvalidSize}, PieceSizeCase{"M", kInvalidSize},
                                           PieceSizeCase{"-5", kInvalidSize}, PieceSizeCase{"1.5M", kInvalidSize},
                                           PieceSizeCase{"20000MB", kInvalidSize}),
                         NameCases(&PieceSizeCase::size));

TEST_F(ArchiveOvtoolTest, FailuresGiveTheGermanMessageAndStatusOne) {
  Close();
  const TOvtoolResult noProject = RunOvtool(dir, "backup " + dir.File("fehlt.ov") + " " + dir.File("a.zip"));
  EXPECT_EQ(noProject.status, 1);
  EXPECT_EQ(noProject.err, "Die Projektdatei " + dir.File("fehlt.ov") + " existiert nicht.\n");
  std::filesystem::remove_all(mediaDir);
  const TOvtoolResult noMedia = RunOvtool(dir, "backup " + project + " " + dir.File("a.zip"));
  EXPECT_EQ(noMedia.status, 1);
  EXPECT_TRUE(noMedia.err.starts_with("Ihr Media-Verzeichnis \"" + mediaDir + "\" existiert nicht")) << noMedia.err;
  EXPECT_FALSE(FileExists(dir.File("a.zip")));
  dir.Write("kein.zip", "kein zip");
  const TOvtoolResult bad = RunOvtool(dir, "restore " + dir.File("kein.zip") + " " + dir.File("neu"));
  EXPECT_EQ(bad.status, 1);
  EXPECT_TRUE(bad.err.starts_with("Archiv-Datei konnte nicht eingelesen werden!")) << bad.err;
}

}  // namespace

namespace {

// A database folder copied by hand to another place, with its media.
class CopiedDatabaseOvtoolTest : public ArchiveTest {
 protected:
  std::string CopyTo(const std::string& target) {
    std::filesystem::copy(dir.Path(), target, std::filesystem::copy_options::recursive);
    return IncludeTrailingSeparator(target);
  }
  TTempDir other;
};

TEST_F(CopiedDatabaseOvtoolTest, ANewDatabaseCopiedElsewhereUsesItsOwnMediaDirectory) {
  const std::string made = other.File("neu/");
  ASSERT_EQ(RunOvtool(dir, "new " + made).status, 0);
  EXPECT_EQ(TIniFile(made + "Orvelin.ov").ReadString("Verzeichnisse", "Media-Dir", "-"), "media/");
  std::filesystem::copy(made, other.File("kopie"), std::filesystem::copy_options::recursive);
  const TOvtoolResult opened = RunOvtool(dir, "open " + other.File("kopie/Orvelin.ov"));
  ASSERT_EQ(opened.status, 0) << opened.err;
  EXPECT_NE(opened.out.find("Relativer Mediapath ist nun: " + other.File("kopie/media")), std::string::npos)
      << opened.out;
  EXPECT_EQ(opened.out.find(made), std::string::npos) << opened.out;
}

TEST_F(CopiedDatabaseOvtoolTest, ACopyWithTheOriginalsAbsolutePathBacksUpItsOwnMedia) {
  FillAndClose();
  // As an older version wrote it: absolute, inside the original folder.
  TIniFile ini(project);
  ini.WriteString("Verzeichnisse", "Media-Dir", mediaDir);
  ini.UpdateFile();
  const std::string copy = CopyTo(other.File("kopie"));

  const TOvtoolResult opened = RunOvtool(dir, "open " + copy + "Test.ov");
  ASSERT_EQ(opened.status, 0) << opened.err;
  EXPECT_NE(opened.out.find("Media-Verzeichnis \"" + mediaDir + "\" gehört nicht zu dieser Datenbank; verwendet wird \"" +
                            copy + "media/\"."),
            std::string::npos)
      << opened.out;

  const TOvtoolResult backup = RunOvtool(dir, "backup " + copy + "Test.ov " + other.File("a.zip"));
  ASSERT_EQ(backup.status, 0) << backup.err;
  EXPECT_EQ(backup.out, "Archiv-Datei wurde erfolgreich geschrieben.\nDatenbank-Dateien: 18, Media-Dateien: 3\n");
  const std::vector<std::string> entries = ZipEntryNames(other.File("a.zip"));
  EXPECT_NE(std::find(entries.begin(), entries.end(), "hochzeit.jpg"), entries.end());
}

TEST_F(CopiedDatabaseOvtoolTest, ABackupSaysWhenTheMediaDirectoryLeavesTheFoldersMediaBehind) {
  FillAndClose();
  // Pointed at a folder of its own choosing that holds nothing, while the
  // database folder keeps a picture and a sound file (and a text, no media).
  std::filesystem::create_directories(other.File("fremd"));
  TIniFile ini(project);
  ini.WriteString("Verzeichnisse", "Media-Dir", other.File("fremd/"));
  ini.UpdateFile();
  dir.Write("scan.png", "png");

  const TOvtoolResult backup = RunOvtool(dir, "backup " + project + " " + other.File("a.zip"));
  ASSERT_EQ(backup.status, 0) << backup.err;
  EXPECT_EQ(backup.out, "Archiv-Datei wurde geschrieben, doch nicht alle Media-Dateien sind darin.\n"
                        "Datenbank-Dateien: 18, Media-Dateien: 0\n"
                        "Nicht gesichert, weil das Media-Verzeichnis \"" +
                            other.File("fremd/") +
                            "\" nicht zu ihnen führt: Media-Dateien im Datenbank-Verzeichnis\n"
                            "  " + dir.Path() + " (1 Datei)\n"
                            "  " + mediaDir + " (2 Dateien)\n"
                            "Prüfen Sie das Media-Verzeichnis in den \"Allgemeinen Einstellungen\".\n");

  // Led to them, the same backup is a plain success again.
  ini.WriteString("Verzeichnisse", "Media-Dir", "media/");
  ini.UpdateFile();
  std::filesystem::remove(dir.File("scan.png"));
  const TOvtoolResult again = RunOvtool(dir, "backup " + project + " " + other.File("b.zip"));
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "Archiv-Datei wurde erfolgreich geschrieben.\nDatenbank-Dateien: 18, Media-Dateien: 3\n");
}

}  // namespace
