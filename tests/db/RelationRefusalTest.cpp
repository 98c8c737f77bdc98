// The refusals of the relation drops, as one table of cases over a small
// family: partners (oneself, sexes unknown or equal), father and mother
// (oneself, wrong sex, own ancestor), children (oneself, parent already
// set, unknown sex of the parent, own ancestor), and the sex changes that
// the stored relations forbid. Refusing writes nothing.
#include <gtest/gtest.h>

#include "core/Sex.h"
#include "db/ParentAssignment.h"
#include "db/PartnerAssignment.h"
#include "db/Relations.h"
#include "tests/core/CaseName.h"
#include "tests/db/OpsTestSupport.h"

namespace {

// The family every case runs on; the ids are those of the insertion order.
//   1 Hans Muster (m)        5 Kim Roth (unknown)
//   2 Erna Muster (w)        6 Fritz Muster (m), son of Hans
//   3 Paul Keller (m)        7 Max Muster (m), son of Fritz
//   4 Kurt Meier (m), son of Paul    8 Lina Roth (w), daughter of Erna
//   9 Alex Roth (unknown), stored as father of Kim's brother 10
//  11 Ida Muster (w), daughter of Fritz
enum { hans = 1, erna, paul, kurt, kim, fritz, max, lina, alex, bruder, ida };
const char* const kFirstNames[] = {"",      "Hans", "Erna", "Paul", "Kurt", "Kim",
                                   "Fritz", "Max",  "Lina", "Alex", "Tom",  "Ida"};

struct RefusalCase {
  const char* kind;  // "Partner", "Vater", "Mutter", "Kind"
  int shown;
  int dropped;
  const char* refusal;
};

const char* const kAncestor =
    "Eine Person kann nicht ihr eigener Vorfahre sein.\n\n\"Hans Muster (-) [1]\" ist bereits ein Vorfahre von "
    "\"Max Muster (-) [7]\".";

const RefusalCase kRefusals[] = {
    {"Partner", hans, hans, "Eine Person kann nicht ihr eigener (Ehe-)Partner sein."},
    {"Partner", hans, paul, "Die beiden (Ehe-)Partner müssen verschiedenen Geschlechts sein!"},
    {"Partner", erna, lina, "Die beiden (Ehe-)Partner müssen verschiedenen Geschlechts sein!"},
    {"Partner", hans, kim, "Das Geschlecht von (Ehe-)Partnern muss bekannt sein!"},
    {"Partner", kim, erna, "Das Geschlecht von (Ehe-)Partnern muss bekannt sein!"},
    {"Partner", hans, erna, ""},
    {"Partner", lina, max, ""},
    // The line of descent both ways, over generations.
    {"Partner", hans, ida,
     "Vorfahren und Nachkommen können keine (Ehe-)Partner sein.\n\n\"Ida Muster (-) [11]\" ist ein Nachkomme von "
     "\"Hans Muster (-) [1]\"."},
    {"Partner", ida, hans,
     "Vorfahren und Nachkommen können keine (Ehe-)Partner sein.\n\n\"Ida Muster (-) [11]\" ist ein Nachkomme von "
     "\"Hans Muster (-) [1]\"."},
    {"Partner", ida, paul, ""},
    {"Vater", hans, hans, "Eine Person kann nicht ihr eigener Elternteil sein."},
    {"Vater", hans, erna, "Der Vater muss männlichen Geschlechts sein!"},
    {"Vater", hans, kim, "Der Vater muss männlichen Geschlechts sein!"},
    {"Vater", hans, max, kAncestor},
    {"Vater", hans, paul, ""},
    {"Mutter", hans, hans, "Eine Person kann nicht ihr eigener Elternteil sein."},
    {"Mutter", hans, paul, "Die Mutter muss weiblichen Geschlechts sein!"},
    {"Mutter", max, kim, "Die Mutter muss weiblichen Geschlechts sein!"},
    {"Mutter", hans, erna, ""},
    {"Kind", hans, hans, "Eine Person kann nicht ihr eigener Elternteil sein."},
    {"Kind", hans, kurt, "\"Kurt Meier (-) [4]\" ist bereits ein Vater zugewiesen!"},
    {"Kind", erna, lina, "\"Lina Roth (-) [8]\" ist bereits eine Mutter zugewiesen!"},
    {"Kind", kim, paul, "Das Geschlecht des Elternteils \"Kim Roth (-) [5]\" muss bekannt sein !"},
    {"Kind", max, hans, kAncestor},
    // Lina has a mother but no father: a man may still become her father.
    {"Kind", paul, lina, ""},
    {"Kind", erna, paul, ""},
};

class RelationRefusalTest : public OpsTest, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    ASSERT_EQ(Person("Hans", "Muster", sexMale), hans);
    ASSERT_EQ(Person("Erna", "Muster", sexFemale), erna);
    ASSERT_EQ(Person("Paul", "Keller", sexMale), paul);
    ASSERT_EQ(Person("Kurt", "Meier", sexMale, paul), kurt);
    ASSERT_EQ(Person("Kim", "Roth", sexUnknown), kim);
    ASSERT_EQ(Person("Fritz", "Muster", sexMale, hans), fritz);
    ASSERT_EQ(Person("Max", "Muster", sexMale, fritz), max);
    ASSERT_EQ(Person("Lina", "Roth", sexFemale, 0, erna), lina);
    ASSERT_EQ(Person("Alex", "Roth", sexUnknown), alex);
    ASSERT_EQ(Person("Tom", "Roth", sexMale, alex), bruder);
    ASSERT_EQ(Person("Ida", "Muster", sexFemale, fritz), ida);
  }

  std::string Refusal(const RefusalCase& c) {
    const auto shown = db().getPersonDetail(c.shown);
    const auto dropped = db().getPerson(c.dropped);
    const std::string kind = c.kind;
    if (kind == "Partner") return PartnerRefusal(db(), *shown, *dropped);
    if (kind == "Vater") return ParentRefusal(db(), *dropped, *shown, true);
    if (kind == "Mutter") return ParentRefusal(db(), *dropped, *shown, false);
    return ChildRefusal(db(), *shown, *dropped);
  }

  // Every row of the person and marriage tables, to see that asking wrote nothing.
  std::string Snapshot() {
    std::string all;
    for (const char* sql : {"SELECT \"Id\", \"Vater\", \"Mutter\", \"Geschlecht\" FROM ", "SELECT \"Id\" FROM "}) {
      const TableId table = all.empty() ? TableId::Person : TableId::Ehe;
      TStatement st(db().Connection(), sql + TableName(table) + " ORDER BY \"Id\"");
      while (st.Step()) {
        for (int c = 0; c < st.ColumnCount(); ++c) all += st.Text(c) + ",";
        all += ";";
      }
      all += "|";
    }
    return all;
  }
};

TEST_P(RelationRefusalTest, DropIsRefusedWithItsMessage) {
  const RefusalCase& c = GetParam();
  const std::string before = Snapshot();
  EXPECT_EQ(Refusal(c), c.refusal);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(prompter.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RelationRefusalTest, ::testing::ValuesIn(kRefusals),
                         NameCases([](const RefusalCase& c) {
                           return std::string(c.kind) + "_" + kFirstNames[c.shown] + "_" + kFirstNames[c.dropped];
                         }));

struct SexChangeCase {
  int person;
  int shownSex;
  int newSex;
  const char* refusal;
};

const char* const kSexLocked =
    "Aenderungen am Geschlecht sind nicht erlaubt, wenn Partner oder Kinder zugewiesen sind! "
    "Entfernen Sie zuerst diese Beziehungen.";

const SexChangeCase kSexChanges[] = {
    {fritz, sexMale, sexFemale, kSexLocked},  // a father
    {erna, sexFemale, sexMale, kSexLocked},   // a mother
    {kim, sexUnknown, sexFemale, ""},         // nothing demands a sex
    {kim, sexUnknown, sexMale, ""},
    {max, sexMale, sexFemale, ""},  // no children, no partner
    {fritz, sexMale, sexMale, ""},  // no change at all
    // Stored as a father while of unknown sex: only male is open.
    {alex, sexUnknown, sexFemale,
     "Diese Person ist als Vater oder Ehemann eingetragen und kann daher nur männlich sein."},
    {alex, sexUnknown, sexMale, ""},
};

class SexChangeRefusalTest : public RelationRefusalTest {};

TEST_F(SexChangeRefusalTest, StoredRelationsDecide) {
  for (const SexChangeCase& c : kSexChanges) {
    SCOPED_TRACE(std::to_string(c.person) + ": " + std::to_string(c.shownSex) + " -> " + std::to_string(c.newSex));
    EXPECT_EQ(SexChangeRefusal(db(), c.person, c.shownSex, c.newSex), c.refusal);
  }
}

TEST_F(SexChangeRefusalTest, AWifeOfUnknownSexCanOnlyBeFemale) {
  // Kim is stored as wife of Hans while her sex is still unknown.
  db().Connection().Exec("INSERT INTO " + TableName(TableId::Ehe) + " (\"Id\", \"Mann\", \"Frau\") VALUES (1, 1, 5)");
  EXPECT_EQ(SexChangeRefusal(db(), kim, sexUnknown, sexMale),
            "Diese Person ist als Mutter oder Ehefrau eingetragen und kann daher nur weiblich sein.");
  EXPECT_EQ(SexChangeRefusal(db(), kim, sexUnknown, sexFemale), "");
  // Husband and wife at once: no change is allowed.
  db().Connection().Exec("INSERT INTO " + TableName(TableId::Ehe) + " (\"Id\", \"Mann\", \"Frau\") VALUES (2, 5, 2)");
  EXPECT_EQ(SexChangeRefusal(db(), kim, sexUnknown, sexFemale), kSexLocked);
}

}  // namespace
