// Dates and ages between the forms of GEDCOM 5.5 and 7.0: 7.0 names its
// calendars ("JULIAN"), writes "BCE", knows no "INT" and puts what its
// grammar cannot say into a PHRASE line below the value.
#pragma once

#include <string>
#include <string_view>

// A 7.0 value with the text of its PHRASE line (empty: no such line).
struct TGed7Value {
  std::string value;
  std::string phrase;
};

// The 7.0 DateValue grammar (an empty value included).
bool IsGed7Date(std::string_view value);
// The 7.0 Age grammar (an empty value included).
bool IsGed7Age(std::string_view value);

// A 5.5 date in 7.0 form. Calendar escapes become names, "B.C." "BCE",
// "INT date (text)" the date with its phrase; what 7.0 cannot say (a dual
// year, a day without a year, a phrase alone) keeps the whole text as the
// phrase beside the nearest date 7.0 can say, or beside an empty value.
TGed7Value DateTo7(std::string_view text);
// A 7.0 date with its phrase in 5.5 form. phraseKept tells whether the
// phrase went into the text (a phrase alone: "(phrase)"); when not, the
// caller keeps it otherwise.
std::string DateFrom7(std::string_view value, std::string_view phrase, bool& phraseKept);

// A 5.5 age in 7.0 form: "CHILD" is "< 8y", "INFANT" "< 1y", "STILLBORN"
// "0y", each with its word as phrase; what is no age goes into the phrase.
TGed7Value AgeTo7(std::string_view text);
// A 7.0 age in 5.5 form; a phrase naming one of those three words gives
// the word. phraseKept as for dates.
std::string AgeFrom7(std::string_view value, std::string_view phrase, bool& phraseKept);
