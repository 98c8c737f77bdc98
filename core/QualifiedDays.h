// The days a stored date with its qualifier can stand for, so that checks
// report only what is impossible for every day of both dates: "1850.00.00"
// is the whole year, "vor 1920" every day up to the end of 1920, "nach
// 1920" every day from its start on, "um 1850" five years either way and
// "geschätzt" ten. "Before" takes the date's own last day in, as a
// genealogist's "vor 1920" is rarely exact to the day.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

struct TDaySpan {
  std::chrono::sys_days first, last;
};

// Nothing when the date is not given or cannot be read (unknown year, no
// number); a qualifier outside the known codes counts as exact.
std::optional<TDaySpan> QualifiedDays(std::string_view date, int qualifier);

// Completed years from one day to another (negative when to lies before from).
int FullYearsBetween(std::chrono::sys_days from, std::chrono::sys_days to);
// The day so many calendar months later, kept in its month's length.
std::chrono::sys_days MonthsLater(std::chrono::sys_days day, int months);
