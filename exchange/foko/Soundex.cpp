#include "exchange/foko/Soundex.h"

#include "core/Utf8.h"

namespace {

char32_t AsciiUpper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

char DigitOf(char32_t c) {
  switch (c) {
    case U'B':
    case U'F':
    case U'P':
    case U'V': return '1';
    case U'C':
    case U'G':
    case U'J':
    case U'K':
    case U'Q':
    case U'S':
    case U'X':
    case U'Z': return '2';
    case U'D':
    case U'T': return '3';
    case U'L': return '4';
    case U'M':
    case U'N': return '5';
    case U'R': return '6';
    default: return 0;
  }
}

}  // namespace

std::string Soundex(std::string_view name) {
  std::u32string upper;
  for (std::size_t pos = 0; pos < name.size();) upper += AsciiUpper(utf8::Next(name, pos));
  std::string code;
  if (!upper.empty()) utf8::Append(code, upper[0]);
  const std::size_t from = upper.rfind(U"SCH", 0) == 0 ? 3 : 1;
  std::string digits;
  for (std::size_t i = from; i < upper.size(); ++i) {
    const char d = DigitOf(upper[i]);
    // Uncoded characters do not separate equal digits.
    if (d && (digits.empty() || digits.back() != d)) digits += d;
  }
  return code + (digits + "000").substr(0, 3);
}
