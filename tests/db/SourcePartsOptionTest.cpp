// The separators of sources and levels taken from the options of the open
// database.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Configuration.h"
#include "core/SourceParts.h"
#include "tests/db/DbTestSupport.h"

// Fixture whose tests each open a project of their own, so every test sets its own separator
// options.
class SourcePartsOptionTest : public DbProjectTest {
 protected:
  void OpenDatabaseWithOptions(const std::string& options) {
    // The project turns LogDBAktionen off and puts the given lines under [Options]; the new
    // TConfiguration replaces Config, and from then on SourceCount and LevelAt read option 28 for
    // sources and option 27 for levels.
    Config = std::make_unique<TConfiguration>(WriteProject("[Datenbank]\nLogDBAktionen=0\n[Options]\n" + options));
  }
};

TEST_F(SourcePartsOptionTest, EmptySeparatorGetsTheOptionOfTheOpenDatabase) {
  OpenDatabaseWithOptions("28=|\n27=/\n");
  std::string sources, levels;
  // "a|b;c" splits at "|" only, so ";" stays inside the second source, giving two; the empty
  // separator string is filled with "|".
  EXPECT_EQ(SourceCount("a|b;c", sources), 2);
  EXPECT_EQ(sources, "|");
  // Level 2 of "x/y:z" split at "/" is "y:z", because ":" is no level separator here.
  EXPECT_EQ(LevelAt("x/y:z", 2, levels), "y:z");
  EXPECT_EQ(levels, "/");
  // A separator already set stays.
  std::string mine = "#";
  EXPECT_EQ(SourceCount("a|b#c", mine), 2);
  EXPECT_EQ(mine, "#");
}

TEST_F(SourcePartsOptionTest, AnEmptyOptionMeansTheDefault) {
  // A "28=" line with nothing after it leaves the default ";" in place.
  OpenDatabaseWithOptions("28=\n");
  std::string sources;
  EXPECT_EQ(SourceCount("a;b", sources), 2);
  EXPECT_EQ(sources, ";");
}
