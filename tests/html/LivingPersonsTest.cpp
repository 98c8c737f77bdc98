// Who counts as living on the published pages: a table of persons with and
// without dates of their own and of their relatives, with and without an
// address, judged on a fixed day by the default and by chosen years.
#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/DateFormat.h"
#include "db/Person.h"
#include "html/LivingPersons.h"
#include "tests/core/CaseName.h"

namespace {

// The day every case in the table is judged on; CountsAsLiving gets it as an argument, so the
// table does not depend on the clock.
constexpr const char* kToday = "2026.12.13";

// Death defaults to kNoDate, so Born(birth) alone describes a person with no recorded death.
TPersonDetail Born(const std::string& birth, const std::string& death = kNoDate) {
  TPersonDetail p;
  p.Vorname = "X";
  p.Geburt = birth;
  p.Tod = death;
  return p;
}

// One row of the table: the person, their parents and children as separate details, the expected
// verdict, and the rule options, which default to the standard years.
struct TLivingCase {
  std::string name;
  TPersonDetail person;
  std::vector<TPersonDetail> parents, children;
  bool living;
  TLivingOptions rule = {};
};

TPersonDetail WithBaptism(const std::string& date) {
  TPersonDetail p;
  p.Taufe = date;
  return p;
}

// Birth in 1990 would count as living by age, so only the burial date can make this person dead.
TPersonDetail BuriedOnly() {
  TPersonDetail p = Born("1990.05.01");
  p.Bestattung = "2020.01.01";
  return p;
}

// Same recent birth as BuriedOnly, so a death place with no death date is what must make the
// person dead.
TPersonDetail DeathPlaceOnly() {
  TPersonDetail p = Born("1990.05.01");
  p.TodOrt = "Bern";
  return p;
}

// "1 DEAT Y" or a bare "1 BURI" as the import keeps them.
TPersonDetail DiedUndated(bool burial) {
  // Birth in 1990 would count as living, so the dateless qualifier on either death or burial is
  // what must decide the person is dead.
  TPersonDetail p = Born("1990.05.01");
  (burial ? p.BestattungZusatz : p.TodZusatz) = kQualifierWithoutDate;
  return p;
}

// With a birth such as 1850 the age alone says dead, so a non-blank street or phone is what keeps
// the person living; a death date still wins, as the "street address of a dead person" case
// expects.
TPersonDetail Reachable(const std::string& birth, const std::string& street, const std::string& phone,
                        const std::string& death = kNoDate) {
  TPersonDetail p = Born(birth, death);
  p.Strasse = street;
  p.Telefon = phone;
  return p;
}

// Builds user options; passing generation 0 removes the margin added for parents, so a father born
// 1906 counts as dead at 110 years.
TLivingOptions Years(int years, int generation = kLivingGenerationYears) {
  TLivingOptions o;
  o.years = years;
  o.generationYears = generation;
  return o;
}

class LivingRule : public testing::TestWithParam<TLivingCase> {};

TEST_P(LivingRule, JudgesTheCase) {
  const TLivingCase& c = GetParam();
  // CountsAsLiving takes relatives as pointers, so these point into the case's own vectors, which
  // live as long as the static table.
  std::vector<const TPerson*> parents, children;
  for (const auto& p : c.parents) parents.push_back(&p);
  for (const auto& p : c.children) children.push_back(&p);
  EXPECT_EQ(CountsAsLiving(c.person, parents, children, kToday, c.rule), c.living);
}

// Boundary rows trace the limits on 2026.12.13: birth 1916.12.13 is 110 years to the day and
// counts dead, 1916.12.14 is still living; a child's birth 95 years back (110 less 15) and a
// parent's birth 155 years back (110 plus 45) also count as dead.
const TLivingCase kCases[] = {
    {"dead person", Born("1950.01.01", "2001.03.04"), {}, {}, false},
    {"buried without death date", BuriedOnly(), {}, {}, false},
    {"death place without date", DeathPlaceOnly(), {}, {}, false},
    {"death known without date or place", DiedUndated(false), {}, {}, false},
    {"burial known without date or place", DiedUndated(true), {}, {}, false},
    {"born 150 years ago without death", Born("1876.06.01"), {}, {}, false},
    {"born 30 years ago", Born("1996.06.01"), {}, {}, true},
    {"baptised 30 years ago", WithBaptism("1996.06.09"), {}, {}, true},
    {"born 1920 without death", Born("1920.05.01"), {}, {}, true},
    {"born 1 June 1926", Born("1926.06.01"), {}, {}, true},
    // The 110 years are counted to the day.
    {"born 110 years and a day ago", Born("1916.12.12"), {}, {}, false},
    {"born 110 years less a day ago", Born("1916.12.14"), {}, {}, true},
    {"born 110 years ago today", Born("1916.12.13"), {}, {}, false},
    {"year only 110 years back", Born("1916.00.00"), {}, {}, false},
    {"no dates at all", TPersonDetail(), {}, {}, true},
    {"living child of a dead parent", Born("1996.06.01"), {Born("1960.01.01", "2010.01.01")}, {}, true},
    {"known only through a recent child", TPersonDetail(), {}, {Born("2001.02.03")}, true},
    {"only child born 1944", TPersonDetail(), {}, {Born("1944.03.02")}, true},
    {"known only through an old child", TPersonDetail(), {}, {Born("1900.02.03")}, false},
    // A parent is at least 15 years older: a child 95 years back or more tells dead.
    {"child born a day less than 95 years ago", TPersonDetail(), {}, {Born("1931.12.14")}, true},
    {"child born 95 years ago today", TPersonDetail(), {}, {Born("1931.12.13")}, false},
    {"one old and one recent child", TPersonDetail(), {}, {Born("1900.01.01"), Born("1990.01.01")}, true},
    {"father born 1906", TPersonDetail(), {Born("1906.04.01")}, {}, true},
    // A late child of an old parent: 110 years and a generation of 45.
    {"parent born 155 years less a day ago", TPersonDetail(), {Born("1871.12.14")}, {}, true},
    {"parent born 155 years ago today", TPersonDetail(), {Born("1871.12.13")}, {}, false},
    {"parent born 170 years ago", TPersonDetail(), {Born("1856.01.01")}, {}, false},
    {"relatives without dates", TPersonDetail(), {TPersonDetail()}, {TPersonDetail()}, true},
    {"street address and an old birth", Reachable("1850.01.01", "Hauptgasse 3", ""), {}, {}, true},
    {"telephone and an old birth", Reachable("1850.01.01", "", "031 123 45 67"), {}, {}, true},
    {"street address of a dead person", Reachable("1950.01.01", "Hauptgasse 3", "", "2001.01.01"), {}, {}, false},
    {"blank street counts for nothing", Reachable("1850.01.01", "  ", ""), {}, {}, false},
    // The years are the user's.
    {"born 1920 with 100 living years", Born("1920.05.01"), {}, {}, false, Years(100)},
    {"born 1920 with 120 living years", Born("1920.05.01"), {}, {}, true, Years(120)},
    {"father born 1906 without a generation's margin", TPersonDetail(), {Born("1906.04.01")}, {}, false,
     Years(110, 0)},
    {"child born 1944 with 90 living years", TPersonDetail(), {}, {Born("1944.03.02")}, false, Years(90)},
};

INSTANTIATE_TEST_SUITE_P(Persons, LivingRule, testing::ValuesIn(kCases), NameCases(&TLivingCase::name));

TEST(LivingRuleToday, TakesTheDateFromTheClock) {
  // Fixes the clock two days before kToday, so this only checks that TodayDateString follows the
  // clock, not the table's day; the clock is cleared right after.
  SetClock([] { return TClock::from_time_t(1796983200); });  // 2026-12-11 10:00 UTC
  EXPECT_EQ(TodayDateString(), "2026.12.11");
  SetClock({});
}

}  // namespace
