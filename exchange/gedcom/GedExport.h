// The GEDCOM 5.5 export (and through Ged7Export.h the 7.0 one) of the whole database or the selected persons. Every
// pointer names a written record, values with line breaks become CONT lines,
// no line is longer than 255 characters (CONC), the file reads back into the
// same rows, and a character the chosen set cannot hold is reported.
#pragma once

#include <ostream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "db/Citations.h"
#include "db/KeptLines.h"
#include "db/SourceRegister.h"
#include "exchange/gedcom/GedExportOptions.h"
#include "exchange/gedcom/GedFactEntry.h"
#include "exchange/gedcom/GedFamilyPlan.h"
#include "exchange/gedcom/GedRunReport.h"
#include "exchange/gedcom/GedcomWriter.h"

class TAhnenDB;
class TGed7Writer;
class TPersonDetail;
struct TEheRec;

struct TGedExportResult {
  int Individuals = 0;
  int Families = 0;            // from marriage rows
  int ParentPairFamilies = 0;  // @F father_mother@
  long Lines = 0;
  long Unencodable = 0;     // characters written as "&#N;"
  long Transliterated = 0;  // characters written as the nearest letters the set has
  bool Cancelled = false;
};

// Writes the file fileName (the old one is replaced only when the export
// succeeds), reporting to progress: the record being written as status
// ("Person: Hans /Meier/", "Familie: F3", empty at the end), one progress
// step per record on a bar of 0 to 100 that starts again after 100 (the
// number of records is not known beforehand), 0 at the end. It ends with the
// message "GEDCOM-Datei geschrieben." and the counts. A cancelled run writes
// no file. Throws EInOutError or EDatabaseError; the file stays as it was
// then. Pending events run now and then (progress.LetEventsRun): the window
// must keep the database from being edited or closed until the export returns.
TGedExportResult RunGedExport(TAhnenDB& db, const std::string& fileName, const TGedExportOptions& options,
                              IGedRunReport& progress);

// The records one by one, into any stream; RunGedExport drives them in order.
// db, options and progress must outlive the run.
class TGedExportRun {
 public:
  TGedExportRun(TAhnenDB& db, std::ostream& out, const TGedExportOptions& options, IGedRunReport& progress);

  // fileName: its name without directory goes into the FILE line.
  void WriteHeader(const std::string& fileName);
  // Writes the persons, the marriage rows and the parent pairs the plan
  // holds, in ascending id order and list order.
  void WriteIndividuals();
  void WriteFamilies();
  void WriteParentPairFamilies();
  // The source records (all of the register; of a selection those cited),
  // their repositories, and the trailer.
  void WriteTrailer();

  // A person the plan writes (with its links, media and entries read here).
  void WriteIndividual(const TPersonDetail& person);
  // A marriage row the plan writes.
  void WriteFamily(const TEheRec& row);

  // The lines go to seven instead of the stream (the GEDCOM 7.0 form); the
  // common lines of persons and families in their 7.0 form where it takes
  // them so, unless direct is false: then every line goes as 5.5 and is
  // converted, which must give the same file (the tests compare the two).
  void WriteAs7(TGed7Writer* seven, bool direct = true);

  const TGedFamilyPlan& Plan() const { return plan_; }
  // The extension tags of the lines kept with the persons and marriages
  // the run writes, for a 7.0 file's SCHMA.
  std::vector<std::string> KeptTagsWritten();
  // The counts so far.
  TGedExportResult Result() const;
  // True when lines with characters the set cannot hold were too many to be
  // reported one by one.
  bool MessagesSuppressed() const;
  // Thrown out of a step when the user asked to stop.
  struct TCancelled {};

 private:
  // Whether id is marked in a list of ids that have rows.
  static bool Has(const std::vector<bool>& ids, int id) {
    return id > 0 && static_cast<std::size_t>(id) < ids.size() && ids[static_cast<std::size_t>(id)];
  }
  // A text value ("@" doubled); Pointer writes a cross-reference as it is.
  void Line(int level, const char* tag, const std::string& value = {}, const std::string& xref = {});
  void Pointer(int level, const char* tag, const std::string& xref);
  // OBJE with FORM, TITL when given, and FILE.
  void Medium(int level, const std::string& file, const std::string* title = nullptr);
  // Lines of persons and families that 7.0 writes alike, or of a date or a
  // source: as 7.0 lines where its writer takes them so, else as 5.5 lines.
  void Text(int level, const char* tag, const std::string& text) {
    if (!seven_ || !Text7(level, tag, text)) Line(level, tag, text);
  }
  // A stored date ("yyyy.mm.dd") with its qualifier.
  void Date(int level, const std::string& date, int qualifier);
  void Source(int level, const std::string& title) {
    if (!seven_ || !Source7(level, title)) Line(level, "SOUR", title);
  }
  bool Text7(int level, const char* tag, const std::string& text);
  bool Source7(int level, const std::string& title);
  // CHAN with the stored change date, when there is one.
  void Changed(const std::string& date);
  void Lines(int level, const char* tag, const std::vector<std::string>& lines);
  // The citations of one source field, each written once, below the line
  // it stood below; a field without citations keeps its text.
  struct TFieldCitations {
    std::string text;
    std::vector<TCitation> citations;
    std::vector<bool> written;
    bool Empty() const { return text.empty() && citations.empty(); }
    // Some of them stand below the field's own line (no placement).
    bool HasOwn() const;
  };
  TFieldCitations FieldCitations(const TCitationOwner& owner, const std::string& text);
  // Those placed below the nth line of tag (empty: the field's own line),
  // with the text of a field without citations when own is set.
  void WriteCited(int level, TFieldCitations& f, const std::string& tag, int nth = 1, bool own = false);
  // Those not written yet.
  void WriteRest(int level, TFieldCitations& f);
  void Cite(int level, const TCitation& c);
  void WriteSources();
  // The records kept as another program's file gave them (GedExportUnlinked.cpp).
  void WriteUnlinked();
  // The lines kept with a person or marriage (GedExportKept.cpp): read for
  // the record about to be written, and written below the line of their
  // place, which stands at level.
  void LoadKept(TKeptOwner owner, int id);
  bool HasKept(const std::string& place) const;
  void Kept(const std::string& place, int level);
  // Lines from the one at from on, a line of level 1 written at level + 1.
  void KeptBlock(const std::vector<TKeptLine>& lines, std::size_t from, int level);
  void Event(const char* tag, const std::string& date, int qualifier, const std::string& place, TFieldCitations& source,
             const std::string* cause = nullptr, const std::string* dateText = nullptr,
             const std::vector<TGedFactPart>* lines = nullptr);
  void Entry(const std::string& text, const std::string& context);
  void Step();
  void Report(const TGedProblem& problem);
  // A message about the record being written, named by it.
  void Say(const std::string& text);
  void WriteAssociations(const TPersonDetail& p);
  void WriteMedia(const TPersonDetail& p);
  // A free-form entry; tag is set for one that keeps a fact with its lines
  // or an identifier, name for the lines below the name, child for those
  // below the person's CHIL line.
  struct TFactEntry {
    std::string title, text;
    const char* tag = nullptr;
    bool name = false, child = false;
    long commentLine = -1;  // the comment line it came from, or -1
    long commentLines = 0;  // how many lines it took there
    std::string value;
    std::vector<TGedFactPart> parts;
    bool written = false;
    TFieldCitations citations;  // of the entry's source field
    std::string date;           // the entry's own date field, and its qualifier
    int qualifier = 0;
  };
  static TFactEntry MadeEntry(const std::string& title, const std::string& text);
  // The person's entries, and the facts of the comment lines that the
  // import wrote there as it writes entries.
  std::vector<TFactEntry> FactEntries(const TPersonDetail& p);
  // The comment, its facts in their places among its lines.
  // skip: the leading lines written below the events (GedEventComment.h).
  void WriteComment(const std::vector<std::string>& comment, std::vector<TFactEntry>& entries, std::size_t skip = 0);
  void WriteNameLines(std::vector<TFactEntry>& entries, bool partsWritten);
  static std::string NameAsWritten(const TPersonDetail& p, const std::vector<TFactEntry>& entries,
                                   const std::string& name);
  void Child(int childId);
  void Fact(TFactEntry& e);
  const std::string* DateText(const char* eventTag, std::vector<TFactEntry>& entries);
  void FieldFact(const char* tag, const std::string& field, const std::vector<TFactEntry>& entries);
  void WriteDiverses(std::vector<TFactEntry>& entries);
  // The marriage's further events (GedFamilyEvents.h), below its FAM.
  void WriteFamilyEvents(int marriage);
  // A family's MARR or DIV when anything tells of it: its date (dateText, as
  // the comment holds a date the fields could not, else the fields), place,
  // kept lines and citations. False when nothing is written.
  bool FamilyEvent(const char* tag, bool happened, const std::string& date, int qualifier, const std::string& dateText,
                   const std::string& place, TFieldCitations& cited);
  void WriteSpouseFamilies(const TPersonDetail& p);
  void WriteParentFamily(const TPersonDetail& p);
  void FamilyLinkCited(const char* tag);
  void FactCited(const std::string& tag);

  TAhnenDB& db_;
  const TGedExportOptions& options_;
  IGedRunReport& progress_;
  TGedWriter writer_;
  TGed7Writer* seven_ = nullptr;  // set when the lines are written as 7.0
  bool as7_ = false;              // the lines go to a 7.0 writer, directly or not
  TGedFamilyPlan plan_;
  TGedExportResult result_;
  std::vector<bool> hasLinks_, hasMedia_, hasDiverses_;  // by person id
  std::vector<bool> hasMarriageEntries_;                 // by marriage id
  std::unordered_set<int> keptPersons_, keptMarriages_;  // owners with kept lines
  std::vector<TKeptPlace> kept_;                         // of the record being written
  std::unordered_map<int, int> pedigrees_;               // the stored kind of each child not born to its parents
  // The entries that keep the lines below a child's CHIL line, by child.
  std::unordered_map<int, std::vector<std::string>> childLines_;
  // The register in the order of its titles, and each record's identifier
  // in the file ("@S3@"), by its id.
  std::vector<TSourceRecord> sources_;
  std::unordered_map<int, std::size_t> sourceIndex_;
  std::vector<bool> sourceCited_;
  // The citations of the person's own source field while it is written.
  TFieldCitations* personCitations_ = nullptr;
  std::unordered_map<std::string, int> factLines_;  // of the person, by tag
  std::string context_;                             // the record being written, for messages
  int position_ = 0;
  long steps_ = 0;
  long reported_ = 0;
};
