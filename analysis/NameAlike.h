// Whether two names may be the same person's, written or called another
// way: first names word by word, each word the same, a variant of the
// table (Hans / Johannes) or of the same Kölner Phonetik code — a short
// code (one or two digits: Jan, Anna and Johann share "06") only where the
// names are close as well (one edit apart, or one the stem of the other).
// A Rufname among several first names (Georg / Johann Georg) agrees with
// them: every word of the shorter name must find its own word in the longer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TNameVariants;

struct TNameWord {
  std::string word;   // lower case
  std::string sound;  // its Kölner Phonetik code, never empty
  int group = -1;     // its group in the variants table
};
// The words of a name in lower case that have a sound (letters).
std::vector<TNameWord> NameWords(const std::vector<std::string>& lowerWords, const TNameVariants* variants);

// Characters (not bytes) to insert, delete or replace to turn a into b.
int EditDistance(std::string_view a, std::string_view b);
// One edit apart, or one begins with the other and that stem has at least
// three letters (Ann / Anna, Christ / Christian).
bool NamesClose(std::string_view a, std::string_view b);
// The same code, telling enough: three digits or more, or the names close.
bool SoundsAlike(std::string_view soundA, std::string_view soundB, std::string_view nameA, std::string_view nameB);

enum class TNameAlike { No, Same, Sound, Variant, Rufname };
// How two first names agree: Rufname when one has fewer words, else by the
// weakest link of a word to its partner (Variant, then Sound, then Same).
// No when either has no words.
TNameAlike FirstNamesAlike(const std::vector<TNameWord>& a, const std::vector<TNameWord>& b);
