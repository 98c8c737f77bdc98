// A SOUR line below a record or a fact: a citation of a source of the
// register, with its page, quality, date, text, note and medium. A pointer
// names a source record of the file; a text is a source of its own (its
// first line the title), registered once however often it is cited.
#pragma once

#include <string>
#include <vector>

#include "db/Citation.h"
#include "exchange/gedcom/GedImportLines.h"

class TGedImportRun;

// Reads the line at the cursor and every line below it; leaves the cursor
// on the first line not below it. filter is offered the lines of the
// value (see ReadTextValue). False, with nothing read into citation, when
// the line names no source at all.
bool ReadCitation(TGedImportRun& run, TCitation& citation, const TGedPieceFilter& filter = {});

// Adds citation to the given citations of its field, placed (see TCitation).
void AddCitation(std::vector<TGivenCitations>& given, TSourceField field, TCitation citation,
                 const std::string& placement = {});
// The citations of each field in the order of their placement, the field's
// own first, each placement's in the order read: an order that does not
// depend on where in a record a file writes its lines, so that a file
// written from the fields reads back into the same texts.
void OrderByPlacement(std::vector<TGivenCitations>& given);
