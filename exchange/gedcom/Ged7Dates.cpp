#include "exchange/gedcom/Ged7Dates.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/TextCase.h"
#include "core/TextHelpers.h"

namespace {

using TWords = std::vector<std::string_view>;

// The words of text, as views into it.
void SplitWords(std::string_view text, TWords& words) {
  words.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t from = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    if (i > from) words.push_back(text.substr(from, i - from));
  }
}

TWords Words(std::string_view text) {
  TWords words;
  SplitWords(text, words);
  return words;
}

std::string Joined(const TWords& words, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    if (!text.empty()) text += ' ';
    text.append(words[i]);
  }
  return text;
}

bool Digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// An extension tag: "_" followed by letters, digits and underscores.
bool ExtTag(std::string_view s) {
  if (s.size() < 2 || s[0] != '_') return false;
  for (char c : s.substr(1))
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The words as views, their lengths known when compiled: no strlen per word.
bool OneOf(std::string_view s, std::initializer_list<std::string_view> list) {
  for (std::string_view item : list)
    if (s == item) return true;
  return false;
}

enum class TCalendar { Gregorian, Julian, French, Hebrew, Extension };

// The twelve months of the Gregorian and Julian calendars, asked for every
// date: three letters compared in place.
bool GregorianMonth(std::string_view m) {
  static constexpr std::string_view kMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
  if (m.size() != 3) return false;
  for (std::size_t i = 0; i < kMonths.size(); i += 3)
    if (m[0] == kMonths[i] && m[1] == kMonths[i + 1] && m[2] == kMonths[i + 2]) return true;
  return false;
}

bool MonthOf(TCalendar cal, std::string_view m) {
  switch (cal) {
    case TCalendar::Gregorian:
    case TCalendar::Julian:
      return GregorianMonth(m);
    case TCalendar::French:
      return OneOf(m, {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM", "FLOR", "PRAI", "MESS", "THER", "FRUC",
                       "COMP"});
    case TCalendar::Hebrew:
      return OneOf(m, {"TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS", "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"});
    case TCalendar::Extension: return ExtTag(m) || GregorianMonth(m);
  }
  return false;
}

// date = [calendar D] [[day D] month D] year [D epoch], over words[from, to).
bool IsDate7(const TWords& w, std::size_t from, std::size_t to) {
  if (from >= to) return false;
  TCalendar cal = TCalendar::Gregorian;
  if (w[from] == "GREGORIAN") ++from;
  else if (w[from] == "JULIAN") cal = TCalendar::Julian, ++from;
  else if (w[from] == "FRENCH_R") cal = TCalendar::French, ++from;
  else if (w[from] == "HEBREW") cal = TCalendar::Hebrew, ++from;
  else if (ExtTag(w[from])) cal = TCalendar::Extension, ++from;
  if (from >= to) return false;
  if (to - from >= 2 && (w[to - 1] == "BCE" || ExtTag(w[to - 1])) && Digits(w[to - 2])) {
    // Only the Gregorian and Julian calendars count years before an epoch.
    if (w[to - 1] == "BCE" && (cal == TCalendar::French || cal == TCalendar::Hebrew)) return false;
    --to;
  }
  switch (to - from) {
    case 1: return Digits(w[from]);
    case 2: return MonthOf(cal, w[from]) && Digits(w[from + 1]);
    case 3: return Digits(w[from]) && MonthOf(cal, w[from + 1]) && Digits(w[from + 2]);
    default: return false;
  }
}

std::size_t Find(const TWords& w, const char* word, std::size_t from) {
  for (std::size_t i = from; i < w.size(); ++i)
    if (w[i] == word) return i;
  return w.size();
}

bool IsDateValue7(const TWords& w) {
  const std::size_t n = w.size();
  if (n == 0) return true;
  const std::string_view first = w[0];
  if (first == "BET") {
    const std::size_t a = Find(w, "AND", 1);
    return a < n && IsDate7(w, 1, a) && IsDate7(w, a + 1, n);
  }
  if (first == "FROM") {
    const std::size_t t = Find(w, "TO", 1);
    return t == n ? IsDate7(w, 1, n) : IsDate7(w, 1, t) && IsDate7(w, t + 1, n);
  }
  if (OneOf(first, {"TO", "BEF", "AFT", "ABT", "CAL", "EST"})) return IsDate7(w, 1, n);
  return IsDate7(w, 0, n);
}

// One age part "12y"; unit one of y, m, w, d.
bool AgePart(std::string_view s) {
  return s.size() >= 2 && Digits(s.substr(0, s.size() - 1)) && std::string_view("ymwd").find(s.back()) != std::string_view::npos;
}

bool IsAge7(const TWords& w) {
  if (w.empty()) return true;
  std::size_t i = 0;
  if (w[0] == "<" || w[0] == ">") ++i;
  if (i == w.size()) return false;
  const std::string_view order = "ymwd";
  std::size_t last = 0;
  for (bool first = true; i < w.size(); ++i, first = false) {
    if (!AgePart(w[i])) return false;
    const std::size_t unit = order.find(w[i].back());
    if (!first && unit <= last) return false;
    last = unit;
  }
  return true;
}

// The calendar escapes of 5.5 and the names 7.0 gives them.
struct TCalendarName {
  const char* escape;
  const char* name;
};
constexpr std::array<TCalendarName, 4> kCalendars = {{{"@#DGREGORIAN@", "GREGORIAN"},
                                                      {"@#DJULIAN@", "JULIAN"},
                                                      {"@#DHEBREW@", "HEBREW"},
                                                      {"@#DFRENCH R@", "FRENCH_R"}}};

// Words of dates only: numbers (dual years too), month names of any
// calendar, qualifiers, calendar escapes, and at least one number.
bool IsDateWording(std::string_view phrase) {
  const std::string upper = AnsiUpperCase(phrase);
  const TWords w = Words(upper);
  bool number = false;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const std::string_view word = w[i];
    const std::size_t slash = word.find('/');
    if (Digits(word) || (slash != std::string::npos && Digits(word.substr(0, slash)) && Digits(word.substr(slash + 1)))) {
      number = true;
    } else if (!(OneOf(word, {"ABT", "BEF", "AFT", "EST", "CAL", "BET", "AND", "FROM", "TO", "B.C.", "BC", "BCE"}) ||
                 MonthOf(TCalendar::Gregorian, word) || MonthOf(TCalendar::French, word) ||
                 MonthOf(TCalendar::Hebrew, word) || (word.rfind("@#D", 0) == 0) ||
                 (word == "R@" && i > 0 && w[i - 1] == "@#DFRENCH"))) {
      return false;
    }
  }
  return number;
}

// The dates the export writes most: "[ABT|BEF|AFT|EST ][D ]MON YYYY" or
// "[ABT|BEF|AFT|EST ]YYYY" of the Gregorian calendar, recognised without
// splitting words. False means only: not of this form.
bool IsPlainGregorian(std::string_view s) {
  if (s.size() > 4 && s[3] == ' ' &&
      (s.starts_with("ABT") || s.starts_with("BEF") || s.starts_with("AFT") || s.starts_with("EST")))
    s.remove_prefix(4);
  const auto digits = [](std::string_view d) {
    if (d.empty()) return false;
    for (char c : d)
      if (c < '0' || c > '9') return false;
    return true;
  };
  const std::size_t last = s.rfind(' ');
  if (last == std::string_view::npos) return digits(s);  // the year alone
  if (!digits(s.substr(last + 1))) return false;
  std::string_view rest = s.substr(0, last);  // "[D ]MON"
  const std::size_t blank = rest.find(' ');
  if (blank != std::string_view::npos) {
    if (!digits(rest.substr(0, blank))) return false;
    rest.remove_prefix(blank + 1);
  }
  return rest.size() == 3 && MonthOf(TCalendar::Gregorian, rest);
}

}  // namespace

bool IsGed7Date(std::string_view value) {
  if (IsPlainGregorian(value)) return true;
  // Asked for every date a file holds: the words' buffer is kept.
  thread_local TWords words;
  SplitWords(value, words);
  return IsDateValue7(words);
}
bool IsGed7Age(std::string_view value) { return IsAge7(Words(value)); }

TGed7Value DateTo7(std::string_view text) {
  // Most dates are written in 7.0's own words already.
  const auto plain = [](std::string_view t) {
    if (t.empty() || t.front() == ' ' || t.back() == ' ') return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
      const char c = t[i];
      if (c == ' ' ? t[i - 1] == ' ' : !((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
  };
  if (IsPlainGregorian(text) || (plain(text) && IsGed7Date(text))) return {std::string(text), {}};
  const std::string original = TrimBlanksAndControls(text);
  TGed7Value out;
  if (original.empty()) return out;
  std::string s = AnsiUpperCase(original);
  std::string phrase;
  // "INT date (text)" and "(text)": the text is the phrase.
  const std::size_t open = s.find('(');
  if (open != std::string::npos) {
    const std::size_t close = original.rfind(')');
    phrase = TrimBlanksAndControls(
        original.substr(open + 1, (close == std::string::npos || close < open ? original.size() : close) - open - 1));
    s = TrimBlanksAndControls(s.substr(0, open));
    if (s.rfind("INT", 0) == 0 && (s.size() == 3 || s[3] == ' ')) s = TrimBlanksAndControls(s.substr(3));
  }
  for (const TCalendarName& c : kCalendars)
    for (std::size_t at = s.find(c.escape); at != std::string::npos; at = s.find(c.escape))
      s.replace(at, std::char_traits<char>::length(c.escape), c.name);
  TWords w = Words(s);
  bool changed = false;  // a piece 7.0 cannot say was bent to the nearest one
  for (std::size_t i = 0; i < w.size(); ++i) {
    std::string_view& word = w[i];
    if (word == "B.C." || word == "BC" || word == "B.C" || word == "BCE") {
      word = "BCE";
    } else if (const std::size_t slash = word.find('/');
               slash != std::string::npos && slash > 0 && Digits(word.substr(0, slash)) &&
               Digits(word.substr(slash + 1))) {
      word = word.substr(0, slash);  // the dual year's first year, the whole text as the phrase
      changed = true;
    }
  }
  const bool good = IsDateValue7(w);
  if (good) out.value = Joined(w, 0, w.size());
  if (!good || changed) out.phrase = original;
  else out.phrase = phrase;
  if (!good && out.phrase.empty()) out.phrase = original;
  return out;
}

namespace {

// A 7.0 date 5.5 writes alike: single blanks between words, none of them
// a calendar's name or "BCE" (most dates of a file: "12 MAR 1850", "ABT 1850").
bool SameIn55(std::string_view value) {
  std::size_t from = 0;
  while (from < value.size()) {
    const std::size_t end = std::min(value.find(' ', from), value.size());
    const std::string_view word = value.substr(from, end - from);
    if (word.empty() || word.find('\t') != std::string_view::npos) return false;
    // Numbers and months pass at their first letter.
    if (word.front() == 'B' || word.front() == 'G' || word.front() == 'J' || word.front() == 'H' ||
        word.front() == 'F') {
      if (word == "BCE") return false;
      for (const TCalendarName& c : kCalendars)
        if (word == c.name) return false;
    }
    if (end == value.size()) return true;
    from = end + 1;
    if (from == value.size()) return false;  // a blank at the end
  }
  return true;
}

}  // namespace

std::string DateFrom7(std::string_view value, std::string_view phrase, bool& phraseKept) {
  if (phrase.empty() && SameIn55(value)) {
    phraseKept = true;
    return std::string(value);
  }
  TWords w = Words(value);
  for (std::string_view& word : w) {
    if (word == "BCE") word = "B.C.";
    for (const TCalendarName& c : kCalendars)
      if (word == c.name) word = c.escape;
  }
  std::string text = Joined(w, 0, w.size());
  phraseKept = true;
  if (phrase.empty()) return text;
  // A phrase that is a 5.5 date 7.0 could not say ("7 MAR", "1715/16")
  // is that date again.
  if (text.empty()) return IsDateWording(phrase) ? std::string(phrase) : "(" + std::string(phrase) + ")";
  // "INT date (phrase)" would cost the date in readers that know no INT:
  // the date stays, the phrase for the caller.
  phraseKept = false;
  return text;
}

TGed7Value AgeTo7(std::string_view text) {
  const std::string original = TrimBlanksAndControls(text);
  TGed7Value out;
  if (original.empty()) return out;
  const std::string upper = AnsiUpperCase(original);
  if (upper == "CHILD") return {"< 8y", original};
  if (upper == "INFANT") return {"< 1y", original};
  if (upper == "STILLBORN") return {"0y", original};
  // "<10y2m" and "< 10Y 2M" alike: bound, then number-unit pairs.
  std::vector<std::string> owned;
  std::string part;
  for (char c : original) {
    if (c == '<' || c == '>') {
      if (!owned.empty() || !part.empty()) return {"", original};
      owned.emplace_back(1, c);
    } else if (c >= '0' && c <= '9') {
      part += c;
    } else if (c == ' ' || c == '\t') {
      continue;
    } else {
      const char unit = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      if (part.empty() || std::string_view("ymwd").find(unit) == std::string_view::npos) return {"", original};
      owned.push_back(part + unit);
      part.clear();
    }
  }
  const TWords w(owned.begin(), owned.end());
  if (!part.empty() || !IsAge7(w)) return {"", original};
  out.value = Joined(w, 0, w.size());
  return out;
}

std::string AgeFrom7(std::string_view value, std::string_view phrase, bool& phraseKept) {
  const std::string upper = AnsiUpperCase(TrimBlanksAndControls(phrase));
  const std::string v = TrimBlanksAndControls(value);
  phraseKept = true;
  if ((upper == "CHILD" && v == "< 8y") || (upper == "INFANT" && v == "< 1y") || (upper == "STILLBORN" && v == "0y"))
    return upper;
  if (phrase.empty()) return v;
  phraseKept = false;
  return v;
}
