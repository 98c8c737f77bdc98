#include "exchange/gedcom/GedcomPreScan.h"

#include "exchange/gedcom/GedcomReader.h"

namespace {

TGedDateiInfo Scan(TGedReader& reader) {
  TGedDateiInfo info;
  TGedRecord record;
  // Of all records only the first HEAD and SUBM are shown.
  const auto shown = [&info](const TGedLine& first) {
    return (!info.HatKopf && first.Is("HEAD")) || (!info.HatErsteller && first.Is("SUBM"));
  };
  while (reader.Next(record, shown)) {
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
  info.Zeichensatz = reader.Decoder().DeclaredText();
  info.ZeichensatzAngegeben = reader.Decoder().Declared();
  info.ZeichensatzGelesen = reader.Decoder().Used();
  info.Zeilen = reader.Lines();
  info.Probleme = reader.Problems();
  return info;
}

// Keeps the texts and passes them on.
TGedProblemSink Keeping(std::vector<std::string>& texts, TGedProblemSink sink) {
  return [&texts, sink = std::move(sink)](const TGedProblem& p) {
    if (texts.size() < kMaxProblemTexte) texts.push_back(p.text);
    if (sink) sink(p);
  };
}

}  // namespace

TGedDateiInfo ScanGedcomFile(const std::string& path, TGedProblemSink sink) {
  std::vector<std::string> texts;
  TGedReader reader(path, Keeping(texts, std::move(sink)));
  TGedDateiInfo info = Scan(reader);
  info.ProblemTexte = std::move(texts);
  return info;
}

TGedDateiInfo ScanGedcom(std::istream& in, TGedProblemSink sink) {
  std::vector<std::string> texts;
  TGedReader reader(in, Keeping(texts, std::move(sink)));
  TGedDateiInfo info = Scan(reader);
  info.ProblemTexte = std::move(texts);
  return info;
}
