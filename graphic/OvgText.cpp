#include "graphic/OvgText.h"

#include "core/CodePage.h"
#include "core/Utf8.h"

namespace {

std::string Reference(char32_t cp) { return "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";"; }

// The code point of a reference at bytes[pos] ("&#" seen) and its length,
// or 0 when it is none.
char32_t ReferenceAt(std::string_view bytes, std::size_t pos, std::size_t& length) {
  std::size_t i = pos + 2;
  unsigned long value = 0;
  // Seven digits hold every code point; more is not a reference of ours.
  while (i < bytes.size() && i - pos - 2 < 7 && bytes[i] >= '0' && bytes[i] <= '9')
    value = value * 10 + static_cast<unsigned long>(bytes[i++] - '0');
  if (i == pos + 2 || i >= bytes.size() || bytes[i] != ';') return 0;
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  length = i + 1 - pos;
  return static_cast<char32_t>(value);
}

}  // namespace

TOvgTextBytes EncodeOvgText(std::string_view utf8, std::size_t maxBytes) {
  TOvgTextBytes out;
  bool full = false;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t cp = utf8::Next(utf8, pos);
    const int b = cp1252::ByteOf(cp);
    // The ampersand of "&#" is written as a reference so that it is not read as one.
    const bool ampersand = cp == U'&' && pos < utf8.size() && utf8[pos] == '#';
    const std::string piece = b >= 0 && !ampersand ? std::string(1, static_cast<char>(b)) : Reference(cp);
    out.wanted += piece.size();
    // Once a piece does not fit, no later one is taken: the text is cut there.
    if (full || out.bytes.size() + piece.size() > maxBytes) {
      full = true;
      continue;
    }
    out.bytes += piece;
    if (b < 0) ++out.referenced;
  }
  return out;
}

std::string DecodeOvgText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    std::size_t length = 0;
    if (bytes[pos] == '&' && pos + 1 < bytes.size() && bytes[pos + 1] == '#') {
      if (const char32_t cp = ReferenceAt(bytes, pos, length)) {
        utf8::Append(out, cp);
        pos += length;
        continue;
      }
    }
    utf8::Append(out, cp1252::CodePointOf(static_cast<unsigned char>(bytes[pos++])));
  }
  return out;
}
