// The traversals of the person selection with their filters: which persons
// they reach, in what order, that pedigree collapse and cycles cost nothing
// and lose nothing, the remove fast path and the one-step list options.
#include <gtest/gtest.h>

#include <functional>

#include "core/Sex.h"
#include "db/PersonSelection.h"
#include "db/SelectionTraversal.h"
#include "tests/db/OpsTestSupport.h"

namespace {

// Records whom the traversal hands over.
class TRecordAction : public TAction {
 public:
  // The default filter lets every person through (see the NoFilter case), so every person the
  // traversal reaches is recorded.
  TRecordAction(TAhnenDB& db, std::vector<int>& seen) : TAction(db, TSelectionFilter{}), seen_(seen) {}

 protected:
  // Appends in call order, so the tests can compare the exact order of the walk.
  void DoExecute(const TPerson& person) override { seen_.push_back(person.Id); }

 private:
  // A reference to the caller's vector, which must outlive the action.
  std::vector<int>& seen_;
};

}  // namespace

class TraversalTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    // The selection is shared state, so each test starts with an empty one.
    ClearSelection();
  }

  // Children get surname "X", unknown sex and birth date "0000.00.00" unless a date is given.
  int Child(const std::string& name, int vater, int mutter, const std::string& geburt = "0000.00.00") {
    return Person(name, "X", sexUnknown, vater, mutter, geburt);
  }
  // Changes the parents after creation, the only way the tests can build cycles, since Person
  // takes its parents when it inserts the person.
  void SetParents(int id, int vater, int mutter) {
    auto p = db().getPerson(id);
    p->Vater = vater;
    p->Mutter = mutter;
    db().update(*p);
  }

  // The persons handed over by the strategy from start, in order.
  std::vector<int> Walk(TTraversal traversal, int start, int generations) {
    TSelectionRequest r;
    r.traversal = traversal;
    r.generations = generations;
    std::vector<int> seen;
    // CreateStrategy chooses the walk from the request; the action must be set before Search, or
    // there would be nothing to record the persons.
    auto strategy = CreateStrategy(db(), r);
    strategy->SetAction(std::make_unique<TRecordAction>(db(), seen));
    const auto p = db().getPerson(start);
    // Search takes a raw pointer; p keeps the person alive until the walk ends.
    strategy->Search(p.get());
    return seen;
  }

  // Without arguments the request has no start person and allows 99 generations.
  TSelectionRequest Request(TTraversal traversal, int start = 0, int generations = 99) {
    TSelectionRequest r;
    r.traversal = traversal;
    r.startPersonId = start;
    r.generations = generations;
    return r;
  }
};

// Generations count steps from the start person: 0 gives Kind alone, 1 adds the parents, 2 the
// grandparents. The father's whole line comes before the mother, and -1 gives not even the start
// person.
TEST_F(TraversalTest, AncestorsGoFatherLineFirstWithinTheGenerations) {
  const int gvv = Person("GVV", "X", sexMale), gmv = Person("GMV", "X", sexFemale);
  const int gvm = Person("GVM", "X", sexMale), gmm = Person("GMM", "X", sexFemale);
  const int vater = Person("Vater", "X", sexMale, gvv, gmv);
  const int mutter = Person("Mutter", "X", sexFemale, gvm, gmm);
  const int kind = Child("Kind", vater, mutter);
  EXPECT_EQ(Walk(TTraversal::Vorfahren, kind, 0), (std::vector<int>{kind}));
  EXPECT_EQ(Walk(TTraversal::Vorfahren, kind, 1), (std::vector<int>{kind, vater, mutter}));
  EXPECT_EQ(Walk(TTraversal::Vorfahren, kind, 2), (std::vector<int>{kind, vater, gvv, gmv, mutter, gvm, gmm}));
  EXPECT_EQ(Walk(TTraversal::Vorfahren, kind, -1), std::vector<int>{});
}

// Children are ordered by birth date, not by insertion: Alt (1900) comes before Jung (1905). With
// two generations Enkel follows Alt directly, before Jung, which is preorder.
TEST_F(TraversalTest, DescendantsGoByBirthDateInPreorder) {
  const int vater = Person("Vater", "X", sexMale);
  const int mutter = Person("Mutter", "X", sexFemale);
  const int jung = Child("Jung", vater, mutter, "1905.01.01");
  const int alt = Child("Alt", vater, mutter, "1900.01.01");
  const int enkel = Person("Enkel", "X", sexUnknown, alt, 0, "1930.01.01");
  EXPECT_EQ(Walk(TTraversal::Nachkommen, vater, 0), (std::vector<int>{vater}));
  EXPECT_EQ(Walk(TTraversal::Nachkommen, vater, 1), (std::vector<int>{vater, alt, jung}));
  EXPECT_EQ(Walk(TTraversal::Nachkommen, vater, 2), (std::vector<int>{vater, alt, enkel, jung}));
  // Through the mother the same children.
  EXPECT_EQ(Walk(TTraversal::Nachkommen, mutter, 1), (std::vector<int>{mutter, alt, jung}));
}

// X is the grandfather on the mother's side and the great-grandfather on the
// father's. The father's line comes first and reaches X with one generation
// less; X's father must still be reached through the mother.
TEST_F(TraversalTest, PedigreeCollapseHandsEachPersonOverOnceAndLosesNobody) {
  const int xv = Person("XVater", "X", sexMale);
  const int x = Person("X", "X", sexMale, xv);
  const int p = Person("P", "X", sexMale, x);
  const int f = Person("F", "X", sexMale, p);
  const int m = Person("M", "X", sexFemale, x);
  const int s = Child("S", f, m);
  // Three generations: the father's line reaches X at step 3, where XVater would be step 4.
  // Through M, X is reached again at step 2, so XVater (step 3) is still handed over while X is
  // not repeated.
  EXPECT_EQ(Walk(TTraversal::Vorfahren, s, 3), (std::vector<int>{s, f, p, x, m, xv}));
  // Two generations: through F, X would be step 3 and is left out; through M it is step 2, so X is
  // handed over there for the first time.
  EXPECT_EQ(Walk(TTraversal::Vorfahren, s, 2), (std::vector<int>{s, f, p, m, x}));
}

// Forty generations in which both parents of each person share both their
// parents: 2^40 lines, 81 persons.
TEST_F(TraversalTest, ManyLinesToTheSameAncestorsStayLinear) {
  // One transaction around the 81 inserts, committed before the walks read them.
  const auto tx = db().Transaction();
  int a = Person("A40", "X", sexMale), b = Person("B40", "X", sexFemale);
  // Runs 39 times with two persons each: the 2 starting persons plus 78 make 80, and S makes 81.
  for (int g = 39; g >= 1; --g) {
    const int na = Person("A", "X", sexMale, a, b), nb = Person("B", "X", sexFemale, a, b);
    a = na;
    b = nb;
  }
  const int s = Child("S", a, b);
  tx->Commit();
  const std::vector<int> seen = Walk(TTraversal::Vorfahren, s, 99);
  EXPECT_EQ(seen.size(), 81u);
  EXPECT_EQ(Walk(TTraversal::Nachkommen, a, 99).size(), 2u);  // a and s
}

// A and B are each other's father, and C is its own father; every walk must stop after the persons
// it has already reached.
TEST_F(TraversalTest, APersonWhoIsItsOwnAncestorEndsTheWalk) {
  const int a = Person("A", "X", sexMale);
  const int b = Person("B", "X", sexMale, a);
  SetParents(a, b, 0);
  const int c = Person("C", "X", sexMale, 0, 0);
  SetParents(c, c, 0);  // its own father
  EXPECT_EQ(Walk(TTraversal::Vorfahren, a, 999), (std::vector<int>{a, b}));
  // Descendants of A: B (A is B's father), then A again as B's child, where the walk stops.
  EXPECT_EQ(Walk(TTraversal::Nachkommen, a, 999), (std::vector<int>{a, b}));
  EXPECT_EQ(Walk(TTraversal::Vorfahren, c, 999), (std::vector<int>{c}));
}

TEST_F(TraversalTest, AddingReportsInTheStatusLineAndSelects) {
  const int vater = Person("Hans", "Vogt", sexMale);
  const int kind = Person("Karl", "Vogt", sexMale, vater);
  // Ancestors of Kind over one generation select Kind and Hans; the status names Hans, who is
  // handed over after Kind.
  ASSERT_TRUE(AddToSelection(db(), Request(TTraversal::Vorfahren, kind, 1)));
  EXPECT_EQ(SelectedIds(), (std::vector<int>{vater, kind}));
  EXPECT_EQ(host.status, "Person Hans Vogt (-) [1] hinzugefügt.");
  EXPECT_EQ(SelectionInfoText(), "2 Person(en) ausgewählt.");
  // Descendants of Kind over five generations reach only Kind, so Hans stays selected.
  ASSERT_TRUE(RemoveFromSelection(db(), Request(TTraversal::Nachkommen, kind, 5)));
  EXPECT_EQ(SelectedIds(), (std::vector<int>{vater}));
  EXPECT_EQ(host.status, "Person Karl Vogt (-) [2] ausgeschlossen.");
  // Without a start person or a traversal nothing happens.
  EXPECT_TRUE(AddToSelection(db(), Request(TTraversal::Vorfahren, 0, 1)));
  EXPECT_FALSE(AddToSelection(db(), Request(TTraversal::None)));
  EXPECT_EQ(SelectedIds(), (std::vector<int>{vater}));
}

TEST_F(TraversalTest, RemovingAllWithoutFiltersTakesTheIdsStraightFromTheSet) {
  const int m = Person("M", "X", sexMale), w = Person("W", "X", sexFemale), u = Person("U", "X", sexUnknown);
  const auto selectAll = [&] {
    for (int id : {m, w, u, 777, 600001}) SelectPerson(id);
  };
  selectAll();
  TSelectionRequest r = Request(TTraversal::All);
  // With no filter set, removal takes every id from the set, including 777 and 600001, which have
  // no person.
  RemoveFromSelection(db(), r);
  EXPECT_EQ(SelectionCount(), 0);  // also the ids without a person

  selectAll();
  // Women are excluded from the removal, so only M is removed; U and the ids without a person
  // stay.
  r.filter.female = false;
  RemoveFromSelection(db(), r);
  EXPECT_EQ(SelectedIds(), (std::vector<int>{w, u, 777, 600001}));

  // With both sex boxes unchecked this call changes nothing.
  r.filter.male = false;  // both unchecked: nobody
  RemoveFromSelection(db(), r);
  EXPECT_EQ(SelectedIds(), (std::vector<int>{w, u, 777, 600001}));

  // With a filter the walk goes over the persons of the table.
  r = Request(TTraversal::All);
  // A text filter makes the walk go over the person table: W's first name matches, while 777 and
  // 600001 are never reached and stay.
  r.filter.text = "w";
  r.filter.textField = tfVorname;
  RemoveFromSelection(db(), r);
  EXPECT_EQ(SelectedIds(), (std::vector<int>{u, 777, 600001}));
}

TEST_F(TraversalTest, AllPersonsAddsEveryPersonThatPasses) {
  const int m = Person("M", "Meier", sexMale), w = Person("W", "Meier", sexFemale);
  Person("U", "Huber", sexUnknown);
  TSelectionRequest r = Request(TTraversal::All);
  // The upper-case text picks both Meiers and not Huber.
  r.filter.text = "MEIER";
  ASSERT_TRUE(AddToSelection(db(), r));
  EXPECT_EQ(SelectedIds(), (std::vector<int>{m, w}));
}

TEST_F(TraversalTest, TheListOptionsTakeOneStepFromTheSelectedListedPersons) {
  const int opa = Person("Opa", "X", sexMale);
  const int mann = Person("Mann", "X", sexMale, opa);
  const int frau = Person("Frau", "X", sexFemale);
  Marriage(mann, frau);
  const int kind = Child("Kind", mann, frau);
  const int enkel = Child("Enkel", kind, 0);
  const int allein = Person("Allein", "X", sexFemale);

  // Mann is both selected and listed, so one step over his marriage adds Frau.
  SelectPerson(mann);
  TSelectionRequest r = Request(TTraversal::Partners);
  r.listed = {mann};
  AddToSelection(db(), r);
  EXPECT_EQ(SelectedIds(), (std::vector<int>{mann, frau}));

  // One step from Mann and Frau adds Kind only; the grandchild is two steps away.
  r = Request(TTraversal::Children);
  r.listed = {mann, frau};
  AddToSelection(db(), r);
  EXPECT_EQ(SelectedIds(), (std::vector<int>{mann, frau, kind}));  // not the grandchild
  EXPECT_FALSE(IsSelected(enkel));

  // Frau has no parents and Kind's parents are already selected; Opa is not added because Mann is
  // not listed.
  r = Request(TTraversal::Parents);
  r.listed = {frau, kind};
  AddToSelection(db(), r);
  EXPECT_EQ(SelectedIds(), (std::vector<int>{mann, frau, kind}));  // Mann's father: Mann is not listed

  // A listed person no longer selected is not walked from; one without
  // parents adds nobody.
  ClearSelection();
  // Mann is listed but no longer selected, so he is skipped; Allein has no parents, so nothing is
  // added.
  SelectPerson(allein);
  r.listed = {mann, allein};
  AddToSelection(db(), r);
  EXPECT_EQ(SelectedIds(), (std::vector<int>{allein}));
}

// --- the filters -------------------------------------------------------------------

struct FilterCase {
  // Used as the test name in the instantiation's name generator and by PrintTo.
  const char* name;
  // Changes the base person before the filter is applied.
  std::function<void(TPersonDetail&)> person;
  std::function<void(TSelectionFilter&)> filter;
  // The expected return of Execute, and whether DoExecute ran.
  bool passes;
};

// Makes gtest print the case name rather than the bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class FilterTest : public OpsTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, Execute) {
  // The base person is Hans Müller, male, Id 12, with no dates; each case changes only what it
  // tests.
  TPersonDetail p;
  p.Id = 12;
  p.Vorname = "Hans";
  p.Nachname = "Müller";
  p.Geschlecht = sexMale;
  GetParam().person(p);
  // Only this case stores the person and gives it a child, since children are found through the
  // table and not through the detail record.
  if (GetParam().name == std::string("ChildrenFromTheTable")) {
    db().insert(p);
    Person("Kind", "X", sexUnknown, p.Id);
  }
  TSelectionFilter f;
  GetParam().filter(f);
  // Execute must return the filter result and call DoExecute only when the person passes; both are
  // checked.
  class TFiltered : public TAction {
   public:
    using TAction::TAction;
    bool done = false;

   protected:
    void DoExecute(const TPerson&) override { done = true; }
  } action(db(), f);
  EXPECT_EQ(action.Execute(p), GetParam().passes);
  EXPECT_EQ(action.done, GetParam().passes);
}

// A generic lambda, so the same no-op serves both the person and the filter slot.
const auto none = [](auto&) {};
// Dates are "YYYY.MM.DD" strings, with 00 for an unknown month or day.
const auto born = [](const char* date) { return [=](TPersonDetail& p) { p.Geburt = date; }; };
const auto von = [](const char* date) { return [=](TSelectionFilter& f) { f.von = date; }; };
const auto bis = [](const char* date) { return [=](TSelectionFilter& f) { f.bis = date; }; };
// Sets the text, the field searched and the way of comparing in one step.
const auto text = [](const char* t, int field, TTextCompare how) {
  return [=](TSelectionFilter& f) {
    f.text = t;
    f.textField = field;
    f.compare = how;
  };
};
using C = TTextCompare;

// A bis bound of 1850.00.00 admits all of 1850 (1850.12.31 passes, 1851.01.01 fails), and a von
// bound of 1850.00.00 keeps 1850.00.00 but not 1849.12.31. A baptism stands for a missing birth,
// and a burial for a missing death. Text comparison ignores case, also for umlauts, but MU does
// not match Müller; a search text longer than the field never matches.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterTest,
    ::testing::Values(
        FilterCase{"NoFilter", none, none, true},
        // sex
        FilterCase{"MaleUnchecked", none, [](TSelectionFilter& f) { f.male = false; }, false},
        FilterCase{"UnknownSexPassesBothUnchecked", [](TPersonDetail& p) { p.Geschlecht = sexUnknown; },
                   [](TSelectionFilter& f) { f.male = f.female = false; }, true},
        FilterCase{"FemaleUncheckedMalePasses", none, [](TSelectionFilter& f) { f.female = false; }, true},
        // dates
        FilterCase{"BisYearAdmitsTheWholeYear", born("1850.12.31"), bis("1850.00.00"), true},
        FilterCase{"BisYearEndsWithTheYear", born("1851.01.01"), bis("1850.00.00"), false},
        FilterCase{"BisMonthAdmitsTheWholeMonth", born("1850.06.30"), bis("1850.06.00"), true},
        FilterCase{"BisMonthEndsWithTheMonth", born("1850.07.01"), bis("1850.06.00"), false},
        FilterCase{"VonYearKeepsAnUnknownDayOfTheYear", born("1850.00.00"), von("1850.00.00"), true},
        FilterCase{"VonYearExcludesTheYearBefore", born("1849.12.31"), von("1850.00.00"), false},
        FilterCase{"VonExactDay", born("1850.03.04"), von("1850.03.05"), false},
        FilterCase{"NoDateFailsAnyBound", none, bis("1850.00.00"), false},
        FilterCase{"NoDateWithoutBoundsPasses", none, none, true},
        FilterCase{"BaptismStandsForBirth", [](TPersonDetail& p) { p.Taufe = "1850.03.01"; }, von("1850.00.00"), true},
        FilterCase{"SortOnlyDatesAreNoDate",
                   [](TPersonDetail& p) {
                     // With Zusatz 5 both dates are sort-only and count as no date, so the bis
                     // bound fails as it does for a person without any date.
                     p.Geburt = "1800.01.01";
                     p.GeburtZusatz = 5;
                     p.Taufe = "1800.01.02";
                     p.TaufeZusatz = 5;
                   },
                   bis("1850.00.00"), false},
        FilterCase{"BisAloneOnDeath", [](TPersonDetail& p) { p.Tod = "1901.01.01"; },
                   [](TSelectionFilter& f) {
                     // The death date 1901.01.01 lies after the end of 1900, so the person fails.
                     f.dateField = TDateField::BestattungOderTod;
                     f.bis = "1900.00.00";
                   },
                   false},
        FilterCase{"BurialStandsForDeath", [](TPersonDetail& p) { p.Bestattung = "1900.05.05"; },
                   [](TSelectionFilter& f) {
                     // No death date is set, so the burial 1900.05.05 stands in for it and lies
                     // within the bound.
                     f.dateField = TDateField::BestattungOderTod;
                     f.bis = "1900.00.00";
                   },
                   true},
        FilterCase{"BirthDateDoesNotCountForDeath", born("1800.01.01"),
                   [](TSelectionFilter& f) {
                     // Only death or burial count for this date field; the birth in 1800 is
                     // ignored, so the person has no date and fails.
                     f.dateField = TDateField::BestattungOderTod;
                     f.bis = "1900.00.00";
                   },
                   false},
        // texts
        FilterCase{"WortanfangMueMatchesMueller", none, text("MÜ", tfNachname, C::Wortanfang), true},
        FilterCase{"WortanfangLowerCaseUmlaut", none, text("mü", tfNachname, C::Wortanfang), true},
        FilterCase{"GanzesWortMueDoesNotMatchMueller", none, text("MÜ", tfNachname, C::GanzesWort), false},
        FilterCase{"GanzesWortWholeField", none, text("müller", tfNachname, C::GanzesWort), true},
        FilterCase{"WortteilInside", none, text("LL", tfNachname, C::Wortteil), true},
        FilterCase{"WortanfangNotInside", none, text("LL", tfNachname, C::Wortanfang), false},
        FilterCase{"LongerTextNeverMatches", none, text("MÜLLERS", tfNachname, C::Wortteil), false},
        FilterCase{"UmlautIsNotItsBaseLetter", none, text("MU", tfNachname, C::Wortanfang), false},
        FilterCase{"OtherField", none, text("MÜ", tfVorname, C::Wortanfang), false},
        FilterCase{"DbId", none, text("12", tfId, C::GanzesWort), true},
        FilterCase{"DetailField", [](TPersonDetail& p) { p.Beruf = "Bäckermeister"; },
                   text("BÄCKER", tfBeruf, C::Wortanfang), true},
        FilterCase{"AllFieldsFindsTheSourceOfTheBurial", [](TPersonDetail& p) { p.BestattungQuelle = "KB Zürich"; },
                   text("zürich", tfAlle, C::Wortteil), true},
        FilterCase{"AllFieldsNowhere", none, text("Zürich", tfAlle, C::Wortteil), false},
        FilterCase{"CommentLinesJoined", [](TPersonDetail& p) { p.Kommentar = {"erste Zeile", "zweite Zeile"}; },
                   text("ZEILE\nZWEITE", tfKommentar, C::Wortteil), true},
        FilterCase{"OneLineCommentAsWholeWord", [](TPersonDetail& p) { p.Kommentar = {"Bauer"}; },
                   text("bauer", tfKommentar, C::GanzesWort), true},
        FilterCase{"NoFieldChosen", none, text("Hans", tfNone, C::Wortteil), false},
        // children
        FilterCase{"ChildlessPassesKinderlosAlone", none, [](TSelectionFilter& f) { f.withChildren = false; }, true},
        FilterCase{"ChildlessFailsHatKinderAlone", none, [](TSelectionFilter& f) { f.withoutChildren = false; }, false},
        FilterCase{"ChildrenFromTheTable", none, [](TSelectionFilter& f) { f.withoutChildren = false; }, true},
        FilterCase{"BothChildrenBoxesUnchecked", none,
                   [](TSelectionFilter& f) { f.withoutChildren = f.withChildren = false; }, false}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });
