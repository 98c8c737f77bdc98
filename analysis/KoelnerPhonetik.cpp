#include "analysis/KoelnerPhonetik.h"

#include <cstring>
#include <vector>

#include "core/TextCase.h"
#include "core/Utf8.h"

namespace {

// The letter the rules see, as an upper-case A to Z; 0 for no letter.
char RuleLetter(char32_t cp) {
  if (cp == U'ß') return 'S';
  cp = UpperChar(cp);
  if (cp >= 'A' && cp <= 'Z') return static_cast<char>(cp);
  // Latin-1 letters from À (0xC0) to Ý (0xDD) by the letter they are built on.
  static constexpr char kLatin1[] = "AAAAAAACEEEEIIIIDNOOOOO_OUUUUY";
  if (cp >= 0xC0 && cp <= 0xDD && kLatin1[cp - 0xC0] != '_') return kLatin1[cp - 0xC0];
  return 0;
}

bool OneOf(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// The digits of one word (upper-case letters).
void WordDigits(const std::string& w, std::string& out) {
  for (std::size_t i = 0; i < w.size(); ++i) {
    const char c = w[i];
    const char prev = i > 0 ? w[i - 1] : 0;
    const char next = i + 1 < w.size() ? w[i + 1] : 0;
    switch (c) {
      case 'A':
      case 'E':
      case 'I':
      case 'J':
      case 'O':
      case 'U':
      case 'Y': out += '0'; break;
      case 'H': break;
      case 'B': out += '1'; break;
      case 'P': out += next == 'H' ? '3' : '1'; break;
      case 'D':
      case 'T': out += OneOf(next, "CSZ") ? '8' : '2'; break;
      case 'F':
      case 'V':
      case 'W': out += '3'; break;
      case 'G':
      case 'K':
      case 'Q': out += '4'; break;
      case 'C':
        if (i == 0) out += OneOf(next, "AHKLOQRUX") ? '4' : '8';
        else out += OneOf(next, "AHKOQUX") && !OneOf(prev, "SZ") ? '4' : '8';
        break;
      case 'X': out += OneOf(prev, "CKQ") ? "8" : "48"; break;
      case 'L': out += '5'; break;
      case 'M':
      case 'N': out += '6'; break;
      case 'R': out += '7'; break;
      case 'S':
      case 'Z': out += '8'; break;
      default: break;
    }
  }
}

}  // namespace

std::string KoelnerPhonetikDigits(std::string_view text) {
  std::string digits, word;
  for (std::size_t pos = 0; pos < text.size();) {
    const char letter = RuleLetter(utf8::Next(text, pos));
    if (letter) {
      word += letter;
    } else {
      WordDigits(word, digits);
      word.clear();
    }
  }
  WordDigits(word, digits);
  return digits;
}

std::string KoelnerPhonetik(std::string_view text) {
  const std::string digits = KoelnerPhonetikDigits(text);
  std::string code;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && digits[i] == digits[i - 1]) continue;
    if (digits[i] == '0' && i > 0) continue;
    code += digits[i];
  }
  return code;
}
