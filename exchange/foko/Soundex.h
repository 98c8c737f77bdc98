// The Soundex code of a surname as the Tiny Tafel file carries it: a letter
// and three digits. Only a to z change case; "SCH" at the start is coded
// from the letter after it; the first digit is kept even when it codes the
// sound of the first letter (Pfister gives P123).
#pragma once

#include <string>
#include <string_view>

// name: UTF-8, not empty; an empty name gives "000".
std::string Soundex(std::string_view name);
