// The ancestor tree of the HTML ancestor pages over impossible and very deep
// data: a line stops at a person already on it, the tree at 62 generations
// (the last whose Kekulé numbers fit 64 bits), and the generation limit of
// the window holds below that.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "html/AncestorTree.h"
#include "html/PersonCache.h"
#include "tests/db/OpsTestSupport.h"

namespace {

class AncestorTreeTest : public OpsTest {
 protected:
  // A chain of n persons, each the father of the one before; returns the ids
  // from the youngest.
  std::vector<int> Chain(int n) {
    std::vector<int> ids(static_cast<std::size_t>(n));
    int father = 0;
    for (int i = n - 1; i >= 0; --i)
      father = ids[static_cast<std::size_t>(i)] = Person("P", std::to_string(i), 0, father);
    return ids;
  }
  std::vector<std::int64_t> Numbers(const TVorfahren& root, int g) {
    std::vector<std::int64_t> out;
    ForEachInGeneration(root, g, [&](const TVorfahren& n) { out.push_back(n.kekule); });
    return out;
  }
};

TEST_F(AncestorTreeTest, DeepChainStopsAtGeneration62WithTheLargestNumberThatFits) {
  const std::vector<int> ids = Chain(100);
  TPersonCache persons(db());
  const auto root = BuildAncestorTree(persons, *persons.Get(ids[0]), 999999);
  EXPECT_EQ(TreeDepth(*root), 62);
  EXPECT_EQ(Numbers(*root, 62), std::vector<std::int64_t>{std::int64_t{1} << 62});
  EXPECT_TRUE(Numbers(*root, 63).empty());
  // 63 persons of the chain were read, not all 100.
  EXPECT_EQ(persons.Size(), 63u);
}

TEST_F(AncestorTreeTest, GenerationLimitOfTheWindowHolds) {
  const std::vector<int> ids = Chain(10);
  TPersonCache persons(db());
  for (int limit : {0, 1, 2, 5}) {
    const auto root = BuildAncestorTree(persons, *persons.Get(ids[0]), limit);
    EXPECT_EQ(TreeDepth(*root), limit) << limit;
  }
}

TEST_F(AncestorTreeTest, CircularParentageStopsTheLineAtThePersonAlreadyOnIt) {
  // a's father b, b's father c, c's father a again; c's mother d.
  const int a = Person("A", "Kreis", 0);
  const int b = Person("B", "Kreis", 0);
  const int d = Person("D", "Kreis", 1);
  const int c = Person("C", "Kreis", 0, a, d);
  TPerson pa = *db().getPerson(a);
  pa.Vater = b;
  db().update(pa);
  TPerson pb = *db().getPerson(b);
  pb.Vater = c;
  db().update(pb);

  TPersonCache persons(db());
  const auto root = BuildAncestorTree(persons, *persons.Get(a), 99);
  // a(1) - b(2) - c(4) - c's mother d(9); c's father a is on the line.
  EXPECT_EQ(TreeDepth(*root), 3);
  EXPECT_EQ(Numbers(*root, 3), std::vector<std::int64_t>{9});
  ASSERT_TRUE(root->father && root->father->father);
  EXPECT_EQ(root->father->father->person->Id, c);
  EXPECT_FALSE(root->father->father->father);
}

TEST_F(AncestorTreeTest, PedigreeCollapseGivesANodeForEveryLine) {
  // Cousins marry: their child has the common grandparents twice.
  const int gf = Person("Opa", "Alt", 0);
  const int gm = Person("Oma", "Alt", 1);
  const int s1 = Person("Sohn", "Alt", 0, gf, gm);
  const int s2 = Person("Tochter", "Alt", 1, gf, gm);
  const int w = Person("Frau", "Neu", 1);
  const int h = Person("Mann", "Neu", 0);
  const int father = Person("Vater", "Alt", 0, s1, w);
  const int mother = Person("Mutter", "Neu", 1, h, s2);
  const int child = Person("Kind", "Alt", 0, father, mother);
  TPersonCache persons(db());
  const auto root = BuildAncestorTree(persons, *persons.Get(child), 99);
  std::vector<std::int64_t> opa;
  ForEachInGeneration(*root, 3, [&](const TVorfahren& n) {
    if (n.person->Id == gf) opa.push_back(n.kekule);
  });
  EXPECT_EQ(opa, (std::vector<std::int64_t>{8, 14}));
  // The co-parent of an ancestor is the other parent of the child it is reached through.
  EXPECT_EQ(root->father->father->coParent, w);
  EXPECT_EQ(root->coParent, -1);
}

}  // namespace
