/*
 * Implements the four tests an action asks about each person. MatchesSex and MatchesDate read only
 * the person record. MatchesText loads the person's details only when the chosen field, or the
 * all-fields choice, needs them. It compares upper-cased field text with the filter text, which is
 * upper-cased once.
 */
#include "db/SelectionFilter.h"

#include <memory>

#include "core/Dates.h"
#include "core/Sex.h"
#include "core/TextCase.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"

// Captions indexed by TTextField value: 21 entries, tfVorname through tfAlle, the last standing
// for all fields.
const std::array<const char*, 21> kTextFieldNames = {
    "Vorname",        "Nachname",     "Name durch Heirat", "Strasse",           "Lebensort",
    "Land",           "Bürgerort",    "KarteiNr.",         "Ausbildung",        "Beruf",
    "Kommentar",      "Quelle",       "Religion",          "Todesursache",      "DB-Id",
    "Quelle Geburt",  "Quelle Taufe", "Quelle Tod",        "Quelle Bestattung", "Adresse-Ort",
    "- Alle Felder -"};

bool TSelectionFilter::OnlySex() const {
  // Both children boxes checked means the children test lets everyone pass.
  return von == kNoDate && bis == kNoDate && text.empty() && withoutChildren && withChildren;
}

bool MatchesSex(const TSelectionFilter& f, const TPerson& person) {
  if (person.Geschlecht == sexMale) return f.male;
  if (person.Geschlecht == sexFemale) return f.female;
  // Any other sex value passes regardless of the two boxes.
  return true;
}

bool MatchesDate(const TSelectionFilter& f, const TPerson& person) {
  if (f.von == kNoDate && f.bis == kNoDate) return true;
  const std::string date =
      f.dateField == TDateField::GeburtOderTaufe ? person.birthOrBaptismDate() : person.deathOrBurialDate();
  // No usable date (none at all, or one for sorting only) is outside every range.
  if (!DateGiven(date)) return false;
  // Dates are compared as strings: the lower bound as entered, the upper bound through
  // DateSortKey.
  if (f.von != kNoDate && date < f.von) return false;
  if (f.bis != kNoDate && date > DateSortKey(f.bis)) return false;
  return true;
}

namespace {

// Name, surname, married name, place and id come from TPerson; everything else needs the detail
// record. Example: tfOrt (4) and tfId (14) need none; tfAlle (20) does.
bool NeedsDetail(int field) {
  return field == tfStrasse || (field >= tfLand && field <= tfTodesursache) || field >= tfGeburtQuelle;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

std::string FieldText(int field, const TPerson& p, const TPersonDetail* d) {
  switch (field) {
    case tfVorname: return p.Vorname;
    case tfNachname: return p.Nachname;
    case tfFamname: return p.Famname;
    case tfOrt: return p.Ort;
    case tfId: return std::to_string(p.Id);
    default: break;
  }
  // Detail fields give empty text when no detail record is at hand.
  if (!d) return {};
  switch (field) {
    case tfStrasse: return d->Strasse;
    case tfLand: return d->Land;
    case tfBuergerort: return d->Buergerort;
    case tfKarteiNr: return d->KarteiNr;
    case tfAusbildung: return d->Ausbildung;
    case tfBeruf: return d->Beruf;
    case tfKommentar: return Joined(d->Kommentar);
    case tfQuelle: return d->Quelle;
    case tfReligion: return d->Religion;
    case tfTodesursache: return d->Todesursache;
    case tfGeburtQuelle: return d->GeburtQuelle;
    case tfTaufeQuelle: return d->TaufeQuelle;
    case tfTodQuelle: return d->TodQuelle;
    case tfBestattungQuelle: return d->BestattungQuelle;
    case tfAdressOrt: return d->AdressOrt;
    default: return {};
  }
}

bool Compare(const std::string& field, const std::string& upperText, TTextCompare how) {
  // An early out by character count: field "Ab" can never contain text "ABC".
  if (utf8::Length(field) < utf8::Length(upperText)) return false;
  const std::string upper = AnsiUpperCase(field);
  switch (how) {
    // For text "MEIER" and field "Meierhof", Wortanfang and Wortteil match but GanzesWort does
    // not.
    case TTextCompare::GanzesWort: return upper == upperText;
    case TTextCompare::Wortanfang: return upper.compare(0, upperText.size(), upperText) == 0;
    case TTextCompare::Wortteil: return upper.find(upperText) != std::string::npos;
  }
  return false;
}

}  // namespace

bool MatchesText(const TSelectionFilter& f, const std::string& upperText, const TPerson& person, TAhnenDB& db) {
  if (f.text.empty()) return true;
  // A field index outside the list, such as tfNone, matches nothing once a text is given.
  if (f.textField < tfVorname || f.textField > tfAlle) return false;
  // A person that is already a detail serves directly, saving a read.
  const auto* detail = person.IsDetail() ? static_cast<const TPersonDetail*>(&person) : nullptr;
  std::unique_ptr<TPersonDetail> read;
  if (!detail && NeedsDetail(f.textField)) {
    read = db.getPersonDetail(person.Id);
    detail = read.get();
  }
  if (f.textField != tfAlle) return Compare(FieldText(f.textField, person, detail), upperText, f.compare);
  // Every single field is tried; the first match decides.
  for (int field = tfVorname; field < tfAlle; ++field)
    if (Compare(FieldText(field, person, detail), upperText, f.compare)) return true;
  return false;
}

bool MatchesChildren(const TSelectionFilter& f, const TPerson& person, TAhnenDB& db) {
  // With both boxes checked, the database is not asked about children.
  if (f.withoutChildren && f.withChildren) return true;
  const bool has = db.hasChildren(person);
  return has ? f.withChildren : f.withoutChildren;
}
