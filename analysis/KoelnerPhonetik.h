// The Kölner Phonetik: a digit code for how a German name sounds, so that
// Meier, Mayer and Maier, or Schmidt and Schmitt, get the same code. Letters
// only count (umlauts as their vowels, ß as s, accented vowels as vowels),
// each word is coded on its own; a text without letters gives "".
#pragma once

#include <string>
#include <string_view>

// The digit of each letter by its neighbours in the word (H gives none, X
// two), before the doubles and the zeros are taken out.
std::string KoelnerPhonetikDigits(std::string_view text);
// The code: the digits with runs of one digit taken as one, then every 0
// taken out but a leading one.
std::string KoelnerPhonetik(std::string_view text);
