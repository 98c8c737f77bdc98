// Who counts as living on the published pages: a table of persons with and
// without dates of their own and of their relatives, judged on a fixed day.
#include <gtest/gtest.h>

#include "core/Clock.h"
#include "db/Person.h"
#include "html/LivingPersons.h"
#include "tests/core/CaseName.h"

namespace {

constexpr const char* kToday = "2026.12.13";

TPersonDetail Born(const std::string& birth, const std::string& death = kNoDate) {
  TPersonDetail p;
  p.Vorname = "X";
  p.Geburt = birth;
  p.Tod = death;
  return p;
}

struct TLivingCase {
  std::string name;
  TPersonDetail person;
  std::vector<TPersonDetail> parents, children;
  bool living;
};

TPersonDetail WithBaptism(const std::string& date) {
  TPersonDetail p;
  p.Taufe = date;
  return p;
}

TPersonDetail BuriedOnly() {
  TPersonDetail p = Born("1990.05.01");
  p.Bestattung = "2020.01.01";
  return p;
}

TPersonDetail DeathPlaceOnly() {
  TPersonDetail p = Born("1990.05.01");
  p.TodOrt = "Bern";
  return p;
}

class LivingRule : public testing::TestWithParam<TLivingCase> {};

TEST_P(LivingRule, JudgesTheCase) {
  const TLivingCase& c = GetParam();
  std::vector<const TPerson*> parents, children;
  for (const auto& p : c.parents) parents.push_back(&p);
  for (const auto& p : c.children) children.push_back(&p);
  EXPECT_EQ(CountsAsLiving(c.person, parents, children, kToday), c.living);
}

const TLivingCase kCases[] = {
    {"dead person", Born("1950.01.01", "2001.03.04"), {}, {}, false},
    {"buried without death date", BuriedOnly(), {}, {}, false},
    {"death place without date", DeathPlaceOnly(), {}, {}, false},
    {"born 150 years ago without death", Born("1876.06.01"), {}, {}, false},
    {"born 30 years ago", Born("1996.06.01"), {}, {}, true},
    {"baptised 30 years ago", WithBaptism("1996.06.09"), {}, {}, true},
    // The hundred years are counted to the day.
    {"born 100 years and a day ago", Born("1926.12.12"), {}, {}, false},
    {"born 100 years less a day ago", Born("1926.12.14"), {}, {}, true},
    {"born 100 years ago today", Born("1926.12.13"), {}, {}, false},
    {"year only 100 years back", Born("1926.00.00"), {}, {}, false},
    {"no dates at all", TPersonDetail(), {}, {}, true},
    {"living child of a dead parent", Born("1996.06.01"), {Born("1960.01.01", "2010.01.01")}, {}, true},
    {"known only through a recent child", TPersonDetail(), {}, {Born("2001.02.03")}, true},
    {"known only through an old child", TPersonDetail(), {}, {Born("1900.02.03")}, false},
    {"child born a day less than 80 years ago", TPersonDetail(), {}, {Born("1946.12.14")}, true},
    {"child born 81 years ago", TPersonDetail(), {}, {Born("1945.12.01")}, false},
    {"one old and one recent child", TPersonDetail(), {}, {Born("1900.01.01"), Born("1990.01.01")}, true},
    {"parent born 110 years ago", TPersonDetail(), {Born("1916.01.01")}, {}, true},
    {"parent born 130 years ago", TPersonDetail(), {Born("1896.01.01")}, {}, false},
    {"parent born 120 years ago today", TPersonDetail(), {Born("1906.12.13")}, {}, false},
    {"parent born 120 years less a day ago", TPersonDetail(), {Born("1906.12.14")}, {}, true},
    {"relatives without dates", TPersonDetail(), {TPersonDetail()}, {TPersonDetail()}, true},
};

INSTANTIATE_TEST_SUITE_P(Persons, LivingRule, testing::ValuesIn(kCases), NameCases(&TLivingCase::name));

TEST(LivingRuleToday, TakesTheDateFromTheClock) {
  SetClock([] { return TClock::from_time_t(1796983200); });  // 2026-12-11 10:00 UTC
  EXPECT_EQ(TodayDateString(), "2026.12.11");
  SetClock({});
}

}  // namespace
