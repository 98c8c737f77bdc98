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
  EXPECT_EQ(TIniFile(target + "Test.ov").ReadString("Verzeichnisse", "Media-Dir", ""), target + "media/");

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
