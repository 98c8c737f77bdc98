// The plausibility check: each date rule at its edge, the circular search
// with its depth, and a whole run over a small family in the tables with
// the lines as the list shows them.
#include <gtest/gtest.h>

#include <map>

#include "analysis/PlausibilityCheck.h"
#include "core/DateFormat.h"
#include "core/Dates.h"
#include "tests/core/CaseName.h"
#include "tests/core/RecordedRun.h"
#include "tests/db/DbTestSupport.h"

namespace {

// Builds the four dates in the order birth, baptism, death, burial; a date not given is NoDate,
// and the four trailing zeros leave every qualifier at 0, so each case that wants one sets it
// through With.
TPlausiDates Dates(const char* geburt, const char* taufe = NoDate, const char* tod = NoDate,
                   const char* bestattung = NoDate) {
  return {geburt, taufe, tod, bestattung, 0, 0, 0, 0};
}
// The same dates with one qualifier set.
TPlausiDates With(TPlausiDates d, int TPlausiDates::*field, int qualifier) {
  // The dates arrive by value, so the pointer to member sets the qualifier only on the copy that
  // is returned, and the base dates can be reused unchanged.
  d.*field = qualifier;
  return d;
}

// One row of the table: what names the case through NameCases, and messages lists the expected
// findings in the exact order CheckPersonDates reports them.
struct DateCase {
  const char* what;
  TPlausiDates person;
  std::vector<TPlausiMarriage> marriages;
  // An empty optional stands for an unknown parent and becomes nullptr in the call. The last case
  // uses this to show that parents given without a child's birth raise nothing.
  std::optional<TPlausiDates> father, mother;
  std::vector<std::string> messages;
};

class DateRuleTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateRuleTest, Messages) {
  const DateCase& c = GetParam();
  // The vectors are compared whole and in order. So in "every partnership in turn" the two
  // findings of the first marriage must come before the two of the second, and a rule that fires
  // twice, as in "two marriages before the birth", must appear twice.
  EXPECT_EQ(CheckPersonDates(c.person, c.marriages, c.father ? &*c.father : nullptr, c.mother ? &*c.mother : nullptr),
            c.messages);
}

// A short alias so that the long case lines keep their dates in their columns.
const char* const kNone = NoDate;

INSTANTIATE_TEST_SUITE_P(
    Rules, DateRuleTest,
    ::testing::Values(
        // A year alone stands for every day of it: only a year before is later.
        DateCase{"birth after baptism",
                 Dates("1850.05.01", "1849.00.00"),
                 {},
                 {},
                 {},
                 {"Geburtsdatum ist neuer als Taufdatum"}},
        DateCase{"year-only baptism may be later", Dates("1850.05.01", "1850.00.00"), {}, {}, {}, {}},
        DateCase{"year-only birth", Dates("1850.00.00", "1850.05.01"), {}, {}, {}, {}},
        DateCase{"death before 1920, burial 1919",
                 With(Dates(kNone, kNone, "1920.00.00", "1919.05.01"), &TPlausiDates::todZusatz, dqBefore),
                 {},
                 {},
                 {},
                 {}},
        DateCase{"death after 1920, burial 1919",
                 With(Dates(kNone, kNone, "1920.00.00", "1919.05.01"), &TPlausiDates::todZusatz, dqAfter),
                 {},
                 {},
                 {},
                 {"Todesdatum ist neuer als Bestattungsdatum"}},
        DateCase{"birth about 1850, baptism 1848",
                 With(Dates("1850.00.00", "1848.03.01"), &TPlausiDates::geburtZusatz, dqAbout),
                 {},
                 {},
                 {},
                 {}},
        DateCase{"birth about 1850, baptism 1844",
                 With(Dates("1850.00.00", "1844.12.31"), &TPlausiDates::geburtZusatz, dqAbout),
                 {},
                 {},
                 {},
                 {"Geburtsdatum ist neuer als Taufdatum"}},
        DateCase{"estimated birth ten years either way",
                 With(Dates("1850.00.00", "1840.06.01"), &TPlausiDates::geburtZusatz, dqEstimated),
                 {},
                 {},
                 {},
                 {}},
        DateCase{"about 1800 to 1921 may be 116 years",
                 With(Dates("1800.00.00", kNone, "1921.01.01"), &TPlausiDates::geburtZusatz, dqAbout),
                 {},
                 {},
                 {},
                 {}},
        DateCase{"marriage after 1870 of a man dead 1869",
                 Dates("1840.00.00", kNone, "1869.05.01"),
                 {{"1870.00.00", kNone, dqAfter, 0}},
                 {},
                 {},
                 {"Heiratsdatum ist neuer als Todesdatum"}},
        DateCase{"marriage before 1870 of a man dead 1869",
                 Dates("1840.00.00", kNone, "1869.05.01"),
                 {{"1870.00.00", kNone, dqBefore, 0}},
                 {},
                 {},
                 {}},
        DateCase{"birth after death",
                 Dates("1850.05.01", kNone, "1850.04.30"),
                 {},
                 {},
                 {},
                 {"Geburtsdatum ist neuer als Todesdatum"}},
        DateCase{"120 years", Dates("1800.01.01", kNone, "1920.12.31"), {}, {}, {}, {}},
        DateCase{"121 years", Dates("1800.01.01", kNone, "1921.01.01"), {}, {}, {}, {"Person ist älter als 120 Jahre"}},
        DateCase{"birth after burial",
                 Dates("1850.05.01", kNone, kNone, "1850.04.01"),
                 {},
                 {},
                 {},
                 {"Geburtsdatum ist neuer als Bestattungsdatum"}},
        DateCase{"baptism after death and burial",
                 Dates(kNone, "1850.05.01", "1850.04.01", "1850.04.03"),
                 {},
                 {},
                 {},
                 {"Taufdatum ist neuer als Todesdatum", "Taufdatum ist neuer als Bestattungsdatum"}},
        DateCase{"death after burial",
                 Dates(kNone, kNone, "1850.05.01", "1850.04.30"),
                 {},
                 {},
                 {},
                 {"Todesdatum ist neuer als Bestattungsdatum"}},
        DateCase{"every partnership in turn",
                 Dates("1850.05.01", kNone, "1890.01.01"),
                 {{"1849.01.01", "1891.01.01", 0, 0}, {"1892.00.00", "1840.00.00", 0, 0}},
                 {},
                 {},
                 {"Geburtsdatum ist neuer als Heiratsdatum", "Scheidungsdatum ist neuer als Todesdatum",
                  "Heiratsdatum ist neuer als Todesdatum", "Geburtsdatum ist neuer als Scheidungsdatum"}},
        DateCase{"two marriages before the birth",
                 Dates("1850.05.01"),
                 {{"1849.01.01", kNone, 0, 0}, {"1848.01.01", kNone, 0, 0}},
                 {},
                 {},
                 {"Geburtsdatum ist neuer als Heiratsdatum", "Geburtsdatum ist neuer als Heiratsdatum"}},
        DateCase{"father 10 years", Dates("1850.01.01"), {}, Dates("1840.12.31"), {}, {}},
        DateCase{"father 9 years",
                 Dates("1849.01.01"),
                 {},
                 Dates("1840.12.31"),
                 {},
                 {"Vater war bei der Geburt nicht mindestens 10 Jahre alt"}},
        DateCase{"father dead ten months", Dates("1850.03.01"), {}, Dates("1800.00.00", kNone, "1849.05.01"), {}, {}},
        DateCase{"father dead ten months and a day",
                 Dates("1850.03.02"),
                 {},
                 Dates("1800.00.00", kNone, "1849.05.01"),
                 {},
                 {"Vater war bei der Geburt bereits länger als 10 Monate tot"}},
        DateCase{"father dead 23 months, within the next year",
                 Dates("1850.12.31"),
                 {},
                 Dates("1800.00.00", kNone, "1849.01.01"),
                 {},
                 {"Vater war bei der Geburt bereits länger als 10 Monate tot"}},
        DateCase{"father dead in 1849, child born 1850",
                 Dates("1850.00.00"),
                 {},
                 Dates("1800.00.00", kNone, "1849.00.00"),
                 {},
                 {}},
        DateCase{"mother dead the year before",
                 Dates("1850.01.01"),
                 {},
                 {},
                 Dates("1800.00.00", kNone, "1849.12.31"),
                 {"Mutter war bei der Geburt bereits tot"}},
        DateCase{"mother dead eight months",
                 Dates("1850.09.01"),
                 {},
                 {},
                 Dates("1800.00.00", kNone, "1850.01.01"),
                 {"Mutter war bei der Geburt bereits tot"}},
        DateCase{"mother dead that year, day unknown",
                 Dates("1850.09.01"),
                 {},
                 {},
                 Dates("1800.00.00", kNone, "1850.00.00"),
                 {}},
        DateCase{"married at 13",
                 Dates("1850.05.01"),
                 {{"1864.04.30", kNone, 0, 0}},
                 {},
                 {},
                 {"Person war bei der Heirat jünger als 14 Jahre"}},
        DateCase{"married at 14", Dates("1850.05.01"), {{"1864.05.01", kNone, 0, 0}}, {}, {}, {}},
        DateCase{"married about 13", Dates("1850.05.01"), {{"1863.00.00", kNone, dqAbout, 0}}, {}, {}, {}},
        DateCase{"mother 56 years",
                 Dates("1856.01.01"),
                 {},
                 {},
                 Dates("1800.01.01"),
                 {"Mutter war bei der Geburt älter als 55 Jahre"}},
        DateCase{"mother 55 years", Dates("1855.12.31"), {}, {}, Dates("1800.01.01"), {}},
        DateCase{"father 81 years",
                 Dates("1881.01.01"),
                 {},
                 Dates("1800.01.01"),
                 {},
                 {"Vater war bei der Geburt älter als 80 Jahre"}},
        DateCase{"father born about 1800, at 81 perhaps 75",
                 Dates("1881.01.01"),
                 {},
                 With(Dates("1800.00.00"), &TPlausiDates::geburtZusatz, dqAbout),
                 {},
                 {}},
        DateCase{"mother 9 years",
                 Dates("1850.01.01"),
                 {},
                 {},
                 Dates("1841.00.00"),
                 {"Mutter war bei der Geburt nicht mindestens 10 Jahre alt"}},
        DateCase{"no birth, no parent rules", Dates(kNone), {}, Dates("1900.00.00"), Dates("1900.00.00"), {}}),
    NameCases(&DateCase::what));

// FindCircularPath takes the person, his father id, his mother id, the depth and a parent lookup.
// It returns the first path back to the person as names joined by "->", or "" when none is found
// within the depth.
TEST(CircularPathTest, FatherLineFirstUpToEightGenerations) {
  // Maps a person id to the pair (father, mother); 0 means no parent.
  std::map<int, std::pair<int, int>> parents;
  // Checking count first keeps the lookup from inserting ids it does not know, so such ids read as
  // {0, 0}.
  const auto of = [&](int id) { return parents.count(id) ? parents[id] : std::pair{0, 0}; };
  // 1 is his own father.
  EXPECT_EQ(FindCircularPath(1, 1, 0, 8, of), "Vater");
  // 1's mother 2 has 1 as her father: "Mutter->Vater".
  parents[2] = {1, 0};
  // Here the father is 0 and only the mother's line is searched. The mother 2 has 1 as her father,
  // so the path is Mutter then Vater.
  EXPECT_EQ(FindCircularPath(1, 0, 2, 8, of), "Mutter->Vater");
  // Both lines lead back: the father's line wins.
  parents[3] = {0, 1};
  // Both 3 (the father, whose mother is 1) and 2 lead back to 1. The father's line is searched
  // first, so its path is the one returned.
  EXPECT_EQ(FindCircularPath(1, 3, 2, 8, of), "Vater->Mutter");
  // A chain: 10's father 11, 11's father 12, ... the k-th ancestor is 1.
  for (int id = 10; id < 20; ++id) parents[id] = {id + 1, 0};
  parents[16] = {1, 0};  // 10 is 1's father, 16 his 7th forefather, 1 the 8th
  // Counting 10 as the first Vater, 16 is the seventh and its father 1 is the eighth, which is
  // exactly the depth of 8.
  EXPECT_EQ(FindCircularPath(1, 10, 0, 8, of), "Vater->Vater->Vater->Vater->Vater->Vater->Vater->Vater");
  parents[16] = {17, 0};
  parents[17] = {1, 0};  // now the 9th: beyond reach
  // With 17 inserted, 1 is now the ninth step, one past the depth, so nothing is found.
  EXPECT_EQ(FindCircularPath(1, 10, 0, 8, of), "");
  // A missing ancestor has no parents.
  EXPECT_EQ(FindCircularPath(1, 99, 0, 8, of), "");
}

class PlausibilityDbTest : public DbTest {
 protected:
  // Inserts a person with the surname Muster and the given parents. Only Eva gets a place, which
  // is why her list line reads "Eva Muster, Bern".
  int Add(const std::string& first, int sex, const std::string& geburt, const std::string& tod = NoDate, int vater = 0,
          int mutter = 0) {
    TPersonDetail p;
    p.Vorname = first;
    p.Nachname = "Muster";
    p.Geschlecht = sex;
    p.Geburt = geburt;
    p.Tod = tod;
    p.Vater = vater;
    p.Mutter = mutter;
    if (first == "Eva") p.Ort = "Bern";
    db().insert(p);
    // Returns the id that p holds after the insert. The expected lines below rely on the ids
    // running 1, 2, 3 in insert order.
    return p.Id;
  }
  // Runs the whole check. Each finding is turned into "personId line", and the count the check
  // returns is handed out through count when it is asked for.
  std::vector<std::string> Run(const TPlausiOptions& options, int* count = nullptr) {
    std::vector<std::string> lines;
    TRecordedRun run;
    const int n = CheckPlausibility(db(), options, run, [&](const TPlausiFinding& f) {
      lines.push_back(std::to_string(f.personId) + " " + f.line);
    });
    if (count) *count = n;
    // The run must have processed events at least once for each finding reported.
    EXPECT_EQ(run.eventRuns >= static_cast<int>(lines.size()), true);
    return lines;
  }
};

// Hans, born 1840, died 1849.05.01 and married Eva on 1850.01.01, which is after his death and at
// about ten. Eva lives from 1830 to 1951, which is 121 years. Karl, born 1851.02.01, married on
// 1849.06.01, before his own birth, and his father had been dead more than ten months.
TEST_F(PlausibilityDbTest, FindingsOfAFamilyAsTheListShowsThem) {
  const int hans = Add("Hans", 0, "1840.00.00", "1849.05.01");
  const int eva = Add("Eva", 1, "1830.00.00", "1951.00.00");
  const int kind = Add("Karl", 0, "1851.02.01", NoDate, hans, eva);
  TEheRec first;
  first.Mann = hans;
  first.Frau = eva;
  first.Heirat = "1850.01.01";
  db().insertMarriage(first);
  TEheRec second;
  second.Mann = kind;
  second.Frau = eva;
  second.Heirat = "1849.06.01";
  db().insertMarriage(second);

  int count = 0;
  EXPECT_EQ(Run({}, &count), (std::vector<std::string>{
                                 "1 Hans Muster [1]: Heiratsdatum ist neuer als Todesdatum",
                                 "1 Hans Muster [1]: Person war bei der Heirat jünger als 14 Jahre",
                                 "2 Eva Muster, Bern [2]: Person ist älter als 120 Jahre",
                                 "3 Karl Muster [3]: Geburtsdatum ist neuer als Heiratsdatum",
                                 "3 Karl Muster [3]: Vater war bei der Geburt bereits länger als 10 Monate tot",
                             }));
  // The returned count matches the five lines reported.
  EXPECT_EQ(count, 5);
  // The status text puts the count into its German sentence.
  EXPECT_EQ(PlausiStatusText(count), "5 Plausibilitätsfehler gefunden.");

  // The limits are the caller's: a marriage at ten passes a limit of ten.
  TPlausiOptions lax;
  // With the minimum marriage age lowered to ten, Hans's marriage at about ten is no longer
  // flagged, which leaves four findings.
  lax.limits.minMarriageAge = 10;
  EXPECT_EQ(Run(lax).size(), 4u);

  // Karl entered as his own grandfather: his father's father.
  auto h = db().getPerson(hans);
  // Hans's father is set to Karl, whose own father is Hans. Both men now reach themselves in two
  // father steps, and each of them is reported.
  h->Vater = kind;
  db().update(*h);
  // With these options no date findings appear, only the two circular ones.
  EXPECT_EQ(Run({false, true, {}}), (std::vector<std::string>{"1 Hans Muster [1]: Zirkuläre Beziehung Vater->Vater",
                                                              "3 Karl Muster [3]: Zirkuläre Beziehung Vater->Vater"}));
  // With both flags off, the check reports nothing at all.
  EXPECT_TRUE(Run({false, false, {}}).empty());
}

}  // namespace
