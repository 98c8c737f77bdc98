// The texts of a ".ovg" file: code page 1252, as other programs read them.
// A character 1252 cannot hold is written as the reference "&#N;" and read
// back into the character; so that a text that itself holds "&#" survives,
// its ampersand is written "&#38;". Reading resolves only well-formed
// references of a code point; anything else stays as it stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct TOvgTextBytes {
  std::string bytes;
  std::size_t wanted = 0;  // the bytes the whole text needs
  int referenced = 0;      // characters written as references
};

// At most maxBytes, cut before a character or reference that would not fit
// whole (wanted > bytes.size() then).
TOvgTextBytes EncodeOvgText(std::string_view utf8, std::size_t maxBytes);
// The UTF-8 text of the bytes, references resolved.
std::string DecodeOvgText(std::string_view bytes);
