// ovtool's select command, run as the built program on a small family:
// what reaches "selpers.lst", what it prints, and its errors.
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "core/Project.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"

namespace {

class OvtoolSelectTest : public DbProjectTest {
 protected:
  using Result = TOvtoolResult;

  // Opa, his son Vater married to Mutter, their child Kind (ids 1 to 4).
  void SetUp() override {
    DbProjectTest::SetUp();
    project = WriteProject("[Allgemein]\nTitel=Test");
    OpenProject(project);
    const auto add = [](const char* name, int sex, int vater, int mutter) {
      TPersonDetail p;
      p.Vorname = name;
      p.Nachname = "Muster";
      p.Geschlecht = sex;
      p.Vater = vater;
      p.Mutter = mutter;
      AhnenDB->insert(p);
      return p.Id;
    };
    opa = add("Opa", sexMale, 0, 0);
    vater = add("Vater", sexMale, opa, 0);
    mutter = add("Mutter", sexFemale, 0, 0);
    kind = add("Kind", sexFemale, vater, mutter);
    TEheRec ehe;
    ehe.Mann = vater;
    ehe.Frau = mutter;
    AhnenDB->insertMarriage(ehe);
    ASSERT_TRUE(CloseProject());
  }

  Result Run(const std::string& args) { return RunOvtool(dir, "select '" + project + "' " + args); }

  std::string project;
  int opa = 0, vater = 0, mutter = 0, kind = 0;
};

// Each run adds to the selection already in "selpers.lst" until --clear empties it. Ancestors of
// Kind (4) over one generation give 2, 3 and 4, and --parents then adds Opa (1), making 4.
TEST_F(OvtoolSelectTest, EachOptionAddsToTheSelectionFile) {
  Result r = Run("--ancestors 4 --generations 1");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "3 Person(en) ausgewählt.\n");
  EXPECT_EQ(dir.Read("selpers.lst"), "2\r\n3\r\n4\r\n");

  r = Run("--parents");  // one step: Opa, the father of Vater
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "4 Person(en) ausgewählt.\n");

  ASSERT_EQ(Run("--clear").out, "0 Person(en) ausgewählt.\n");
  EXPECT_EQ(dir.Read("selpers.lst"), "");

  // The descendants of Opa are Vater and Kind, so 1, 2 and 4; --partners then adds Mutter through
  // the marriage made in SetUp.
  ASSERT_EQ(Run("--descendants 1").out, "3 Person(en) ausgewählt.\n");
  EXPECT_EQ(dir.Read("selpers.lst"), "1\r\n2\r\n4\r\n");
  ASSERT_EQ(Run("--partners").out, "4 Person(en) ausgewählt.\n");

  ASSERT_EQ(Run("--clear").status, 0);
  // Zero generations keep only the start person, 1; --children then adds Vater, 2.
  ASSERT_EQ(Run("--descendants 1 --generations 0").out, "1 Person(en) ausgewählt.\n");
  ASSERT_EQ(Run("--children").out, "2 Person(en) ausgewählt.\n");
  EXPECT_EQ(dir.Read("selpers.lst"), "1\r\n2\r\n");
  ASSERT_EQ(Run("--all").out, "4 Person(en) ausgewählt.\n");
}

TEST_F(OvtoolSelectTest, ErrorsGiveAMessageAndLeaveTheFile) {
  // A known file content, which every failing run below must leave as it is.
  dir.Write("selpers.lst", "2\r\n");
  Result r = Run("--ancestors 99");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Person konnte in der Datenbank nicht gefunden werden!\n");
  // The allowed range is 0 to 999, so 1000 is the first value refused.
  r = Run("--ancestors 4 --generations 1000");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Ungültige Anzahl Generationen \"1000\": erlaubt sind 0 bis 999.\n");
  r = Run("--descendants x");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Ungültige Personen-Id \"x\".\n");
  EXPECT_EQ(dir.Read("selpers.lst"), "2\r\n");

  // Arguments that do not fit show the usage.
  EXPECT_EQ(Run("--all --parents").status, 2);
  // Usage errors end with status 2, while the failures above end with status 1.
  EXPECT_EQ(Run("--generations 3 --all").status, 2);
  EXPECT_EQ(Run("").status, 2);
  EXPECT_NE(Run("").err.find("ovtool select PROJEKTDATEI"), std::string::npos);

  // A project file that does not exist fails with status 1 and some message, whose wording is not
  // checked.
  r = RunOvtool(dir, "select '" + dir.File("fehlt.ov") + "' --all");
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(r.err.empty());
}

}  // namespace
