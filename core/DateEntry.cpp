#include "core/DateEntry.h"

#include <cstdio>
#include <vector>

#include "core/Dates.h"

namespace {

int Number(std::string_view s) {
  int n = 0;
  for (const char c : s) n = n * 10 + (c - '0');
  return n;
}

// A year as typed: two digits follow the century rule, or the bounds; one
// digit is taken for a slip rather than the year 5.
std::optional<int> Year(std::string_view s, int currentYear, const TYearBounds& bounds, TDateEntry& entry) {
  if (s.empty()) return 0;
  if (s.size() == 1 || s.size() > 4) return std::nullopt;
  if (s.size() != 2) return Number(s);
  entry.twoDigitYear = Number(s);
  const int byRule = FullYear(entry.twoDigitYear, currentYear);
  if (bounds.Contains(byRule)) return byRule;
  for (int back = 1; back <= 3; ++back)
    if (bounds.Contains(byRule - 100 * back)) {
      entry.centuryFromBounds = true;
      return byRule - 100 * back;
    }
  return byRule;
}

}  // namespace

int FullYear(int twoDigits, int currentYear) {
  const int century = currentYear / 100 * 100;
  return twoDigits <= currentYear % 100 ? century + twoDigits : century - 100 + twoDigits;
}

std::optional<TDateEntry> ReadDateEntry(std::string_view text, int currentYear, const TYearBounds& bounds) {
  TDateEntry entry;
  std::string s;
  for (const char c : text) {
    if (c == ' ') continue;
    if (c != '.' && (c < '0' || c > '9')) return std::nullopt;
    s += c;
  }
  std::vector<std::string_view> parts;
  for (std::size_t pos = 0;;) {
    const std::size_t dot = s.find('.', pos);
    parts.push_back(std::string_view(s).substr(pos, dot == std::string::npos ? std::string::npos : dot - pos));
    if (dot == std::string::npos) break;
    pos = dot + 1;
  }
  int day = 0, month = 0;
  std::optional<int> year = 0;
  if (parts.size() == 1) {
    // Digits alone: ddmmyyyy, ddmmyy or a year.
    const std::string_view d = parts[0];
    if (d.size() == 8 || d.size() == 6) {
      day = Number(d.substr(0, 2));
      month = Number(d.substr(2, 2));
      year = Year(d.substr(4), currentYear, bounds, entry);
    } else if (d.size() == 3 || d.size() == 4) {
      year = Number(d);
    } else if (!d.empty()) {
      return std::nullopt;  // "3" or "03" could be a day or a month
    }
  } else if (parts.size() == 2) {
    // Month and year; "3.11" could be a day and a month as well as a year.
    if (parts[0].size() > 2 || parts[1].size() < 3) return std::nullopt;
    month = Number(parts[0]);
    year = Year(parts[1], currentYear, bounds, entry);
  } else if (parts.size() == 3) {
    if (parts[0].size() > 2 || parts[1].size() > 2) return std::nullopt;
    day = Number(parts[0]);
    month = Number(parts[1]);
    year = Year(parts[2], currentYear, bounds, entry);
  } else {
    return std::nullopt;
  }
  if (!year || *year > 9999 || day > 31 || month > 12) return std::nullopt;
  char datum[16];
  std::snprintf(datum, sizeof datum, "%04d.%02d.%02d", *year, month, day);
  entry.datum = datum;
  entry.impossible = day > 0 && month > 0 && *year > 0 && day > DaysInMonth(month, *year);
  return entry;
}

std::string TwoDigitYearNote(const TDateEntry& entry) {
  if (entry.twoDigitYear < 0) return "";
  char two[4];
  std::snprintf(two, sizeof two, "%02d", entry.twoDigitYear);
  return "Die Jahreszahl " + std::string(two) + " wurde als " + std::to_string(DateYear(entry.datum)) + " gelesen" +
         (entry.centuryFromBounds ? " (passend zu den übrigen Daten der Person)." : ".");
}

std::string ImpossibleDateWarning(const std::string& datum) {
  const std::string shown = datum.substr(8, 2) + "." + datum.substr(5, 2) + "." + datum.substr(0, 4);
  return "Den " + shown +
         " gibt es im Kalender nicht. Das Datum wird so gespeichert, wie es eingegeben wurde; "
         "bitte prüfen Sie es.";
}
