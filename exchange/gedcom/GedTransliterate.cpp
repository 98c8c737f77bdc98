#include "exchange/gedcom/GedTransliterate.h"

#include <vector>

#include "core/Utf8.h"
#include "exchange/gedcom/LatinCompose.h"

namespace {

struct TNear {
  char32_t cp;
  const char* text;
};

// Letters and signs that no mark makes: their usual spelling in plain letters.
constexpr TNear kNear[] = {
    {0x0110, "D"},  {0x0111, "d"},  {0x0126, "H"},  {0x0127, "h"},   {0x0131, "i"},  {0x0132, "IJ"}, {0x0133, "ij"},
    {0x0138, "k"},  {0x013F, "L"},  {0x0140, "l"},  {0x0141, "L"},   {0x0142, "l"},  {0x0149, "'n"}, {0x014A, "N"},
    {0x014B, "n"},  {0x0166, "T"},  {0x0167, "t"},  {0x017F, "s"},   {0x0180, "b"},  {0x0197, "I"},  {0x01E4, "G"},
    {0x01E5, "g"},  {0x0237, "j"},  {0x0268, "i"},  {0x02BC, "'"},   {0x0218, "S"},  {0x0219, "s"},  {0x021A, "T"},
    {0x021B, "t"},  {0x1E9E, "SS"}, {0x2010, "-"},  {0x2011, "-"},   {0x2012, "-"},  {0x2015, "-"},  {0x2032, "'"},
    {0x2033, "\""}, {0x2002, " "},  {0x2003, " "},  {0x2009, " "},   {0x200A, " "},  {0x202F, " "},  {0x2212, "-"},
    {0x00D0, "D"},  {0x00F0, "d"},  {0x00DE, "Th"}, {0x00FE, "th"},  {0x00C6, "AE"}, {0x00E6, "ae"}, {0x0152, "OE"},
    {0x0153, "oe"}, {0x00D8, "O"},  {0x00F8, "o"},  {0x00DF, "ss"},
};

bool AllFit(const std::string& text, const std::function<bool(char32_t)>& fits) {
  for (std::size_t pos = 0; pos < text.size();)
    if (!fits(utf8::Next(text, pos))) return false;
  return true;
}

}  // namespace

std::string Transliterate(char32_t cp, const std::function<bool(char32_t)>& fits) {
  const std::vector<char32_t> parts = latin::DecomposeFully(cp);
  if (parts.size() > 1) {
    // As many of the marks as the set holds in one letter, the inner ones first.
    const std::vector<char32_t> marks(parts.begin() + 1, parts.end());
    for (std::size_t keep = marks.size(); keep-- > 0;) {
      const std::vector<char32_t> cluster =
          latin::ComposeCluster(parts[0], std::vector<char32_t>(marks.begin(), marks.begin() + keep));
      if (cluster.size() == 1 && fits(cluster[0])) return utf8::FromCodePoint(cluster[0]);
    }
    if (fits(parts[0])) return utf8::FromCodePoint(parts[0]);
    cp = parts[0];
  }
  for (const TNear& n : kNear)
    if (n.cp == cp && AllFit(n.text, fits)) return n.text;
  return {};
}
