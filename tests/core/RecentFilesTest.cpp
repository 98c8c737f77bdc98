// The recent files of the per-user store: the five newest first, a file
// that is gone kept once stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/IniFile.h"
#include "core/RecentFiles.h"
#include "core/UserStore.h"
#include "tests/core/TestSupport.h"

class RecentFilesTest : public CoreTest {};

TEST_F(RecentFilesTest, KeepFiveNewestFirst) {
  std::vector<std::string> paths;
  for (int i = 0; i < 7; ++i) paths.push_back(WriteProject("[Allgemein]", "db" + std::to_string(i) + ".ov"));
  TRecentFiles recent;
  for (const auto& p : paths) recent.Add(p);
  recent.Add(paths[3]);              // moves to the top
  recent.Add(dir.File("fehlt.ov"));  // does not exist: not added
  EXPECT_EQ(recent.Files(), (std::vector<std::string>{paths[3], paths[6], paths[5], paths[4], paths[2]}));
  ASSERT_TRUE(recent.Store());

  userstore::Reset();
  const TIniFile store(userstore::FilePath());
  EXPECT_EQ(userstore::FilePath(), dir.Path() + "config/Orvelin/Orvelin.ini");
  EXPECT_EQ(store.ReadString("Software\\Orvelin\\FileHistory", "File1", ""), paths[3]);
  EXPECT_EQ(store.ReadString("Software\\Orvelin\\FileHistory", "File5", ""), paths[2]);
  TRecentFiles loaded;
  loaded.Load();
  EXPECT_EQ(loaded.Files(), recent.Files());
  EXPECT_EQ(loaded.MostRecent(), paths[3]);
}

TEST_F(RecentFilesTest, AnEntryThatNoLongerExistsIsKept) {
  const std::string gone = WriteProject("[Allgemein]", "gone.ov");
  TRecentFiles recent;
  recent.Add(gone);
  ASSERT_TRUE(recent.Store());
  std::remove(gone.c_str());
  userstore::Reset();
  TRecentFiles loaded;
  loaded.Load();
  EXPECT_EQ(loaded.MostRecent(), gone);
}
