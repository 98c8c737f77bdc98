// Prefix searches over the case-insensitive indexes. The collation OVNOCASE
// compares letters by their base letter first (ü as u, ß as ss) and only
// then by the letters themselves, so the keys that begin with a prefix lie
// inside one key range of the index; that range also holds keys that begin
// with the prefix only by base letters ("Mutter" for "Mü"), which
// BeginsWithFolded then leaves out.
#pragma once

#include <string>
#include <string_view>

// Keys k with from <= k < to in OVNOCASE include every key that begins with
// the prefix but for letter case. `to` is the prefix followed by the highest
// code point, which sorts after every letter a key can hold next.
struct TPrefixRange {
  std::string from;
  std::string to;
};
TPrefixRange PrefixRange(std::string_view prefix);

// German spellings find each other: a key matches a typed text when the
// key's SearchFold begins with the text's ("schae" finds Schäfer, "Mü"
// Mueller). The range to walk is that of the text up to its first letter
// that may be spelt two ways (ä and ae both lie under a, ß and ss under s).
std::string FoldedSearchPrefix(std::string_view text);
bool BeginsWithFolded(std::string_view value, std::string_view text);

// The text as a whole number (blanks around it allowed); false when it is
// none or out of the range of a person id's type.
bool WholeNumber(std::string_view s, int& value);
