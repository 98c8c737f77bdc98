// A line of a record with everything below it, as one text, so that nothing
// below a line is read as a line of its own: a citation with its page and
// text, a note record's text, an object's title and file, an address. Pointers
// to source, note and object records are replaced by what those hold.
#pragma once

#include <string>
#include <vector>

#include "exchange/gedcom/GedFactEntry.h"

class TGedImportRun;

// Reads the current line and every deeper line after it; leaves the cursor
// on the first line not below it.
std::string ReadNestedText(TGedImportRun& run);
// The lines below a line of the given level, from the cursor on, joined
// with ", " ("PAGE 12" as "12", others as "label value"); empty when none.
std::string ReadBelow(TGedImportRun& run, int level);
// The lines one level below a fact (the cursor on the first of them), each
// with what stands below it.
std::vector<TGedFactPart> ReadFactParts(TGedImportRun& run, int level);
