/*
 * Turns labelled note lines into fields of a person or a family. The person labels come from a
 * table of member pointers, and each value is joined into its field through the draft's texts. The
 * long forms "Quellen", "Lebensorte" and "Taufpaten" take the text after the first colon.
 * Godparents become a custom entry or a comment line, depending on the import option. A family
 * line sets whether the couple is married. Kinds other than marriage return false, so their line
 * stays in the text.
 */
#include "exchange/gedcom/GedLabelledLines.h"

#include "core/TextHelpers.h"
#include "db/Person.h"
#include "exchange/gedcom/GedPersonDraft.h"

namespace {

// rfind starting at 0 matches only when the line begins with the label.
bool Begins(const std::string& line, const char* label) { return line.rfind(label, 0) == 0; }

std::string After(const std::string& line, std::size_t length) { return TrimBlanksAndTabs(line.substr(length)); }

// The text after the first colon; empty when there is none.
std::string AfterColon(const std::string& line) {
  const std::size_t colon = line.find(':');
  return colon == std::string::npos ? std::string() : TrimBlanksAndTabs(line.substr(colon + 1));
}

void Godparents(TGedPersonDraft& d, const std::string& names, const TGedImportOptions& options) {
  if (names.empty()) return;
  if (options.UseUserDefinedTags()) d.AddDiverses("Taufpaten", names);
  else d.Comment("Taufpaten: " + names);
}

struct TPersonLabel {
  const char* label;
  std::string TPersonDetail::*field;
};

}  // namespace

bool TakePersonLabelledLine(const std::string& line, TGedPersonDraft& d, const TGedImportOptions& options) {
  static const TPersonLabel kLabels[] = {
      {"Buergerort:", &TPersonDetail::Buergerort},
      {"ID:", &TPersonDetail::KarteiNr},
      {"L.-Orte:", &TPersonDetail::Ort},
      {"Adr.:", &TPersonDetail::Strasse},
      {"Qu.Geburt:", &TPersonDetail::GeburtQuelle},
      {"Qu.Taufe:", &TPersonDetail::TaufeQuelle},
      {"Qu.Tod:", &TPersonDetail::TodQuelle},
      {"Qu.Bestatt.:", &TPersonDetail::BestattungQuelle},
  };
  for (const TPersonLabel& l : kLabels) {
    if (!Begins(line, l.label)) continue;
    // The label's length includes its colon, so "Qu.Taufe: KB 3" joins "KB 3".
    d.texts.Join(d.person.*l.field, After(line, std::string(l.label).size()));
    return true;
  }
  if (Begins(line, "Taufp.:")) {
    // 7 is the length of "Taufp.:".
    Godparents(d, After(line, 7), options);
    return true;
  }
  // This is checked after the table. Any text may stand between the word and the colon, and
  // without a colon an empty value is joined.
  if (Begins(line, "Quellen")) {
    d.texts.Join(d.person.Quelle, AfterColon(line));
    return true;
  }
  if (Begins(line, "Lebensorte")) {
    d.texts.Join(d.person.Ort, AfterColon(line));
    return true;
  }
  if (Begins(line, "Taufpaten")) {
    Godparents(d, AfterColon(line), options);
    return true;
  }
  return false;
}

bool TakeFamilyLabelledLine(const std::string& line, TEheRec& rec, TGedFullTexts& texts) {
  // The line returns false, so it reaches the text while the record is marked as not married.
  if (Begins(line, "Verb.: Verlobung") || Begins(line, "Verb.: Lebensgem") || Begins(line, "Verb.: andere Bez")) {
    rec.Verheiratet = false;
    return false;
  }
  if (Begins(line, "Verb.: Eheschließung")) {
    rec.Verheiratet = true;
    return true;
  }
  if (Begins(line, "Qu.Heirat:")) {
    // 10 is the length of "Qu.Heirat:", and 11 below is the length of "Qu.Scheid.:".
    texts.Join(rec.HeiratQuelle, After(line, 10));
    return true;
  }
  if (Begins(line, "Qu.Scheid.:")) {
    texts.Join(rec.ScheidungQuelle, After(line, 11));
    return true;
  }
  return false;
}
