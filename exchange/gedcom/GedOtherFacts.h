// Facts without a field of their own, of persons and families alike: an EVEN
// line with its TYPE, DATE and PLAC, or a line of a tag the import does not
// know, turned into a title (the tag's name, see TranslateTag) and a text.
#pragma once

#include <string>
#include <vector>

#include "db/Citation.h"

class TGedImportRun;

struct TGedFact {
  std::string title;
  std::string text;
  std::vector<TCitation> citations;  // of the SOUR lines right below it, not in the text
  // With dateApart: the first DATE that the date fields can hold, not in the text.
  std::string date;
  int qualifier = 0;
};

// Reads the current line and the lines below it. The text begins with the
// line's own value, then "Datum ...", "Ort ..." and "name value" of the
// lines below, joined with ", ". An EVEN or FACT (typed) takes its title
// from its TYPE; without one it is titled "Ereignis" or "Merkmal".
TGedFact ReadOtherFact(TGedImportRun& run, bool typed, bool dateApart = false);
