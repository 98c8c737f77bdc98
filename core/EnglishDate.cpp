#include "core/EnglishDate.h"

#include <array>

namespace {

constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

bool Digits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

int Number(std::string_view s) {
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

std::optional<std::string> DateInEnglishWords(std::string_view d) {
  if (d.size() != 10 || d[4] != '.' || d[7] != '.' || !Digits(d.substr(0, 4)) || !Digits(d.substr(5, 2)) ||
      !Digits(d.substr(8, 2)))
    return std::nullopt;
  const int month = Number(d.substr(5, 2)), day = Number(d.substr(8, 2));
  if (month > 12 || day > 31) return std::nullopt;

  const std::string_view year = d.substr(0, 4);
  const bool yearKnown = year != "0000";
  std::string words;
  if (day > 0) {
    if (month == 0 && !yearKnown) return words;
    words = std::to_string(day);
    if (month > 0) words += std::string(" ") + kMonths[static_cast<std::size_t>(month - 1)];
    if (yearKnown) words += " " + std::string(year);
  } else if (month > 0) {
    words = kMonths[static_cast<std::size_t>(month - 1)];
    if (yearKnown) words += " " + std::string(year);
  } else if (yearKnown) {
    words = std::string(year);
  }
  return words;
}
