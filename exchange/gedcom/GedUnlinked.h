// Records of a file that the tables have no place for and that nothing
// points to: notes, media and repositories no line names, and records of
// other programs' own tags ("0 _EVDEF"). The import keeps them whole in the
// database (db/UnlinkedRecords.h), the export writes them back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "db/UnlinkedRecords.h"
#include "exchange/gedcom/GedImportLines.h"
#include "exchange/gedcom/GedImportPrePass.h"

// True when the level-0 record at the cursor is one of those.
bool GedRecordKeptWhole(const TGedEntry& record, const TGedPrePass& facts);

// Reads the record at the cursor with every line below it, each value read
// as ReadTextValue reads it; leaves the cursor on the next record.
TUnlinkedRecord ReadWholeRecord(TGedLineCursor& in);

// "Notiz @N1@", "Datensatz _EVDEF": how the messages name a kept record.
std::string UnlinkedRecordName(const TUnlinkedRecord& record);

// The extension tags ("_EVDEF") of the records kept, each once, sorted.
std::vector<std::string> UnlinkedExtensionTags(TAhnenDB& db);

class TGedImportRun;

// Keeps the records of one import and names them in its messages: each note,
// medium and repository, the records of other programs' tags counted by tag.
class TGedUnlinkedKeeper {
 public:
  // Reads the record at the run's cursor and stores it.
  void Keep(TGedImportRun& run);
  // The counts, once every record is read.
  void Report(TGedImportRun& run) const;

 private:
  std::map<std::string, long> counted_;  // by tag
};
