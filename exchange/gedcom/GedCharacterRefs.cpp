/*
 * Replaces decimal "&#N;" references in place, and builds the new text only once the first
 * reference is taken.
 */
#include "exchange/gedcom/GedCharacterRefs.h"

#include "core/Utf8.h"

bool DecodeCharacterRefs(std::string& text) {
  std::size_t at = text.find("&#");
  if (at == std::string::npos) return false;
  std::string out;
  std::size_t done = 0;
  for (; at != std::string::npos; at = text.find("&#", at + 1)) {
    std::size_t i = at + 2;
    char32_t cp = 0;
    while (i < text.size() && i - at - 2 < 7 && text[i] >= '0' && text[i] <= '9') cp = cp * 10 + (text[i++] - '0');
    const bool digits = i > at + 2;
    // "&#252;" becomes "ü"; "&#38;", a surrogate, or "&#12" with no ";" stays as written.
    if (!digits || i >= text.size() || text[i] != ';' || cp < 0x80 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      continue;
    out.append(text, done, at - done);
    utf8::Append(out, cp);
    done = i + 1;
    // The search goes on after the ";".
    at = i;
  }
  if (done == 0) return false;
  out.append(text, done, std::string::npos);
  text = std::move(out);
  return true;
}
