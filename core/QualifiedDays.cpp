/*
 * Widens the days a stored date can mean by its qualifier, taking the bare date's bounds from
 * EarliestDay and LatestDay and widening with calendar-month arithmetic; FullYearsBetween and
 * MonthsLater are the day arithmetic it shares.
 */
#include "core/QualifiedDays.h"

#include "core/DateFormat.h"
#include "core/DateRange.h"
#include "core/Dates.h"
#include "core/Errors.h"

namespace {

using namespace std::chrono;

// Far enough to lie outside every stored year, near enough for arithmetic.
const sys_days kOpenStart = sys_days{year{-9999} / January / 1};
const sys_days kOpenEnd = sys_days{year{19999} / December / 31};

sys_days YearsLater(sys_days d, int years) { return MonthsLater(d, 12 * years); }

}  // namespace

std::optional<TDaySpan> QualifiedDays(std::string_view date, int qualifier) {
  if (!DateGiven(date)) return std::nullopt;
  TDaySpan span;
  try {
    span = {EarliestDay(date), LatestDay(date)};
  } catch (const EConvertError&) {
    return std::nullopt;
  }
  switch (qualifier) {
    case dqBefore: span.first = kOpenStart; break;
    case dqAfter: span.last = kOpenEnd; break;
    // For example, "about" on 1850.00.00 gives 1845-01-01 to 1855-12-31.
    case dqAbout: span = {YearsLater(span.first, -5), YearsLater(span.last, 5)}; break;
    case dqEstimated: span = {YearsLater(span.first, -10), YearsLater(span.last, 10)}; break;
    default: break;
  }
  return span;
}

int FullYearsBetween(sys_days from, sys_days to) {
  // Swapping the arguments gives the same count with the sign turned.
  if (to < from) return -FullYearsBetween(to, from);
  const year_month_day a{from}, b{to};
  int years = static_cast<int>(b.year()) - static_cast<int>(a.year());
  // A date not yet reached in the final year takes one off: 2000-06-15 to 2010-06-14 gives 10,
  // then 9.
  if (std::pair{unsigned(b.month()), unsigned(b.day())} < std::pair{unsigned(a.month()), unsigned(a.day())}) --years;
  return years;
}

sys_days MonthsLater(sys_days d, int months) {
  const year_month_day ymd{d};
  const year_month ym = year_month{ymd.year(), ymd.month()} + std::chrono::months{months};
  const day last = year_month_day_last{ym.year(), month_day_last{ym.month()}}.day();
  // The day is clamped to the target month, so 2023-01-31 plus one month gives 2023-02-28.
  return sys_days{ym / (ymd.day() > last ? last : ymd.day())};
}
