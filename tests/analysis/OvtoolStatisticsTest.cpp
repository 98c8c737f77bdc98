// "ovtool statistics", run as the built program on a small family: the
// lines of a statistic, the person sets and bounds, the selection, and the
// usage for arguments that do not fit.
#include <gtest/gtest.h>

#include "core/Dates.h"
#include "core/Project.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"

namespace {

class OvtoolStatisticsTest : public OvtoolProjectTest {
 protected:
  void SetUp() override {
    OvtoolProjectTest::SetUp();
    struct Row {
      const char* vorname;
      int sex, vater, mutter;
      const char *geburt, *tod;
    };
    for (const Row& r : {Row{"Karl", sexMale, 0, 0, "1850.03.00", "1920.02.00"},
                         Row{"Berta", sexFemale, 0, 0, "1855.06.10", "1930.06.09"},
                         Row{"Dora", sexFemale, 1, 2, "1882.11.15", NoDate}}) {
      TPersonDetail p = NewPerson(r.vorname, "Alt", r.sex, r.vater, r.mutter);
      p.Geburt = r.geburt;
      p.Tod = r.tod;
      AhnenDB->insert(p);
    }
    Marry(1, 2);
    dora = AhnenDB->getPerson(3)->listText();
    CloseProject();
  }

  TOvtoolResult Run(const std::string& args) { return RunOvtool(dir, "statistics '" + project + "' " + args); }

  std::string dora;
};

TEST_F(OvtoolStatisticsTest, EachStatisticAsLabelsAndValues) {
  const struct {
    const char* args;
    std::string out;
  } cases[] = {
      {"1", "Durchschnittl. Sterbealter pro Jahrzent (Test)\nJahrzent\tFrauen\tMänner\tGesamt\n1850-9\t74\t69\t71.5\n"},
      {"3", "Durchschnittliches Sterbealter (Test)\n\tFrauen\tMänner\tGesamt\n\t74\t69\t71.5\n"},
      {"4", "Geburten pro Jahrzent (Test)\nJahrzent\tFrauen\tMänner\tGesamt\n1850-9\t1\t1\t2\n1880-9\t1\t0\t1\n"},
      {"6",
       "Anzahl Kinder pro Familie (Test)\nAnzahl Kinder pro Familie\tAnzahl Familien\n"
       "0 Kinder pro Familie\t0\n1 Kinder pro Familie\t1\n"},
      {"4 --nach 1851.00.00",
       "Geburten pro Jahrzent (Test) (Geburt nach 1851)\nJahrzent\tFrauen\tMänner\tGesamt\n"
       "1850-9\t1\t0\t1\n1880-9\t1\t0\t1\n"},
      {"4 --nachkommen 3", "Geburten pro Jahrzent (Test)\nNachkommen von " + dora +
                               "\nJahrzent\tFrauen\tMänner\tGesamt\n1880-9\t1\t0\t1\n"},
      {"4 --vorfahren 3 --vor 1879.12.31", "Geburten pro Jahrzent (Test) (Geburt vor 31.12.1879)\nVorfahren von " +
                                               dora + "\nJahrzent\tFrauen\tMänner\tGesamt\n1850-9\t1\t1\t2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const TOvtoolResult r = Run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
  const TOvtoolResult months = Run("5");
  ASSERT_EQ(months.status, 0);
  EXPECT_NE(months.out.find("\nMärz\t0\t1\t1\n"), std::string::npos) << months.out;
  EXPECT_NE(months.out.find("\nDezember\t0\t0\t0\n"), std::string::npos) << months.out;
}

TEST_F(OvtoolStatisticsTest, SelectedPersonsOnly) {
  dir.Write("selpers.lst", "1\r\n");
  const TOvtoolResult r = Run("4 --selected");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Geburten pro Jahrzent (Test)\nJahrzent\tFrauen\tMänner\tGesamt\n1850-9\t0\t1\t1\n");
}

TEST_F(OvtoolStatisticsTest, ArgumentsThatDoNotFit) {
  for (const char* args : {"", "0", "9", "x", "1 --vorfahren", "1 --vorfahren x", "1 --selected --nachkommen 1",
                           "1 --vorfahren 1 --nachkommen 2", "1 --unbekannt"}) {
    SCOPED_TRACE(args);
    const TOvtoolResult r = Run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("ovtool statistics PROJEKTDATEI ART"), std::string::npos);
  }
  const TOvtoolResult r = Run("1 --vorfahren 99");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Person [99] existiert nicht.\n");
}

}  // namespace
