// "ovtool export --gedcom 7", ".gdz" and "ovtool import" of a GEDZIP
// archive, run as the built program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Configuration.h"
#include "tests/exchange/gedcom/GedExportTestSupport.h"

namespace fs = std::filesystem;

namespace {

class Ged7OvtoolTest : public GedExportTest {
 protected:
  // The database is closed first: ovtool opens it itself.
  TOvtoolResult Run(const std::string& args) {
    if (Config) {
      Config->CloseDatabase();
      Config.reset();
    }
    return RunOvtool(dir, args);
  }
};

TEST_F(Ged7OvtoolTest, SevenAndArchiveWrittenAndTheArchiveRead) {
  const int hans = AddPerson("Hans", "Müller", 0);
  TMedia m;
  m.Id = hans;
  m.Title = "Hans";
  m.File = dir.File("bild hans.png");
  db().insertMedia(m);
  std::ofstream(dir.File("bild hans.png"), std::ios::binary) << "PNG";

  const TOvtoolResult seven = Run("export '" + project + "' '" + dir.File("sieben.ged") + "' --gedcom 7");
  ASSERT_EQ(seven.status, 0) << seven.err;
  const std::string bytes = dir.Read("sieben.ged");
  EXPECT_EQ(bytes.rfind("0 HEAD\r\n1 GEDC\r\n2 VERS 7.0\r\n", 0), 0u) << bytes;
  EXPECT_EQ(bytes.find("1 CHAR"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("%20hans.png\r\n2 FORM image/png\r\n"), std::string::npos) << bytes;

  const TOvtoolResult bad = Run("export '" + project + "' '" + dir.File("x.ged") + "' --gedcom 6");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("Unbekannte GEDCOM-Version \"6\""), std::string::npos) << bad.err;

  const TOvtoolResult zip = Run("export '" + project + "' '" + dir.File("hans.gdz") + "'");
  ASSERT_EQ(zip.status, 0) << zip.err;
  EXPECT_NE(zip.out.find("GEDZIP-Datei geschrieben, Mediendateien: 1"), std::string::npos) << zip.out;

  // Into a new database beside: the picture lands in its media directory.
  const TOvtoolResult made = Run("new '" + dir.File("neu/") + "'");
  ASSERT_EQ(made.status, 0) << made.err;
  const TOvtoolResult read = Run("import '" + dir.File("neu/Orvelin.ov") + "' '" + dir.File("hans.gdz") + "'");
  ASSERT_EQ(read.status, 0) << read.err;
  EXPECT_NE(read.out.find("Mediendateien ins Media-Verzeichnis kopiert: 1"), std::string::npos) << read.out;
  EXPECT_NE(read.out.find("Neue Personen: 1"), std::string::npos) << read.out;
  EXPECT_EQ(dir.Read("neu/media/media/bild hans.png"), "PNG");
}

// Without --charset a 5.5 file is UTF-8 (ANSI only when asked); a character
// set 7.0 cannot take is named, not taken in silence.
TEST_F(Ged7OvtoolTest, UtfEightByDefaultAndAnOtherSetForSevenIsNamed) {
  AddPerson("Αλέξανδρος", "Иванов", 0);
  const TOvtoolResult plain = Run("export '" + project + "' '" + dir.File("fuenf.ged") + "'");
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_NE(dir.Read("fuenf.ged").find("1 CHAR UTF-8\r\n"), std::string::npos) << dir.Read("fuenf.ged");
  EXPECT_NE(dir.Read("fuenf.ged").find("1 NAME Αλέξανδρος /Иванов/"), std::string::npos);
  EXPECT_EQ(plain.err, "");
  const TOvtoolResult ansi = Run("export '" + project + "' '" + dir.File("ansi.ged") + "' --charset ANSI");
  ASSERT_EQ(ansi.status, 0) << ansi.err;
  EXPECT_NE(dir.Read("ansi.ged").find("1 CHAR ANSI\r\n"), std::string::npos) << dir.Read("ansi.ged");
  for (const char* args : {" --gedcom 7 --charset ANSEL", " --charset ANSEL --gedcom 7"}) {
    const TOvtoolResult seven = Run("export '" + project + "' '" + dir.File("sieben.ged") + "'" + args);
    ASSERT_EQ(seven.status, 0) << seven.err;
    EXPECT_NE(seven.err.find("Der Zeichensatz \"ANSEL\" gilt nicht für GEDCOM 7.0"), std::string::npos)
        << args << ": " << seven.err;
    EXPECT_NE(dir.Read("sieben.ged").find("1 NAME Αλέξανδρος /Иванов/"), std::string::npos);
  }
  const TOvtoolResult utf = Run("export '" + project + "' '" + dir.File("sieben.ged") + "' --gedcom 7 --charset UTF-8");
  EXPECT_EQ(utf.err, "");
}

}  // namespace
