#include "exchange/gedcom/GedPersonFacts.h"

#include "core/DateFormat.h"
#include "core/Errors.h"
#include "core/TextHelpers.h"
#include "db/Citations.h"
#include "exchange/gedcom/GedCitation.h"
#include "exchange/gedcom/GedImportDate.h"
#include "exchange/gedcom/GedImportRun.h"
#include "exchange/gedcom/GedKeptLines.h"
#include "exchange/gedcom/GedNestedText.h"
#include "exchange/gedcom/GedPersonDraft.h"
#include "exchange/gedcom/GedPlacement.h"

namespace {

// The import's own texts of an event; its fields come from the event table.
struct TEventFields {
  const TLifeEventDef& event;
  const char* name;       // "Geburt" in "Ursache (Geburt): "
  const char* in;         // " in BIRT: " of the message on an unknown line
  const char* noteLabel;  // "Kommentar zur Geburt: "
};

const TEventFields& FieldsOf(TLifeEvent event) {
  using E = TLifeEvent;
  static const TEventFields kFields[] = {
      {LifeEventOf(E::Geburt), "Geburt", " in BIRT: ", "Kommentar zur Geburt: "},
      {LifeEventOf(E::Taufe), "Taufe", " in CHR: ", "Kommentar zur Taufe: "},
      {LifeEventOf(E::Tod), "Tod", " in DEAT: ", "Kommentar zum Tod: "},
      {LifeEventOf(E::Bestattung), "Beerdigung", " in BURI:", "Kommentar zur Beerdigung: "},
  };
  return kFields[static_cast<int>(event)];
}

bool Deeper(const TGedImportRun& run, int level) { return !run.Cur().AtEnd() && run.Cur().level > level; }

void UnknownIn(TGedImportRun& run, const TGedEntry& e, const char* in) {
  run.Unknown("Unbekanntes Tag " + e.tag + in, e);
}

// Lines that begin with a label go to their field; any other line to the street.
void AddressLine(TGedPersonDraft& d, const std::string& line) {
  static const std::pair<const char*, std::string TPersonDetail::*> kLabels[] = {
      {"Ort:", &TPersonDetail::AdressOrt},
      {"Strasse:", &TPersonDetail::Strasse},
      {"PLZ:", &TPersonDetail::PLZ},
      {"Land:", &TPersonDetail::Land},
  };
  for (const auto& [label, target] : kLabels) {
    const std::string l = label;
    if (line.rfind(l, 0) != 0) continue;
    d.texts.Join(d.person.*target, TrimBlanksAndTabs(line.substr(l.size())));
    return;
  }
  if (line.find("Korrespondenz: Ja") != std::string::npos) {
    d.person.Korrespondenz = true;
    return;
  }
  d.texts.Join(d.person.Strasse, line);
}

struct TLineText {
  std::string text;
  long line = 0;
};

// What one event line says, before it is known where it goes.
struct TEventRead {
  bool dated = false;
  bool held = true;  // the fields hold the date as written
  long dateLine = 0;
  std::string dateText;  // as written
  std::string date = kNoDate;
  int qualifier = 0;
  TLineText place, cause;
  std::vector<TCitation> citations;
  // Lines no field holds: "" below the event, "DATE" and "PLAC" below its date and place.
  std::vector<TKeptPlace> kept;
};

// What the tables have no place for below an event, beside what they have.
bool KnownBelowEvent(const std::string& tag) {
  static const char* const kKnown[] = {"SOUR", "DATE", "PLAC", "CAUS", "RELI", "AGE",
                                       "TYPE", "NOTE", "OBJE", "ADDR", "PHON"};
  for (const char* known : kKnown)
    if (tag == known) return true;
  return false;
}

// The lines below the line of level at the cursor's place ("PLAC": a map,
// a form), kept for that place; a citation there is still the event's.
void KeepBelow(TGedImportRun& run, int level, const std::string& place, TEventRead& r) {
  while (Deeper(run, level)) {
    if (run.Cur().tag == "SOUR") {
      TCitation c;
      if (ReadCitation(run, c)) r.citations.push_back(std::move(c));
      continue;
    }
    if (place == "PLAC" && !KeptBelowPlace(run.Cur().tag)) {
      run.Unknown("Unbekanntes Tag " + run.Cur().tag + " unter PLAC: ", run.Cur());
      SkipSubordinates(run.in);
      continue;
    }
    AddKeptLines(r.kept, place, ReadKeptLines(run.in, level));
  }
}

TEventRead ReadEvent(TGedImportRun& run, TGedPersonDraft& d, const TEventFields& f, TLifeEvent event) {
  TEventRead r;
  const int level = run.Cur().level;
  ReadTextValue(run.in);  // "1 DEAT Y": the value only says that it happened
  while (Deeper(run, level)) {
    const TGedEntry e = run.Cur();
    d.texts.line = e.number;
    if (e.tag == "SOUR") {
      // Deeper (below the place, say), it is still the event's.
      TCitation c;
      if (ReadCitation(run, c)) r.citations.push_back(std::move(c));
      continue;
    }
    const bool keep = !run.options.IgnoreUserDefinedTags();
    if (keep && e.level == level + 1 && !KnownBelowEvent(e.tag) && !IsPointerValue(e.value)) {
      // Another program's line (a "_WHEN"), with what stands below it; an
      // identifier of its records is counted as everywhere else.
      std::vector<TKeptLine> lines = ReadKeptLines(run.in, level);
      if (event == TLifeEvent::Taufe && lines.size() == 1 && lines.front().value.find('\n') == std::string::npos) {
        // A baptism's single line (a godparent's "_PATE") stays readable in
        // the comment; the export finds it there again (GedEventComment.h).
        UnknownIn(run, e, f.in);
        d.Comment("CHR-" + e.tag + ": " + lines.front().value);
        continue;
      }
      run.Counted(e);
      AddKeptLines(r.kept, "", std::move(lines));
      continue;
    }
    // What stands below a note, an object or an address is part of it.
    const bool nested =
        e.level == level + 1 && (e.tag == "NOTE" || e.tag == "OBJE" || e.tag == "ADDR" || e.tag == "PHON");
    const std::string v = nested ? ReadNestedText(run) : ReadTextValue(run.in);
    const std::string name = f.name;
    if (e.tag == "DATE" && e.level == level + 1) {
      r.dated = true;
      r.dateText = v;
      // A date the fields cannot hold is kept as written, beside the closest
      // date they can hold.
      r.held = GedDateHeld(v, r.date, r.qualifier);
      r.dateLine = e.number;
      if (keep) KeepBelow(run, e.level, "DATE", r);
    } else if (e.tag == "PLAC") {
      r.place = {v, e.number};
      if (keep && e.level == level + 1) KeepBelow(run, e.level, "PLAC", r);
    } else if (e.tag == "CAUS") {
      if (event == TLifeEvent::Tod) r.cause = {v, e.number};
      else d.Comment("Ursache (" + name + "): " + v);
    } else if (e.tag == "RELI") {
      d.Comment("Religion (" + name + "): " + v);
    } else if (e.tag == "AGE") {
      d.Comment("Alter (" + name + "): " + v);
    } else if (e.tag == "TYPE") {
      d.Comment("Art (" + name + "): " + v);
    } else if (e.tag == "NOTE") {
      const std::string text = nested ? v : run.NoteText(v);
      if (!text.empty()) d.Comment(f.noteLabel + text);
    } else if (nested) {
      // Address, telephone and media of the event, in the words of the comment.
      const char* label = e.tag == "ADDR" ? "Adresse (" : e.tag == "PHON" ? "Telefon (" : "Medium (";
      if (!v.empty()) d.Comment(label + name + "): " + v);
    } else {
      UnknownIn(run, e, f.in);
      if (event == TLifeEvent::Taufe) d.Comment("CHR-" + e.tag + ": " + v);
    }
  }
  return r;
}

// The date as written, in an entry the export writes back as the event's date.
void KeepDateText(TGedImportRun& run, TGedPersonDraft& d, const TEventFields& f, const TEventRead& r) {
  const std::string title = GedDateTitle(f.event.gedcomTag);
  d.texts.line = r.dateLine;
  d.AddDiverses(title, r.dateText);
  // After the other entries: written back into its event, such an entry
  // comes back in the same place.
  TDiverses added = d.diverses.back();
  d.diverses.pop_back();
  added.Datum = r.date;
  added.DatumZusatz = r.qualifier;
  d.dateEntries.push_back(added);
  run.Message("Zeile " + std::to_string(r.dateLine) + ": Das Datum \"" + r.dateText + "\" von " + d.Who() +
              " passt nicht ganz ins Datumsfeld" + (r.date == kNoDate ? std::string() : " (dort steht das nächste)") +
              "; es steht wie geschrieben im Eintrag \"" + title + "\"");
}

// The lines of the event the fields hold go with the person, under the event's tag.
void KeepEventLines(TGedImportRun& run, TGedPersonDraft& d, const std::string& tag, const TEventRead& r) {
  for (const TKeptPlace& k : r.kept) {
    run.keptTally.Count(k.lines);
    AddKeptLines(d.kept, k.place.empty() ? tag : tag + "." + k.place, k.lines);
  }
}

// Those of a further one, which becomes an entry, are named.
void NameEventLines(TGedImportRun& run, const TEventFields& f, const TEventRead& r, long line) {
  for (const TKeptPlace& k : r.kept)
    for (const TKeptLine& l : k.lines)
      if (l.level == 1)
        run.Message("Zeile " + std::to_string(line) + ": Unbekanntes Tag " + l.tag + f.in + l.value +
                    " (weitere Angabe; nicht gespeichert)");
}

}  // namespace

void ReadPersonEvent(TGedImportRun& run, TGedPersonDraft& d, TLifeEvent event) {
  const TEventFields& f = FieldsOf(event);
  const long line = run.Cur().number;
  TEventRead r = ReadEvent(run, d, f, event);
  bool& first = d.eventRead[static_cast<int>(event)];
  if (!first) {
    // GEDCOM lists the preferred one first: it fills the fields.
    TPersonDetail& p = d.person;
    if (r.dated) {
      p.*f.event.date = r.date;
      p.*f.event.qualifier = r.qualifier;
      if (!r.held) KeepDateText(run, d, f, r);
    }
    if (r.place.line) {
      d.texts.line = r.place.line;
      d.texts.Replace(p.*f.event.place, r.place.text);
    }
    for (TCitation& c : r.citations) d.Cite(SourceFieldOfColumn(f.event.sourceColumn), std::move(c));
    if (r.cause.line) {
      d.texts.line = r.cause.line;
      d.texts.Replace(p.Todesursache, r.cause.text);
    }
    KeepEventLines(run, d, f.event.gedcomTag, r);
    first = r.dated || r.place.line || !r.citations.empty() || r.cause.line || !r.kept.empty();
    if (!first && (event == TLifeEvent::Tod || event == TLifeEvent::Bestattung)) {
      // "1 DEAT Y", a bare "1 BURI": the person died, no more is known; a
      // qualifier without a date keeps that in the fields.
      p.*f.event.qualifier = kQualifierWithoutDate;
      first = true;
    }
    return;
  }
  // A further one of its kind: an entry with its date, place, cause and citations.
  NameEventLines(run, f, r, line);
  TDiverses entry;
  std::string text;
  if (r.dated) text = JoinComma(text, "Datum " + r.dateText);
  if (r.place.line) text = JoinComma(text, "Ort " + r.place.text);
  if (r.cause.line) text = JoinComma(text, "Ursache " + r.cause.text);
  const std::string title = std::string(f.name) + " (weitere Angabe)";
  d.texts.line = line;
  d.AddDiverses(title, text);
  TDiverses& added = d.diverses.back();
  added.Datum = r.date;
  added.DatumZusatz = r.qualifier;
  if (!r.citations.empty()) added.Citations.push_back({TSourceField::EntryQuelle, std::move(r.citations)});
  run.Message("Zeile " + std::to_string(line) + ": Weitere Angabe zu " + f.name + " von " + d.Who() +
              ": als Eintrag \"" + title + "\" gespeichert");
}

void ReadAddress(TGedImportRun& run, TGedPersonDraft& d) {
  const int level = run.Cur().level;
  ReadTextValue(run.in, [&](const std::string& line) {
    if (!line.empty()) AddressLine(d, line);
    return true;
  });
  TPersonDetail& p = d.person;
  while (Deeper(run, level)) {
    const TGedEntry e = run.Cur();
    d.texts.line = e.number;
    const std::string v = ReadTextValue(run.in);
    if (e.tag == "CONT" || e.tag == "CONC") {
      if (!v.empty()) AddressLine(d, v);
    } else if (e.tag == "ADR1" || e.tag == "ADR2") {
      d.texts.Join(p.Strasse, v);
    } else if (e.tag == "PHON") {
      d.texts.Join(p.Telefon, v);
    } else if (e.tag == "CITY") {
      d.texts.Replace(p.AdressOrt, v);
    } else if (e.tag == "POST") {
      d.texts.Replace(p.PLZ, v);
    } else if (e.tag == "CTRY") {
      d.texts.Replace(p.Land, v);
    } else {
      UnknownIn(run, e, " in ADDR:");
    }
  }
}

void ReadChangeDate(TGedImportRun& run, TGedPersonDraft& d) {
  const int level = run.Cur().level;
  ReadTextValue(run.in);
  std::vector<TKeptPlace> kept;
  while (Deeper(run, level)) {
    const TGedEntry e = run.Cur();
    if (e.tag != "DATE" || e.level != level + 1) {
      // A note of the change, another program's line: kept below the change.
      AddKeptLines(kept, "CHAN", ReadKeptLines(run.in, level));
      continue;
    }
    const std::string v = ReadTextValue(run.in);
    int qualifier = 0;
    try {
      GedcomToDate(v, d.person.Geaendert, qualifier);
    } catch (const EConvertError& error) {
      run.Message(std::string(error.what()) + " in: ");
      d.Comment(error.what() + std::string(" (Aenderungsdatum)"));
      run.Dump(e);
    }
    // The time of day, which no field holds, belongs to this date only.
    while (Deeper(run, e.level))
      AddKeptLines(kept, GedChangeTimePlace(d.person.Geaendert), ReadKeptLines(run.in, e.level));
  }
  for (TKeptPlace& k : kept) {
    // The time of day is no news.
    if (k.place == "CHAN") run.keptTally.Count(k.lines);
    AddKeptLines(d.kept, k.place, std::move(k.lines));
  }
}

void ReadAssociation(TGedImportRun& run, TGedPersonDraft& d) {
  const int level = run.Cur().level;
  TGedPendingLink link{ReadTextValue(run.in), {}, d.texts.line};
  bool relation = false;  // RELA names the relationship; TYPE only the kind of record
  std::vector<TLineText> notes;
  const std::string placement = GedPlacement("ASSO", static_cast<int>(d.links.size()) + 1);
  while (Deeper(run, level)) {
    const TGedEntry e = run.Cur();
    if (e.level == level + 1 && e.tag == "SOUR") {
      TCitation c;
      if (ReadCitation(run, c)) d.Cite(TSourceField::Quelle, std::move(c), placement);
      continue;
    }
    if (e.level == level + 1 && e.tag == "NOTE") {
      notes.push_back({ReadNestedText(run), e.number});
      continue;
    }
    const std::string v = ReadTextValue(run.in);
    if (e.tag == "RELA") {
      link.text = v;
      relation = true;
    } else if (e.tag == "TYPE") {
      if (!relation) link.text = v;
    } else {
      UnknownIn(run, e, " in ASSO: ");
    }
  }
  d.links.push_back(link);
  const std::string about = link.text.empty() ? std::string() : " \"" + link.text + "\"";
  for (const TLineText& n : notes) d.Comment("Notiz zur Beziehung" + about + ": " + n.text);
}

void ReadMediaLink(TGedImportRun& run, TGedPersonDraft& d) {
  const int level = run.Cur().level;
  std::string file = ReadTextValue(run.in);
  if (file.rfind("@#A", 0) == 0) file.erase(0, 3);
  std::string title;
  if (Deeper(run, level) && run.Cur().tag == "NOTE") title = ReadTextValue(run.in);
  d.AddMedia(file, title);
}

void ReadObject(TGedImportRun& run, TGedPersonDraft& d) {
  const TGedEntry first = run.Cur();
  const std::string value = ReadTextValue(run.in);
  if (!value.empty() && value.front() == '@') {
    if (const auto* files = run.Object(value)) {
      for (const TGedMediaRef& f : *files) d.AddMedia(f.file, f.title);
    } else {
      run.Unknown("Multimedia-Objekt " + value + " nicht gefunden: ", first);
    }
  }
  std::vector<TGedMediaRef> files;
  std::string shared;  // a TITL beside the FILE lines
  std::vector<std::string> notes;
  while (Deeper(run, first.level)) {
    const TGedEntry e = run.Cur();
    if (e.tag == "NOTE" && e.level == first.level + 1) {
      notes.push_back(ReadNestedText(run));
      continue;
    }
    if (e.tag == "FORM" || e.tag == "NOTE") {
      SkipSubordinates(run.in);
      continue;
    }
    const std::string v = ReadTextValue(run.in);
    if (e.tag == "FILE") files.push_back({v, {}});
    else if (e.tag == "TITL") (e.level > first.level + 1 && !files.empty() ? files.back().title : shared) = v;
    else UnknownIn(run, e, " in OBJE: ");
  }
  if (files.empty() && !shared.empty()) files.push_back({{}, shared});
  for (TGedMediaRef& f : files) d.AddMedia(f.file, f.title.empty() ? shared : f.title);
  if (notes.empty()) return;
  // The medium named as the person view lists it: title, else file.
  std::string named;
  if (!d.media.empty()) named = d.media.back().Title.empty() ? d.media.back().File : d.media.back().Title;
  for (const std::string& n : notes)
    if (!n.empty()) d.Comment("Notiz zum Medium" + (named.empty() ? std::string() : " \"" + named + "\"") + ": " + n);
}

void ReadFamilyLink(TGedImportRun& run, TGedPersonDraft& d) {
  const TGedEntry first = run.Cur();
  ReadTextValue(run.in);
  const bool asChild = first.tag == "FAMC";
  while (Deeper(run, first.level)) {
    const TGedEntry e = run.Cur();
    if (e.level == first.level + 1 && e.tag == "SOUR") {
      TCitation c;
      if (ReadCitation(run, c)) d.Cite(TSourceField::Quelle, std::move(c), first.tag);
      continue;
    }
    if (e.level != first.level + 1 || e.tag != "NOTE") {
      // The pedigree and the other lines of the link were read with the families.
      run.in.Advance();
      continue;
    }
    const std::string text = ReadNestedText(run);
    if (text.empty()) continue;
    d.Comment(std::string("Notiz") + (asChild ? " zur Herkunftsfamilie: " : " zur eigenen Familie: ") + text);
  }
}

void DateTheEntry(TDiverses& entry, const std::vector<TGedFactPart>& parts) {
  for (const TGedFactPart& p : parts) {
    if (p.tag != "DATE") continue;
    try {
      GedcomToDate(p.value, entry.Datum, entry.DatumZusatz);
    } catch (const EConvertError&) {
      // The text keeps the date as written.
      entry.Datum = kNoDate;
      entry.DatumZusatz = 0;
    }
    return;
  }
}

void ReadDiverses(TGedImportRun& run, TGedPersonDraft& d) {
  const int level = run.Cur().level;
  ReadTextValue(run.in);
  std::string title, text;
  std::vector<TCitation> citations;
  while (Deeper(run, level)) {
    const TGedEntry e = run.Cur();
    if (e.tag == "SOUR" && e.level == level + 1) {
      TCitation c;
      if (ReadCitation(run, c)) citations.push_back(std::move(c));
      continue;
    }
    const std::string v = ReadTextValue(run.in);
    if (e.tag == "TITL") title = v;
    else if (e.tag == "NOTE") text = v;
    else UnknownIn(run, e, " in _DIVERSES: ");
  }
  d.AddDiverses(title, text);
  if (!citations.empty()) d.diverses.back().Citations.push_back({TSourceField::EntryQuelle, std::move(citations)});
}
