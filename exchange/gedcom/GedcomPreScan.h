// The quick look at a GEDCOM file the import window shows before the import:
// header facts (source, version, declared and used charset) and record counts.
// Reads the whole file once, streaming, and keeps only HEAD and the first SUBM:
// the lines of other records are checked and counted, never held.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "exchange/gedcom/GedcomCharset.h"
#include "exchange/gedcom/GedcomDecoder.h"
#include "exchange/gedcom/GedcomLine.h"
#include "exchange/gedcom/GedcomLineParser.h"
#include "exchange/gedcom/GedcomProblem.h"
#include "exchange/gedcom/GedcomRecordBuilder.h"

inline constexpr std::size_t kMaxProblemTexte = 1000;

struct TGedDateiInfo {
  std::string Quelle;         // HEAD SOUR: the program that wrote the file
  std::string QuelleName;     // HEAD SOUR NAME
  std::string QuelleVersion;  // HEAD SOUR VERS
  std::string GedcomVersion;  // HEAD GEDC VERS
  std::string GedcomForm;     // HEAD GEDC FORM
  std::string Zeichensatz;    // HEAD CHAR as written, empty when missing
  TGedCharset ZeichensatzAngegeben = TGedCharset::Unbekannt;
  TGedCharset ZeichensatzGelesen = TGedCharset::Unbekannt;
  std::string Dateiname;  // HEAD FILE
  std::string Datum;      // HEAD DATE

  long Personen = 0;                      // INDI records
  long Familien = 0;                      // FAM
  long Medien = 0;                        // OBJE
  long Notizen = 0;                       // NOTE
  long Quellen = 0;                       // SOUR
  long Datensaetze = 0;                   // all level-0 records, HEAD and TRLR included
  long Zeilen = 0;                        // physical lines
  long Probleme = 0;                      // problems reported while reading
  std::vector<std::string> ProblemTexte;  // the first kMaxProblemTexte of them, "Zeile n: ..."

  bool HatKopf = false;  // a HEAD record was found
  TGedRecord Kopf;
  bool HatErsteller = false;  // a SUBM record was found (the first one is kept)
  TGedRecord Ersteller;
};

// Throws EInOutError when the file cannot be read; problems go to the sink
// and are kept in ProblemTexte.
TGedDateiInfo ScanGedcomFile(const std::string& path, TGedProblemSink sink = {});
TGedDateiInfo ScanGedcom(std::istream& in, TGedProblemSink sink = {});

// The pre-scan of a reading made by someone else, who hands in each line:
// one reading of the file can serve the pre-scan and more.
class TGedFileScan {
 public:
  explicit TGedFileScan(TGedProblemSink sink = {});
  TGedFileScan(const TGedFileScan&) = delete;
  TGedFileScan& operator=(const TGedFileScan&) = delete;

  // Counts the problem and keeps its text: for the decoder and the line
  // parser of the reading.
  const TGedProblemSink& Sink() const { return counted_; }
  // A readable line: its physical number and parts, and whether it ended in a
  // line end.
  void Line(long number, const TGedLineParts& parts, bool terminated);
  // At the end of the file: its physical lines and the decoder that read them.
  TGedDateiInfo Finish(long lines, const TGedDecoder& decoder);

 private:
  void Take(TGedRecord& record);
  void Report(const TGedProblem& p);

  TGedProblemSink sink_;
  TGedProblemSink counted_;
  TGedDateiInfo info_;
  TGedRecordBuilder records_;
};
