// The footer's long date: weekday, day without a leading zero, month name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/LongDate.h"
#include "tests/core/CaseName.h"

namespace {

struct TDay {
  int year, month, day;
  const char* expected;
};

// Each case runs with TZ set to UTC, so the timegm value and any local-time conversion inside
// LongDateText fall on the same day. TearDown restores the old TZ, or removes it if it was unset.
// tzset makes the C library reread the variable.
class LongDate : public ::testing::TestWithParam<TDay> {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    oldTz_ = tz ? tz : "";
    hadTz_ = tz != nullptr;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::string oldTz_;
  bool hadTz_ = false;
};

TEST_P(LongDate, NamesWeekdayDayMonthAndYear) {
  const TDay& d = GetParam();
  std::tm tm{};
  tm.tm_year = d.year - 1900;
  tm.tm_mon = d.month - 1;
  tm.tm_mday = d.day;
  // Noon keeps the calendar day under any zone offset smaller than twelve hours.
  tm.tm_hour = 12;
  EXPECT_EQ(LongDateText(TClock::from_time_t(timegm(&tm))), d.expected);
}

// Weekdays checked against a calendar.
INSTANTIATE_TEST_SUITE_P(Days, LongDate,
                         ::testing::Values(TDay{2026, 12, 13, "Sonntag, 13. Dezember 2026"},
                                           TDay{2024, 2, 29, "Donnerstag, 29. Februar 2024"},
                                           TDay{2000, 1, 1, "Samstag, 1. Januar 2000"},
                                           TDay{2026, 3, 1, "Sonntag, 1. März 2026"}),
                         NameCases([](const TDay& d) {
                           // Case names read year_month_day, so a failure names its date.
                           return std::to_string(d.year) + "_" + std::to_string(d.month) + "_" + std::to_string(d.day);
                         }));

}  // namespace
