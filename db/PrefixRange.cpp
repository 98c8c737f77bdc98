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

bool BeginsWithText(std::string_view value, std::string_view prefix) {
  std::size_t v = 0, p = 0;
  while (p < prefix.size()) {
    if (v >= value.size()) return false;
    if (UpperChar(utf8::Next(value, v)) != UpperChar(utf8::Next(prefix, p))) return false;
  }
  return true;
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
