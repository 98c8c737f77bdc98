// Where a citation stood in its record beyond its source field, as the
// import notes it in TCitation::placement and the export reads it back:
// the tag of the line it stood below ("NAME", "FAMC", "OCCU"), and for any
// but the first line of that tag its number ("ASSO 2").
#pragma once

#include <string>

std::string GedPlacement(const std::string& tag, int nth = 1);
// The tag the export writes for a fact read under another one ("_BUERGERORT" for NATI,
// whose value went into that field), else tag.
std::string GedExportedTag(const std::string& tag);

struct TGedPlace {
  std::string tag;  // empty: the field itself
  int nth = 1;
};
TGedPlace GedPlaceOf(const std::string& placement);
