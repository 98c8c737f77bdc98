// Lines kept from imported files go with their owner: they come back by
// place in the order stored, a deleted person or marriage takes its lines
// along, a merge keeps both persons' lines with the kept one (and a marriage
// joined into another gives it its lines), and a database without the table
// gains it at opening.
#include <gtest/gtest.h>

#include "db/KeptLines.h"
#include "db/PersonMerge.h"
#include "db/Schema.h"
#include "db/Sqlite.h"
#include "tests/db/OpsTestSupport.h"

namespace {

const TKeptPlace kMap{"BIRT.PLAC", {{1, "MAP", ""}, {2, "LATI", "N46.95"}, {2, "LONG", "E7.45"}}};
const TKeptPlace kWhen{"BIRT", {{1, "_WHEN", "morgens"}}};
const TKeptPlace kFamily{"", {{1, "_FAMTAG", "Wert"}, {2, "_SUB", "darunter"}}};

class KeptLinesTest : public OpsTest {
 protected:
  std::vector<TKeptPlace> Of(TKeptOwner owner, int id) { return KeptLinesOf(db(), owner, id); }
  bool MergeInto(int kept, int gone) {
    return MergePersons(db(), kept, gone,
                        DefaultMergeChoices(*db().getPersonDetail(kept), *db().getPersonDetail(gone)));
  }
};

TEST_F(KeptLinesTest, TheLinesOfAnOwnerComeBackByPlaceInTheirOrder) {
  const int anna = Person("Anna", "Muster", 1), hans = Person("Hans", "Muster", 0);
  StoreKeptLines(db(), TKeptOwner::Person, anna, kMap);
  StoreKeptLines(db(), TKeptOwner::Person, hans, kWhen);
  StoreKeptLines(db(), TKeptOwner::Person, anna, {"BIRT.PLAC", {{1, "NOTE", "zweite"}}});
  // The same number as a marriage is another owner.
  StoreKeptLines(db(), TKeptOwner::Marriage, anna, kFamily);
  Reopen();
  TKeptPlace both = kMap;
  both.lines.push_back({1, "NOTE", "zweite"});
  EXPECT_EQ(Of(TKeptOwner::Person, anna), std::vector<TKeptPlace>{both});
  EXPECT_EQ(Of(TKeptOwner::Person, hans), std::vector<TKeptPlace>{kWhen});
  EXPECT_EQ(Of(TKeptOwner::Marriage, anna), std::vector<TKeptPlace>{kFamily});
  EXPECT_EQ(OwnersWithKeptLines(db(), TKeptOwner::Person), (std::unordered_set<int>{anna, hans}));
  std::vector<std::string> tags;
  for (const TKeptTagUse& use : KeptExtensionTags(db())) tags.push_back(use.tag);
  EXPECT_EQ(tags, (std::vector<std::string>{"_FAMTAG", "_SUB", "_WHEN"}));
}

TEST_F(KeptLinesTest, ADeletedPersonOrMarriageTakesItsLinesAlong) {
  const int anna = Person("Anna", "Muster", 1), hans = Person("Hans", "Muster", 0);
  const int marriage = Marriage(hans, anna);
  StoreKeptLines(db(), TKeptOwner::Person, anna, kMap);
  StoreKeptLines(db(), TKeptOwner::Person, hans, kWhen);
  StoreKeptLines(db(), TKeptOwner::Marriage, marriage, kFamily);
  db().deleteMarriage(*db().getMarriage(marriage));
  EXPECT_TRUE(Of(TKeptOwner::Marriage, marriage).empty());
  db().remove(*db().getPerson(anna));
  EXPECT_TRUE(Of(TKeptOwner::Person, anna).empty());
  // A new person may get her number: it brings nothing of hers.
  EXPECT_EQ(Of(TKeptOwner::Person, hans), std::vector<TKeptPlace>{kWhen});
}

TEST_F(KeptLinesTest, AMergeKeepsBothPersonsLinesAndTheJoinedMarriagesLines) {
  const int kept = Person("Anna", "Muster", 1), gone = Person("Anna", "Muster", 1);
  const int hans = Person("Hans", "Muster", 0);
  const int keptMarriage = Marriage(hans, kept), goneMarriage = Marriage(hans, gone);
  StoreKeptLines(db(), TKeptOwner::Person, kept, kWhen);
  StoreKeptLines(db(), TKeptOwner::Person, gone, kMap);
  StoreKeptLines(db(), TKeptOwner::Marriage, goneMarriage, kFamily);
  ASSERT_TRUE(MergeInto(kept, gone));
  EXPECT_EQ(Of(TKeptOwner::Person, kept), (std::vector<TKeptPlace>{kWhen, kMap}));
  EXPECT_TRUE(Of(TKeptOwner::Person, gone).empty());
  ASSERT_EQ(db().getMarriage(goneMarriage)->Id, 0) << "the marriages were not joined";
  EXPECT_EQ(Of(TKeptOwner::Marriage, keptMarriage), std::vector<TKeptPlace>{kFamily});
}

TEST_F(KeptLinesTest, ADatabaseWithoutTheTableGainsItAtOpening) {
  db().Connection().Exec("DROP TABLE " + std::string(TableDef(TableId::Source).schema) + ".\"KeptLines\"");
  Reopen();
  const int anna = Person("Anna", "Muster", 1);
  StoreKeptLines(db(), TKeptOwner::Person, anna, kWhen);
  EXPECT_EQ(Of(TKeptOwner::Person, anna), std::vector<TKeptPlace>{kWhen});
}

}  // namespace
