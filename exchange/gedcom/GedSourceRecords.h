// The source and repository records of a file, as the first reading finds
// them: what each source says of itself, ready for the register, and where
// it is kept. Notes, objects and repositories it points to are looked up once
// the whole file is read (they may come after it).
#pragma once

#include <string>
#include <vector>

#include "db/SourceRegister.h"
#include "exchange/gedcom/GedXrefMap.h"

class TGedLineCursor;
struct TGedMediaRef;

struct TGedSourceDraft {
  // title: ABBR, else TITL, else the identifier (given by the caller);
  // fullTitle: TITL.
  TSourceRecord record;
  std::string repository;  // a pointer to a REPO record, or empty
  std::string media;       // a pointer to an OBJE record, or empty
  std::vector<std::string> notes;  // texts, and pointers to note records
};

struct TGedRepository {
  std::string name;
  std::string address;  // its lines joined as written, CR LF between them
};

// The record at the cursor ("0 @S1@ SOUR"), up to the next record.
void ReadSourceRecord(TGedLineCursor& in, TGedSourceDraft& source);
void ReadRepositoryRecord(TGedLineCursor& in, TGedRepository& repository);

// Fills in what the pointers of each source name.
void ResolveSources(TXrefMap<TGedSourceDraft>& sources, const TXrefMap<TGedRepository>& repositories,
                    const TXrefMap<std::string>& notes, const TXrefMap<std::vector<TGedMediaRef>>& objects);
