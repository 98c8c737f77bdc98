// Which persons the surname exports count: ancestors and descendants once
// per line (pedigree collapse counts twice), and lines that stop at a person
// already on them when the data make someone their own ancestor.
#include <gtest/gtest.h>

#include <map>

#include "core/RunProgress.h"
#include "exchange/foko/SurnameWalk.h"
#include "tests/exchange/foko/SurnameFamily.h"

namespace {

class SurnameWalkTest : public SurnameFamilyTest {
 protected:
  std::vector<int> Walk(TSurnameScope scope, int start) {
    std::vector<int> ids;
    EXPECT_TRUE(
        WalkSurnamePersons(db(), scope, start, UnwatchedRun(), [&](const TPersonDetail& p) { ids.push_back(p.Id); }));
    return ids;
  }
};

TEST_F(SurnameWalkTest, AncestorsFatherFirstAndPedigreeCollapseTwice) {
  EXPECT_EQ(Walk(TSurnameScope::Ancestors, peter), (std::vector<int>{peter, hans, anna}));
  // Cousins marry: their child reaches the common grandparents twice.
  const int g = Add("Gross", "Vater", "");
  const int s1 = Add("Sohn", "Eins", "", g), s2 = Add("Sohn", "Zwei", "", g);
  const int c1 = Add("Cousin", "Eins", "", s1), c2 = Add("Cousine", "Zwei", "", s2);
  const int child = Add("Kind", "Eins", "", c1, c2);
  EXPECT_EQ(Walk(TSurnameScope::Ancestors, child), (std::vector<int>{child, c1, s1, g, c2, s2, g}));
}

TEST_F(SurnameWalkTest, DescendantsOncePerLine) {
  EXPECT_EQ(Walk(TSurnameScope::Descendants, hans), (std::vector<int>{hans, peter}));
  const int a = Add("A", "X", ""), b = Add("B", "X", "", a), c = Add("C", "X", "", a);
  const int d = Add("D", "X", "", b, c);  // a descendant of two children of a
  EXPECT_EQ(Walk(TSurnameScope::Descendants, a), (std::vector<int>{a, b, d, c, d}));
}

TEST_F(SurnameWalkTest, AnOwnAncestorStopsTheLine) {
  // a is b's father and b is a's father: inconsistent, and must end.
  const int a = Add("A", "Kreis", ""), b = Add("B", "Kreis", "", a);
  Set(a, [](TPersonDetail& p) { p.Vater = p.Id + 1; });
  ASSERT_EQ(db().getPerson(a)->Vater, b);
  EXPECT_EQ(Walk(TSurnameScope::Ancestors, a), (std::vector<int>{a, b}));
  EXPECT_EQ(Walk(TSurnameScope::Descendants, a), (std::vector<int>{a, b}));
}

TEST_F(SurnameWalkTest, StoppedWalkSaysSo) {
  class TStopAtOnce : public IRunProgress {
    bool CancelRequested() override { return true; }
  } stop;
  int added = 0;
  EXPECT_FALSE(WalkSurnamePersons(db(), TSurnameScope::Ancestors, peter, stop, [&](const TPersonDetail&) { ++added; }));
  EXPECT_EQ(added, 1);
}

}  // namespace
