#include "core/EnglishDate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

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

std::optional<std::string> DateFromEnglishWords(std::string_view words) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0; at < words.size();) {
    if (words[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t end = std::min(words.find(' ', at), words.size());
    parts.push_back(words.substr(at, end - at));
    at = end;
  }
  if (parts.empty() || parts.size() > 3) return std::nullopt;
  const std::string_view year = parts.back();
  if (!Digits(year) || year.size() > 4) return std::nullopt;
  int month = 0, day = 0;
  if (parts.size() >= 2) {
    const std::string_view name = parts[parts.size() - 2];
    for (std::size_t m = 0; m < kMonths.size() && month == 0; ++m)
      if (name.size() == 3 && std::toupper(static_cast<unsigned char>(name[0])) == kMonths[m][0] &&
          std::toupper(static_cast<unsigned char>(name[1])) == kMonths[m][1] &&
          std::toupper(static_cast<unsigned char>(name[2])) == kMonths[m][2])
        month = static_cast<int>(m) + 1;
    if (month == 0) return std::nullopt;
  }
  if (parts.size() == 3) {
    if (!Digits(parts[0]) || parts[0].size() > 2) return std::nullopt;
    day = Number(parts[0]);
    if (day < 1 || day > 31) return std::nullopt;
  }
  char stored[11];
  std::snprintf(stored, sizeof stored, "%04d.%02d.%02d", Number(year), month, day);
  return std::string(stored);
}
