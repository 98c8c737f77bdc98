#include "db/PrefixRange.h"

#include <charconv>

#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"

TPrefixRange PrefixRange(std::string_view prefix) {
  TPrefixRange r{std::string(prefix), std::string(prefix)};
  utf8::Append(r.to, 0x10FFFF);
  return r;
}

std::string FoldedSearchPrefix(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    const char32_t c = UpperChar(utf8::Next(text, pos));
    switch (c) {
      case U'Ä': return out + "a";
      case U'Ö': return out + "o";
      case U'Ü': return out + "u";
      case U'ß':
      case U'ẞ': return out + "s";
      default: break;
    }
    out.append(text.substr(at, pos - at));
    if (pos < text.size() && (c == 'A' || c == 'O' || c == 'U' || c == 'S')) {
      std::size_t next = pos;
      const char32_t d = UpperChar(utf8::Next(text, next));
      if ((c == 'S' && d == 'S') || (c != 'S' && d == 'E')) return out;
    }
  }
  return out;
}

bool BeginsWithFolded(std::string_view value, std::string_view text) {
  return SearchFold(value).starts_with(SearchFold(text));
}

bool WholeNumber(std::string_view s, int& value) {
  const std::string t = TrimBlanksTabsAndLineBreaks(s);
  if (t.empty()) return false;
  const char* first = t.data();
  if (*first == '+') ++first;
  int n = 0;
  const auto [end, ec] = std::from_chars(first, t.data() + t.size(), n);
  if (ec != std::errc() || end != t.data() + t.size() || first == t.data() + t.size()) return false;
  value = n;
  return true;
}
