// The lines below a life event that the import keeps in the person's
// comment ("Art (Geburt): Normal", "Alter (Tod): 76", "Kommentar zur Taufe:
// ..."): found again by the export, which writes them back below their event
// as the lines they came from. Only the comment's leading lines are taken,
// in the order the events are written: read back, they come first again, so
// the comment keeps its order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "exchange/gedcom/GedFactEntry.h"

struct TGedEventComment {
  std::size_t taken = 0;  // the leading lines of the comment that go to the events
  // By TLifeEvent: the lines to write below the event, in the comment's order.
  std::array<std::vector<TGedFactPart>, 4> lines;
};

TGedEventComment GedEventCommentLines(const std::vector<std::string>& comment);
