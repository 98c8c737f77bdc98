// ovtool's sources command, run as the built program: the register in the
// order of its short titles without regard to case, each with its author
// and its number of citations (one person citing a source in two fields
// counts twice, a record cited nowhere shows 0), the same as JSON with
// every text escaped, an empty register, and its refusals.
#include <gtest/gtest.h>

#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/SourceRegister.h"
#include "tests/db/DbTestSupport.h"

namespace {

class OvtoolSourcesTest : public OvtoolProjectTest {
 protected:
  void SetUp() override {
    OvtoolProjectTest::SetUp();
    TPersonDetail anna = NewPerson("Anna", "Muster");
    anna.Quelle = "Kirchenbuch Bern: Taufen 1750";
    anna.TodQuelle = "Kirchenbuch Bern: Tote 1801; adressbuch 1900: S. 4";
    AhnenDB->insert(anna);
    for (const auto& [title, author] : {std::pair{"Kirchenbuch Bern", "Pfarramt"}, {"adressbuch 1900", "Verlag Meier"}}) {
      TSourceRecord s = *GetSource(*AhnenDB, FindSource(*AhnenDB, title));
      s.author = author;
      UpdateSource(*AhnenDB, s);
    }
    TSourceRecord thun;
    thun.title = "Zivilstand \"Thun\"";
    thun.fullTitle = "Register\\Thun\n1876";
    thun.callNumber = "Z 12";
    InsertSource(*AhnenDB, thun);
    ASSERT_TRUE(CloseProject());
  }
  TOvtoolResult Run(const std::string& args) { return RunOvtool(dir, "sources '" + project + "'" + args); }
};

TEST_F(OvtoolSourcesTest, ListsTheRegisterByTitleWithAuthorAndCitations) {
  const TOvtoolResult r = Run("");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "adressbuch 1900 — Verlag Meier — 1 Zitat\n"
            "Kirchenbuch Bern — Pfarramt — 2 Zitate\n"
            "Zivilstand \"Thun\" — 0 Zitate\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(OvtoolSourcesTest, JsonHoldsEveryRecordEscaped) {
  const TOvtoolResult r = Run(" --json");
  ASSERT_EQ(r.status, 0) << r.err;
  // The ids are those of the register: the citations' sources came first.
  OpenProject(project);
  const int adress = FindSource(*AhnenDB, "adressbuch 1900"), kb = FindSource(*AhnenDB, "Kirchenbuch Bern"),
            thun = FindSource(*AhnenDB, "Zivilstand \"Thun\"");
  ASSERT_TRUE(CloseProject());
  EXPECT_EQ(r.out,
            "[\n {\"id\": " + std::to_string(adress) +
                ", \"title\": \"adressbuch 1900\", \"fullTitle\": \"\", \"author\": \"Verlag Meier\", "
                "\"publication\": \"\", \"repository\": \"\", \"callNumber\": \"\", \"citations\": 1},\n"
                " {\"id\": " +
                std::to_string(kb) +
                ", \"title\": \"Kirchenbuch Bern\", \"fullTitle\": \"\", \"author\": \"Pfarramt\", "
                "\"publication\": \"\", \"repository\": \"\", \"callNumber\": \"\", \"citations\": 2},\n"
                " {\"id\": " +
                std::to_string(thun) +
                ", \"title\": \"Zivilstand \\\"Thun\\\"\", \"fullTitle\": \"Register\\\\Thun\\u000a1876\", "
                "\"author\": \"\", \"publication\": \"\", \"repository\": \"\", \"callNumber\": \"Z 12\", "
                "\"citations\": 0}\n]\n");
  EXPECT_NE(adress, kb);
}

TEST_F(OvtoolSourcesTest, WrongArgumentsAndMissingProjects) {
  struct Case {
    std::string args;
    int status;
    std::string errStart;
  };
  for (const Case& c : {Case{" --xml", 2, "Aufruf:"}, Case{" --json --json", 2, "Aufruf:"}}) {
    const TOvtoolResult r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.err.rfind(c.errStart, 0), 0u) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
  const TOvtoolResult r = RunOvtool(dir, "sources '" + dir.File("fehlt.ov") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_FALSE(r.err.empty());
}

// A database without sources: the text says so, the JSON is an empty array.
class OvtoolNoSourcesTest : public OvtoolProjectTest {
 protected:
  void SetUp() override {
    OvtoolProjectTest::SetUp();
    ASSERT_TRUE(CloseProject());
  }
};

TEST_F(OvtoolNoSourcesTest, AnEmptyRegisterSaysSo) {
  struct Case {
    const char* option;
    const char* out;
  };
  for (const Case& c : {Case{"", "Das Quellenverzeichnis ist leer.\n"}, Case{" --json", "[]\n"}}) {
    const TOvtoolResult r = RunOvtool(dir, "sources '" + project + "'" + c.option);
    EXPECT_EQ(r.status, 0) << c.option << r.err;
    EXPECT_EQ(r.out, c.out) << c.option;
  }
}

}  // namespace
