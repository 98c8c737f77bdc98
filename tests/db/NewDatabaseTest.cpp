// The creation of a new database: where its media folder goes and what its
// project file says about it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "core/Configuration.h"
#include "core/Paths.h"
#include "core/Project.h"
#include "core/TextFile.h"
#include "db/NewDatabase.h"
#include "tests/core/TestSupport.h"

namespace {

class NewDatabaseTest : public CoreTest {
 protected:
  // The program runs in a folder of its own, so that anything made in its
  // working directory shows.
  void SetUp() override {
    CoreTest::SetUp();
    started_ = std::filesystem::current_path();
    std::filesystem::create_directories(dir.File("start"));
    std::filesystem::current_path(dir.File("start"));
  }
  void TearDown() override {
    CloseProject();
    std::filesystem::current_path(started_);
    CoreTest::TearDown();
  }
  bool StartFolderEmpty() const { return std::filesystem::is_empty(dir.File("start")); }

 private:
  std::filesystem::path started_;
};

TEST_F(NewDatabaseTest, RelativeMediaFolderLiesInTheDatabaseFolder) {
  struct Case {
    const char* typed;
    const char* stored;  // the project file's Media-Dir
    const char* made;    // from the database folder
  } cases[] = {
      {"Bilder", "Bilder/", "Bilder/"},
      {"Bilder/Scans/", "Bilder/Scans/", "Bilder/Scans/"},
      {"../Medien", "../Medien/", "../Medien/"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string db = dir.File("db" + std::to_string(++n) + "/");
    const std::string project = CreateNewDatabase(db, c.typed, "Neu");
    ASSERT_EQ(project, db + "Orvelin.ov");
    const std::string made = db + c.made;
    EXPECT_TRUE(DirectoryExists(made));
    EXPECT_TRUE(StartFolderEmpty());
    EXPECT_NE(ReadTextFile(project).find("Media-Dir='" + std::string(c.stored) + "'\r\n"), std::string::npos);
    OpenProject(project);
    ASSERT_TRUE(Config);
    EXPECT_EQ(std::filesystem::weakly_canonical(Config->MediaDir), std::filesystem::weakly_canonical(made));
    CloseProject();
  }
}

// The window proposes the folder as a full path inside the database folder.
TEST_F(NewDatabaseTest, AFullPathInsideTheDatabaseFolderIsStoredRelative) {
  const std::string db = dir.File("db/");
  const std::string project = CreateNewDatabase(db, db + "Media", "Neu");
  ASSERT_EQ(project, db + "Orvelin.ov");
  EXPECT_TRUE(DirectoryExists(db + "Media/"));
  EXPECT_NE(ReadTextFile(project).find("Media-Dir='Media/'\r\n"), std::string::npos) << ReadTextFile(project);
  OpenProject(project);
  ASSERT_TRUE(Config);
  EXPECT_EQ(Config->MediaDir, db + "Media/");
  CloseProject();
}

TEST_F(NewDatabaseTest, AbsoluteMediaFolderStaysWhereItIs) {
  const std::string media = dir.File("woanders/Medien/");
  const std::string project = CreateNewDatabase(dir.File("db"), media, "Neu");
  ASSERT_FALSE(project.empty());
  EXPECT_TRUE(DirectoryExists(media));
  EXPECT_FALSE(DirectoryExists(dir.File("db/woanders")));
  OpenProject(project);
  ASSERT_TRUE(Config);
  EXPECT_EQ(Config->MediaDir, media);
}

}  // namespace
