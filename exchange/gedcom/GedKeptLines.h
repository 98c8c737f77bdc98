// Lines below a person's or a family's record or fact that no field holds
// (another program's "_TAG" lines, a date's TIME, a place's MAP): read whole
// with what stands below them, kept with their owner in the database
// (db/KeptLines.h) and written back in their place by the export. The
// messages count them by tag, one message per tag.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/KeptLines.h"
#include "exchange/gedcom/GedImportLines.h"

// The line at the cursor with every line below it, levels counted from
// base (a line at base + 1 gets level 1), each value read as ReadTextValue
// reads it; leaves the cursor on the first line not below it.
std::vector<TKeptLine> ReadKeptLines(TGedLineCursor& in, int base);

// "@F1@": a pointer to a record, whose identifier the export gives anew.
// A line with one is not kept (the export could not point it right).
bool IsPointerValue(std::string_view value);

// Below a place: its map, form, note, language and other programs' lines;
// what GEDCOM 7 does not allow there (ROMN, FONE) is left to the message list.
bool KeptBelowPlace(const std::string& tag);

// Appends lines to the place's lines in places (a place once).
void AddKeptLines(std::vector<TKeptPlace>& places, const std::string& place, std::vector<TKeptLine> lines);

// The place of the lines below a change date (its TIME): they belong to
// the date they came with, and a later change of the record leaves them out.
std::string GedChangeTimePlace(const std::string& storedDate);

// How many blocks of lines each tag began, for the messages.
class TGedKeptTally {
 public:
  // Each line right below the place counts for its tag.
  void Count(const std::vector<TKeptLine>& lines);
  void Count(const std::string& tag);
  // "Zeilen _WHEN: 3 mit den Zeilen darunter ohne eigenes Feld gespeichert ...", one per tag.
  void Report(const std::function<void(const std::string&)>& message) const;

 private:
  std::map<std::string, long> counted_;
};

// A citation keeps the lines it has no field for at the end of its note,
// another program's as "_APID: 1,7602::2771226" (GedCitation.h). Those last
// lines of the note that have that form go back as lines of their own
// below the citation: read again, the note is the same.
struct TGedNoteTail {
  std::string note;                                        // the text before them
  std::vector<std::pair<std::string, std::string>> lines;  // tag, value
};
TGedNoteTail SplitExtensionTail(const std::string& note);
// "_APID" in "_APID: 1,7602": an extension tag at the start of a note line.
bool IsExtensionTag(std::string_view tag);

// True when places holds lines for place.
bool HasKeptLines(const std::vector<TKeptPlace>& places, const std::string& place);
