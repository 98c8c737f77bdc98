#include "exchange/gedcom/Ged7ExportRules.h"

#include <cctype>

#include "core/ByteScan.h"
#include "exchange/gedcom/Ged7Dates.h"

namespace ged7rules {

bool IsPointer(std::string_view raw) {
  return raw.size() >= 3 && raw.front() == '@' && raw.back() == '@' && raw[1] != '@' && raw[1] != '#' &&
         raw.find('@', 1) == raw.size() - 1;
}

bool NeedsText7(std::string_view value) {
  return value.find('@') != std::string_view::npos || value.find('\r') != std::string_view::npos;
}

// A text the 5.5 export writes as it is and 7.0 takes as it is: no at sign
// (doubled in 5.5, escaped only in front in 7.0), no CR and no line break
// in front (the 5.5 export puts one more there).
bool SameIn55And7(std::string_view text) {
  if (!text.empty() && text.front() == '\n') return false;
  // Both signs searched in one pass, eight bytes at a time.
  const char* p = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t w = bytescan::Word(p + i);
    if (bytescan::ByteMarks(w, '@') | bytescan::ByteMarks(w, '\r')) return false;
  }
  for (; i < n; ++i)
    if (p[i] == '@' || p[i] == '\r') return false;
  return true;
}

void ToText7(std::string& value) {
  if (NeedsText7(value)) value = Text7(value);
}

std::string Text7(std::string_view text55) {
  std::string text;
  text.reserve(text55.size() + 1);
  for (std::size_t i = 0; i < text55.size(); ++i) {
    text += text55[i];
    if (text55[i] == '@' && i + 1 < text55.size() && text55[i + 1] == '@') ++i;
  }
  // The line break the 5.5 export puts before a text beginning with one.
  if (text.rfind("\r\n", 0) == 0) text.erase(0, 1);
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
  if (!text.empty() && text[0] == '@') text.insert(0, 1, '@');
  return text;
}

// A line below a level-1 line kept as a note's text: a line of text each,
// indented by its depth below that line; a continued value goes on below
// its line.
void AppendAsText(std::string& text, int level, std::string_view tag, std::string_view value) {
  if (Is4(tag, "CONC")) {
    text.append(value);
    return;
  }
  const bool cont = Is4(tag, "CONT");
  if (!text.empty()) text += '\n';
  text.append(static_cast<std::size_t>(2 * (level - (cont ? 3 : 2))), ' ');
  if (!cont) text.append(tag);
  if (!value.empty()) (cont ? text : text += ' ').append(value);
}

// The words as views, their lengths known when compiled: no strlen per word.
bool OneOf(std::string_view s, std::initializer_list<std::string_view> list) {
  if (s.size() == 4) {
    const std::uint32_t w = Word4(s);
    for (std::string_view item : list)
      if (item.size() == 4 && Word4(item) == w) return true;
    return false;
  }
  for (std::string_view item : list)
    if (s == item) return true;
  return false;
}

// Events whose line says "it happened" without a value ("Y").
bool IsEventTag(std::string_view tag) {
  return OneOf(tag, {"ADOP", "ANUL", "BAPM", "BARM", "BASM", "BIRT", "BLES", "BURI", "CHR",  "CHRA", "CONF",
                     "CREM", "DEAT", "DIV",  "DIVF", "EMIG", "ENGA", "CENS", "FCOM", "GRAD", "IMMI", "MARB",
                     "MARC", "MARL", "MARR", "MARS", "NATU", "ORDN", "PROB", "RETI", "WILL"});
}

// Lines that stand without a value of their own: they hold their sub-lines.
bool IsContainerTag(std::string_view tag) {
  return OneOf(tag, {"HEAD", "GEDC", "SCHMA", "CHAN", "CREA", "DATA", "MAP", "HUSB", "WIFE", "TRLR", "OBJE"});
}

// Facts whose value 7.0 requires, and which the 5.5 export may write empty
// with only date, place or address below them.
bool IsTextAttribute(std::string_view tag) {
  return OneOf(tag, {"CAST", "DSCR", "EDUC", "NATI", "OCCU", "PROP", "RELI", "RESI", "TITL", "FACT"});
}

bool IsFactTag(std::string_view tag) {
  return IsEventTag(tag) || IsTextAttribute(tag) || OneOf(tag, {"EVEN", "IDNO", "SSN", "NCHI", "NMR"});
}

// What 7.0 allows below a personal name.
bool AllowedBelowName(std::string_view tag) {
  return OneOf(tag, {"TYPE", "NPFX", "GIVN", "NICK", "SPFX", "SURN", "NSFX", "TRAN", "NOTE", "SNOTE", "SOUR"});
}

// What 7.0 allows below a fact (its detail; a family event's partners, a
// birth's family).
bool AllowedBelowFact(std::string_view tag) {
  return OneOf(tag, {"TYPE", "DATE", "SDATE", "PLAC",  "ADDR", "PHON", "EMAIL", "FAX", "WWW",  "AGNC", "RELI", "CAUS",
                     "RESN", "ASSO", "NOTE",  "SNOTE", "SOUR", "OBJE", "UID",   "AGE", "HUSB", "WIFE", "FAMC"});
}

// The kinds of name 7.0 knows, by the words 5.5 files write for them.
std::string_view NameType7(std::string_view value) {
  std::string word;
  for (char c : value)
    if (c != ' ' && c != '_' && c != '-') word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word.rfind("name", 0) == 0) word.erase(0, 4);
  if (word.size() > 4 && word.compare(word.size() - 4, 4, "name") == 0) word.resize(word.size() - 4);
  if (word == "aka" || word == "alsoknownas") return "AKA";
  if (word == "birth") return "BIRTH";
  if (word == "immigrant") return "IMMIGRANT";
  if (word == "maiden") return "MAIDEN";
  if (word == "married") return "MARRIED";
  if (word == "professional") return "PROFESSIONAL";
  return "OTHER";
}

TNameKind NameKind7(std::string_view value) {
  const std::size_t open = value.find(" (");
  if (open != std::string_view::npos && value.size() > open + 3 && value.back() == ')') {
    const std::string_view type = NameType7(value.substr(0, open));
    if (type != "OTHER") return {type, value.substr(open + 2, value.size() - open - 3)};
  }
  const std::string_view type = NameType7(value);
  return {type, type == "OTHER" ? value : std::string_view()};
}

// "12 MAR 1900": the exact date a change date must be.
bool IsExactDate(std::string_view value) {
  const std::size_t a = value.find(' ');
  // Not beginning with a word (a qualifier or a month): a day comes first.
  return a != std::string::npos && value.find(' ', a + 1) != std::string::npos && IsGed7Date(value) &&
         !(value[0] >= 'A' && value[0] <= 'Z');
}

}  // namespace ged7rules
