// The order of the sorted lists of the print windows and searches: letters
// without regard to case, umlauts with their base letter (AnsiCompareText),
// and blanks and punctuation before digits and letters, so that an entry
// ": name" (without date) comes before "1850-03-12: name".
#pragma once

#include <string>

bool ListTextLess(const std::string& a, const std::string& b);
