/*
 * Builds the pre-scan summary from lines that someone else reads. Each readable line goes to a
 * record builder, and Take counts every completed record by its tag and keeps the first HEAD and
 * SUBM whole. Problems from the decoder, the line parser and the builder all pass through
 * counted_, which counts them, keeps the first texts and forwards them. Finish flushes the last
 * record, then copies the header facts and the decoder's charset results. ScanGedcom drives all
 * this with a TGedLineSource over a stream.
 */
#include "exchange/gedcom/GedcomPreScan.h"

#include <fstream>

#include "core/Errors.h"
#include "exchange/gedcom/GedcomLineSource.h"

// The sinks capture this, which is why the class cannot be copied. counted_ is declared before
// records_, so it is built before the builder is given it.
TGedFileScan::TGedFileScan(TGedProblemSink sink)
    : sink_(std::move(sink)),
      counted_([this](const TGedProblem& p) { Report(p); }),
      // Of all records only the first HEAD and SUBM are shown.
      records_(counted_, [this](const TGedLine& first) {
        // Asked at the first line of each record: once the first HEAD or SUBM has been taken,
        // later ones are only counted, not held.
        return (!info_.HatKopf && first.Is("HEAD")) || (!info_.HatErsteller && first.Is("SUBM"));
      }) {}

void TGedFileScan::Report(const TGedProblem& p) {
  ++info_.Probleme;
  // Every problem is counted, but only the first kMaxProblemTexte texts are kept.
  if (info_.ProblemTexte.size() < kMaxProblemTexte) info_.ProblemTexte.push_back(p.text);
  if (sink_) sink_(p);
}

void TGedFileScan::Line(long number, const TGedLineParts& parts, bool terminated) {
  if (records_.Line(number, parts, terminated)) Take(records_.Completed());
}

void TGedFileScan::Take(TGedRecord& record) {
  TGedDateiInfo& info = info_;
  ++info.Datensaetze;
  if (record.Is("INDI")) ++info.Personen;
  else if (record.Is("FAM")) ++info.Familien;
  else if (record.Is("OBJE")) ++info.Medien;
  else if (record.Is("NOTE")) ++info.Notizen;
  else if (record.Is("SOUR")) ++info.Quellen;
  else if (record.Is("HEAD") && !info.HatKopf) {
    info.HatKopf = true;
    info.Kopf = std::move(record);
  } else if (record.Is("SUBM") && !info.HatErsteller) {
    info.HatErsteller = true;
    info.Ersteller = std::move(record);
  }
}

TGedDateiInfo TGedFileScan::Finish(long lines, const TGedDecoder& decoder) {
  // End hands over the record still open at the end of the file, which no following level-0 line
  // has closed.
  if (records_.End(lines)) Take(records_.Completed());
  TGedDateiInfo info = std::move(info_);
  if (info.HatKopf) {
    const TGedRecord& head = info.Kopf;
    if (const TGedLine* sour = head.Child("SOUR")) {
      info.Quelle = sour->value;
      info.QuelleName = sour->ChildValue("NAME");
      info.QuelleVersion = sour->ChildValue("VERS");
    }
    if (const TGedLine* gedc = head.Child("GEDC")) {
      info.GedcomVersion = gedc->ChildValue("VERS");
      info.GedcomForm = gedc->ChildValue("FORM");
    }
    info.Dateiname = head.ChildValue("FILE");
    info.Datum = head.ChildValue("DATE");
  }
  // Read after the source has called Finish on the decoder, so Used() is final here.
  info.Zeichensatz = decoder.DeclaredText();
  info.ZeichensatzAngegeben = decoder.Declared();
  info.ZeichensatzGelesen = decoder.Used();
  info.Zeilen = lines;
  return info;
}

TGedDateiInfo ScanGedcom(std::istream& in, TGedProblemSink sink) {
  TGedFileScan scan(std::move(sink));
  TGedLineSource source(in, scan.Sink());
  TGedLineParts parts;
  std::string_view text;
  // Lines the parser rejects are reported through the counting sink and skipped; only Line results
  // reach the builder.
  while (source.Next(text))
    if (ParseGedLine(text, source.LineNumber(), parts, scan.Sink()) == TGedLineKind::Line)
      scan.Line(source.LineNumber(), parts, source.Terminated());
  // After the last Next, LineNumber is the count of physical lines read.
  return scan.Finish(source.LineNumber(), source.Decoder());
}

TGedDateiInfo ScanGedcomFile(const std::string& path, TGedProblemSink sink) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EInOutError("Die GEDCOM-Datei \"" + path + "\" kann nicht geöffnet werden.");
  return ScanGedcom(in, std::move(sink));
}
