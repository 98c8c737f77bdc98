// The user's rules file: written with the defaults when missing, read when
// present, the built-in defaults when it cannot be written, and the German
// message when "&Speichern" or "&Zurücksetzen" cannot write it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "analysis/RelationRulesFile.h"
#include "core/Errors.h"
#include "core/TextFile.h"
#include "tests/core/TestSupport.h"

namespace {

class RelationRulesFileTest : public CoreTest {};

TEST_F(RelationRulesFileTest, LivesInThePerUserDirectory) {
  EXPECT_EQ(RelationNamesFileName(), dir.Path() + "config/Orvelin/verwandtschaftsbezeichnung.avw");
}

TEST_F(RelationRulesFileTest, AMissingFileIsWrittenWithTheDefaults) {
  const TRelationRules rules = LoadRelationNames();
  EXPECT_EQ(rules.size(), DefaultRelationNameLines().size());
  EXPECT_EQ(rules.front().FromText, " 11xUr-Grossvater von Vater ");
  // Code page 1252 with CR LF, as the program's text files are.
  const std::string bytes = dir.Read("config/Orvelin/verwandtschaftsbezeichnung.avw");
  EXPECT_TRUE(bytes.starts_with("11xUr-Grossvater von Vater= 12xUr-Grossvater\r\n11xUr-Grossvater von Mutter"));
  EXPECT_NE(bytes.find("Ehefrau von Bruder = Schw\xE4gerin\r\n"), std::string::npos);
  EXPECT_EQ(ReadTextLines(RelationNamesFileName()), DefaultRelationNameLines());
}

TEST_F(RelationRulesFileTest, TheUsersFileIsReadAndSavedAndReset) {
  WriteRelationNames(RelationNamesFileName(), {"Sohn von Vater = Bruder", "Kommentar", "Bruder von Vater = Onkel"});
  TRelationRules rules = LoadRelationNames();
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_EQ(rules[1].ToText, " Onkel ");
  EXPECT_EQ(RelationNameLines()[1], "Kommentar");
  WriteDefaultRelationNames(RelationNamesFileName());
  EXPECT_EQ(LoadRelationNames().size(), DefaultRelationNameLines().size());
}

TEST_F(RelationRulesFileTest, AFileWithTheFormerDefaultsGetsTheCurrentOnes) {
  for (const auto* earlier : {&FormerRelationNameLines(), &EarlierDefaultRelationNameLines()}) {
    ASSERT_NE(*earlier, DefaultRelationNameLines());
    WriteRelationNames(RelationNamesFileName(), *earlier);
    EXPECT_EQ(RelationNameLines(), DefaultRelationNameLines());
    EXPECT_EQ(LoadRelationNames().size(), DefaultRelationNameLines().size());
    EXPECT_EQ(ReadTextLines(RelationNamesFileName()), DefaultRelationNameLines());
  }
  // One line changed by the user: the file is the user's.
  std::vector<std::string> changed = FormerRelationNameLines();
  changed.back() = "7xUr-Enkel von 7xUr-Grossvater = Vetter,8.Grades";
  WriteRelationNames(RelationNamesFileName(), changed);
  EXPECT_EQ(RelationNameLines(), changed);
  EXPECT_EQ(LoadRelationNames().back().ToText, " Vetter,8.Grades ");
}

TEST_F(RelationRulesFileTest, WithoutAWritableDirectoryTheDefaultsServe) {
  // The configuration "directory" is a file: nothing can be made under it.
  dir.Write("blocked", "");
  ::setenv("XDG_CONFIG_HOME", dir.File("blocked").c_str(), 1);
  const TRelationRules rules = LoadRelationNames();
  EXPECT_EQ(rules.size(), DefaultRelationNameLines().size());
  const std::string path = RelationNamesFileName();
  try {
    WriteRelationNames(path, {"Vater = Papa"});
    FAIL() << "written";
  } catch (const EInOutError& e) {
    EXPECT_EQ(std::string(e.what()), "Datei " + path + " existiert und kann auch nicht erzeugt werden.");
  }
  EXPECT_THROW(WriteDefaultRelationNames(path), EInOutError);
}

}  // namespace
