// The top-ancestor search: who counts (sex, no parents, generations of
// children), the order of the first-name index, the limit of 300 with its
// status text, cancelling, and cyclic data.
#include <gtest/gtest.h>

#include "core/ConfigRecords.h"
#include "db/Person.h"
#include "db/TopAncestorSearch.h"
#include "tests/core/CaseName.h"
#include "tests/core/RecordedRun.h"
#include "tests/db/DbTestSupport.h"

namespace {

class TopAncestors : public DbTest {
 protected:
  int Insert(const std::string& vorname, int sex = 0, int vater = 0, int mutter = 0) {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = "Muster";
    p.Geschlecht = sex;
    p.Vater = vater;
    p.Mutter = mutter;
    db().insert(p);
    return p.Id;
  }
  // A person with a line of children `depth` generations deep.
  int Line(const std::string& vorname, int depth, int sex = 0) {
    const int top = Insert(vorname, sex);
    int parent = top;
    for (int i = 0; i < depth; ++i)
      parent = Insert(vorname + "-Kind" + std::to_string(i), 2, sex == 1 ? 0 : parent, sex == 1 ? parent : 0);
    return top;
  }
  bool Is(int id, int generations, bool womenToo = false) {
    return IsTopAncestor(db(), *db().getPerson(id), {generations, womenToo});
  }
};

struct TDepth {
  int depth, generations;
  bool found;
};

class TopAncestorDepth : public TopAncestors, public ::testing::WithParamInterface<TDepth> {};

TEST_P(TopAncestorDepth, NeedsChildrenOverTheGenerations) {
  const int id = Line("Anton", GetParam().depth);
  EXPECT_EQ(Is(id, GetParam().generations), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Generations, TopAncestorDepth,
                         ::testing::Values(TDepth{0, 1, false}, TDepth{1, 1, true}, TDepth{1, 2, false},
                                           TDepth{2, 2, true}, TDepth{3, 2, true}, TDepth{4, 5, false},
                                           TDepth{0, 0, false}, TDepth{1, 0, true}, TDepth{1, -3, true}),
                         NameCases([](const TDepth& d) {
                           return "depth_" + std::to_string(d.depth) + "_generations_" + std::to_string(d.generations);
                         }));

TEST_F(TopAncestors, OnlyMenUnlessWomenCountToo) {
  const int man = Line("Anton", 1, 0);
  const int woman = Line("Berta", 1, 1);
  const int unknown = Line("Chris", 1, 2);
  EXPECT_TRUE(Is(man, 1));
  EXPECT_FALSE(Is(woman, 1));
  EXPECT_FALSE(Is(unknown, 1));
  EXPECT_TRUE(Is(woman, 1, true));
  EXPECT_TRUE(Is(unknown, 1, true));
  // The option "Auch Frauen berücksichtigen" is the stored "men only" shown inverted.
  TDruckListOptions o;
  o.bool1 = true;
  o.int1 = 3;
  EXPECT_FALSE(TTopAncestorCriteria::FromOptions(o).womenToo);
  EXPECT_EQ(TTopAncestorCriteria::FromOptions(o).generations, 3);
  o.bool1 = false;
  EXPECT_TRUE(TTopAncestorCriteria::FromOptions(o).womenToo);
}

TEST_F(TopAncestors, APersonWithAKnownParentIsNone) {
  const int father = Insert("Vater");
  const int mother = Insert("Mutter", 1);
  const int a = Insert("Anton", 0, father);
  const int b = Insert("Bernd", 0, 0, mother);
  Insert("Kind", 0, a);
  Insert("Kind", 0, b);
  EXPECT_FALSE(Is(a, 1));
  EXPECT_FALSE(Is(b, 1));
  EXPECT_TRUE(Is(father, 2));
  EXPECT_FALSE(Is(mother, 2));
  EXPECT_TRUE(Is(mother, 2, true));
}

TEST_F(TopAncestors, AreFoundInFirstNameOrderWithTheirCount) {
  const int z = Line("Zacharias", 1);
  const int a = Line("Anton", 1);
  Line("Berta", 1, 1);
  const int m = Line("Martin", 1);
  TRecordedRun run;
  const TTopAncestorResult r = FindTopAncestors(db(), {1, false}, run);
  EXPECT_EQ(r.ids, (std::vector<int>{a, m, z}));
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.StatusText(), "3 Spitzenahnen gefunden.");
  EXPECT_GE(run.eventRuns, 3);  // events run after each one found
}

TEST_F(TopAncestors, StopAtThreeHundredAndSaySoWhenMoreAreThere) {
  {
    auto t = db().Transaction();
    for (int i = 0; i < 305; ++i) Line("P" + std::to_string(1000 + i), 1);
    t->Commit();
  }
  TRecordedRun run;
  const TTopAncestorResult r = FindTopAncestors(db(), {1, false}, run);
  ASSERT_EQ(r.ids.size(), 300u);
  // The progress counts the persons walked (two for each one found) of all 610.
  ASSERT_FALSE(run.steps.empty());
  EXPECT_EQ(run.steps.front(), std::make_pair(512, 610));
  EXPECT_EQ(r.StatusText(), "300 Spitzenahnen angezeigt. Weitere Personen erfüllen das Suchkriterium.");
  TTopAncestorResult none;
  EXPECT_EQ(none.StatusText(), "0 Spitzenahnen gefunden.");
}

TEST_F(TopAncestors, ACancelStopsTheSearchWithWhatWasFound) {
  for (const char* n : {"Anton", "Bernd", "Carl"}) Line(n, 1);
  TRecordedRun run;
  run.cancelAfter = 1;
  const TTopAncestorResult r = FindTopAncestors(db(), {1, false}, run);
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.ids.size(), 2u);
}

// Descendants that run in a circle (Bernd's daughter Clara is made his
// mother too) have children over any number of generations; the test ends
// all the same.
TEST_F(TopAncestors, ACycleAmongTheDescendantsEnds) {
  const int a = Insert("Anton");
  const int b = Insert("Bernd", 0, a);
  const int c = Insert("Clara", 1, b);
  std::unique_ptr<TPersonDetail> pb = db().getPersonDetail(b);
  pb->Mutter = c;
  db().update(*pb);
  EXPECT_TRUE(Is(a, 1000000));
  const int d = Insert("Dora", 1);
  Insert("Emil", 0, 0, d);
  EXPECT_FALSE(Is(d, 1000000, true));
}

}  // namespace
