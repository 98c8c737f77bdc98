#include "core/LongDate.h"

#include <ctime>

#include "core/MonthNames.h"

std::string LongDateText(TClock::time_point when) {
  const std::time_t t = TClock::to_time_t(when);
  std::tm tm{};
  localtime_r(&t, &tm);
  return WeekdayNameOf(tm.tm_wday) + ", " + std::to_string(tm.tm_mday) + ". " + MonthName(tm.tm_mon + 1) + " " +
         std::to_string(tm.tm_year + 1900);
}
