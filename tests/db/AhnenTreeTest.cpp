// The ancestor and descendant trees on one small family: the generation
// limit, the order under a node, pedigree collapse, a parent id without a
// person, and a person who is its own ancestor.
#include <gtest/gtest.h>

#include <map>

#include "core/Sex.h"
#include "db/AhnenTree.h"
#include "tests/db/OpsTestSupport.h"

namespace {

// Otto+Olga -> Karl; Karl+Berta -> Hans (1925), Lisa (baptised 1927), Anna
// (1930), inserted as Anna, Hans, Lisa; Berta alone -> Udo (no dates, father
// id 9999 names nobody); Fritz+Anna -> Paul; Hans -> Mia; Paul+Mia -> Kim
// (second cousins: Karl and his line twice). Zed and Yan are each other's
// father.
class AhnenTreeTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    id["Otto"] = Person("Otto", "Alt", sexMale);
    id["Olga"] = Person("Olga", "Alt", sexFemale);
    id["Karl"] = Person("Karl", "Alt", sexMale, id["Otto"], id["Olga"], "1900.01.01");
    id["Berta"] = Person("Berta", "Berg", sexFemale);
    id["Anna"] = Person("Anna", "Alt", sexFemale, id["Karl"], id["Berta"], "1930.03.01");
    id["Hans"] = Person("Hans", "Alt", sexMale, id["Karl"], id["Berta"], "1925.00.00");
    TPersonDetail lisa;
    lisa.Vorname = "Lisa";
    lisa.Geschlecht = sexFemale;
    lisa.Vater = id["Karl"];
    lisa.Mutter = id["Berta"];
    lisa.Taufe = "1927.06.01";
    db().insert(lisa);
    id["Lisa"] = lisa.Id;
    id["Udo"] = Person("Udo", "Berg", sexMale, 9999, id["Berta"]);
    id["Fritz"] = Person("Fritz", "Fink", sexMale);
    id["Paul"] = Person("Paul", "Fink", sexMale, id["Fritz"], id["Anna"], "1955.00.00");
    id["Mia"] = Person("Mia", "Alt", sexFemale, id["Hans"], 0, "1956.00.00");
    id["Kim"] = Person("Kim", "Fink", sexUnknown, id["Paul"], id["Mia"], "1980.00.00");
    id["Zed"] = Person("Zed", "Kreis", sexMale);
    id["Yan"] = Person("Yan", "Kreis", sexMale, id["Zed"]);
    auto zed = db().getPersonDetail(id["Zed"]);
    zed->Vater = id["Yan"];
    db().update(*zed);
  }

  // "Name(child,child)"; "?" for a node without a person, "*" after a
  // repeated one.
  std::string Outline(const TTreeNode& node) {
    std::string s = "?";
    for (const auto& [name, value] : id)
      if (value == node.Id && node.Id > 0) s = name;
    if (node.Repeated) s += "*";
    if (node.Children.empty()) return s;
    s += "(";
    for (std::size_t i = 0; i < node.Children.size(); ++i) s += (i ? "," : "") + Outline(node.Children[i]);
    return s + ")";
  }

  std::map<std::string, int> id;
};

struct TreeCase {
  const char* name;
  TTreeDirection direction;
  const char* root;
  int generations;
  const char* outline;
  int count;
};

class AhnenTreeCases : public AhnenTreeTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(AhnenTreeCases, BuildsTheExpectedTree) {
  const TreeCase& c = GetParam();
  const auto root = db().getPerson(id[c.root]);
  const TAhnenTree tree = BuildAhnenTree(db(), *root, c.direction, c.generations);
  EXPECT_EQ(Outline(tree.Root), c.outline);
  EXPECT_EQ(tree.Count, c.count);
}

constexpr auto kUp = TTreeDirection::Vorfahren;
constexpr auto kDown = TTreeDirection::Nachfahren;

INSTANTIATE_TEST_SUITE_P(
    Family, AhnenTreeCases,
    ::testing::Values(TreeCase{"RootWithoutParents", kUp, "Otto", 20, "Otto", 0},
                      TreeCase{"RootWithoutChildren", kDown, "Kim", 20, "Kim", 0},
                      TreeCase{"NoGenerationsRootAlone", kUp, "Anna", 0, "Anna", 0},
                      TreeCase{"OneGenerationParentsOnly", kUp, "Anna", 1, "Anna(Karl,Berta)", 2},
                      TreeCase{"OneGenerationChildrenOnly", kDown, "Karl", 1, "Karl(Hans,Lisa,Anna)", 3},
                      TreeCase{"FatherBeforeMother", kUp, "Anna", 20, "Anna(Karl(Otto,Olga),Berta)", 4},
                      // By birth or baptism, the child without any date first.
                      TreeCase{"ChildrenByBirth", kDown, "Berta", 1, "Berta(Udo,Hans,Lisa,Anna)", 4},
                      TreeCase{"TwoGenerationsDown", kDown, "Otto", 2, "Otto(Karl(Hans,Lisa,Anna))", 4},
                      TreeCase{"PedigreeCollapseTwiceUp", kUp, "Kim", 20,
                               "Kim(Paul(Fritz,Anna(Karl(Otto,Olga),Berta)),Mia(Hans(Karl(Otto,Olga),Berta)))", 13},
                      TreeCase{"PedigreeCollapseTwiceDown", kDown, "Karl", 20,
                               "Karl(Hans(Mia(Kim)),Lisa,Anna(Paul(Kim)))", 7},
                      TreeCase{"MissingFatherStillANode", kUp, "Udo", 20, "Udo(?,Berta)", 2},
                      TreeCase{"OwnAncestorMarkedNotExpanded", kUp, "Zed", 20, "Zed(Yan(Zed*))", 2},
                      TreeCase{"OwnDescendantMarkedNotExpanded", kDown, "Yan", 20, "Yan(Zed(Yan*))", 2}),
    [](const ::testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

TEST_F(AhnenTreeTest, NodesCarryCaptionSexAndMark) {
  const auto zed = db().getPerson(id["Zed"]);
  const TAhnenTree tree = BuildAhnenTree(db(), *zed, TTreeDirection::Vorfahren, 20);
  EXPECT_EQ(tree.Root.Caption, zed->listText());
  ASSERT_EQ(tree.Root.Children.size(), 1u);
  const TTreeNode& yan = tree.Root.Children[0];
  EXPECT_EQ(yan.Caption, db().getPerson(id["Yan"])->listText());
  EXPECT_EQ(yan.Geschlecht, sexMale);
  EXPECT_FALSE(yan.Repeated);
  ASSERT_EQ(yan.Children.size(), 1u);
  EXPECT_EQ(yan.Children[0].Caption, zed->listText() + " (Wiederholung)");
  EXPECT_TRUE(yan.Children[0].Children.empty());

  // The parent id without a person reads as an empty one.
  const TAhnenTree udo = BuildAhnenTree(db(), *db().getPerson(id["Udo"]), TTreeDirection::Vorfahren, 20);
  ASSERT_EQ(udo.Root.Children.size(), 2u);
  EXPECT_EQ(udo.Root.Children[0].Id, 0);
  EXPECT_EQ(udo.Root.Children[0].Caption, TPerson().listText());
  EXPECT_EQ(udo.Root.Children[0].Geschlecht, sexUnknown);
  EXPECT_FALSE(udo.Root.Children[0].Repeated);
}

}  // namespace
