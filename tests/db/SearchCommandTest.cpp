// "ovtool search", run as the built program on a small database: the hits
// as the result list shows them, the status text, and the German errors.
#include <gtest/gtest.h>

#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"

namespace {

class SearchCommandTest : public OvtoolProjectTest {
 protected:
  using Result = TOvtoolResult;

  void SetUp() override {
    OvtoolProjectTest::SetUp();
    for (const auto& [vorname, nachname] :
         std::vector<std::pair<std::string, std::string>>{{"Hans", "Müller"}, {"Karl", "Muller"}, {"Anna", "Müller"}}) {
      TPersonDetail p;
      p.Vorname = vorname;
      p.Nachname = nachname;
      p.Ort = "Bern";
      AhnenDB->insert(p);
    }
    CloseProject();
  }

  Result Run(const std::string& args) { return RunOvtool(dir, "search '" + project + "' " + args); }
};

TEST_F(SearchCommandTest, PrintsHitsThenStatus) {
  Result r = Run("Mü --field 1");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Anna Müller (-), Bern [3]\nHans Müller (-), Bern [1]\n2 Personen gefunden.\n");
  r = Run("mü");
  ASSERT_EQ(r.status, 0) << r.err;
  // Equal keywords keep the order they were stored in.
  EXPECT_EQ(r.out,
            "Müller: Nachname in Hans Müller (-), Bern [1]\nMüller: Nachname in Anna Müller (-), Bern [3]\n"
            "2 Einträge gefunden.\n");
  r = Run("Zz --field 0");
  EXPECT_EQ(r.out, "Keine Personen gefunden.\n");
}

TEST_F(SearchCommandTest, ErrorsAreGermanWithNonZeroStatus) {
  Result r = Run("'1 OR 1' --field 6");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Geben Sie als Suchtext für DB-Id bitte eine ganze Zahl ein!\n");
  r = Run("x --field 9");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Das Suchfeld muss eine Zahl von 0 bis 7 sein: \"9\"\n");
  r = Run("x --feld 1");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("ovtool search PROJEKTDATEI TEXT [--field N]"), std::string::npos);
}

}  // namespace
