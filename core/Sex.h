// The sex code of a person (0 male, 1 female, 2 unknown) and its letter.
// Reading is lenient: any text that is no known letter gives 2.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

enum TSexCode : int { sexMale = 0, sexFemale = 1, sexUnknown = 2 };

// "M"/"m" give 0; "F", "f", "W", "w" give 1; any other text gives 2.
int SexFromLetter(std::string_view letter);
// "M", "F", or "U" for 2 and any other code.
std::string SexLetter(int sex);

// One text per sex (male, female, unknown), made once by make(sex): for
// statements kept as statics that ask for the columns of a sex.
template <class F>
std::array<std::string, 3> BySex(F make) {
  return {make(sexMale), make(sexFemale), make(sexUnknown)};
}
// The place of a sex code in BySex's texts; any other code counts as unknown.
inline std::size_t SexSlot(int sex) { return sex == sexMale ? 0 : sex == sexFemale ? 1 : 2; }
