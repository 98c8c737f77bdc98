// The files the program replaces, when the write fails or the program is
// killed between writing the new text and putting it in place: a child
// process writes each kind with the fault that kills it at that moment. The
// earlier file is whole, the complete new text lies only under its
// temporary name, nothing of the program takes that name for data, and the
// next write or opening clears it. A full disk names its reason in German.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "archive/ArchivePatterns.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/FileFaults.h"
#include "core/Paths.h"
#include "core/ReplacingFile.h"
#include "core/TextFile.h"
#include "exchange/gedcom/GedExport.h"
#include "graphic/GraphicDoc.h"
#include "html/HtmlPage.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"

namespace {

struct TQuietReport : IGedRunReport {
  void AddMessage(const std::string&) override {}
};

struct Writer {
  const char* what;
  const char* file;  // in the database directory
  // Writes the file anew with the database open (Config, AhnenDB).
  std::function<void(const std::string& path)> write;
  bool clearedOnOpening;  // a file of the database: opening takes the leftover away
};

const Writer kWriters[] = {
    {"project file", "Test.ov",
     [](const std::string&) {
       Config->Titel = "Ein neuer Titel";
       Config->SaveSettings();
     },
     true},
    {"helper list", "ort.lst", [](const std::string& path) { WriteTextLines(path, {"Bern", "Zürich", "Basel"}); },
     true},
    {"HTML page", "p1.html",
     [](const std::string& path) {
       THtmlPage page;
       page.Line("<p>1941 Zürich</p>");
       page.Save(path);
     },
     false},
    {"ancestor graphic", "tafel.ovg",
     [](const std::string& path) {
       TGraphicDoc doc;
       doc.SaveToFile(path);
     },
     false},
    {"GEDCOM export", "export.ged",
     [](const std::string& path) {
       TQuietReport report;
       RunGedExport(*AhnenDB, path, {}, report);
     },
     false},
};

class ReplacedFilesTest : public DbTest {
 protected:
  // Closes the database here (closing writes the project file).
  void Close() {
    Config->CloseDatabase();
    Config.reset();
  }
  // Runs write in a child process that the fault kills before the rename,
  // then opens the database here again; false when the child ended in any
  // other way.
  bool KilledWhileWriting(const Writer& w, const std::string& path) {
    const bool killed = KilledInChild([&] {
      Config = std::make_unique<TConfiguration>(project);
      FileFaults().killBeforeRename = true;
      w.write(path);
    });
    Config = std::make_unique<TConfiguration>(project);
    return killed;
  }
};

TEST_F(ReplacedFilesTest, TheEarlierFileStaysWholeAndTheLeftoverIsNoData) {
  for (const Writer& w : kWriters) {
    const std::string path = dir.File(w.file);
    const std::string temp = TemporaryNameOf(path);
    // The earlier file, as an earlier run of the same writer left it.
    if (std::string(w.file) != "Test.ov") w.write(path);
    Close();
    const std::string earlier = dir.Read(w.file);
    ASSERT_FALSE(earlier.empty()) << w.what;

    ASSERT_TRUE(KilledWhileWriting(w, path)) << w.what << ": the child was not killed before the rename";
    EXPECT_EQ(dir.Read(w.file), earlier) << w.what;
    if (w.clearedOnOpening) {
      // The opening after the kill: the leftover of a database file is gone.
      EXPECT_FALSE(std::filesystem::exists(temp)) << w.what;
      continue;
    }
    // The new text was complete when the kill came; it lies only beside the file.
    ASSERT_TRUE(std::filesystem::exists(temp)) << w.what;
    EXPECT_GT(std::filesystem::file_size(temp), 0u) << w.what;
    EXPECT_FALSE(IsDatabaseFileName(ExtractFileName(temp))) << w.what;
    // The next run writes the file whole and leaves nothing beside it.
    w.write(path);
    EXPECT_FALSE(std::filesystem::exists(temp)) << w.what;
    EXPECT_NE(dir.Read(w.file), "") << w.what;
  }
}

TEST_F(ReplacedFilesTest, ALeftoverOfTheDatabasesFilesNeverGoesIntoABackupNorStays) {
  // Temporary names made to look like the database's own files.
  for (const char* name : {"Test.ov.tmp~", "ort.lst.tmp~", "Person.DB.tmp~", "selpers.lst.tmp~"}) {
    dir.Write(name, "halb");
    EXPECT_FALSE(IsDatabaseFileName(name)) << name;
  }
  Reopen();
  EXPECT_FALSE(std::filesystem::exists(dir.File("Test.ov.tmp~")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("ort.lst.tmp~")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("selpers.lst.tmp~")));
  // Not one of the files a replace writes: it stays for the user to judge.
  EXPECT_TRUE(std::filesystem::exists(dir.File("Person.DB.tmp~")));
}

TEST_F(ReplacedFilesTest, ADiskThatFillsDuringAnyWriteNamesTheReasonAndKeepsTheFile) {
  for (const Writer& w : kWriters) {
    const std::string path = dir.File(w.file);
    if (std::string(w.file) != "Test.ov") w.write(path);
    const std::string earlier = dir.Read(w.file);
    std::string message;
    {
      const TFileFaultScope full({0, 4, 0});
      try {
        w.write(path);
      } catch (const EInOutError& e) {
        message = e.what();
      }
    }
    EXPECT_NE(message.find("Der Datenträger ist voll."), std::string::npos) << w.what << ": " << message;
    EXPECT_NE(message.find("Die bisherige Datei bleibt unverändert."), std::string::npos) << w.what << ": " << message;
    EXPECT_EQ(dir.Read(w.file), earlier) << w.what;
    EXPECT_FALSE(std::filesystem::exists(TemporaryNameOf(path))) << w.what;
  }
}

// Where the path is a link, the file it leads to gets the new text and the
// link stays; a file of its own, or one reached through a link, keeps its
// mode; a link that leads nowhere is replaced by the file.
TEST_F(ReplacedFilesTest, ALinkLeadsTheNewTextToItsTargetAndModesStay) {
  namespace fs = std::filesystem;
  auto write = [](const std::string& path) {
    TReplacingFile file(path, "Datei " + path + " konnte nicht geschrieben werden!", false);
    file.Write("neu");
    file.Commit();
  };
  dir.Write("ziel.html", "alt");
  fs::permissions(dir.File("ziel.html"), fs::perms(0600));
  fs::create_symlink(dir.File("ziel.html"), dir.File("link.html"));
  write(dir.File("link.html"));
  EXPECT_TRUE(fs::is_symlink(dir.File("link.html")));
  EXPECT_EQ(dir.Read("ziel.html"), "neu");
  EXPECT_EQ(fs::status(dir.File("ziel.html")).permissions() & fs::perms::all, fs::perms(0600));
  EXPECT_FALSE(fs::exists(TemporaryNameOf(dir.File("link.html"))));
  EXPECT_FALSE(fs::exists(TemporaryNameOf(dir.File("ziel.html"))));

  dir.Write("eigen.html", "alt");
  fs::permissions(dir.File("eigen.html"), fs::perms(0640));
  write(dir.File("eigen.html"));
  EXPECT_EQ(dir.Read("eigen.html"), "neu");
  EXPECT_EQ(fs::status(dir.File("eigen.html")).permissions() & fs::perms::all, fs::perms(0640));

  fs::create_symlink(dir.File("fehlt.html"), dir.File("leer.html"));
  write(dir.File("leer.html"));
  EXPECT_FALSE(fs::is_symlink(dir.File("leer.html")));
  EXPECT_EQ(dir.Read("leer.html"), "neu");
  EXPECT_FALSE(fs::exists(dir.File("fehlt.html")));
}

}  // namespace
