#include "tests/core/CaseName.h"

#include <utility>

namespace {

// UTF-8 spellings of the letters German names and places carry.
constexpr std::pair<std::string_view, std::string_view> kSpelled[] = {
    {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"},
};

// The spelling of the German letter rest starts with and that letter's length
// in bytes, or no length.
std::pair<std::string_view, std::size_t> GermanLetter(std::string_view rest) {
  for (const auto& [letter, spelling] : kSpelled)
    if (rest.starts_with(letter)) return {spelling, letter.size()};
  return {{}, 0};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNameChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '_'; }

// A sign before a number ("-2", "x +3") matters to the case; a hyphen
// between words ("Muster-Huber") does not.
bool IsSign(std::string_view text, std::size_t i) {
  return (text[i] == '-' || text[i] == '+') && i + 1 < text.size() && IsDigit(text[i + 1]) &&
         (i == 0 || text[i - 1] == '_' || !IsNameChar(text[i - 1]));
}

}  // namespace

std::string CaseName(std::string_view text) {
  if (text.empty()) return "empty";
  std::string name;
  for (std::size_t i = 0; i < text.size();) {
    if (const auto [spelling, length] = GermanLetter(text.substr(i)); length > 0) {
      name += spelling;
      i += length;
    } else if (IsSign(text, i)) {
      name += text[i] == '-' ? "minus" : "plus";
      ++i;
    } else {
      // The later bytes of a UTF-8 character add nothing to its one '_'.
      const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
      if (!continuation) name += IsNameChar(text[i]) ? text[i] : '_';
      ++i;
    }
  }
  return name.empty() ? "_" : name;
}
