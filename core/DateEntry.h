// Reading a date as Germans type it into a date field: 3.11.1950,
// 03.11.1950, 3.11.50, 11.1950, 1950, or the digits alone (03111950). The
// result is the stored form "yyyy.mm.dd" with zeros for unknown parts;
// text that is no such date is refused, never turned into another date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TDateEntry {
  std::string datum;        // "yyyy.mm.dd"
  bool impossible = false;  // day, month and year known, but no such day (31.02.1900)
};

// A year typed with two digits lies in the hundred years up to currentYear:
// with 2026, 26 is 2026 and 27 is 1927.
int FullYear(int twoDigits, int currentYear);

// Nothing (blanks only) gives "0000.00.00". Refused (nullopt): characters
// other than digits, "." and blanks; more than three parts; a day above 31
// or a month above 12; a lone day or month ("3", "03").
std::optional<TDateEntry> ReadDateEntry(std::string_view text, int currentYear);

// "Den 31.02.1900 gibt es im Kalender nicht. …": the warning for an impossible date.
std::string ImpossibleDateWarning(const std::string& datum);
