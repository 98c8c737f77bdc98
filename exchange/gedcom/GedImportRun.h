// The state one import shares between its record readers: database, options,
// cursor, message list, the first reading, and the exact map (case and length
// count) from identifiers to the persons this import made.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Sex.h"
#include "exchange/gedcom/GedImportHost.h"
#include "exchange/gedcom/GedImportLines.h"
#include "exchange/gedcom/GedImportOptions.h"
#include "exchange/gedcom/GedImportPrePass.h"
#include "exchange/gedcom/GedKeptLines.h"
#include "exchange/gedcom/GedWriteBehind.h"
#include "exchange/gedcom/GedXrefMap.h"

class TAhnenDB;

enum class TGedRole { Other, Husband, Wife };

struct TGedPersonRef {
  int id = 0;
  bool filled = false;   // its INDI record has been read
  bool sawSex = false;   // that record had a SEX line
  bool wife = false;     // a family names it as WIFE
  int sex = sexUnknown;  // the fields last stored
  int vater = 0;
  int mutter = 0;
};

// A source of the register that citations of the file name.
struct TGedCitedSource {
  int id = 0;
  std::string title;  // its short title in the register
};

struct TGedImportCounts {
  int persons = 0;  // new person rows, those made for a mere mention included
  int marriages = 0;
  int links = 0;
  int media = 0;
  int diverses = 0;
};

// The record identifiers of other programs and online services (_UID, RIN ...).
bool IsRecordIdentifier(const std::string& tag);

class TGedImportRun {
 public:
  // writeBehind: the writes of stored persons and marriages are made on a
  // thread of their own (TGedWriteBehind); the result is the same.
  TGedImportRun(TAhnenDB& db, const TGedImportOptions& options, TGedLineCursor& in, IGedRunReport& progress,
                IGedTagNamer* namer, const TGedPrePass& facts, bool writeBehind = false);
  TGedImportRun(const TGedImportRun&) = delete;
  TGedImportRun& operator=(const TGedImportRun&) = delete;

  // The database, once every write handed to Write is made.
  TAhnenDB& Db();
  // A write that needs nothing back but the id NextPersonId gave: made now,
  // or queued when the run writes behind. Writes keep their order.
  void Write(TGedWriteBehind::TWrite write);
  // The id the next person stored gets (the highest so far and one); counted
  // on, so that writes queued before need not be made to know it.
  int NextPersonId();
  // Every write made: at the end of the records, and before anything else
  // may use the database.
  void WriteAll();
  // Lets pending events run and asks whether to stop, before the record
  // read as the nth. Events may read the database (a window painting): with
  // the writes made behind, they run before every 1024th record only, the
  // writing held meanwhile.
  bool StopWanted(long nth);

  const TGedImportOptions& options;
  TGedLineCursor& in;
  TGedImportCounts counts;
  // The lines kept with their persons and families, for the messages.
  TGedKeptTally keptTally;

  const TGedEntry& Cur() const { return in.Current(); }
  void Message(const std::string& text) { progress_.AddMessage(text); }
  void Dump(const TGedEntry& e) { Message(DumpText(e)); }
  // A line the import does not place where it belongs: the message and the
  // line quoted. Identifiers other programs give their records (_UID, RIN,
  // ...) are only counted: they would fill the list, one per record. An
  // empty message quotes the line alone.
  void Unknown(const std::string& message, const TGedEntry& e);
  // Counts the line when its tag is such an identifier.
  bool Counted(const TGedEntry& e);
  // One message per counted identifier tag, with its count.
  void ReportCountedTags();
  // Names each person made for a pointer whose record never came.
  void ReportMissingRecords();

  // A link of a stored person, made once every record is read, so that a
  // person named by ASSO before its own record gets the id of its place in
  // the file, not of its mention.
  void AddLink(int id1, const std::string& pointer, const std::string& text);
  void StoreLinks();
  void Status(const std::string& text) { progress_.Status(text); }
  // The name for a tag (TranslateTag with the option "Benutzer nach
  // Uebersetzung fragen").
  std::string Translate(const std::string& tag, const std::string& sample);

  // The person a pointer value ("@I1@") stands for; a new, empty person is
  // made at its first mention. Null for an empty value.
  TGedPersonRef* PersonFor(const std::string& value, TGedRole role = TGedRole::Other);
  // The entry of an identifier, or null when it was not mentioned yet.
  TGedPersonRef* Known(const std::string& key);
  TGedPersonRef& Bind(const std::string& key, int id);

  // Every source record of the file into the register, before the records
  // that cite them are read.
  void RegisterSources();
  // The register's record of the source record a pointer names, or null.
  const TGedCitedSource* CitedSource(const std::string& pointer) const { return registered_.Find(pointer); }
  // The register's record of a source a citation gives as text (the same
  // text gives the same record).
  TGedCitedSource InlineSource(TSourceRecord record);
  // The title of the source a pointer names, the text of a note record, or
  // the value itself when it names none.
  std::string SourceText(const std::string& value) const;
  std::string NoteText(const std::string& value) const;
  // The files of an object record, or null.
  const std::vector<TGedMediaRef>* Object(const std::string& value) const;
  // What the first reading found.
  const TGedPrePass& Facts() const { return facts_; }

 private:
  TAhnenDB& db_;
  std::unique_ptr<TGedWriteBehind> behind_;
  std::optional<int> nextId_;
  IGedRunReport& progress_;
  IGedTagNamer* namer_;
  const TGedPrePass& facts_;
  TXrefMap<TGedPersonRef> persons_;
  TXrefMap<TGedCitedSource> registered_;
  std::unordered_map<std::string, TGedCitedSource> inline_;  // by the source's text
  std::map<std::string, long> counted_;                      // identifier tag -> lines
  struct TLinkLater {
    int id1;
    std::string pointer, text;
  };
  std::vector<TLinkLater> links_;
};
