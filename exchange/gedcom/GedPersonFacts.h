// The structures of an INDI record with lines of their own below: events, address,
// change date, ASSO, media links and _DIVERSES. Each starts on its own line, leaves
// the cursor on the first line not below it, and reports bad data, never throws.
#pragma once

#include <vector>

#include "db/LifeEvents.h"
#include "exchange/gedcom/GedFactEntry.h"

class TDiverses;

class TGedImportRun;
struct TGedPersonDraft;

void ReadPersonEvent(TGedImportRun& run, TGedPersonDraft& d, TLifeEvent event);
void ReadAddress(TGedImportRun& run, TGedPersonDraft& d);
void ReadChangeDate(TGedImportRun& run, TGedPersonDraft& d);
void ReadAssociation(TGedImportRun& run, TGedPersonDraft& d);
// AUDIO, PHOTO and VIDEO: the file on the line, a NOTE below as the title.
void ReadMediaLink(TGedImportRun& run, TGedPersonDraft& d);
// OBJE: embedded (FILE, TITL below), or a pointer to an object record.
void ReadObject(TGedImportRun& run, TGedPersonDraft& d);
void ReadDiverses(TGedImportRun& run, TGedPersonDraft& d);
// FAMC, FAMS: the family comes from the FAM record; notes below the link
// go to the comment, citations to the person's, placed below the link.
void ReadFamilyLink(TGedImportRun& run, TGedPersonDraft& d);
// The entry's date from the fact's DATE line, where the model can hold it.
void DateTheEntry(TDiverses& entry, const std::vector<TGedFactPart>& parts);
