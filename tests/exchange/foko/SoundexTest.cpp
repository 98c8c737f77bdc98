// Soundex codes worked out by hand from the rules: the examples of the file
// format and the cases its rules single out.
#include <gtest/gtest.h>

#include "exchange/foko/Soundex.h"

namespace {

TEST(Soundex, Codes) {
  const struct {
    const char* name;
    const char* code;
  } cases[] = {
      {"Müller", "M460"},   // ü gives nothing; LL once
      {"Schmidt", "S530"},  // coded from M, I, D, T
      {"Pfister", "P123"},  // the first digit is kept though P and F sound alike
      {"Lee", "L000"},     {"Schulze", "S420"},       {"Ashcraft", "A261"},  // H does not separate the two 2s
      {"Tymczak", "T520"},  // vowels do not separate equal digits either
      {"meier", "M600"},    // a to z become upper case
      {"äbi", "ä100"},      // umlauts stay as they are
      {"Sch", "S000"},     {"O'Brien-Smith", "O165"},
  };
  for (const auto& c : cases) EXPECT_EQ(Soundex(c.name), c.code) << c.name;
}

}  // namespace
