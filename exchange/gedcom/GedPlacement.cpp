/*
 * Writes a citation's placement as its tag, adding a blank and a number from the second line of
 * that tag on, and parses that text back.
 */
#include "exchange/gedcom/GedPlacement.h"

#include <utility>

std::string GedPlacement(const std::string& tag, int nth) {
  // A zero or negative nth also gives the bare tag, so GedPlacement("ASSO", 2) is "ASSO 2" and
  // ("ASSO", 0) is "ASSO".
  return nth <= 1 ? tag : tag + " " + std::to_string(nth);
}

TGedPlace GedPlaceOf(const std::string& placement) {
  TGedPlace place;
  const std::size_t blank = placement.find(' ');
  place.tag = placement.substr(0, blank);
  if (blank == std::string::npos) return place;
  int n = 0;
  for (std::size_t i = blank + 1; i < placement.size(); ++i) {
    const char c = placement[i];
    // "ASSO x" gives {"ASSO x", 1}. The cap stops reading digits before n can overflow.
    if (c < '0' || c > '9' || n > 100000) return {placement, 1};  // no number: a placement of its own
    n = n * 10 + (c - '0');
  }
  // "ASSO 0", or a blank with nothing after it, gives nth 1.
  place.nth = n < 1 ? 1 : n;
  return place;
}

std::string GedExportedTag(const std::string& tag) {
  static const std::pair<const char*, const char*> kFields[] = {
      {"NATI", "_BUERGERORT"},       {"BUERGERORT", "_BUERGERORT"}, {"LEBENSORT", "_LEBENSORT"},
      {"HEIRATNAME", "_HEIRATNAME"}, {"_MARNM", "_HEIRATNAME"},
  };
  for (const auto& [read, written] : kFields)
    if (tag == read) return written;
  return tag;
}
