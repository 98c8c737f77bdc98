// The events of a family other than marriage and divorce (an engagement, a
// marriage contract, a census of the household, an EVEN of a type of its
// own) and its attributes of a type of their own (FACT): each is an entry
// of the marriage (Divers.DB, column Ehe), titled by the event's German name
// or the TYPE, dated by its date field, with its citations. The entry's text
// keeps the rest in the labelled form of the person's facts
// (GedFactEntryText); its first, unlabelled piece is the place of an event
// that has no value of its own (ENGA ... CENS), the value of one that has
// (EVEN, FACT, RESI). The import reads them, the export writes them back:
// an entry of a title of its own as the person's are, with a date (or
// nothing else) as an EVEN, else as a FACT.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/Person.h"
#include "exchange/gedcom/GedFactEntry.h"

class TGedImportRun;

// The entry title of a family event tag ("Verlobung" for ENGA); null for
// another tag, EVEN and FACT included (their title is their TYPE).
const char* GedFamilyEventTitle(std::string_view tag);
// The tag of an entry's title: that of the event, else EVEN (see
// GedFamilyEventLines for FACT).
const char* GedFamilyEventTag(std::string_view title);
// The line's own value is the entry's first piece (EVEN, FACT, RESI); the others
// say only "Y", and their first piece is the place.
bool GedFamilyEventHasValue(std::string_view tag);
// The tags the import keeps as entries of the marriage.
bool IsGedFamilyEvent(std::string_view tag);

// Reads the event on the cursor with everything below it into an entry
// (Ehe not yet set), its citations given with it.
TDiverses ReadGedFamilyEvent(TGedImportRun& run);

// How the export writes an entry of a marriage, line by line below the FAM.
struct TGedFamilyEventLines {
  const char* tag = nullptr;
  std::string value;                // of the event's own line
  std::string type;                 // an EVEN's or FACT's TYPE
  std::string place;                // PLAC; empty: none
  std::vector<TGedFactPart> parts;  // the further lines below it, as they were
};
TGedFamilyEventLines GedFamilyEventLines(const TDiverses& entry, bool hasCitations, bool as7);
