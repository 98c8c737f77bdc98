// The GEDCOM dates the import understands, turned into the program's date
// string "yyyy.mm.dd" and a qualifier code: "5 MAR 1900", "MAR 1900", "1900",
// "12 MAR", "05.03.1900", each after BEF, AFT, ABT, EST or SORT.
#pragma once

#include <string>

// Sets date and qualifier. A text that is no such date sets the date to
// "0000.00.00" and raises EConvertError "Ungültiges GED-Datum: \"text\"";
// the qualifier is delivered in any case.
void GedcomToDate(const std::string& text, std::string& date, int& qualifier);

// Whether the date fields hold the text as written: true when the export
// would give it back the same (case, blanks and a day's leading zero aside).
// Otherwise date and qualifier get the closest date the fields can hold
// ("ABT 1715/16" gives 1715 about, "BET 1900 AND 1910" after 1900), or
// "0000.00.00" when there is none; never throws.
// Our own phrase of an impossible date ("(31.02.1900)") is held as that date.
bool GedDateHeld(const std::string& text, std::string& date, int& qualifier);
