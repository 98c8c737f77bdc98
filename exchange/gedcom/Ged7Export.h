// The GEDCOM 7.0 form of the export: the common lines of persons and
// families as the export gives them in 7.0 form, every other line as the
// 5.5 export's line, diverted from its writer (TGedWriter::DivertTo),
// gathered where needed and written as 7.0 says it: UTF-8, "2 VERS 7.0",
// no CHAR and no CONC lines, the extension tags the file uses declared
// under SCHMA (the records wait in a temporary file until that is known),
// dates and ages in 7.0 forms (what 7.0 cannot say as a PHRASE), sources
// and media as records the lines point to, FILE as a URI with its media
// type, an association's role, the address as the residence's.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "exchange/gedcom/GedcomLine.h"
#include "exchange/gedcom/GedcomWriter.h"

// The extension tags the export writes, each with the URI SCHMA gives it.
struct TGed7Extension {
  const char* tag;
  const char* uri;
};
const std::vector<TGed7Extension>& Ged7Extensions();

// The lines an address's parts give (ADR1 to ADR3, postal code and city,
// state, country): 7.0 wants the whole address as ADDR's value, which the
// export puts before what the value held; the import takes them off again.
std::string Ged7AddressLines(const TGedLine& addr);

// An attribute 7.0 wants a value of, which the database may hold with only
// its date, place or address: the export writes kGed7NoValue as its value,
// and the import of a file the export wrote takes it away again.
bool Ged7ValueRequired(std::string_view tag);
inline constexpr std::string_view kGed7NoValue = "unbekannt";
// The header's SOUR of the files the export writes.
inline constexpr const char* kGedExportSource = "Orvelin";

class TGed7Writer : public IGedLineSink {
 public:
  // mediaUri: the URI of a stored media name (unset: FileUriOf); report
  // takes the messages about what 7.0 cannot say as the 5.5 lines do.
  TGed7Writer(std::ostream& out, std::function<std::string(const std::string&)> mediaUri = {},
              std::function<void(const std::string&)> report = {});
  ~TGed7Writer() override;
  TGed7Writer(const TGed7Writer&) = delete;
  TGed7Writer& operator=(const TGed7Writer&) = delete;
  void Line(int level, std::string_view tag, std::string_view value, std::string_view xref) override;
  // Writes the record still held (the trailer comes through Line), then
  // the file: the header, its SCHMA naming the extension tags used, and
  // the records after it.
  void Finish();
  // Extension tags beyond the export's own that the file will hold (those
  // of records kept from another file), declared under SCHMA as well.
  void Declare(const std::vector<std::string>& tags) { declared_ = tags; }
  long LinesWritten() const { return headLines_ + writer_.LinesWritten(); }

  // The common lines of persons and families, which the export gives in
  // their 7.0 form itself: written straight, without the questions Line
  // asks of any 5.5 line. Each returns false, having written nothing, where
  // the line needs those questions after all (a text with an at sign, a CR
  // or a line break in front; a line below one held open): the caller then
  // gives the 5.5 line to Line.
  // A line whose 7.0 form is its 5.5 form, of a tag Line takes as it is
  // (not a name or its kind, source, date, age, change date, address,
  // telephone, media link, association or extension); an empty text waits
  // for what follows it.
  bool Plain(int level, std::string_view tag, std::string_view text);
  // A pointer to a record (FAMS, FAMC, HUSB, WIFE, CHIL).
  bool Pointer(int level, std::string_view tag, std::string_view xref);
  // The person's first name ("Hans /Meier/").
  bool Name(std::string_view name);
  // A date as the 5.5 export writes it; sameIn7: in words 7.0 has as well
  // (GedDateSameIn7).
  bool Date(int level, std::string_view date, bool sameIn7 = false);
  // A source by its title: a pointer to its record.
  bool Source(int level, std::string_view title);
  // The record's change date as the 5.5 export writes it, its last line.
  bool Change(std::string_view date);

 private:
  std::vector<std::string> declared_;
  // Persons and families are written line by line (Stream); the lines
  // below an address, a media link, an association or a change date, and
  // any other record whole, are gathered first and mapped as a tree.
  void Append(TGedLine& root, std::vector<TGedLine*>& open, int level, std::string_view tag, std::string_view value,
              std::string_view xref);
  void Stream(int level, std::string_view tag, std::string_view value, std::string_view xref);
  // What Stream does before a line of a person or family that needs no
  // question of its own: ends what the lines before it held open. False,
  // having changed nothing, where the line stands below one held open.
  bool Settle(int level, std::string_view tag, std::string_view value);
  void WriteDate(int level, std::string_view tag, std::string_view value);
  bool Gathered(int level, std::string_view tag, std::string_view value) const;
  void Pend(int level, std::string_view tag, std::string_view value, std::string_view xref);
  void FlushPending(int nextLevel);
  void EndGathered();
  // Writes the change date held (see change_).
  void EndChange();
  void EndStreamed();
  void Flush();
  void Header(TGedWriter& out, TGedLine& head);
  // Maps the line in place; false when it goes.
  bool Map(TGedLine& line, const TGedLine& parent);
  void MapChildren(TGedLine& line);
  void Write(const TGedLine& line, int level);
  static void Write(TGedWriter& out, const TGedLine& line, int level);
  std::string SourceRecord(const std::string& title);
  std::string MediaRecord(const TGedLine& link);
  // A media link without a file, which 7.0 has no room for: its title as a
  // note, reported. False when there is nothing to write.
  bool MediaWithoutFile(TGedLine& link);
  void WriteMadeRecords();
  // Lines below a family's CHIL line other than PHRASE and extensions, which
  // 7.0 allows nowhere there: kept as the text of a note of the family.
  bool LiftedFromChild(int level, std::string_view tag, std::string_view value);
  void EndLifted();
  // Lines below a name or a fact that 7.0 does not allow there: kept as the
  // text of a note of that name or fact, named once per record; the 5.5
  // spellings of 7.0's own lines are renamed in tag.
  bool LiftedFromFact(int level, std::string_view& tag, std::string_view value);
  void EndFactNote();
  void ReportFactNotes();

  std::ostream& out_;     // the file
  std::string bodyPath_;  // the records after the header, until Finish
  std::fstream body_;
  TGedWriter writer_;  // writes into body_
  TGedLine head_;      // the header, written by Finish
  bool headHeld_ = false;
  long headLines_ = 0;
  bool finished_ = false;
  std::function<std::string(const std::string&)> mediaUri_;
  std::function<void(const std::string&)> report_;
  // A record gathered whole (of one written line by line: its tag).
  TGedLine record_;
  bool holding_ = false;
  std::vector<TGedLine*> open_;  // the open line of each level of record_
  // A person or family written line by line.
  bool streaming_ = false;
  int extension_ = -1;  // level of the open extension line, -1: none
  bool pending_ = false;
  TGedLine pendingLine_;  // an empty line waiting for what follows it
  // A change date (CHAN with its DATE) being streamed: its level, -1: none.
  int change_ = -1;
  bool changeHasDate_ = false;
  std::string changeDate_;
  bool sub_ = false;
  TGedLine held_;  // the part being gathered
  std::vector<TGedLine*> heldOpen_;
  std::vector<TGedLine> residence_;                       // the person's address and telephone
  std::unordered_map<std::string, std::string> sources_;  // title -> xref
  std::vector<TGedLine> made_;                            // records the links point to
  int mediaCount_ = 0;
  std::string child_;          // the child of the open CHIL line of a family
  std::string liftedText_;     // the lines below it gathered for the note
  std::string fact_;           // the tag of the open line right below the record
  std::string factNote_;       // the lines below it 7.0 does not allow, as text
  std::string factNoteKinds_;  // "RESN unter NAME, ..." of the record
};
