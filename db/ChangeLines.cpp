/*
 * Builds change-log lines for edited persons and marriages by comparing the stored row with the
 * new values field by field, and hands finished lines to the configuration's log. A TDiff starts
 * from a header that names the old record and appends " label=new value" only for fields whose
 * values differ, so a line without changes is its header alone. PersonChangeLine checks at run
 * time whether the new person is a TPersonDetail and compares the detail fields only then.
 * LogDbChange drops the line and DbChangesLogged answers false while no configuration is open.
 */
#include "db/ChangeLines.h"

#include "core/Configuration.h"
#include "core/Sex.h"

namespace {

// Collects one log line; every comparison returns the object itself, so the calls chain in the
// fixed label order.
class TDiff {
 public:
  explicit TDiff(std::string head) : line_(std::move(head)) {}
  TDiff& Text(const char* label, const std::string& old, const std::string& now) {
    // Only the new value is written, the old one is just compared: Vorname going from "Hans" to
    // "Johann" appends " Vorname=Johann".
    if (old != now) line_ += std::string(label) + now;
    return *this;
  }
  // Numbers are compared as their decimal text, so equal numbers never add an entry.
  TDiff& Int(const char* label, int old, int now) { return Text(label, std::to_string(old), std::to_string(now)); }
  // Booleans appear as 1 or 0: Korrespondenz turning true appends " Korrespondenz=1".
  TDiff& Bool(const char* label, bool old, bool now) { return Int(label, old ? 1 : 0, now ? 1 : 0); }
  const std::string& Line() const { return line_; }

 private:
  std::string line_;
};

}  // namespace

std::string PersonChangeLine(const TPersonDetail& row, const TPerson& now) {
  // The header uses the old names and the id, so the line names the record as it stood before the
  // change.
  TDiff diff("Person geändert: " + row.Vorname + " " + row.Nachname + " [" + std::to_string(row.Id) + "]:");
  diff.Text(" Vorname=", row.Vorname, now.Vorname)
      .Text(" Nachname=", row.Nachname, now.Nachname)
      .Text(" Famname=", row.Famname, now.Famname)
      .Int(" Vater=", row.Vater, now.Vater)
      .Int(" Mutter=", row.Mutter, now.Mutter)
      .Text(" Geburt=", row.Geburt, now.Geburt)
      .Text(" Tod=", row.Tod, now.Tod)
      .Text(" Ort=", row.Ort, now.Ort);
  // Null when now is a plain TPerson; that decides which field groups are compared below.
  const auto* d = dynamic_cast<const TPersonDetail*>(&now);
  // A plain TPerson does not write baptism and burial; listing them would
  // log changes that never happened.
  if (d) {
    diff.Text(" TaufDatum=", row.Taufe, d->Taufe).Text(" BestattDatum=", row.Bestattung, d->Bestattung);
  }
  // The sex is compared and logged as the letter SexLetter gives for each code.
  diff.Text(" Sex=", SexLetter(row.Geschlecht), SexLetter(now.Geschlecht));
  // A plain TPerson's line ends here, after the fields a plain update writes.
  if (!d) return diff.Line();
  diff.Text(" Buergerort=", row.Buergerort, d->Buergerort)
      .Text(" GeburtOrt=", row.GeburtOrt, d->GeburtOrt)
      .Int(" GeburtZusatz=", row.GeburtZusatz, d->GeburtZusatz)
      .Text(" GeburtQuelle=", row.GeburtQuelle, d->GeburtQuelle)
      .Text(" TodOrt=", row.TodOrt, d->TodOrt)
      .Int(" TodZusatz=", row.TodZusatz, d->TodZusatz)
      .Text(" TodQuelle=", row.TodQuelle, d->TodQuelle)
      .Text(" TaufOrt=", row.TaufeOrt, d->TaufeOrt)
      .Int(" TaufeZusatz=", row.TaufeZusatz, d->TaufeZusatz)
      .Text(" TaufeQuelle=", row.TaufeQuelle, d->TaufeQuelle)
      .Text(" BestattOrt=", row.BestattungOrt, d->BestattungOrt)
      .Int(" BestattZusatz=", row.BestattungZusatz, d->BestattungZusatz)
      .Text(" BestattungQuelle=", row.BestattungQuelle, d->BestattungQuelle)
      .Text(" KarteiNr=", row.KarteiNr, d->KarteiNr)
      .Text(" Ausbildung=", row.Ausbildung, d->Ausbildung)
      .Text(" Beruf=", row.Beruf, d->Beruf)
      .Text(" Strasse=", row.Strasse, d->Strasse)
      .Text(" PLZ=", row.PLZ, d->PLZ)
      .Text(" AdressOrt=", row.AdressOrt, d->AdressOrt)
      .Text(" Land=", row.Land, d->Land)
      .Text(" Telefon=", row.Telefon, d->Telefon)
      .Bool(" Korrespondenz=", row.Korrespondenz, d->Korrespondenz)
      .Text(" Religion=", row.Religion, d->Religion)
      .Text(" Quelle=", row.Quelle, d->Quelle)
      .Text(" Todesursache=", row.Todesursache, d->Todesursache);
  return diff.Line();
}

std::string MarriageChangeLine(const TEheRec& row, const TEheRec& now) {
  // The header gives the old husband and wife ids, so the marriage stays identifiable when Mann or
  // Frau is what changed.
  TDiff diff("Ehe geändert: [" + std::to_string(row.Id) + "] mann=" + std::to_string(row.Mann) +
             " frau=" + std::to_string(row.Frau) + ":");
  diff.Int(" Mann=", row.Mann, now.Mann)
      .Int(" Frau=", row.Frau, now.Frau)
      .Text(" HeiratDat=", row.Heirat, now.Heirat)
      .Bool(" Verheiratet=", row.Verheiratet, now.Verheiratet)
      .Text(" HeiratOrt=", row.HeiratOrt, now.HeiratOrt)
      .Text(" HeiratQuelle=", row.HeiratQuelle, now.HeiratQuelle)
      .Text(" ScheidDat=", row.Scheidung, now.Scheidung)
      .Bool(" Geschieden=", row.Geschieden, now.Geschieden)
      .Text(" ScheidOrt=", row.ScheidungOrt, now.ScheidungOrt)
      .Text(" ScheidQuelle=", row.ScheidungQuelle, now.ScheidungQuelle)
      .Int(" HeiratZusatz=", row.HeiratZusatz, now.HeiratZusatz)
      .Int(" ScheidZusatz=", row.ScheidungZusatz, now.ScheidungZusatz);
  return diff.Line();
}

void LogDbChange(const std::string& text) {
  // Without an open configuration the line is dropped.
  if (Config) Config->LogChange(text);
}

// False both without a configuration and with its LogDBAktionen switch off.
bool DbChangesLogged() { return Config && Config->LogDBAktionen; }
