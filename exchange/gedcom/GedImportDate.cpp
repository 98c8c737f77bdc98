#include "exchange/gedcom/GedImportDate.h"

#include <string_view>
#include <vector>

#include "core/Errors.h"
#include "core/TextCase.h"
#include "exchange/gedcom/GedDates.h"

namespace {

constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

struct TBadDate {};

// At most the first three words count; views into the text.
struct TWords {
  std::string_view w[3];
  std::size_t n = 0;
};

TWords Words(std::string_view text) {
  TWords words;
  std::size_t i = 0;
  while (i < text.size() && words.n < 3) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t e = i;
    while (e < text.size() && text[e] != ' ') ++e;
    if (e > i) words.w[words.n++] = text.substr(i, e - i);
    i = e;
  }
  return words;
}

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::string AsciiUpper(std::string_view s) {
  std::string up(s);
  for (char& c : up)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return up;
}

// Case-insensitive equality with an upper-case ASCII word; other words take
// the Unicode tables.
bool SameWord(std::string_view a, std::string_view upperAscii) {
  if (!IsAscii(a)) return SameText(a, upperAscii);
  if (a.size() != upperAscii.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char c = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
    if (c != upperAscii[i]) return false;
  }
  return true;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string Year(std::string_view w) {
  if ((w.size() != 4 && w.size() != 3) || !AllDigits(w)) throw TBadDate{};
  return w.size() == 4 ? std::string(w) : "0" + std::string(w);
}

std::string Month(std::string_view w) {
  static const char* const kFull[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                      "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  // Upper case once; a word with other than ASCII letters takes the Unicode tables.
  const std::string upper = IsAscii(w) ? AsciiUpper(w) : AnsiUpperCase(std::string(w));
  for (int m = 0; m < 12; ++m) {
    // Some programs write the month's full name.
    if (upper != kMonths[m] && upper != kFull[m]) continue;
    return std::string{static_cast<char>('0' + (m + 1) / 10), static_cast<char>('0' + (m + 1) % 10)};
  }
  throw TBadDate{};
}

// Two digits, at most 31 (0 for an unknown day).
std::string Day(std::string_view w) {
  if ((w.size() != 1 && w.size() != 2) || !AllDigits(w)) throw TBadDate{};
  const std::string d = w.size() == 1 ? "0" + std::string(w) : std::string(w);
  if ((d[0] - '0') * 10 + (d[1] - '0') > 31) throw TBadDate{};
  return d;
}

std::string NumericMonth(std::string_view m) {
  if (!AllDigits(m) || std::stoi(std::string(m)) > 12) throw TBadDate{};
  return std::string(m);
}

// dd.mm.yyyy, where "??" stands for an unknown day or month and "????" for
// an unknown year.
std::string DottedDate(std::string_view w) {
  if (w == "??.??.????") return "0000.00.00";
  const std::string_view yearPart = w.substr(6);
  if (w.compare(0, 6, "??.??.") == 0) return Year(yearPart) + ".00.00";
  if (w.compare(0, 3, "??.") == 0) return Year(yearPart) + "." + NumericMonth(w.substr(3, 2)) + ".00";
  return Year(yearPart) + "." + NumericMonth(w.substr(3, 2)) + "." + Day(w.substr(0, 2));
}

std::string Parse(std::string_view text) {
  const TWords words = Words(text);
  const std::string_view* w = words.w;
  if (words.n == 0) return "0000.00.00";
  if (words.n >= 3) return Year(w[2]) + "." + Month(w[1]) + "." + Day(w[0]);
  if (words.n == 2) {
    const char c = w[1][0];
    if (c < '0' || c > '9') return "0000." + Month(w[1]) + "." + Day(w[0]);
    return Year(w[1]) + "." + Month(w[0]) + ".00";
  }
  if (w[0].size() >= 6 && w[0][2] == '.' && w[0][5] == '.') return DottedDate(w[0]);
  return Year(w[0]) + ".00.00";
}

}  // namespace

void GedcomToDate(const std::string& text, std::string& date, int& qualifier) {
  static const std::pair<const char*, int> kQualifiers[] = {
      {"BEF", 1}, {"AFT", 2}, {"ABT", 3}, {"EST", 4}, {"SORT", 5}};
  qualifier = 0;
  std::string_view rest = text;
  const std::size_t start = text.find_first_not_of(' ');
  if (start != std::string::npos) {
    const std::size_t blank = text.find(' ', start);
    const std::string_view first =
        std::string_view(text).substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    // Many programs write "Abt" or "Bef"; the case of the word says nothing.
    for (const auto& [word, code] : kQualifiers) {
      if (!SameWord(first, word)) continue;
      qualifier = code;
      rest = blank == std::string::npos ? std::string_view() : std::string_view(text).substr(blank + 1);
      break;
    }
  }
  try {
    date = Parse(rest);
  } catch (const TBadDate&) {
    date = "0000.00.00";
    // The message names the date text, without the qualifier word before it.
    const std::size_t b = rest.find_first_not_of(' '), e = rest.find_last_not_of(' ');
    const std::string shown = b == std::string::npos ? std::string() : std::string(rest.substr(b, e - b + 1));
    throw EConvertError("Ungültiges GED-Datum: \"" + shown + "\"");
  }
}

namespace {

std::vector<std::string> UpperWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t e = i;
    while (e < text.size() && text[e] != ' ') ++e;
    if (e > i) words.push_back(AsciiUpper(text.substr(i, e - i)));
    i = e;
  }
  return words;
}

// The next blank-separated word of s from pos on; empty at the end.
std::string_view NextWord(std::string_view s, std::size_t& pos) {
  while (pos < s.size() && s[pos] == ' ') ++pos;
  const std::size_t start = pos;
  while (pos < s.size() && s[pos] != ' ') ++pos;
  return s.substr(start, pos - start);
}

// Whether the text says what the export writes, case, blanks and a day's
// leading zero aside; without a copy, as it runs for every date read.
bool SameAsWritten(std::string_view text, std::string_view written) {
  std::size_t a = 0, b = 0;
  for (;;) {
    std::string_view x = NextWord(text, a);
    const std::string_view y = NextWord(written, b);
    if (x.empty() || y.empty()) return x.empty() && y.empty();
    if (x.size() == 2 && x[0] == '0' && AllDigits(x)) x.remove_prefix(1);
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
      const char c = x[i] >= 'a' && x[i] <= 'z' ? static_cast<char>(x[i] - 'a' + 'A') : x[i];
      if (c != y[i]) return false;
    }
  }
}

// The first date a text names, with a qualifier that says how it relates
// to the event: ranges and periods begin after their first date, a period's
// end is before it, a calculated date is about one.
void CloseDate(std::string_view text, std::string& date, int& qualifier) {
  static const std::pair<const char*, int> kWords[] = {{"BEF", 1}, {"AFT", 2},  {"ABT", 3}, {"EST", 4}, {"CAL", 3},
                                                       {"BET", 2}, {"FROM", 2}, {"TO", 1},  {"INT", 0}, {"SORT", 5}};
  date = "0000.00.00";
  qualifier = 0;
  bool qualified = false;
  std::string rest;
  for (std::string w : UpperWords(text)) {
    if (rest.empty() && (w.front() == '@' || w.front() == '(')) continue;  // calendar, or a phrase first
    if (rest.empty()) {
      bool found = false;
      for (const auto& [word, code] : kWords)
        if (w == word) {
          if (!qualified) qualifier = code;
          qualified = found = true;
        }
      if (found) continue;
    }
    if (w == "AND" || w == "TO" || w == "-" || w.front() == '(') break;
    // "1715/16": the first year; "782-783": the first one.
    const std::size_t cut = w.find_first_of("/-");
    if (cut != std::string::npos && cut > 0) {
      if (!qualified && w[cut] == '-') qualifier = 2;
      w.erase(cut);
    }
    if (!rest.empty()) rest += ' ';
    rest += w;
    if (w.size() >= 3 && AllDigits(w)) break;  // the year ends a date
  }
  const std::size_t dash = std::string_view(text).find(" - ");
  if (!qualified && dash != std::string_view::npos) qualifier = 2;
  try {
    date = Parse(rest);
  } catch (const TBadDate&) {
    date = "0000.00.00";
  }
  if (date == "0000.00.00") qualifier = 0;
}

}  // namespace

bool GedDateHeld(const std::string& text, std::string& date, int& qualifier) {
  // The phrase the export writes for a day its month does not have,
  // "(31.02.1900)", is that date again.
  if (text.size() == 12 && text.front() == '(' && text.back() == ')' && text[3] == '.' && text[6] == '.') {
    const std::string stored = text.substr(7, 4) + "." + text.substr(4, 2) + "." + text.substr(1, 2);
    if (ImpossibleDate(stored)) {
      date = stored;
      qualifier = 0;
      return true;
    }
  }
  try {
    GedcomToDate(text, date, qualifier);
    if (SameAsWritten(text, DateToGedcom(date, qualifier))) return true;
  } catch (const EConvertError&) {
  }
  CloseDate(text, date, qualifier);
  return false;
}
