// What the confirmed relation drops write: a marriage with the man as
// husband, the children offered to a new partner both ways, the partners
// offered as a child's other parent, and parents and children given and
// taken away (several children in one transaction).
#include <gtest/gtest.h>

#include "core/Sex.h"
#include "db/ParentAssignment.h"
#include "db/ParentCouple.h"
#include "db/PartnerAssignment.h"
#include "tests/db/OpsTestSupport.h"

namespace {

std::vector<int> Ids(const TPersons& persons) {
  std::vector<int> ids;
  for (const auto& p : persons) ids.push_back(p->Id);
  return ids;
}

class AssignmentTest : public OpsTest {};

TEST_F(AssignmentTest, PartnerIsMarriedWithTheManAsHusbandFromEitherSide) {
  const int hans = Person("Hans", "Muster", sexMale);
  const int anna = Person("Anna", "Meier", sexFemale);
  const TEheRec fromHer = AssignPartner(db(), *db().getPerson(anna), *db().getPerson(hans));
  const TEheRec fromHim = AssignPartner(db(), *db().getPerson(hans), *db().getPerson(anna));
  ASSERT_EQ(fromHer.Id, 1);
  ASSERT_EQ(fromHim.Id, 2);  // the same two may marry twice
  for (int id : {1, 2}) {
    const auto rec = db().getMarriage(id);
    EXPECT_EQ(rec->Mann, hans);
    EXPECT_EQ(rec->Frau, anna);
    EXPECT_TRUE(rec->Verheiratet);
    EXPECT_FALSE(rec->Geschieden);
    EXPECT_TRUE(rec->Kommentar.empty());
  }
  EXPECT_EQ(Rows(TableId::Ehe), 2);
}

TEST_F(AssignmentTest, ChildrenAreOfferedBothWays) {
  const int hans = Person("Hans", "Muster", sexMale);
  const int anna = Person("Anna", "Meier", sexFemale);
  const int eva = Person("Eva", "Fremd", sexFemale);
  const int otto = Person("Otto", "Fremd", sexMale);
  // His: one without mother, one with another mother.
  const int h2 = Person("Heinz", "Muster", sexMale, hans, 0, "1922.01.01");
  const int h1 = Person("Hilde", "Muster", sexFemale, hans, 0, "1920.01.01");
  Person("Horst", "Muster", sexMale, hans, eva, "1921.01.01");
  // Hers: one without father, one with another father, and one who is
  // Hans' own father and so cannot become his child.
  const int a1 = Person("Alma", "Meier", sexFemale, 0, anna, "1925.01.01");
  Person("Arno", "Meier", sexMale, otto, anna, "1926.01.01");
  const int grossvater = Person("Gustav", "Meier", sexMale, 0, anna, "1890.01.01");
  db().Connection().Exec("UPDATE " + TableName(TableId::Person) + " SET \"Vater\" = " + std::to_string(grossvater) +
                         " WHERE \"Id\" = " + std::to_string(hans));

  const auto hansP = db().getPerson(hans);
  const auto annaP = db().getPerson(anna);
  // To Anna from Hans: his children without mother, by birth.
  EXPECT_EQ(Ids(*ChildrenToOffer(db(), *hansP, *annaP)), (std::vector<int>{h1, h2}));
  // To Hans from Anna: hers without father, but not his own father.
  EXPECT_EQ(Ids(*ChildrenToOffer(db(), *annaP, *hansP)), (std::vector<int>{a1}));
  // Nobody without children offers any.
  EXPECT_TRUE(ChildrenToOffer(db(), *db().getPerson(otto), *annaP)->Empty());
}

TEST_F(AssignmentTest, ChosenChildrenGetTheParentInOneTransaction) {
  const int hans = Person("Hans", "Muster", sexMale);
  const int anna = Person("Anna", "Meier", sexFemale);
  const int k1 = Person("Karl", "Muster", sexMale, hans);
  const int k2 = Person("Klara", "Muster", sexFemale, hans);
  const auto annaP = db().getPerson(anna);

  // The second child cannot be written: the first must stay as it was.
  db().Connection().Exec("CREATE TEMP TRIGGER kaputt BEFORE UPDATE ON " + TableName(TableId::Person) +
                         " WHEN NEW.\"Id\" = " + std::to_string(k2) +
                         " BEGIN SELECT RAISE(ABORT, 'Tabelle defekt'); END");
  EXPECT_THROW(AssignChildren(db(), *annaP, {k1, k2}), EDatabaseError);
  EXPECT_EQ(db().getPerson(k1)->Mutter, 0);
  EXPECT_EQ(db().getPerson(k2)->Mutter, 0);

  db().Connection().Exec("DROP TRIGGER kaputt");
  // A child that is gone meanwhile is passed over.
  EXPECT_EQ(AssignChildren(db(), *annaP, {k1, 999, k2}), (std::vector<int>{k1, k2}));
  for (int k : {k1, k2}) {
    EXPECT_EQ(db().getPerson(k)->Mutter, anna);
    EXPECT_EQ(db().getPerson(k)->Vater, hans);
  }
  EXPECT_EQ(Rows(TableId::Person, "\"Id\" = 999"), 0);
}

TEST_F(AssignmentTest, PartnersOfTheOtherSexAreOfferedAsOtherParent) {
  const int hans = Person("Hans", "Muster", sexMale);
  const int anna = Person("Anna", "Meier", sexFemale);
  const int berta = Person("Berta", "Keller", sexFemale);
  Marriage(hans, berta, "1930.01.01");
  Marriage(hans, anna, "1920.01.01");
  const int kind = Person("Karl", "Muster", sexMale);
  const int mitMutter = Person("Kurt", "Muster", sexMale, 0, berta);
  // Greta is Anna's mother, so she cannot become Anna's child.
  const int annasMutter = Person("Greta", "Meier", sexFemale);
  db().Connection().Exec("UPDATE " + TableName(TableId::Person) + " SET \"Mutter\" = " + std::to_string(annasMutter) +
                         " WHERE \"Id\" = " + std::to_string(anna));

  auto me = db().getPersonDetail(hans);
  // In the order of his marriages.
  EXPECT_EQ(Ids(*OtherParentsToOffer(db(), *me, *db().getPerson(kind))), (std::vector<int>{anna, berta}));
  // A child with a mother is offered none.
  EXPECT_TRUE(OtherParentsToOffer(db(), *me, *db().getPerson(mitMutter))->Empty());
  // Greta as child of Hans: Anna is her descendant, so only Berta is offered.
  EXPECT_EQ(Ids(*OtherParentsToOffer(db(), *me, *db().getPerson(annasMutter))), (std::vector<int>{berta}));

  auto child = db().getPerson(kind);
  AssignChild(db(), *me, *child, anna);
  EXPECT_EQ(db().getPerson(kind)->Vater, hans);
  EXPECT_EQ(db().getPerson(kind)->Mutter, anna);
  // From the woman's side, without a second parent.
  auto other = db().getPerson(mitMutter);
  other->Mutter = 0;
  AssignChild(db(), *db().getPerson(anna), *other, 0);
  EXPECT_EQ(db().getPerson(mitMutter)->Mutter, anna);
  EXPECT_EQ(db().getPerson(mitMutter)->Vater, 0);
}

TEST_F(AssignmentTest, ParentIsSetAndReleasedKeepingTheOtherFromTheTable) {
  const int hans = Person("Hans", "Muster", sexMale);
  const int anna = Person("Anna", "Meier", sexFemale);
  const int kind = Person("Karl", "Muster", sexMale);
  auto child = db().getPersonDetail(kind);
  AssignParent(db(), *child, hans, true);
  EXPECT_EQ(db().getPerson(kind)->Vater, hans);
  // Elsewhere Anna becomes his mother; this record does not know it yet.
  AssignParent(db(), *db().getPerson(kind), anna, false);
  ASSERT_EQ(child->Mutter, 0);
  EXPECT_TRUE(ReleaseParent(db(), *child, true));
  EXPECT_EQ(db().getPerson(kind)->Vater, 0);
  EXPECT_EQ(db().getPerson(kind)->Mutter, anna);
  EXPECT_EQ(child->Mutter, anna);
  EXPECT_EQ(child->father().Id, 0);
  EXPECT_FALSE(ReleaseParent(db(), *child, true));
}

TEST_F(AssignmentTest, ReleasingAChildClearsTheParentsSide) {
  const int hans = Person("Hans", "Muster", sexMale);
  const int anna = Person("Anna", "Meier", sexFemale);
  const int kim = Person("Kim", "Roth", sexUnknown);
  const int k1 = Person("Karl", "Muster", sexMale, hans, anna);
  const int k2 = Person("Klara", "Roth", sexFemale, kim, kim);  // stored so by an import

  EXPECT_TRUE(ReleaseChild(db(), *db().getPerson(anna), k1));
  EXPECT_EQ(db().getPerson(k1)->Mutter, 0);
  EXPECT_EQ(db().getPerson(k1)->Vater, hans);
  // A woman never clears the father, even with her own id there.
  db().Connection().Exec("UPDATE " + TableName(TableId::Person) + " SET \"Vater\" = " + std::to_string(anna) +
                         " WHERE \"Id\" = " + std::to_string(k1));
  EXPECT_TRUE(ReleaseChild(db(), *db().getPerson(anna), k1));
  EXPECT_EQ(db().getPerson(k1)->Vater, anna);
  // Of unknown sex the person may stand on either side.
  EXPECT_TRUE(ReleaseChild(db(), *db().getPerson(kim), k2));
  EXPECT_EQ(db().getPerson(k2)->Vater, 0);
  EXPECT_EQ(db().getPerson(k2)->Mutter, 0);
  EXPECT_FALSE(ReleaseChild(db(), *db().getPerson(kim), 999));
}

// Two parents of a child are offered as a couple only when nothing joins
// them yet: a marriage either way round, a missing parent, a parent who
// is gone or of unknown sex, or a child stored with the same person twice
// leave nothing to offer.
TEST_F(AssignmentTest, ParentsWithoutPartnershipAreOfferedAsACouple) {
  const int hans = Person("Hans", "Muster", sexMale);
  const int anna = Person("Anna", "Meier", sexFemale);
  const int rita = Person("Rita", "Roth", sexFemale);
  const int kim = Person("Kim", "Roth", sexUnknown);
  const int eva = Person("Eva", "Fremd", sexFemale);
  const int otto = Person("Otto", "Fremd", sexMale);
  TEheRec married;
  married.Mann = hans;
  married.Frau = anna;
  db().insertMarriage(married);
  // Stored by an import the wrong way round: still a couple.
  TEheRec reversed;
  reversed.Mann = eva;
  reversed.Frau = otto;
  db().insertMarriage(reversed);

  const int ofRita = Person("Lena", "Muster", sexFemale, hans, rita);
  const auto couple = ParentsWithoutPartnership(db(), ofRita);
  ASSERT_TRUE(couple.has_value());
  EXPECT_EQ(couple->father, hans);
  EXPECT_EQ(couple->mother, rita);
  EXPECT_FALSE(ParentsWithoutPartnership(db(), Person("Karl", "Muster", sexMale, hans, anna)));
  EXPECT_FALSE(ParentsWithoutPartnership(db(), Person("Erna", "Fremd", sexFemale, otto, eva)));
  EXPECT_FALSE(ParentsWithoutPartnership(db(), Person("Paul", "Muster", sexMale, hans, 0)));
  EXPECT_FALSE(ParentsWithoutPartnership(db(), Person("Pia", "Roth", sexFemale, 0, rita)));
  EXPECT_FALSE(ParentsWithoutPartnership(db(), Person("Udo", "Roth", sexMale, kim, rita)));
  EXPECT_FALSE(ParentsWithoutPartnership(db(), Person("Ute", "Roth", sexFemale, hans, 999)));
  EXPECT_FALSE(ParentsWithoutPartnership(db(), 999));

  const int id = MarryParents(db(), *couple);
  const auto rec = db().getMarriage(id);
  EXPECT_EQ(rec->Mann, hans);
  EXPECT_EQ(rec->Frau, rita);
  EXPECT_TRUE(rec->Verheiratet);
  EXPECT_EQ(rec->Heirat, kNoDate);
  EXPECT_FALSE(ParentsWithoutPartnership(db(), ofRita));
}

}  // namespace
