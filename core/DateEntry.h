// Reading a date as Germans type it into a date field: 3.11.1950,
// 03.11.1950, 3.11.50, 11.1950, 1950, or the digits alone (03111950). The
// result is the stored form "yyyy.mm.dd" with zeros for unknown parts;
// text that is no such date is refused, never turned into another date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TDateEntry {
  std::string datum;               // "yyyy.mm.dd"
  bool impossible = false;         // day, month and year known, but no such day (31.02.1900)
  int twoDigitYear = -1;           // the year as typed, when it had two digits
  bool centuryFromBounds = false;  // the bounds, not today's rule, chose the century
};

// A year typed with two digits lies in the hundred years up to currentYear:
// with 2026, 26 is 2026 and 27 is 1927.
int FullYear(int twoDigits, int currentYear);

// The years a date may lie in, from the other dates of its person (a death
// not before the birth, a life of at most 120 years).
struct TYearBounds {
  int first = 0;
  int last = 9999;
  bool Contains(int year) const { return year >= first && year <= last; }
};

// Nothing (blanks only) gives "0000.00.00". Refused (nullopt): characters
// other than digits, "." and blanks; more than three parts; a day above 31
// or a month above 12; a lone day or month ("3", "03"). A two-digit year
// whose century by today's rule lies outside the bounds takes the nearest
// earlier century inside them (up to three back): "12.04.21" for a man who
// died in 1998 is 1921.
std::optional<TDateEntry> ReadDateEntry(std::string_view text, int currentYear, const TYearBounds& bounds = {});
// The status line after a two-digit year: "Die Jahreszahl 21 wurde als 1921
// gelesen." (with " (passend zu den übrigen Daten der Person)" when the
// bounds chose); empty for other entries.
std::string TwoDigitYearNote(const TDateEntry& entry);

// "Den 31.02.1900 gibt es im Kalender nicht. …": the warning for an impossible date.
std::string ImpossibleDateWarning(const std::string& datum);
