#include "exchange/gedcom/GedPersonDraft.h"

#include <array>
#include <iterator>

#include "db/Citations.h"
#include "db/LifeEvents.h"
#include "db/Schema.h"
#include "exchange/gedcom/GedCitation.h"

void AddCommentText(std::vector<std::string>& comment, const std::string& text) {
  std::size_t start = 0;
  if (text.empty()) return;
  for (;;) {
    const std::size_t end = text.find_first_of("\r\n", start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // A blank at the end of a line ("Adresse: ") would not survive a GEDCOM file.
    while (!line.empty() && line.back() == ' ') line.pop_back();
    comment.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

namespace {

// The columns of the tables; what they would cut is cut here, blanks and all.
std::string Fitted(const std::string& text, std::size_t width, const std::string& name, long line,
                   std::vector<TGedLongText>& out) {
  std::string cut = CutToField(text, width);
  if (cut.size() < text.size()) {
    // A cut between CR and LF, or before blanks, would not read back the same.
    while (!cut.empty() && (cut.back() == '\r' || cut.back() == '\n' || cut.back() == ' ')) cut.pop_back();
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    if (cut.size() < trimmed.size()) out.push_back({name, text, line});
  }
  return cut;
}

// Blanks at the end of a line would not survive a GEDCOM file.
std::string WithoutTrailingBlanks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\r' || c == '\n')
      while (!out.empty() && out.back() == ' ') out.pop_back();
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

void TGedPersonDraft::AddDiverses(const std::string& title, const std::string& text) {
  TDiverses d;
  d.Title = Fitted(WithoutTrailingBlanks(title), 40, "Titel eines Eintrags", texts.line, longTexts);
  d.Text = Fitted(WithoutTrailingBlanks(text), 250, title, texts.line, longTexts);
  diverses.push_back(d);
}

void TGedPersonDraft::AddMedia(const std::string& file, const std::string& title) {
  TMedia m;
  m.File = Fitted(file, 60, "Mediendatei", texts.line, longTexts);
  m.Title = Fitted(title, 40, "Medientitel", texts.line, longTexts);
  media.push_back(m);
}

void TGedPersonDraft::AddLinkText(const std::string& text) {
  linkTexts.push_back(Fitted(text, 40, "Beziehung", texts.line, longTexts));
}

std::vector<TGedLongText> TGedPersonDraft::FitFields() {
  struct TField {
    std::string TPersonDetail::*field;
    const char* column;
    const char* name;
  };
  // Named as the person data view names them; the widths are Person.DB's.
  static const TField kFields[] = {
      {&TPersonDetail::Vorname, "Vorname", "Vorname"},
      {&TPersonDetail::Nachname, "Nachname", "Nachname"},
      {&TPersonDetail::Famname, "Famname", "Name durch Heirat"},
      {&TPersonDetail::Ort, "Ort", "Lebensort"},
      {&TPersonDetail::Buergerort, "Buergerort", "Bürgerort"},
      {&TPersonDetail::GeburtOrt, "GeburtOrt", "Geburtsort"},
      {&TPersonDetail::GeburtQuelle, "GeburtQuelle", "Geburtsquelle"},
      {&TPersonDetail::TaufeOrt, "TaufeOrt", "Taufort"},
      {&TPersonDetail::TaufeQuelle, "TaufeQuelle", "Taufquelle"},
      {&TPersonDetail::TodOrt, "TodOrt", "Todesort"},
      {&TPersonDetail::TodQuelle, "TodQuelle", "Todesquelle"},
      {&TPersonDetail::Todesursache, "Todesursache", "Todesursache"},
      {&TPersonDetail::BestattungOrt, "BestattungOrt", "Bestattungsort"},
      {&TPersonDetail::BestattungQuelle, "BestattungQuelle", "Bestattungsquelle"},
      {&TPersonDetail::KarteiNr, "KarteiNr", "Kartei-Nr"},
      {&TPersonDetail::Religion, "Religion", "Religion"},
      {&TPersonDetail::Land, "Land", "Land"},
      {&TPersonDetail::Telefon, "Telefon", "Telefon"},
      {&TPersonDetail::Ausbildung, "Ausbildung", "Ausbildung"},
      {&TPersonDetail::Beruf, "Beruf", "Beruf"},
      {&TPersonDetail::Strasse, "Strasse", "Strasse"},
      {&TPersonDetail::AdressOrt, "AdressOrt", "Wohnort (Adresse)"},
      {&TPersonDetail::PLZ, "PLZ", "PLZ"},
      {&TPersonDetail::Quelle, "Quelle", "Quelle"},
  };
  // The widths looked up once: by name, that was a good part of a person's reading.
  static const auto kWidths = [] {
    std::array<std::size_t, std::size(kFields)> widths{};
    for (std::size_t i = 0; i < widths.size(); ++i)
      widths[i] = static_cast<std::size_t>(TableDef(TableId::Person).Field(kFields[i].column)->size);
    return widths;
  }();
  std::vector<TGedLongText> out;
  for (std::size_t i = 0; i < kWidths.size(); ++i)
    texts.Fit(person.*kFields[i].field, kWidths[i], kFields[i].name, out);
  out.insert(out.end(), longTexts.begin(), longTexts.end());
  longTexts.clear();
  return out;
}

void TGedPersonDraft::Cite(TSourceField field, TCitation citation, const std::string& placement) {
  AddCitation(citations, field, std::move(citation), placement);
}

void TGedPersonDraft::GiveCitations() {
  for (TGivenCitations& g : citations) {
    std::string* text = g.field == TSourceField::Quelle ? &person.Quelle : nullptr;
    for (const TLifeEventDef& e : LifeEvents())
      if (SourceFieldOfColumn(e.sourceColumn) == g.field) text = &(person.*e.source);
    if (text && !text->empty()) {
      std::vector<TCitation> before = CitationsFromText(*text);
      g.citations.insert(g.citations.begin(), before.begin(), before.end());
    }
  }
  OrderByPlacement(citations);
  person.Citations = std::move(citations);
  citations.clear();
}

std::string TGedPersonDraft::Who() const {
  std::string name = person.Vorname;
  if (!person.Nachname.empty()) name += (name.empty() ? "" : " ") + person.Nachname;
  if (name.empty()) name = "ohne Namen";
  return key.empty() ? name : name + " (" + key + ")";
}
