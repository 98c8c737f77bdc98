// Opening and closing a project: the database with it, the person
// selection beside it, a close that a window refuses.
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/IniFile.h"
#include "core/Project.h"
#include "db/PersonSelection.h"
#include "tests/db/DbTestSupport.h"

class ProjectTest : public DbProjectTest {};

// Counts close requests and refuses them while refuse is set; it also reports fixed tool-window
// visibility and writes search field 3, so the ini written at closing can be checked.
class RefusingHost : public TPlainHost {
 public:
  bool CloseChildWindows() override {
    ++asked;
    return !refuse;
  }
  ToolWindowStates ToolWindowVisibility() override { return {true, false, true, false}; }
  void WriteSearchSettings(TIniFile& ini) override { ini.WriteInteger("SchnelleSuche", "Suchfeld", 3); }
  bool refuse = true;
  int asked = 0;
};

TEST_F(ProjectTest, RefusedCloseKeepsTheDatabaseOpen) {
  RefusingHost refusing;
  SetHost(&refusing);
  const std::string path = WriteProject("[Allgemein]");
  OpenProject(path);
  ASSERT_TRUE(ProjectOpen());
  // A refused close returns false and leaves the project open.
  EXPECT_FALSE(CloseProject());
  EXPECT_TRUE(ProjectOpen());
  EXPECT_EQ(refusing.asked, 1);
  refusing.refuse = false;
  EXPECT_TRUE(CloseProject());
  EXPECT_FALSE(ProjectOpen());
  SetHost(&host);
  // Closing saved the dialog states both times.
  const TIniFile ini(path);
  // Each default is the opposite of the expected value, so a key that was never written fails the
  // check.
  EXPECT_TRUE(ini.ReadBool("Dialoge", "SuchenSimpleVisible", false));
  EXPECT_TRUE(ini.ReadBool("Dialoge", "FavoritenVisible", false));
  EXPECT_FALSE(ini.ReadBool("Dialoge", "QuellenVisible", true));
  EXPECT_EQ(ini.ReadInteger("SchnelleSuche", "Suchfeld", 0), 3);
}

TEST_F(ProjectTest, FailedOpeningLeavesNoDatabase) {
  EXPECT_THROW(OpenProject(dir.File("fehlt.ov")), EConfiguration);
  EXPECT_FALSE(ProjectOpen());
  // Opening a missing file throws EConfiguration, and closing with nothing open still reports
  // success.
  EXPECT_TRUE(CloseProject());
}

TEST_F(ProjectTest, OpeningLoadsTheSelectionAndClosingForgetsIt) {
  const std::string path = WriteProject("[Allgemein]");
  dir.Write("selpers.lst", "3\r\n5\r\n");
  // Opening reads selpers.lst from the project directory into the selection.
  OpenProject(path);
  EXPECT_TRUE(IsSelected(3));
  EXPECT_TRUE(IsSelected(5));
  EXPECT_FALSE(IsSelected(4));
  ASSERT_TRUE(CloseProject());
  EXPECT_FALSE(IsSelected(3));
}
