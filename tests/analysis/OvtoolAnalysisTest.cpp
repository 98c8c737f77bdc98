// "ovtool duplicates" and "ovtool check", run as the built program on a
// small database: the lines as the windows' lists show them, the options,
// and the usage for arguments that do not fit.
#include <gtest/gtest.h>

#include "core/Dates.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"

namespace {

class OvtoolAnalysisTest : public OvtoolProjectTest {
 protected:
  void SetUp() override {
    OvtoolProjectTest::SetUp();
    struct Row {
      const char *vorname, *nachname, *geburt, *tod;
    };
    for (const Row& r :
         {Row{"Hans", "Muster", "1850.03.12", "1849.00.00"}, Row{"hans", "muster", "1850.03.12", NoDate},
          Row{"Hans", "Muster", "1850.02.30", NoDate}, Row{"Anna Maria", "Muster", "1850.03.13", NoDate}}) {
      TPersonDetail p;
      p.Vorname = r.vorname;
      p.Nachname = r.nachname;
      p.Geburt = r.geburt;
      p.Tod = r.tod;
      AhnenDB->insert(p);
    }
    CloseProject();
  }

  TOvtoolResult Run(const std::string& command, const std::string& args) {
    return RunOvtool(dir, command + " '" + project + "' " + args);
  }
};

TEST_F(OvtoolAnalysisTest, DuplicatesWithStoredAndChangedSettings) {
  TOvtoolResult r = Run("duplicates", "");
  ASSERT_EQ(r.status, 0) << r.err;
  // Three candidates: the three Hans Muster by their names, or the births
  // of 1, 2 and 4 within a day of each other.
  EXPECT_EQ(r.out,
            " 3: Identisches Geburtsdatum\n  Hans Muster [1]\n  hans muster [2]\n"
            "Ueberprüfung erledigt. 1 ähnliche Personenpaare unter 3 verglichenen Kandidatenpaaren.\n");
  EXPECT_EQ(r.err, "");

  // First names by their words, not by their sound; births within 3 days:
  // the impossible date of person 3 is reported and skipped.
  r = Run("duplicates", "--vorname-klang 0 --vorname-teil 1 --geburt-bereich 2 --geburt 0");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            " 3: Identischer Vornamenteil; Geburtsdatum im Bereich\n  Hans Muster [1]\n  hans muster [2]\n"
            " 2: Geburtsdatum im Bereich\n  Hans Muster [1]\n  Anna Maria Muster [4]\n"
            " 2: Geburtsdatum im Bereich\n  hans muster [2]\n  Anna Maria Muster [4]\n"
            " 1: Identischer Vornamenteil\n  Hans Muster [1]\n  Hans Muster [3]\n"
            " 1: Identischer Vornamenteil\n  hans muster [2]\n  Hans Muster [3]\n"
            "Ueberprüfung erledigt. 5 ähnliche Personenpaare unter 6 verglichenen Kandidatenpaaren.\n");
  EXPECT_EQ(r.err, "Hans Muster [3]: Unmögliches Datum 1850.02.30 (Geburtsdatum)\n");

  r = Run("duplicates", "--leer --nachname 4 --ohne-punkte");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Ueberprüfung erledigt. 6 ähnliche Personenpaare unter 6 verglichenen Kandidatenpaaren.\n"),
            std::string::npos)
      << r.out;

  // Only pairs of selected persons: 1 and 3 are not a pair.
  dir.Write("selpers.lst", "1\r\n3\r\n");
  r = Run("duplicates", "--selected");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Ueberprüfung erledigt. 0 ähnliche Personenpaare unter 0 verglichenen Kandidatenpaaren.\n");
  dir.Write("selpers.lst", "1\r\n2\r\n");
  r = Run("duplicates", "--selected");
  EXPECT_EQ(r.out,
            " 3: Identisches Geburtsdatum\n  Hans Muster [1]\n  hans muster [2]\n"
            "Ueberprüfung erledigt. 1 ähnliche Personenpaare unter 1 verglichenen Kandidatenpaaren.\n");

  r = Run("duplicates", "--vorname 5");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Der Wert von --vorname muss eine Zahl von 0 bis 4 sein: \"5\"\n");
  EXPECT_EQ(Run("duplicates", "--vorname").status, 2);
  EXPECT_EQ(Run("duplicates", "--standard --leer").status, 2);
}

TEST_F(OvtoolAnalysisTest, CheckPrintsFindingsThenTheCount) {
  TOvtoolResult r = Run("check", "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Hans Muster [1]: Geburtsdatum ist neuer als Todesdatum\n1 Plausibilitätsfehler gefunden.\n");
  r = Run("check", "--ohne-datum --zirkulaer");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0 Plausibilitätsfehler gefunden.\n");
  EXPECT_EQ(Run("check", "--zirkular").status, 2);
}

// The shipped family has qualified dates ("vor 1920" and a burial in 1919):
// nothing in it is impossible, so the check finds nothing.
TEST_F(OvtoolAnalysisTest, TheSampleFamilyHasNoFindings) {
  ASSERT_EQ(RunOvtool(dir, "new '" + dir.File("family") + "'").status, 0);
  const std::string family = dir.File("family/Orvelin.ov");
  TOvtoolResult r = RunOvtool(dir, "import '" + family + "' '" ORVELIN_SOURCE_DIR "/sample/Beispiel.ged'");
  ASSERT_EQ(r.status, 0) << r.err;
  r = RunOvtool(dir, "check '" + family + "' --zirkulaer");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0 Plausibilitätsfehler gefunden.\n");
}

}  // namespace
