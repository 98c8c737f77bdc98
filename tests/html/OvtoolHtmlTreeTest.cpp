// "ovtool html --art vorfahrenlisten|ofb", run as the built program over the
// small family: the window's messages, the pages with their links, the
// selection of selpers.lst, and the usage for an unknown art.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Project.h"
#include "db/PersonSelection.h"
#include "tests/html/HtmlFamilyFixture.h"
#include "tests/html/PageCheck.h"

namespace fs = std::filesystem;

namespace {

class OvtoolHtmlTreeTest : public HtmlFamilyTest {
 protected:
  TOvtoolResult Html(const std::string& args) {
    const std::string path = project;
    CloseProject();
    return RunOvtool(dir, "html '" + path + "' '" + Out() + "' " + args);
  }
};

TEST_F(OvtoolHtmlTreeTest, AncestorListsOfTheSelectedPersons) {
  ClearSelection();
  SelectPerson(emil);
  SelectPerson(paul);
  // Emil counts as living; his data are not what this test is about.
  const TOvtoolResult r = Html("--art vorfahrenlisten --selected --lebende-zeigen");
  ASSERT_EQ(r.status, 0) << r.err;
  // Two proband pages, the start page, the index, seven lists, no sheets.
  EXPECT_EQ(r.out, "2 Probanden, 11 Seiten.\nDateien wurden erstellt.\n" + Out() + "index.html\n");
  EXPECT_TRUE(fs::exists(Out() + "vorfahren2.html"));
  EXPECT_FALSE(fs::exists(Out() + "vorfahren3.html"));
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
}

TEST_F(OvtoolHtmlTreeTest, FamilyBookOfAllPersons) {
  const TOvtoolResult r = Html("--art ofb --lebende-zeigen");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "11 Personen, 13 Familien, 9 Seiten.\nDateien wurden erstellt.\n" + Out() + "index.html\n");
  EXPECT_NE(PageText(Out(), "ofb.html").find("Partner unbekannt"), std::string::npos);
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
}

TEST_F(OvtoolHtmlTreeTest, UnknownArtPrintsTheUsage) {
  const TOvtoolResult r = Html("--art stammbaum");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--art karteiblaetter|vorfahrenlisten|ofb"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(Out()));
}

}  // namespace
