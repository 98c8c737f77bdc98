// The comparison of one pair: every criterion's points and reason, the
// "must be identical" rule with and without pairs without points, and the
// three date tests with their edge cases.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "analysis/DuplicateCompare.h"
#include "analysis/DuplicatePersons.h"
#include "core/Dates.h"
#include "tests/core/CaseName.h"

namespace {

// Builds a comparison person from four texts and four dates. The rows use the texts in this order:
// surname, first name, Lebensort, Bürgerort. The label takes the form "P [id]".
TDupPerson Person(int id, std::array<std::string, 4> texts, std::array<std::string, 4> dates = {}) {
  TDupPerson p;
  p.id = id;
  p.label = "P [" + std::to_string(id) + "]";
  p.texts = std::move(texts);
  // An empty date string in a row becomes NoDate, so a row writes "" for a missing date instead of
  // spelling out NoDate.
  for (std::size_t i = 0; i < 4; ++i) p.dates[i] = dates[i].empty() ? NoDate : dates[i];
  return p;
}

// Runs one pair through the same objects the search uses. Both persons go into one TDupPersons,
// and the entries are built from it. The test reads entries[0] as a and entries[1] as b, so it
// relies on the entries keeping the order in which the persons were given. The names test passes
// the settings' variant table at this point; nullptr is passed here.
TDupMatch Compare(const TDuplicateSettings& s, const TDupPerson& a, const TDupPerson& b) {
  const TDupPersons persons({a, b});
  const TDupEntries entries(persons, nullptr);
  return TDupComparer(s).Compare(entries[0], entries[1]);
}

// One row of the parameterised test: a single setting, its relevance, both persons' texts and
// dates, and the expected points and reason text. An empty reason text means the pair must not be
// listed.
struct RelevanceCase {
  TDupSetting setting;
  int relevance;
  int tolerance;  // index, for the range criteria
  std::array<std::string, 4> textsA, textsB;
  std::array<std::string, 4> datesA, datesB;  // Geburt, Taufe, Tod, Bestattung; "" none
  int score;
  std::string reasons;
};

// The setting and the reasons it gives, or "none".
std::string RelevanceName(const RelevanceCase& c) {
  // The names are looked up by the setting's value, so their order must follow TDupSetting. The
  // static_assert below checks only the count, not the order.
  static const char* const kSettings[] = {
      "Nachname",   "WorteNachname",   "Vorname",       "WorteVorname", "Lebensort",   "WorteLebensort",
      "Buergerort", "WorteBuergerort", "Geburt",        "Tod",          "WorteGeburt", "WorteTod",
      "GeburtNear", "TodNear",         "NachnameKlang", "VornameKlang"};
  static_assert(std::size(kSettings) == static_cast<std::size_t>(kDupSettingCount));
  // The test name joins the setting with the expected reasons, or "none" when there are none. Two
  // rows of one setting therefore need different reasons to get distinct names.
  return std::string(kSettings[c.setting]) + "_" + (c.reasons.empty() ? "none" : c.reasons);
}

class RelevanceTest : public ::testing::TestWithParam<RelevanceCase> {};

// Each setting alone, at the relevance of the row: the points are the
// relevance times the criteria of that setting that hold (worked out from
// the criteria table by hand).
TEST_P(RelevanceTest, PointsAndReasonsOfOneSetting) {
  const RelevanceCase& c = GetParam();
  // Empty(true) is the starting point, and only the row's setting is raised. The score therefore
  // comes from that one setting alone.
  TDuplicateSettings s = TDuplicateSettings::Empty(true);
  s.relevance[c.setting] = c.relevance;
  // Both tolerances are set from the row, so a range row checks birth and death the same way. In
  // the rows, index 0 acts as "3 Tage", 4 as "1 Jahr" and 5 as "3 Jahre".
  s.geburtTolerance = s.todTolerance = c.tolerance;
  const TDupMatch m = Compare(s, Person(1, c.textsA, c.datesA), Person(2, c.textsB, c.datesB));
  // Under these settings a pair with no points is not listed, so listed must follow the score
  // exactly.
  EXPECT_EQ(m.listed, c.score > 0);
  EXPECT_EQ(m.score, c.score);
  EXPECT_EQ(m.reasons, c.reasons);
}

// All four texts empty, for the date rows, where names play no part.
const std::array<std::string, 4> kNone = {"", "", "", ""};

// Points are the relevance times the number of criteria that hold. Take the dsWorteTod row at
// relevance 1. A's death 1900.00.00 and B's death 1901.04.13 agree, because zero parts count as
// agreeing. A's death and B's burial 1901.05.07 agree the same way. The two burials 1900.05.06 and
// 1901.05.07 share the month. A's burial and B's death 1901.04.13 share nothing. Three criteria
// hold, so the score is 3. For the cross-matched dsTod row, only the two cross criteria hold,
// giving 2.
INSTANTIATE_TEST_SUITE_P(
    Criteria, RelevanceTest,
    ::testing::Values(
        RelevanceCase{
            dsNachname, 1, 0, {"Muster", "", "", ""}, {"MUSTER", "", "", ""}, {}, {}, 1, "Identischer Nachname"},
        RelevanceCase{dsNachname, 3, 0, {"Muster", "", "", ""}, {"Muster-Meier", "", "", ""}, {}, {}, 0, ""},
        // Meier and Mayer are 67, Schmidt 862; Katharina and Catharina 4276.
        RelevanceCase{dsNachnameKlang,
                      2,
                      0,
                      {"Meier", "", "", ""},
                      {"Mayer", "", "", ""},
                      {},
                      {},
                      2,
                      "Nachname klingt gleich: Meier / Mayer"},
        RelevanceCase{dsNachnameKlang, 2, 0, {"Meier", "", "", ""}, {"Schmidt", "", "", ""}, {}, {}, 0, ""},
        RelevanceCase{dsVornameKlang,
                      3,
                      0,
                      {"", "Katharina", "", ""},
                      {"", "Catharina", "", ""},
                      {},
                      {},
                      3,
                      "Vorname klingt gleich: Katharina / Catharina"},
        // Names without letters have no sound: "?" and "?" agree by no sound.
        RelevanceCase{dsVornameKlang, 3, 0, {"", "?", "", ""}, {"", "?", "", ""}, {}, {}, 0, ""},
        RelevanceCase{dsWorteNachname,
                      2,
                      0,
                      {"Müller-Meier", "", "", ""},
                      {"meier", "", "", ""},
                      {},
                      {},
                      2,
                      "Identischer Nachnamenteil"},
        RelevanceCase{dsWorteNachname,
                      2,
                      0,
                      {"Meier", "", "", ""},
                      {"Müller-Meier", "", "", ""},
                      {},
                      {},
                      2,
                      "Identischer Nachnamenteil"},
        RelevanceCase{dsVorname, 2, 0, {"", "Hans", "", ""}, {"", "hans", "", ""}, {}, {}, 2, "Identischer Vorname"},
        RelevanceCase{dsVorname, 2, 0, {"", "", "", ""}, {"", "", "", ""}, {}, {}, 0, ""},
        RelevanceCase{dsWorteVorname,
                      3,
                      0,
                      {"", "Anna Maria", "", ""},
                      {"", "Maria", "", ""},
                      {},
                      {},
                      3,
                      "Identischer Vornamenteil"},
        RelevanceCase{dsWorteVorname, 3, 0, {"", "Anna Maria", "", ""}, {"", "Marianne", "", ""}, {}, {}, 0, ""},
        RelevanceCase{
            dsLebensort, 1, 0, {"", "", "Bern", ""}, {"", "", "BERN", ""}, {}, {}, 1, "Identischer Lebensortteil"},
        RelevanceCase{dsWorteLebensort,
                      1,
                      0,
                      {"", "", "Bad Tölz", ""},
                      {"", "", "Tölz (Obb.)", ""},
                      {},
                      {},
                      1,
                      "Identischer Lebensortteil"},
        RelevanceCase{
            dsBuergerort, 2, 0, {"", "", "", "Zürich"}, {"", "", "", "zürich"}, {}, {}, 2, "Identischer Bürgerortteil"},
        RelevanceCase{dsWorteBuergerort,
                      2,
                      0,
                      {"", "", "", "St. Gallen"},
                      {"", "", "", "Gallen"},
                      {},
                      {},
                      2,
                      "Identischer Bürgerortteil"},
        RelevanceCase{dsGeburt,
                      3,
                      0,
                      kNone,
                      kNone,
                      {"1850.03.12", "", "", ""},
                      {"1850.03.12", "", "", ""},
                      3,
                      "Identisches Geburtsdatum"},
        RelevanceCase{dsGeburt,
                      2,
                      0,
                      kNone,
                      kNone,
                      {"1850.03.12", "", "", ""},
                      {"", "1850.03.12", "", ""},
                      2,
                      "Identisches Geburts-/Taufdatum"},
        RelevanceCase{dsGeburt,
                      2,
                      0,
                      kNone,
                      kNone,
                      {"", "1850.03.14", "", ""},
                      {"1850.03.14", "", "", ""},
                      2,
                      "Identisches Tauf-/Geburtsdatum"},
        // Birth with birth and baptism with baptism: two criteria, twice the points.
        RelevanceCase{dsGeburt,
                      2,
                      0,
                      kNone,
                      kNone,
                      {"1850.03.12", "1850.03.14", "", ""},
                      {"1850.03.12", "1850.03.14", "", ""},
                      4,
                      "Identisches Geburtsdatum; Identisches Taufdatum"},
        RelevanceCase{
            dsTod,
            1,
            0,
            kNone,
            kNone,
            {"", "", "1900.01.02", "1900.01.05"},
            {"", "", "1900.01.05", "1900.01.02"},
            2,
            "Identisches Todes-/Bestattungsdatum; Identisches Bestattungs-/Todesdatum"},
        RelevanceCase{
            dsTod,
            1,
            0,
            kNone,
            kNone,
            {"", "", "1900.01.02", ""},
            {"", "", "1900.01.02", ""},
            1,
            "Identisches Todesdatum"},
        // Same number: the day is shared; B's empty baptism has an unknown
        // year, so A's birth matches it too, while A's empty baptism (A's
        // value) counts for nothing.
        RelevanceCase{dsWorteGeburt,
                      2,
                      0,
                      kNone,
                      kNone,
                      {"1850.03.12", "", "", ""},
                      {"1851.04.12", "", "", ""},
                      4,
                      "Gleiche Zahl Geburtsdatum; Gleiche Zahl Geburts-/Taufdatum"},
        RelevanceCase{dsWorteGeburt,
                      2,
                      0,
                      kNone,
                      kNone,
                      {"1850.03.12", "1850.03.12", "", ""},
                      {"1851.04.13", "1851.04.13", "", ""},
                      0,
                      ""},
        RelevanceCase{dsWorteTod,
                      1,
                      0,
                      kNone,
                      kNone,
                      {"", "", "1900.00.00", "1900.05.06"},
                      {"", "", "1901.04.13", "1901.05.07"},
                      3,
                      "Gleiche Zahl Todesdatum; Gleiche Zahl Todes-/Bestattungsdatum; Gleiche Zahl Bestattungsdatum"},
        // Ranges: "1 Jahr" takes the years: 1850 (the whole year) and 1851.
        RelevanceCase{dsGeburtNear,
                      3,
                      4,
                      kNone,
                      kNone,
                      {"1850.00.00", "", "", ""},
                      {"1851.06.01", "", "", ""},
                      3,
                      "Geburtsdatum im Bereich"},
        RelevanceCase{dsGeburtNear, 3, 4, kNone, kNone, {"1849.00.00", "", "", ""}, {"1851.06.01", "", "", ""}, 0, ""},
        // The first and the last day of two years in a row: 729 days apart,
        // and the years one apart.
        RelevanceCase{dsGeburtNear,
                      2,
                      4,
                      kNone,
                      kNone,
                      {"1850.01.01", "", "", ""},
                      {"1851.12.31", "", "", ""},
                      2,
                      "Geburtsdatum im Bereich"},
        // Two days apart, but in years two apart.
        RelevanceCase{dsGeburtNear, 2, 4, kNone, kNone, {"1849.12.31", "", "", ""}, {"1851.01.01", "", "", ""}, 0, ""},
        // "3 Jahre": 1850 and 1853 agree, 1850 and 1854 not, either way round.
        RelevanceCase{dsTodNear,
                      1,
                      5,
                      kNone,
                      kNone,
                      {"", "", "1853.12.31", ""},
                      {"", "", "1850.01.01", ""},
                      1,
                      "Todesdatum im Bereich"},
        RelevanceCase{dsTodNear, 1, 5, kNone, kNone, {"", "", "1854.01.01", ""}, {"", "", "1850.12.31", ""}, 0, ""},
        RelevanceCase{dsGeburtNear,
                      1,
                      0,
                      kNone,
                      kNone,
                      {"1850.05.01", "1850.05.20", "", ""},
                      {"1850.05.22", "1850.05.03", "", ""},
                      2,
                      "Geburts-/Taufdatum im Bereich; Tauf-/Geburtsdatum im Bereich"},
        // "3 Tage": the ends count strictly, so the 4th is out of reach of the 1st.
        RelevanceCase{dsTodNear,
                      2,
                      0,
                      kNone,
                      kNone,
                      {"", "", "1900.05.01", ""},
                      {"", "", "1900.05.03", ""},
                      2,
                      "Todesdatum im Bereich"},
        RelevanceCase{dsTodNear, 2, 0, kNone, kNone, {"", "", "1900.05.01", ""}, {"", "", "1900.05.04", ""}, 0, ""},
        RelevanceCase{dsTodNear,
                      2,
                      7,
                      kNone,
                      kNone,
                      {"", "", "", "1900.05.01"},
                      {"", "", "1929.12.31", ""},
                      2,
                      "Bestattungs-/Todesdatum im Bereich"}),
    NameCases(RelevanceName));

// In the standard settings, the names act as conditions for listing rather than as sources of
// points. The reasons name only the birth, and a different known first name drops the pair.
TEST(DuplicateCompareTest, StandardSettingsNeedBothNamesAndScoreTheBirth) {
  const TDuplicateSettings s = TDuplicateSettings::Standard();
  const TDupPerson a = Person(1, {"Muster", "Hans", "", ""}, {"1850.03.12", "", "", ""});
  // Letter case does not matter: "muster" and "hans" still count as the same names as "Muster" and
  // "Hans".
  TDupMatch m = Compare(s, a, Person(2, {"muster", "hans", "", ""}, {"1850.03.12", "", "", ""}));
  EXPECT_TRUE(m.listed);
  EXPECT_EQ(m.score, 3);
  EXPECT_EQ(m.reasons, "Identisches Geburtsdatum");
  // Another known first name excludes the pair whatever else agrees.
  EXPECT_FALSE(Compare(s, a, Person(2, {"Muster", "Karl", "", ""}, {"1850.03.12", "", "", ""})).listed);
  // An unknown first name on one side does not.
  EXPECT_TRUE(Compare(s, a, Person(2, {"Muster", "", "", ""}, {"1850.03.12", "", "", ""})).listed);
}

// The name conditions accept names that sound alike: Schmitt for Schmidt and Joseph for Josef.
// Only the identical birth adds points, so the score stays at 3.
TEST(DuplicateCompareTest, StandardSettingsTakeNamesThatSoundAlike) {
  const TDuplicateSettings s = TDuplicateSettings::Standard();
  const TDupPerson a = Person(1, {"Schmidt", "Josef", "", ""}, {"1850.03.12", "", "", ""});
  const TDupMatch m = Compare(s, a, Person(2, {"Schmitt", "Joseph", "", ""}, {"1850.03.12", "", "", ""}));
  EXPECT_TRUE(m.listed);
  EXPECT_EQ(m.score, 3);
  EXPECT_EQ(m.reasons, "Identisches Geburtsdatum");
  // Schmitz is 868, not 862; a first name of no letters is unknown.
  EXPECT_FALSE(Compare(s, a, Person(2, {"Schmitz", "Josef", "", ""}, {"1850.03.12", "", "", ""})).listed);
  // Schmid passes the surname condition by sound. "?" has no letters, so it counts as an unknown
  // first name and does not exclude the pair.
  EXPECT_TRUE(Compare(s, a, Person(2, {"Schmid", "?", "", ""}, {"1850.03.12", "", "", ""})).listed);
}

// Neither person has any dates, so nothing in the standard settings gives points. Whether the pair
// is listed then depends only on onlyWithPoints.
TEST(DuplicateCompareTest, PairsWithoutPointsOnlyWhenTheBoxIsUnchecked) {
  TDuplicateSettings s = TDuplicateSettings::Standard();
  const TDupPerson a = Person(1, {"Muster", "Hans", "", ""}), b = Person(2, {"Muster", "Hans", "", ""});
  // With onlyWithPoints still true, a pair with a score of 0 is dropped.
  EXPECT_FALSE(Compare(s, a, b).listed);
  s.onlyWithPoints = false;
  const TDupMatch m = Compare(s, a, b);
  // Once the box is unchecked, the pair is listed with score 0 and an empty reason text.
  EXPECT_TRUE(m.listed);
  EXPECT_EQ(m.score, 0);
  EXPECT_EQ(m.reasons, "");
  // Two empty surnames are identical too, and list the pair.
  EXPECT_TRUE(Compare(s, Person(1, {"", "Hans", "", ""}), Person(2, {"", "Hans", "", ""})).listed);
}

TEST(DuplicateCompareTest, MustBeIdenticalRangeIgnoresMissingAndUnplaceableDates) {
  // Here the birth range must hold, and the first name gives the single point that gets a pair
  // listed. The tolerance is left as Empty sets it. Judging by the last two checks, it behaves
  // like the "3 Tage" rows above: two days apart pass, three fail.
  TDuplicateSettings s = TDuplicateSettings::Empty(false);
  s.relevance[dsGeburtNear] = kMussIdentisch;
  s.relevance[dsVorname] = 1;
  const TDupPerson a = Person(1, {"", "Hans", "", ""}, {"1850.01.01", "", "", ""});
  // B has no birth date at all, so the rule has nothing to test and does not exclude the pair.
  EXPECT_TRUE(Compare(s, a, Person(2, {"", "Hans", "", ""})).listed);
  // 30 February cannot be placed on a day (DayRangeOf calls such dates Impossible), so it does not
  // exclude the pair either.
  EXPECT_TRUE(Compare(s, a, Person(2, {"", "Hans", "", ""}, {"1850.02.30", "", "", ""})).listed);
  EXPECT_TRUE(Compare(s, a, Person(2, {"", "Hans", "", ""}, {"1850.01.03", "", "", ""})).listed);
  // Only a placed date that is out of range excludes the pair: the 1st and the 4th are three days
  // apart.
  EXPECT_FALSE(Compare(s, a, Person(2, {"", "Hans", "", ""}, {"1850.01.04", "", "", ""})).listed);
}

// A pair of dates agrees when the year, the month or the day is the same. A zero part agrees with
// anything, as 1850.00.00 shows against a full date. The check fails only when all three parts
// differ.
TEST(DuplicateCompareTest, SameNumberFailsOnlyWhenAllThreeDiffer) {
  EXPECT_TRUE(CompareWordOrNumber("1850.03.12", "1851.04.12"));
  EXPECT_FALSE(CompareWordOrNumber("1850.03.12", "1851.04.13"));
  EXPECT_TRUE(CompareWordOrNumber("1850.00.00", "1851.04.13"));
  EXPECT_TRUE(CompareWordOrNumber("1850.03.12", "1851.03.13"));
  EXPECT_TRUE(CompareWordOrNumber("1850.03.12", "1850.04.13"));
}

// DayRangeOf turns a date string into a span of days. Missing parts widen the span. 1850 is not a
// leap year, so the year alone spans 365 days, and February 1852 spans 29. A day or month that
// does not exist makes the date Impossible. A day and month without a year give NoYear, and an
// all-zero date gives Empty.
TEST(DuplicateCompareTest, DayRangesOfPartialAndImpossibleDates) {
  struct Case {
    const char* date;
    TDayRange::Kind kind;
    int days;  // hi - lo + 1 for placed dates
  };
  for (const Case& c : std::vector<Case>{{"0000.00.00", TDayRange::Empty, 0},
                                         {"1850.00.00", TDayRange::Placed, 365},
                                         {"1852.02.00", TDayRange::Placed, 29},
                                         {"1852.02.29", TDayRange::Placed, 1},
                                         {"1851.02.29", TDayRange::Impossible, 0},
                                         {"1850.04.31", TDayRange::Impossible, 0},
                                         {"1850.13.01", TDayRange::Impossible, 0},
                                         {"18x0.01.01", TDayRange::Impossible, 0},
                                         {"0000.05.01", TDayRange::NoYear, 0}}) {
    const TDayRange r = DayRangeOf(c.date);
    EXPECT_EQ(r.kind, c.kind) << c.date;
    // Spans are compared only for placed dates, whose lo and hi are inclusive day numbers.
    if (c.kind == TDayRange::Placed) EXPECT_EQ(r.hi - r.lo + 1, c.days) << c.date;
  }
}

// Splitting happens at spaces, hyphens, brackets, quotes, underscores and the other punctuation
// shown. The full stop is not a separator, so "St." keeps it. A text made only of separators gives
// no words.
TEST(DuplicateCompareTest, WordsAreSplitAtEverySeparator) {
  EXPECT_EQ(Words("Müller-Meier"), (std::vector<std::string>{"Müller", "Meier"}));
  EXPECT_EQ(Words(" (St. Gallen); 'x'_y\"z<1>!?*[2]:"),
            (std::vector<std::string>{"St.", "Gallen", "x", "y", "z", "1", "2"}));
  EXPECT_TRUE(Words(" - ").empty());
}

}  // namespace
