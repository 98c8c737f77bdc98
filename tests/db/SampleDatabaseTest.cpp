// The user's copy of the installed sample database.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>

#include "core/Errors.h"
#include "db/SampleDatabase.h"
#include "tests/core/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// An installed sample: read-only files as a package leaves them.
void MakeInstalledSample(const TTempDir& dir) {
  fs::create_directories(dir.File("share/sample/media"));
  dir.Write("share/sample/Orvelin.ov", "[Allgemein]\r\nTitel=Beispielfamilie\r\n");
  dir.Write("share/sample/Person.DB", "tables");
  dir.Write("share/sample/media/baeckerei.png", "picture");
  // Read-only modes as a package installs them; the user's copy must still take writes afterwards.
  for (const char* f : {"share/sample/Orvelin.ov", "share/sample/Person.DB", "share/sample/media/baeckerei.png"})
    ::chmod(dir.File(f).c_str(), 0444);
}

TEST(SampleDatabase, CopiedOnFirstUseAndWorkedOnThere) {
  TTempDir dir;
  MakeInstalledSample(dir);
  // The folder under docs matches the Titel in the sample's .ov file, and the docs path here ends
  // in a slash.
  const std::string project = UserSampleProject(dir.File("share"), dir.File("docs/Orvelin/"));
  EXPECT_EQ(project, dir.File("docs/Orvelin/Beispielfamilie/Orvelin.ov"));
  EXPECT_EQ(dir.Read("docs/Orvelin/Beispielfamilie/Person.DB"), "tables");
  EXPECT_EQ(dir.Read("docs/Orvelin/Beispielfamilie/media/baeckerei.png"), "picture");
  // A successful copy leaves no ".neu" folder beside the finished one.
  EXPECT_FALSE(fs::exists(dir.File("docs/Orvelin/Beispielfamilie.neu")));

  // The copy is the user's: writable, and what is written there stays there.
  dir.Write("docs/Orvelin/Beispielfamilie/Person.DB", "changed");
  // Called again without the trailing slash, it must give the same project and find the existing
  // copy rather than copy over it, so "changed" survives and the installed file keeps "tables".
  EXPECT_EQ(UserSampleProject(dir.File("share"), dir.File("docs/Orvelin")), project);
  EXPECT_EQ(dir.Read("docs/Orvelin/Beispielfamilie/Person.DB"), "changed");
  EXPECT_EQ(dir.Read("share/sample/Person.DB"), "tables");
}

TEST(SampleDatabase, RefusedWithoutLeavingAnything) {
  struct TCase {
    const char* name;
    bool installed;
    bool foreignFolder;
    const char* message;
  } const cases[] = {
      {"no sample installed", false, false, "wurde nicht gefunden"},
      {"the folder holds something else", true, true, "existiert bereits"},
  };
  // Each case gets its own fresh temporary directory, so one case's folders cannot sway the next.
  for (const TCase& c : cases) {
    TTempDir dir;
    if (c.installed) MakeInstalledSample(dir);
    if (c.foreignFolder) {
      fs::create_directories(dir.File("docs/Beispielfamilie"));
      dir.Write("docs/Beispielfamilie/brief.txt", "mine");
    }
    try {
      UserSampleProject(dir.File("share"), dir.File("docs"));
      // Getting here means no EInOutError was thrown, which counts as a failure.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EInOutError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    }
    // After a refusal, neither a project file nor a ".neu" folder may remain.
    EXPECT_FALSE(fs::exists(dir.File("docs/Beispielfamilie/Orvelin.ov"))) << c.name;
    EXPECT_FALSE(fs::exists(dir.File("docs/Beispielfamilie.neu"))) << c.name;
    // The folder that was already there keeps its own file untouched.
    if (c.foreignFolder) EXPECT_EQ(dir.Read("docs/Beispielfamilie/brief.txt"), "mine");
  }
}

}  // namespace
