// The local family book's search: the married-name option, persons without
// dates, the bounds; and its ordering by date, where children follow their
// parents and circles of parents at the scale of a large database end.
#include <gtest/gtest.h>

#include <chrono>

#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/OfbSearch.h"
#include "db/Person.h"
#include "tests/core/CaseName.h"
#include "tests/db/DbTestSupport.h"

namespace {

// --- the search -----------------------------------------------------------------

class OfbSearch : public DbTest {
 protected:
  int Add(const char* vorname, const char* nachname, const char* famname, const char* geburt, int sex = 0,
          const char* taufe = "0000.00.00") {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = nachname;
    p.Famname = famname;
    p.Geburt = geburt;
    p.Taufe = taufe;
    p.Geschlecht = sex;
    db().insert(p);
    return p.Id;
  }
  std::vector<int> Found(const TOfbCriteria& c) {
    std::vector<int> ids;
    for (const TOfbHit& h : SearchOfb(db(), c, UnwatchedRun()).hits) ids.push_back(h.id);
    return ids;
  }
};

TEST_F(OfbSearch, MarriedNameOptionAdmitsPersonsWhoseMarriedNameMatches) {
  const int born = Add("Hans", "Müller", "", "1900.01.01");
  const int married = Add("Anna", "Meier", "Müller", "1902.01.01", 1);
  Add("Eva", "Meier", "", "1903.01.01", 1);
  TOfbCriteria c;
  c.name = "müller";
  c.byName = true;
  c.marriedName = true;
  EXPECT_EQ(Found(c), (std::vector<int>{married, born}));  // "Meier Anna" before "Müller Hans"
  c.marriedName = false;
  EXPECT_EQ(Found(c), std::vector<int>{born});
  c.women = false;
  c.marriedName = true;
  EXPECT_EQ(Found(c), std::vector<int>{born});
}

struct TBounds {
  const char* after;
  const char* before;
  bool undatedFound;
  bool bornFound;  // born 1850-06-15
};

class OfbBounds : public OfbSearch, public ::testing::WithParamInterface<TBounds> {};

TEST_P(OfbBounds, DecideWhoIsTaken) {
  const int undated = Add("Ohne", "Datum", "", "0000.00.00");
  const int born = Add("Mit", "Datum", "", "1850.06.15");
  const int baptised = Add("Nur", "Taufe", "", "0000.00.00", 0, "1850.06.15");
  TOfbCriteria c;
  c.bornAfter = GetParam().after;
  c.bornBefore = GetParam().before;
  const std::vector<int> found = Found(c);
  auto has = [&](int id) { return std::find(found.begin(), found.end(), id) != found.end(); };
  EXPECT_EQ(has(undated), GetParam().undatedFound);
  EXPECT_EQ(has(born), GetParam().bornFound);
  EXPECT_EQ(has(baptised), GetParam().bornFound);  // the baptism stands in for the birth
}

INSTANTIATE_TEST_SUITE_P(Periods, OfbBounds,
                         ::testing::Values(TBounds{"", "", true, true},  // no period: everyone
                                           TBounds{"1850-06-15", "", false, true},
                                           TBounds{"", "1850-06-15", false, true},  // bounds included
                                           TBounds{"1850-06-16", "", false, false},
                                           TBounds{"", "1850-06-14", false, false},
                                           TBounds{"1800-01-01", "1900-12-31", false, true}),
                         NameCases([](const TBounds& b) {
                           return std::string(*b.after ? b.after : "open") + "_to_" + (*b.before ? b.before : "open");
                         }));

TEST_F(OfbSearch, ByDateListsTheUndatedFirstAndChildrenAfterTheirFathers) {
  const int father = Add("Vater", "Alt", "", "1900.01.01");
  TPersonDetail child;
  child.Vorname = "Kind";
  child.Nachname = "Alt";
  child.Geburt = "1850.01.01";  // wrong data: born before the father
  child.Vater = father;
  db().insert(child);
  const int undated = Add("Ohne", "Alt", "", "0000.00.00");
  TOfbCriteria c;
  c.name = "Alt";
  const TOfbResult r = SearchOfb(db(), c, UnwatchedRun());
  ASSERT_EQ(r.hits.size(), 3u);
  EXPECT_EQ(r.hits[0].id, undated);
  EXPECT_EQ(r.hits[0].text, "          : Ohne Alt (-) [3]");
  EXPECT_EQ(r.hits[1].id, father);
  EXPECT_EQ(r.hits[2].id, child.Id);
  EXPECT_EQ(r.StatusText(), "3 Personen gefunden.");
}

// --- the ordering ---------------------------------------------------------------------

std::vector<TOfbHit> Hits(std::initializer_list<std::array<int, 3>> rows) {
  std::vector<TOfbHit> hits;
  for (const auto& r : rows) hits.push_back(TOfbHit{r[0], r[1], r[2]});
  return hits;
}

std::vector<int> Ids(const std::vector<TOfbHit>& hits) {
  std::vector<int> ids;
  for (const TOfbHit& h : hits) ids.push_back(h.id);
  return ids;
}

struct TOrderCase {
  const char* name;
  std::vector<TOfbHit> hits;  // id, father, mother in chronological order
  std::vector<int> expected;
};

class OfbOrder : public ::testing::TestWithParam<TOrderCase> {};

TEST_P(OfbOrder, MovesChildrenDirectlyAfterTheLaterParent) {
  std::vector<TOfbHit> hits = GetParam().hits;
  const int passes = ReorderChildrenAfterParents(hits, UnwatchedRun());
  EXPECT_EQ(Ids(hits), GetParam().expected);
  EXPECT_LT(passes, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfbOrder,
    ::testing::Values(TOrderCase{"ChildBeforeFather", Hits({{1, 3, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}), {2, 3, 1, 4}},
                      TOrderCase{"AfterTheLaterOfBothParents",
                                 Hits({{1, 2, 4}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}),
                                 {2, 3, 4, 1, 5}},
                      TOrderCase{"ParentNotInTheBook", Hits({{1, 99, 98}, {2, 0, 0}}), {1, 2}},
                      TOrderCase{"ParentAlreadyEarlier", Hits({{1, 0, 0}, {2, 1, 0}}), {1, 2}},
                      // the grandchild first follows its father, who then follows his own
                      TOrderCase{"ThreeGenerations", Hits({{1, 2, 0}, {2, 3, 0}, {3, 0, 0}}), {3, 2, 1}},
                      // two persons each the other's father: one link is left out
                      TOrderCase{"TwoPersonCircle", Hits({{1, 2, 0}, {2, 1, 0}, {3, 0, 0}}), {2, 1, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

TEST(OfbOrderAtScale, CirclesOfTwoWithChildrenComeToRest) {
  // 100,000 persons in groups of four: two each the other's father, their
  // child and grandchild, all listed before their parents.
  constexpr int n = 100000;
  std::vector<TOfbHit> hits;
  for (int i = 1; i <= n; i += 4) {
    hits.push_back(TOfbHit{i, i + 1, 0});
    hits.push_back(TOfbHit{i + 1, i, 0});
    hits.push_back(TOfbHit{i + 2, i, i + 1});
    hits.push_back(TOfbHit{i + 3, i + 2, 0});
  }
  std::reverse(hits.begin(), hits.end());
  const auto start = std::chrono::steady_clock::now();
  const int passes = ReorderChildrenAfterParents(hits, UnwatchedRun());
  EXPECT_LT(Seconds(start), 5.0);
  EXPECT_LT(passes, 10);  // no pass after the one that moved nothing
  ASSERT_EQ(hits.size(), std::size_t{n});
  std::vector<int> position(n + 1);
  for (int p = 0; p < n; ++p) position[hits[p].id] = p;
  for (int i = 1; i <= n; i += 4) {
    ASSERT_GT(position[i + 2], std::max(position[i], position[i + 1])) << i;
    ASSERT_GT(position[i + 3], position[i + 2]) << i;
  }
}

TEST(OfbOrderAtScale, AChainOfAHundredThousandEndsAtThePassLimit) {
  // Each the father of the one before, closing one circle: the chain left
  // after the circle is cut moves one step a pass, so the limit ends it.
  constexpr int n = 100000;
  std::vector<TOfbHit> hits;
  for (int i = 1; i <= n; ++i) hits.push_back(TOfbHit{i, i % n + 1, 0});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ReorderChildrenAfterParents(hits, UnwatchedRun()), kOfbMaxPasses);
  EXPECT_LT(Seconds(start), 10.0);
  EXPECT_EQ(hits.size(), std::size_t{n});
}

}  // namespace
