// "ovtool relation", run as the built program: the two sentences, an empty
// line and the detail text; the user's rules when there are some; the
// German errors and the usage.
#include <gtest/gtest.h>

#include "analysis/RelationRulesFile.h"
#include "core/Project.h"
#include "core/Sex.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"

namespace {

class OvtoolRelationTest : public OvtoolProjectTest {
 protected:
  void SetUp() override {
    OvtoolProjectTest::SetUp();
    // 1 Karl, his sons 2 Fritz and 3 Emil, Fritz's son 4 Paul.
    for (const auto& [vorname, vater] :
         std::vector<std::pair<std::string, int>>{{"Karl", 0}, {"Fritz", 1}, {"Emil", 1}, {"Paul", 2}}) {
      TPerson p;
      p.Vorname = vorname;
      p.Nachname = "Berg";
      p.Geschlecht = sexMale;
      p.Vater = vater;
      AhnenDB->insert(p);
    }
    CloseProject();
  }

  TOvtoolResult Run(const std::string& args) { return RunOvtool(dir, "relation '" + project + "' " + args); }
};

TEST_F(OvtoolRelationTest, PrintsTheSentencesAndTheDetailText) {
  const TOvtoolResult r = Run("4 3");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Emil Berg (-) [3] ist Onkel von Paul Berg (-) [4]\n"
            "\n"
            "Paul Berg (-) [4] ist Neffe von Emil Berg (-) [3]\n"
            "\n"
            "Gemeinsamer Vorfahre ist: Karl Berg (-) [1]\n"
            "\n"
            "Emil Berg (-) [3] ist Sohn von Karl Berg (-) [1], ist Vater von Fritz Berg (-) [2], ist Vater von "
            "Paul Berg (-) [4]\n"
            "\n"
            "Paul Berg (-) [4] ist Sohn von Fritz Berg (-) [2], ist Sohn von Karl Berg (-) [1], ist Vater von "
            "Emil Berg (-) [3]\n");
  EXPECT_EQ(r.err, "");
  // ovtool reads the user's rules but writes none.
  EXPECT_FALSE(std::filesystem::exists(RelationNamesFileName()));
}

TEST_F(OvtoolRelationTest, TakesTheUsersRules) {
  WriteRelationNames(RelationNamesFileName(), {"Vater von Vater = Grossvater", "Sohn von Grossvater = Oheim"});
  const TOvtoolResult r = Run("4 3");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(
      r.out.starts_with("Emil Berg (-) [3] ist Oheim von Paul Berg (-) [4]\n\n"
                        "Paul Berg (-) [4] ist Sohn von Sohn von Vater von Emil Berg (-) [3]\n"))
      << r.out;
}

TEST_F(OvtoolRelationTest, SamePersonMissingPersonAndUsage) {
  TOvtoolResult r = Run("2 2");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Die Personen sind identisch.\n\n");
  r = Run("2 9");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Person [9] existiert nicht.\n");
  r = Run("2 zwei");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("ovtool relation PROJEKTDATEI ID1 ID2"), std::string::npos);
}

}  // namespace
