// The GEDCOM text of a stored date "yyyy.mm.dd": the qualifier's prefix and
// the known parts as day, month word and year. A stored text of another form
// is kept whole as a date phrase "(...)".
#pragma once

#include <string>
#include <string_view>

// date: "yyyy.mm.dd" with 0000/00 for unknown parts; empty counts as no date.
// qualifier: 0 none, 1 Vor, 2 Nach, 3 Um, 4 Geschätzt, 5 Sortieren&Ignorieren.
// A day the month does not have (1900.02.31) is written as the phrase
// "(31.02.1900)".
std::string DateToGedcom(std::string_view date, int qualifier);
// A stored date with day, month and year whose month has no such day.
bool ImpossibleDate(std::string_view date);
// Whether DateToGedcom writes the date in words GEDCOM 7.0 has as well
// ("ABT 12 MAR 1900", "MAR 1900", "1900"): a known year with a month or
// none, a day only with its month; no sort date and no phrase.
bool GedDateSameIn7(std::string_view date, int qualifier);
