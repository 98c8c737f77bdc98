// The married name proposed for the wife of a new marriage: off without
// FamNameAuto, the husband's surname or both joined with FamNameBeide, cut
// to 40 characters, asked first only over a married name she has, and
// written into her stored record when no window holds her.
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "core/DisplaySettings.h"
#include "core/Sex.h"
#include "db/MarriedName.h"
#include "tests/db/OpsTestSupport.h"

namespace {

struct NameCase {
  bool automatic;
  bool both;
  std::string husband, wife, current;
  std::string name;  // proposed; empty for none
  bool asked;
};

const std::string kLong =
    "Abcdefghij"
    "Klmnopqrst"
    "Uvwxyzabcd"
    "Efghijklmn"
    "Opqrs";  // 45

const NameCase kNames[] = {
    {false, false, "Muster", "Meier", "", "", false},
    {false, true, "Muster", "Meier", "", "", false},
    {true, false, "Muster", "Meier", "", "Muster", false},
    {true, true, "Muster", "Meier", "", "Muster-Meier", false},
    {true, true, "Muster", "Meier", "Alt", "Muster-Meier", true},
    {true, false, "Muster", "Meier", "Alt", "Muster", true},
    // Already so: nothing to do, nothing to ask.
    {true, true, "Muster", "Meier", "Muster-Meier", "", false},
    {true, false, "Muster", "Meier", "Muster", "", false},
    // Without a surname of her own there is nothing to join.
    {true, true, "Muster", "", "", "Muster", false},
    // Without the husband's surname there is nothing to take.
    {true, false, "", "Meier", "Alt", "", false},
    {true, false, kLong, "Meier", "", kLong.substr(0, 40), false},
    {true, true, "Müller", "Bäcker", "", "Müller-Bäcker", false},
};

class MarriedNameTest : public OpsTest {};

TEST_F(MarriedNameTest, ProposalFollowsTheSettings) {
  TPerson wife;
  wife.Id = 2;
  wife.Vorname = "Anna";
  wife.Nachname = "Meier";
  wife.Geschlecht = sexFemale;
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.husband + " / " + c.wife + " / " + c.current + (c.automatic ? " auto" : "") +
                 (c.both ? " beide" : ""));
    Config->FamNameAuto = c.automatic;
    DisplaySettings().famNameBeide = c.both;
    const TMarriedNamePlan plan = PlanMarriedName(c.husband, c.wife, wife, c.current);
    EXPECT_EQ(plan.name, c.name);
    if (c.asked)
      EXPECT_EQ(plan.question,
                "Soll für die Person \"Anna Meier (-) [2]\" neu \"" + c.name + "\" als Familienname verwendet werden?");
    else EXPECT_EQ(plan.question, "");
  }
}

TEST_F(MarriedNameTest, StoredRecordTakesTheName) {
  const int anna = Person("Anna", "Meier", sexFemale);
  ASSERT_TRUE(StoreMarriedName(db(), anna, "Muster-" + kLong));
  Reopen();
  EXPECT_EQ(db().getPersonDetail(anna)->Famname, "Muster-" + kLong.substr(0, 33));
  EXPECT_EQ(db().getPersonDetail(anna)->Vorname, "Anna");
  EXPECT_FALSE(StoreMarriedName(db(), 999, "Muster"));
  EXPECT_EQ(Rows(TableId::Person), 1);
}

}  // namespace
