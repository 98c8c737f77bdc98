// The rules by which the 7.0 export turns a line of the 5.5 export into a
// 7.0 line: texts (at signs, line breaks), the kinds of tags (events,
// attributes, what 7.0 allows below a name or a fact), the kinds of names,
// and the exact date a change date must be. Compared as words where a tag
// has four letters: most lines pass several of these tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ged7rules {

// "@I1@": a pointer, not a text that begins and ends with an at sign.
bool IsPointer(std::string_view raw);

// The export doubles every at sign of a text; 7.0 escapes only a leading one.
std::string Text7(std::string_view text55);
// Whether Text7 would change the value; most values have nothing to change.
bool NeedsText7(std::string_view value);
// The same in place.
void ToText7(std::string& value);
// A text the 5.5 export writes as it is and 7.0 takes as it is: no at sign
// (doubled in 5.5, escaped only in front in 7.0), no CR and no line break
// in front (the 5.5 export puts one more there).
bool SameIn55And7(std::string_view text);

// A four-letter tag as one word, not compared through memcmp.
inline std::uint32_t Word4(std::string_view s) {
  std::uint32_t w;
  std::memcpy(&w, s.data(), 4);
  return w;
}
// A four-letter literal folds to a constant word.
inline bool Is4(std::string_view s, const char (&four)[5]) { return s.size() == 4 && Word4(s) == Word4(four); }
// The words as views, their lengths known when compiled: no strlen per word.
bool OneOf(std::string_view s, std::initializer_list<std::string_view> list);

// A line below a level-1 line kept as a note's text: a line of text each,
// indented by its depth below that line; a continued value goes on below
// its line.
void AppendAsText(std::string& text, int level, std::string_view tag, std::string_view value);

// Events whose line says "it happened" without a value ("Y").
bool IsEventTag(std::string_view tag);
// Lines that stand without a value of their own: they hold their sub-lines.
bool IsContainerTag(std::string_view tag);
// Facts whose value 7.0 requires, and which the 5.5 export may write empty
// with only date, place or address below them.
bool IsTextAttribute(std::string_view tag);
bool IsFactTag(std::string_view tag);
// What 7.0 allows below a personal name.
bool AllowedBelowName(std::string_view tag);
// What 7.0 allows below a fact (its detail; a family event's partners, a
// birth's family).
bool AllowedBelowFact(std::string_view tag);

// The kinds of name 7.0 knows, by the words 5.5 files write for them.
std::string_view NameType7(std::string_view value);
// A name's kind as 7.0 writes it: one of its own, with what a 5.5 value
// says beside it in brackets ("AKA (Schwester Maria)") as the phrase; any
// other value is the phrase of OTHER.
struct TNameKind {
  std::string_view type;
  std::string_view phrase;
};
TNameKind NameKind7(std::string_view value);

// "12 MAR 1900": the exact date a change date must be.
bool IsExactDate(std::string_view value);

}  // namespace ged7rules
