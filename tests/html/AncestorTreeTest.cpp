// The ancestor tree of the HTML ancestor pages over impossible and very deep
// data: a line stops at a person already on it, the tree at 62 generations
// (the last whose Kekulé numbers fit 64 bits), and the generation limit of
// the window holds below that.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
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
  // The numbers of generation g in page order.
  static std::vector<std::int64_t> Numbers(const TAncestorTree& tree, int g) {
    std::vector<std::int64_t> out;
    for (const TAncestorNode& n : tree.Nodes())
      if (n.generation == g) out.push_back(n.kekule);
    return out;
  }
  static const TAncestorNode* Node(const TAncestorTree& tree, std::int64_t kekule) {
    for (const TAncestorNode& n : tree.Nodes())
      if (n.kekule == kekule) return &n;
    return nullptr;
  }
  // Builds the tree of id into tree_ from a cache of its own.
  const TAncestorTree& Tree(int id, int limit) {
    cache_ = std::make_unique<TPersonCache>(db());
    persons_ = std::make_unique<TPersonsById>(*cache_);
    tree_.Build(*persons_, *cache_->Get(id), limit);
    return tree_;
  }
  std::unique_ptr<TPersonCache> cache_;
  std::unique_ptr<TPersonsById> persons_;
  TAncestorTree tree_;
};

TEST_F(AncestorTreeTest, DeepChainStopsAtGeneration62WithTheLargestNumberThatFits) {
  const std::vector<int> ids = Chain(100);
  const TAncestorTree& tree = Tree(ids[0], 999999);
  EXPECT_EQ(tree.Depth(), 62);
  EXPECT_EQ(tree.Nodes().size(), 63u);
  EXPECT_EQ(Numbers(tree, 62), std::vector<std::int64_t>{std::int64_t{1} << 62});
  EXPECT_TRUE(Numbers(tree, 63).empty());
  // 63 persons of the chain were read, not all 100.
  EXPECT_EQ(cache_->Size(), 63u);
}

TEST_F(AncestorTreeTest, GenerationLimitOfTheWindowHolds) {
  const std::vector<int> ids = Chain(10);
  for (int limit : {0, 1, 2, 5}) {
    const TAncestorTree& tree = Tree(ids[0], limit);
    EXPECT_EQ(tree.Depth(), limit) << limit;
    EXPECT_EQ(tree.Nodes().size(), static_cast<std::size_t>(limit + 1)) << limit;
    // The last of the chain has no father's node: the limit stopped it.
    EXPECT_FALSE(tree.Nodes().back().father) << limit;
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

  const TAncestorTree& tree = Tree(a, 99);
  // a(1) - b(2) - c(4) - c's mother d(9); c's father a is on the line.
  EXPECT_EQ(tree.Depth(), 3);
  EXPECT_EQ(Numbers(tree, 3), std::vector<std::int64_t>{9});
  const TAncestorNode* four = Node(tree, 4);
  ASSERT_TRUE(four);
  EXPECT_EQ(four->person->Id, c);
  EXPECT_FALSE(four->father);
  EXPECT_TRUE(four->mother);
  EXPECT_FALSE(Node(tree, 8));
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
  const TAncestorTree& tree = Tree(child, 99);
  std::vector<std::int64_t> opa;
  for (const TAncestorNode& n : tree.Nodes())
    if (n.person->Id == gf) opa.push_back(n.kekule);
  EXPECT_EQ(opa, (std::vector<std::int64_t>{8, 14}));
  // Page order: generation by generation, ascending within each.
  EXPECT_EQ(Numbers(tree, 2), (std::vector<std::int64_t>{4, 5, 6, 7}));
  EXPECT_EQ(Numbers(tree, 3), (std::vector<std::int64_t>{8, 9, 14, 15}));
  // The co-parent of an ancestor is the other parent of the child it is reached through.
  EXPECT_EQ(Node(tree, 4)->coParent, w);
  EXPECT_EQ(Node(tree, 4)->child, 1);  // the father's node
  EXPECT_EQ(tree.Nodes().front().coParent, -1);
}

}  // namespace
