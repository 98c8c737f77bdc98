#include "core/ListTextOrder.h"

#include <algorithm>

#include "core/TextCase.h"

namespace {

// Blanks and punctuation sort before digits and letters, as in the lists of
// the desktop: ": name" (an entry without date) before "1850-...: name".
std::string PunctuationFirst(const std::string& s) {
  std::string out = s;
  for (char& ch : out) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c <= 0x2F) ch = static_cast<char>(c - 0x1F);              // 0x01..0x10
    else if (c >= 0x3A && c <= 0x40) ch = static_cast<char>(c - 0x3A + 0x11);  // 0x11..0x17
    else if (c >= 0x5B && c <= 0x60) ch = static_cast<char>(c - 0x5B + 0x18);  // 0x18..0x1D
    else if (c >= 0x7B && c <= 0x7E) ch = static_cast<char>(std::min(0x1F, c - 0x7B + 0x1E));
  }
  return out;
}

}  // namespace

bool ListTextLess(const std::string& a, const std::string& b) {
  const int c = AnsiCompareText(PunctuationFirst(a), PunctuationFirst(b));
  return c != 0 ? c < 0 : a < b;
}
