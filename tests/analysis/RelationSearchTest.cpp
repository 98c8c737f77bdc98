// The relationship search against the search described level by level
// (breadth first from person 1, links in the order father, mother,
// children, partners, persons marked as they are met): on random small
// databases with odd data (unknown sex, a woman as father) both give the
// same path for every pair. Also: the levels reported, a stop, ids of any size.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "analysis/KinshipGraph.h"
#include "analysis/RelationCodes.h"
#include "analysis/RelationSearch.h"
#include "core/Sex.h"
#include "db/PersonRows.h"
#include "tests/core/RecordedRun.h"
#include "tests/db/DbTestSupport.h"

namespace {

// The search as described: one step per person met, the start person not
// marked, the path read back from the step of person 2 when it is expanded.
std::vector<TPath> LevelByLevel(TKinshipGraph& graph, int person1, int person2) {
  struct TStep {
    TPath path;
    int previous;
  };
  std::vector<TStep> steps{{{person1, rcStart, rcStart}, -1}};
  std::vector<int> frontier{0};
  std::set<int> visited;
  while (!frontier.empty()) {
    std::vector<int> next;
    for (int s : frontier) {
      if (steps[static_cast<std::size_t>(s)].path.PersonId == person2) {
        std::vector<TPath> path;
        for (int at = s; at >= 0; at = steps[static_cast<std::size_t>(at)].previous)
          path.insert(path.begin(), steps[static_cast<std::size_t>(at)].path);
        return path;
      }
      for (const TKinLink& link : graph.Links(steps[static_cast<std::size_t>(s)].path.PersonId)) {
        if (!visited.insert(link.id).second) continue;
        steps.push_back({{link.id, link.relation, link.inverse}, s});
        next.push_back(static_cast<int>(steps.size()) - 1);
      }
    }
    frontier = std::move(next);
  }
  return {};
}

std::string Text(const std::vector<TPath>& path) {
  std::string s;
  for (const TPath& p : path)
    s += std::to_string(p.PersonId) + "(" + std::to_string(p.Relation) + "/" + std::to_string(p.InverseRelation) + ") ";
  return s;
}

class RelationSearchTest : public DbTest {
 protected:
  // n persons with random sexes (some unknown), parents among the persons
  // before them (now and then of the wrong sex), birth dates that do not
  // follow the ids, and marriages between random persons.
  void RandomFamily(unsigned seed, int n) {
    std::mt19937 rng(seed);
    const auto below = [&](int k) { return std::uniform_int_distribution<int>(0, k - 1)(rng); };
    // One transaction: a commit per row would cost most of the test's time.
    auto tx = db().Transaction();
    std::vector<int> sexes;
    for (int i = 1; i <= n; ++i) {
      TPerson p;
      p.Vorname = "P" + std::to_string(i);
      const int roll = below(10);
      p.Geschlecht = roll < 5 ? sexMale : roll < 9 ? sexFemale : sexUnknown;
      p.Geburt = std::to_string(1800 + i * 3 + below(30)) + ".01.01";
      if (i > 3 && below(10) < 8) {
        p.Vater = 1 + below(i - 1);
        if (sexes[static_cast<std::size_t>(p.Vater - 1)] == sexFemale && below(3) > 0) p.Vater = 0;
      }
      if (i > 3 && below(10) < 7) p.Mutter = 1 + below(i - 1);
      if (p.Mutter == p.Vater) p.Mutter = 0;
      db().insert(p);
      sexes.push_back(p.Geschlecht);
    }
    for (int m = 0; m < n / 3; ++m) {
      TEheRec e;
      e.Mann = 1 + below(n);
      e.Frau = 1 + below(n);
      e.Heirat = std::to_string(1820 + below(150)) + ".01.01";
      if (e.Mann != e.Frau) db().insertMarriage(e);
    }
    tx->Commit();
  }
};

TEST_F(RelationSearchTest, FindsThePathOfTheLevelByLevelSearchForEveryPair) {
  constexpr int n = 36;
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    const bool withPartners = seed != 3;
    RandomFamily(seed, n);
    TKinshipGraph described(db(), withPartners);
    TKinshipGraph graph(db(), withPartners);
    int found = 0;
    for (int a = 1; a <= n; ++a) {
      for (int b = 1; b <= n; ++b) {
        if (a == b) continue;
        TRecordedRun run;
        const TRelationSearch search = FindRelationPath(graph, a, b, run);
        const std::vector<TPath> expected = LevelByLevel(described, a, b);
        ASSERT_EQ(Text(search.path), Text(expected)) << "seed " << seed << ", " << a << " to " << b;
        EXPECT_FALSE(search.stopped);
        if (!expected.empty()) {
          ++found;
          EXPECT_EQ(search.levels, static_cast<int>(expected.size()) - 1);
        }
      }
    }
    EXPECT_GT(found, n * (n - 1) / 2) << "seed " << seed;  // the families are mostly connected
    Reopen();
    db().Connection().Exec("DELETE FROM " + TableName(TableId::Person));
    db().Connection().Exec("DELETE FROM " + TableName(TableId::Ehe));
  }
}

TEST_F(RelationSearchTest, ReportsEachLevelAndStopsWhenAsked) {
  // A line of five generations, each the son of the one before.
  for (int i = 1; i <= 5; ++i) {
    TPerson p;
    p.Vorname = "G" + std::to_string(i);
    p.Geschlecht = sexMale;
    p.Vater = i - 1;
    db().insert(p);
  }
  TKinshipGraph graph(db());
  TRecordedRun run;
  const TRelationSearch search = FindRelationPath(graph, 5, 1, run);
  ASSERT_EQ(search.path.size(), 5u);
  EXPECT_EQ(search.path.back().PersonId, 1);
  EXPECT_EQ(search.path[1].Relation, rcVater);
  EXPECT_EQ(search.path[1].InverseRelation, rcSohn);
  EXPECT_EQ(run.statuses, (std::vector<std::string>{"Suche über 1 Verbindungen...", "Suche über 2 Verbindungen...",
                                                    "Suche über 3 Verbindungen...", "Suche über 4 Verbindungen..."}));
  EXPECT_EQ(run.eventRuns, 4);

  TRecordedRun stopped;
  stopped.cancelAfter = 2;
  TKinshipGraph again(db());
  const TRelationSearch partial = FindRelationPath(again, 5, 1, stopped);
  EXPECT_TRUE(partial.stopped);
  EXPECT_TRUE(partial.path.empty());
}

TEST_F(RelationSearchTest, IdsOfAnySizeAreFollowed) {
  TPerson father;
  father.Vorname = "Vater";
  father.Geschlecht = sexMale;
  db().insert(father);
  constexpr int kHuge = 2000000000;
  db().Connection().Exec("UPDATE " + TableName(TableId::Person) + " SET \"Id\" = " + std::to_string(kHuge));
  for (const char* name : {"Erster", "Zweiter"}) {
    TPerson child;
    child.Vorname = name;
    child.Geschlecht = sexMale;
    child.Vater = kHuge;
    db().insert(child);
  }
  TKinshipGraph graph(db());
  TRecordedRun run;
  const TRelationSearch search = FindRelationPath(graph, kHuge + 1, kHuge + 2, run);
  ASSERT_EQ(search.path.size(), 3u);
  EXPECT_EQ(search.path[1].PersonId, kHuge);
  EXPECT_EQ(search.path[2].PersonId, kHuge + 2);
  EXPECT_EQ(search.path[2].Relation, rcSohn);
}

}  // namespace
