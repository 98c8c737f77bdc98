// The relationship search's graph read at once against the graph read one
// person at a time: on random families with odd data (unknown sex, a woman
// entered as father, parents that do not exist, a parent named on both
// sides, births missing, stored as NULL or known only by baptism, equal
// dates, marriages naming a missing or no partner or the person itself)
// every person leads to the same persons, as often, the same persons link
// to it, its links keep their order, and the search finds the same paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/KinshipGraph.h"
#include "analysis/RelationSearch.h"
#include "core/Sex.h"
#include "db/PersonRows.h"
#include "tests/core/CaseName.h"
#include "tests/core/RecordedRun.h"
#include "tests/db/DbTestSupport.h"

namespace {

std::string Text(std::span<const TKinLink> links) {
  std::string s;
  for (const TKinLink& l : links)
    s += std::to_string(l.id) + "(" + std::to_string(l.relation) + "/" + std::to_string(l.inverse) + ") ";
  return s;
}

// The persons links lead to, sorted.
std::vector<int> Ids(std::span<const TKinLink> links) {
  std::vector<int> ids;
  for (const TKinLink& l : links) ids.push_back(l.id);
  std::sort(ids.begin(), ids.end());
  return ids;
}
std::vector<int> Sorted(std::span<const int> ids) {
  std::vector<int> v(ids.begin(), ids.end());
  std::sort(v.begin(), v.end());
  return v;
}

std::string Text(const std::vector<TPath>& path) {
  std::string s;
  for (const TPath& p : path) s += std::to_string(p.PersonId) + "(" + std::to_string(p.Relation) + ") ";
  return s;
}

constexpr int kPersons = 60;

class KinshipGraphTest : public DbTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void RandomFamily(unsigned seed) {
    std::mt19937 rng(seed);
    const auto below = [&](int k) { return std::uniform_int_distribution<int>(0, k - 1)(rng); };
    auto tx = db().Transaction();
    for (int i = 1; i <= kPersons; ++i) {
      TPersonDetail p;  // a plain TPerson does not write the baptism
      p.Vorname = "P" + std::to_string(i);
      const int roll = below(10);
      p.Geschlecht = roll < 4 ? sexMale : roll < 8 ? sexFemale : sexUnknown;
      // Few distinct years, so that equal dates are common; some births
      // missing, some of them known by baptism only.
      const int kind = below(10);
      const std::string date = std::to_string(1800 + below(8)) + (below(2) ? ".01.01" : ".00.00");
      if (kind < 7) p.Geburt = date;
      else if (kind < 9) p.Taufe = date;
      // Any earlier person as father or mother, whatever the sex; now and
      // then a parent that does not exist.
      if (i > 2 && below(10) < 7) p.Vater = below(12) == 0 ? 900 + below(5) : 1 + below(i - 1);
      if (i > 2 && below(10) < 6) p.Mutter = below(12) == 0 ? 900 + below(5) : 1 + below(i - 1);
      if (i > 2 && below(25) == 0) p.Mutter = p.Vater;
      db().insert(p);
    }
    for (int m = 0; m < kPersons / 2; ++m) {
      TEheRec e;
      e.Mann = below(15) == 0 ? 0 : 1 + below(kPersons);
      e.Frau = 1 + below(kPersons);
      if (below(4) > 0) e.Heirat = std::to_string(1820 + below(5)) + ".01.01";
      if (below(20) == 0) e.Mann = e.Frau;
      db().insertMarriage(e, TPartnerRule::OneMayBeUnknown);
    }
    tx->Commit();
    // Imported data may hold no text at all where a date is missing.
    db().Connection().Exec("UPDATE " + TableName(TableId::Person) +
                           " SET \"Geburt\" = NULL WHERE \"Id\" % 5 = 0 AND "
                           "(\"Geburt\" = '' OR \"Geburt\" = '0000.00.00')");
    db().Connection().Exec("UPDATE " + TableName(TableId::Ehe) + " SET \"Heirat\" = NULL WHERE \"Id\" % 3 = 0");
    // A partner that went missing.
    db().Connection().Exec("UPDATE " + TableName(TableId::Ehe) + " SET \"Frau\" = 950 WHERE \"Id\" = 2");
  }
};

TEST_P(KinshipGraphTest, ReadAtOnceItGivesTheLinksOfReadingOneByOne) {
  RandomFamily(GetParam());
  for (const bool withPartners : {true, false}) {
    TKinshipGraph oneByOne(db(), withPartners, static_cast<std::size_t>(-1));
    TKinshipGraph whole(db(), withPartners);
    whole.LoadAll();
    ASSERT_TRUE(whole.LoadedWhole());
    ASSERT_EQ(whole.PersonsRead(), static_cast<std::size_t>(kPersons));
    int linked = 0;
    for (int id : {-1, 0, 900, 901, 902, 903, 904, 950, kPersons + 1}) {
      EXPECT_TRUE(whole.Neighbours(id).empty()) << id;
      EXPECT_EQ(whole.LinkedFrom(id), oneByOne.LinkedFrom(id)) << id;
    }
    for (int id = 1; id <= kPersons; ++id) {
      const auto links = oneByOne.Links(id);
      EXPECT_EQ(Sorted(whole.Neighbours(id)), Ids(links)) << id << (withPartners ? " with partners" : "");
      EXPECT_EQ(Sorted(oneByOne.Neighbours(id)), Ids(links)) << id;
      EXPECT_EQ(Text(whole.Links(id)), Text(links)) << id;
      EXPECT_EQ(whole.LinkedFrom(id), oneByOne.LinkedFrom(id)) << id;
      linked += links.size() > 2 ? 1 : 0;
    }
    EXPECT_GT(linked, kPersons / 6) << "the family has children and partners to order";
    EXPECT_FALSE(oneByOne.LoadedWhole());
  }
}

TEST_P(KinshipGraphTest, ASearchThatReadsEverythingOnTheWayFindsTheSamePaths) {
  RandomFamily(GetParam());
  TKinshipGraph oneByOne(db(), true, static_cast<std::size_t>(-1));
  // Everything read once a tenth of the family has been met.
  TKinshipGraph switching(db(), true, kPersons / 10);
  for (int a = 1; a <= kPersons; a += 3) {
    for (int b = 1; b <= kPersons; ++b) {
      TRecordedRun run1, run2;
      const TRelationSearch expected = FindRelationPath(oneByOne, a, b, run1);
      const TRelationSearch found = FindRelationPath(switching, a, b, run2);
      ASSERT_EQ(Text(found.path), Text(expected.path)) << a << " to " << b;
      EXPECT_EQ(found.levels, expected.levels);
    }
  }
  EXPECT_TRUE(switching.LoadedWhole());
  EXPECT_FALSE(oneByOne.LoadedWhole());
}

INSTANTIATE_TEST_SUITE_P(Families, KinshipGraphTest, ::testing::Values(11u, 12u, 13u, 14u),
                         NameCases([](unsigned seed) { return "Seed" + std::to_string(seed); }));

}  // namespace
