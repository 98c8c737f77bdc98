// New relatives made from a person: each gets its sex and surname and is
// linked at once, the editing rules refuse what is not allowed (with their
// German words, nothing written), and a new relative never saved goes
// again together with exactly the links made with it.
#include "db/NewRelative.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Sex.h"
#include "db/ParentCouple.h"
#include "tests/core/CaseName.h"
#include "tests/db/OpsTestSupport.h"

namespace {

class NewRelativeTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    hans = Person("Hans", "Muster", sexMale);
    anna = Person("Anna", "Meier", sexFemale);
    auto a = db().getPersonDetail(anna);
    a->Famname = "Muster";
    db().update(*a);
    Marriage(hans, anna);
    kind = Person("Karl", "Muster", sexMale, hans, anna);
  }

  std::unique_ptr<TPerson> Shown(int id) { return db().getPerson(id); }

  // Every row of the person, marriage and link tables, each value quoted
  // with its type.
  std::string Tables() {
    std::string out;
    for (TableId id : {TableId::Person, TableId::Ehe, TableId::Link, TableId::Key}) {
      const TTableDef& def = TableDef(id);
      std::string columns;
      for (const TFieldDef& f : def.fields) {
        if (id == TableId::Key && std::string(f.name) == def.keyField) continue;
        columns += (columns.empty() ? "" : " || '|' || ") + std::string("quote(\"") + f.name + "\")";
      }
      TStatement st(db().Connection(), "SELECT " + columns + " FROM " + TableName(id) + " ORDER BY 1");
      while (st.Step()) out += st.Text(0) + "\n";
    }
    return out;
  }

  int hans = 0, anna = 0, kind = 0;
};

struct MadeCase {
  const char* name;
  bool ofAnna;  // made for Anna (else for Hans)
  TRelativeKind kind;
  bool withOtherParent;
  int sex;
  const char* nachname;
  const char* famname;
};

class NewRelativeMadeTest : public NewRelativeTest, public ::testing::WithParamInterface<MadeCase> {};

TEST_P(NewRelativeMadeTest, GetsSexSurnameAndItsLink) {
  const MadeCase& c = GetParam();
  // Parents of their own are needed for a new father or mother.
  const int shownId = c.ofAnna ? Person("Eva", "Meier", sexFemale) : Person("Otto", "Muster", sexMale);
  const int partner = c.ofAnna ? Person("Paul", "Keller", sexMale) : Person("Rita", "Roth", sexFemale);
  if (c.ofAnna) {
    auto e = db().getPersonDetail(shownId);
    e->Famname = "Keller";
    db().update(*e);
  }
  Marriage(c.ofAnna ? partner : shownId, c.ofAnna ? shownId : partner);
  const auto shown = Shown(shownId);
  const TNewRelative made = CreateNewRelative(db(), *shown, c.kind, c.withOtherParent ? partner : 0);
  ASSERT_GT(made.id, 0);
  const auto p = db().getPersonDetail(made.id);
  EXPECT_EQ(p->Geschlecht, c.sex);
  EXPECT_EQ(p->Nachname, c.nachname);
  EXPECT_EQ(p->Famname, c.famname);
  EXPECT_EQ(p->Vorname, "");
  const auto after = db().getPerson(shownId);
  switch (c.kind) {
    case TRelativeKind::Father: EXPECT_EQ(after->Vater, made.id); break;
    case TRelativeKind::Mother: EXPECT_EQ(after->Mutter, made.id); break;
    case TRelativeKind::Child:
      EXPECT_EQ(c.ofAnna ? p->Mutter : p->Vater, shownId);
      EXPECT_EQ(c.ofAnna ? p->Vater : p->Mutter, c.withOtherParent ? partner : 0);
      break;
    case TRelativeKind::Partner:
      EXPECT_EQ(db().findMarriage(c.ofAnna ? made.id : shownId, c.ofAnna ? shownId : made.id), made.marriage);
      EXPECT_GT(made.marriage, 0);
      break;
    case TRelativeKind::None: break;
  }
}

// Otto Muster and Eva Meier, by marriage Keller (her husband Paul Keller).
INSTANTIATE_TEST_SUITE_P(
    Cases, NewRelativeMadeTest,
    ::testing::Values(MadeCase{"FatherOfOtto", false, TRelativeKind::Father, false, sexMale, "Muster", ""},
                      MadeCase{"MotherOfOtto", false, TRelativeKind::Mother, false, sexFemale, "", "Muster"},
                      MadeCase{"FatherOfEva", true, TRelativeKind::Father, false, sexMale, "Meier", ""},
                      MadeCase{"ChildOfOtto", false, TRelativeKind::Child, false, sexUnknown, "Muster", ""},
                      MadeCase{"ChildOfOttoAndRita", false, TRelativeKind::Child, true, sexUnknown, "Muster", ""},
                      MadeCase{"ChildOfEvaAlone", true, TRelativeKind::Child, false, sexUnknown, "Keller", ""},
                      MadeCase{"ChildOfEvaAndPaul", true, TRelativeKind::Child, true, sexUnknown, "Keller", ""},
                      MadeCase{"WifeOfOtto", false, TRelativeKind::Partner, false, sexFemale, "", "Muster"},
                      MadeCase{"HusbandOfEva", true, TRelativeKind::Partner, false, sexMale, "Keller", ""}),
    NameCases(&MadeCase::name));

TEST_F(NewRelativeTest, AChildOfAMotherWithoutMarriedNameGetsHerBirthName) {
  const int eva = Person("Eva", "Meier", sexFemale);
  const TNewRelative made = CreateNewRelative(db(), *Shown(eva), TRelativeKind::Child);
  EXPECT_EQ(db().getPerson(made.id)->Nachname, "Meier");
}

struct RefusedCase {
  const char* name;
  TRelativeKind kind;
  int sex;  // of the shown person
  bool withParents;
  const char* message;  // %s stands for the shown person's list caption
};

class NewRelativeRefusedTest : public NewRelativeTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(NewRelativeRefusedTest, WithItsMessageAndNothingWritten) {
  const RefusedCase& c = GetParam();
  const int shownId = c.withParents ? kind : Person("Alex", "Muster", c.sex);
  const auto shown = Shown(shownId);
  std::string expected = c.message;
  if (const auto at = expected.find("%s"); at != std::string::npos) expected.replace(at, 2, shown->listText());
  const std::string before = Tables();
  try {
    CreateNewRelative(db(), *shown, c.kind);
    ADD_FAILURE() << "not refused";
  } catch (const EOrvelin& e) {
    EXPECT_EQ(e.what(), expected);
  }
  EXPECT_EQ(NewRelativeRefusal(*shown, c.kind), expected);
  EXPECT_EQ(Tables(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewRelativeRefusedTest,
                         ::testing::Values(RefusedCase{"SecondFather", TRelativeKind::Father, sexMale, true,
                                                       "\"%s\" ist bereits ein Vater zugewiesen!"},
                                           RefusedCase{"SecondMother", TRelativeKind::Mother, sexMale, true,
                                                       "\"%s\" ist bereits eine Mutter zugewiesen!"},
                                           RefusedCase{"ChildOfUnknownSex", TRelativeKind::Child, sexUnknown, false,
                                                       "Das Geschlecht des Elternteils \"%s\" muss bekannt sein !"},
                                           RefusedCase{"PartnerOfUnknownSex", TRelativeKind::Partner, sexUnknown, false,
                                                       "Das Geschlecht von (Ehe-)Partnern muss bekannt sein!"}),
                         NameCases(&RefusedCase::name));

TEST_F(NewRelativeTest, TheStoredParentsDecideNotThoseAViewStillShows) {
  auto shown = Shown(kind);
  shown->Vater = 0;  // a view read before the father was set elsewhere
  EXPECT_THROW(CreateNewRelative(db(), *shown, TRelativeKind::Father), EOrvelin);
  EXPECT_EQ(db().getPerson(kind)->Vater, hans);
}

TEST_F(NewRelativeTest, ASecondParentMustBeAPartnerOfTheOtherSex) {
  const int fremd = Person("Rita", "Roth", sexFemale);
  const std::string before = Tables();
  for (int other : {fremd, hans, 999}) {
    EXPECT_THROW(CreateNewRelative(db(), *Shown(hans), TRelativeKind::Child, other), EOrvelin) << other;
    EXPECT_EQ(Tables(), before) << other;
  }
}

TEST_F(NewRelativeTest, ANewPartnerTakesOnlyTheChildrenThatMayHaveIt) {
  // Hans's children: Karl (mother Anna) and Lena (no mother).
  const int lena = Person("Lena", "Muster", sexFemale, hans);
  const TNewRelative made = CreateNewRelative(db(), *Shown(hans), TRelativeKind::Partner, 0, {kind, lena});
  EXPECT_EQ(made.children, std::vector<int>{lena});
  EXPECT_EQ(db().getPerson(lena)->Mutter, made.id);
  EXPECT_EQ(db().getPerson(kind)->Mutter, anna);
}

struct DiscardCase {
  const char* name;
  TRelativeKind kind;
  bool ofAnna;
  bool withOtherParent;
};

class NewRelativeDiscardTest : public NewRelativeTest, public ::testing::WithParamInterface<DiscardCase> {};

TEST_P(NewRelativeDiscardTest, LeavesNothingBehindAndTheIdIsFreeAgain) {
  const DiscardCase& c = GetParam();
  // Shown has no parents; Hans's daughter Lena has no mother yet, to be
  // given to a new wife.
  const int shownId = c.ofAnna ? Person("Eva", "Meier", sexFemale) : Person("Otto", "Muster", sexMale);
  const int partner = c.ofAnna ? Person("Paul", "Keller", sexMale) : Person("Rita", "Roth", sexFemale);
  Marriage(c.ofAnna ? partner : shownId, c.ofAnna ? shownId : partner);
  const int lena =
      c.ofAnna ? Person("Lena", "Keller", sexFemale, 0, shownId) : Person("Lena", "Muster", sexFemale, shownId);
  // Change dates of long ago, which writing the link stamps anew.
  db().Connection().Exec("UPDATE " + TableName(TableId::Person) + " SET \"Geaendert\" = '1999.01.02'");
  const std::string before = Tables();
  const TNewRelative made = CreateNewRelative(db(), *Shown(shownId), c.kind, c.withOtherParent ? partner : 0, {lena});
  ASSERT_NE(Tables(), before);

  EXPECT_TRUE(DiscardUnsavedNewRelative(db(), made));
  EXPECT_EQ(Tables(), before);
  TPerson next;
  db().insert(next);
  EXPECT_EQ(next.Id, made.id);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewRelativeDiscardTest,
                         ::testing::Values(DiscardCase{"Father", TRelativeKind::Father, false, false},
                                           DiscardCase{"Mother", TRelativeKind::Mother, true, false},
                                           DiscardCase{"Child", TRelativeKind::Child, false, false},
                                           DiscardCase{"ChildWithBothParents", TRelativeKind::Child, true, true},
                                           DiscardCase{"WifeWithAChild", TRelativeKind::Partner, false, false},
                                           DiscardCase{"HusbandWithAChild", TRelativeKind::Partner, true, false}),
                         NameCases(&DiscardCase::name));

TEST_F(NewRelativeTest, ANewRelativeSomethingElseRefersToStaysWithItsLink) {
  const int otto = Person("Otto", "Muster", sexMale);
  const TNewRelative made = CreateNewRelative(db(), *Shown(otto), TRelativeKind::Father);
  // In the new father's own view a second child was given to him.
  const int bruder = Person("Fritz", "Muster", sexMale, made.id);
  const std::string before = Tables();
  EXPECT_FALSE(DiscardUnsavedNewRelative(db(), made));
  EXPECT_EQ(Tables(), before);
  EXPECT_EQ(db().getPerson(otto)->Vater, made.id);
  EXPECT_EQ(db().getPerson(bruder)->Vater, made.id);
}

TEST_F(NewRelativeTest, ALinkUndoneElsewhereIsNotUndoneTwice) {
  const int otto = Person("Otto", "Muster", sexMale);
  const TNewRelative made = CreateNewRelative(db(), *Shown(otto), TRelativeKind::Father);
  // Otto's view let go of the new father, and a father chosen since stands.
  auto o = db().getPerson(otto);
  o->Vater = hans;
  db().update(*o);
  EXPECT_TRUE(DiscardUnsavedNewRelative(db(), made));
  EXPECT_FALSE(db().personExists(made.id));
  EXPECT_EQ(db().getPerson(otto)->Vater, hans);
}

// A new mother made a couple with the father she joins goes again with
// that marriage; another marriage of the father stays.
TEST_F(NewRelativeTest, ANewParentMadeACoupleGoesWithItsMarriage) {
  const int lena = Person("Lena", "Muster", sexFemale, hans);
  const std::string before = Tables();
  TNewRelative made = CreateNewRelative(db(), *Shown(lena), TRelativeKind::Mother);
  const auto couple = ParentsWithoutPartnership(db(), lena);
  ASSERT_TRUE(couple.has_value());
  EXPECT_EQ(couple->father, hans);
  EXPECT_EQ(couple->mother, made.id);
  made.marriage = MarryParents(db(), *couple);
  ASSERT_EQ(db().findMarriage(hans, made.id), made.marriage);
  ASSERT_TRUE(DiscardUnsavedNewRelative(db(), made));
  EXPECT_EQ(Tables(), before);
  EXPECT_GT(db().findMarriage(hans, anna), 0);
}

TEST_F(NewRelativeTest, DiscardingAnnouncesTheLinkLetGoAndThePersonGone) {
  const int otto = Person("Otto", "Muster", sexMale);
  const TNewRelative made = CreateNewRelative(db(), *Shown(otto), TRelativeKind::Mother);
  std::vector<std::string> seen;
  TChangeRecorder recorder(seen);
  ASSERT_TRUE(DiscardUnsavedNewRelative(db(), made));
  EXPECT_EQ(seen, (std::vector<std::string>{"person " + std::to_string(otto), "person- " + std::to_string(made.id)}));
}

// A chain of new persons made one from another, none saved: Otto's new
// father, the father's new child, the father's new wife who takes both
// children. Declined in any order, each with the chain still open, they
// leave the tables as they were, Otto's change date included; one of them
// saved stays with its links to the persons that stay.
struct ChainCase {
  std::string name;
  std::array<int, 3> order;  // indexes into father, child, wife
  int saved;                 // -1: none
};

std::vector<ChainCase> ChainCases() {
  const char* names[] = {"Vater", "Kind", "Frau"};
  std::vector<ChainCase> cases;
  std::array<int, 3> order{0, 1, 2};
  do {
    for (int saved = -1; saved < 3; ++saved) {
      std::string name;
      for (int i : order) name += std::string(names[i]) + (i == saved ? "_gespeichert " : " ");
      cases.push_back({name, order, saved});
    }
  } while (std::next_permutation(order.begin(), order.end()));
  return cases;
}

class NewPersonChainTest : public NewRelativeTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(NewPersonChainTest, DeclinedInAnyOrderLeavesNothingAndASavedOneKeepsItsValidLinks) {
  const ChainCase& c = GetParam();
  const int otto = Person("Otto", "Muster", sexMale);
  db().Connection().Exec("UPDATE " + TableName(TableId::Person) + " SET \"Geaendert\" = '1999.01.02'");
  const std::string before = Tables();
  TNewPersonChain chain;
  chain.push_back(CreateNewRelative(db(), *Shown(otto), TRelativeKind::Father, 0, {}, chain));
  const int father = chain[0].id;
  chain.push_back(CreateNewRelative(db(), *Shown(father), TRelativeKind::Child, 0, {}, chain));
  const int child = chain[1].id;
  chain.push_back(CreateNewRelative(db(), *Shown(father), TRelativeKind::Partner, 0, {otto, child}, chain));
  const int wife = chain[2].id;
  ASSERT_EQ(db().getPerson(otto)->Mutter, wife);
  ASSERT_EQ(db().getPerson(child)->Mutter, wife);
  const int ids[] = {father, child, wife};
  const TNewPersonChain made3 = chain;

  for (int i : c.order) {
    if (i == c.saved) continue;  // its view saved it and closed
    const TNewRelative& made = made3[static_cast<std::size_t>(i)];
    EXPECT_TRUE(DiscardUnsavedNewRelative(db(), made, chain)) << i;
    chain.erase(std::find_if(chain.begin(), chain.end(), [&](const TNewRelative& m) { return m.id == made.id; }));
  }

  if (c.saved < 0) {
    EXPECT_EQ(Tables(), before);
    TPerson next;
    db().insert(next);
    EXPECT_EQ(next.Id, father);
    return;
  }
  const int kept = ids[c.saved];
  for (int id : ids) EXPECT_EQ(db().personExists(id), id == kept) << id;
  const auto o = db().getPersonDetail(otto);
  // Otto keeps a link only to a parent that stays; his change date goes
  // back only when no link stays.
  EXPECT_EQ(o->Vater, kept == father ? father : 0);
  EXPECT_EQ(o->Mutter, kept == wife ? wife : 0);
  if (o->Vater == 0 && o->Mutter == 0) {
    EXPECT_EQ(o->Geaendert, "1999.01.02");
  }
  const auto k = db().getPerson(kept);
  EXPECT_EQ(k->Vater, 0);
  EXPECT_EQ(k->Mutter, 0);
  TPerson anySide = *k;
  anySide.Geschlecht = sexUnknown;
  EXPECT_TRUE(db().getPartners(anySide)->Empty());
  // Hans, Anna and their son as before, and no row names a person gone.
  EXPECT_EQ(db().getPerson(kind)->Vater, hans);
  TStatement st(db().Connection(), "SELECT count(*) FROM " + TableName(TableId::Person) +
                                       " WHERE (\"Vater\" <> 0 AND \"Vater\" NOT IN (SELECT \"Id\" FROM " +
                                       TableName(TableId::Person) +
                                       ")) OR (\"Mutter\" <> 0 AND \"Mutter\" NOT IN "
                                       "(SELECT \"Id\" FROM " +
                                       TableName(TableId::Person) + "))");
  ASSERT_TRUE(st.Step());
  EXPECT_EQ(st.Int(0), 0);
  EXPECT_EQ(db().RecordCount(TableId::Ehe), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, NewPersonChainTest, ::testing::ValuesIn(ChainCases()), NameCases(&ChainCase::name));

}  // namespace
