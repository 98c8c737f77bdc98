// A stored date in the English words of exchange files: "12 MAR 1900",
// "MAR 1900", "1900", as GEDCOM and Tiny Tafel write dates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The known parts of d ("yyyy.mm.dd", 0000/00 for unknown parts) as day,
// capital English month abbreviation and year; a day without a month
// stands as a number before the year ("5 1900") and without month and
// year gives nothing (""). No value when d is not of that form in digits
// or its month passes 12 or its day 31.
std::optional<std::string> DateInEnglishWords(std::string_view d);
// The other way: "12 MAR 1900", "MAR 1900", "1900" (the month in any case)
// as the stored form "1900.03.12", "1900.03.00", "1900.00.00". No value for
// any other text (a qualifier, a range, a phrase), or a day or month out
// of range.
std::optional<std::string> DateFromEnglishWords(std::string_view words);
