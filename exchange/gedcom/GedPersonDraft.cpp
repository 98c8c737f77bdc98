#include "exchange/gedcom/GedPersonDraft.h"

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
    std::size_t width;
    const char* name;
  };
  // The widths of Person.DB, named as the person data view names them.
  static const TField kFields[] = {
      {&TPersonDetail::Vorname, 40, "Vorname"},
      {&TPersonDetail::Nachname, 40, "Nachname"},
      {&TPersonDetail::Famname, 40, "Name durch Heirat"},
      {&TPersonDetail::Ort, 80, "Lebensort"},
      {&TPersonDetail::Buergerort, 80, "Bürgerort"},
      {&TPersonDetail::GeburtOrt, 30, "Geburtsort"},
      {&TPersonDetail::GeburtQuelle, 30, "Geburtsquelle"},
      {&TPersonDetail::TaufeOrt, 30, "Taufort"},
      {&TPersonDetail::TaufeQuelle, 30, "Taufquelle"},
      {&TPersonDetail::TodOrt, 30, "Todesort"},
      {&TPersonDetail::TodQuelle, 30, "Todesquelle"},
      {&TPersonDetail::Todesursache, 30, "Todesursache"},
      {&TPersonDetail::BestattungOrt, 30, "Bestattungsort"},
      {&TPersonDetail::BestattungQuelle, 30, "Bestattungsquelle"},
      {&TPersonDetail::KarteiNr, 20, "Kartei-Nr"},
      {&TPersonDetail::Religion, 20, "Religion"},
      {&TPersonDetail::Land, 20, "Land"},
      {&TPersonDetail::Telefon, 20, "Telefon"},
      {&TPersonDetail::Ausbildung, 70, "Ausbildung"},
      {&TPersonDetail::Beruf, 70, "Beruf"},
      {&TPersonDetail::Strasse, 60, "Strasse"},
      {&TPersonDetail::AdressOrt, 30, "Wohnort (Adresse)"},
      {&TPersonDetail::PLZ, 10, "PLZ"},
      {&TPersonDetail::Quelle, 100, "Quelle"},
  };
  std::vector<TGedLongText> out;
  for (const TField& f : kFields) texts.Fit(person.*f.field, f.width, f.name, out);
  out.insert(out.end(), longTexts.begin(), longTexts.end());
  longTexts.clear();
  return out;
}

std::string TGedPersonDraft::Who() const {
  std::string name = person.Vorname;
  if (!person.Nachname.empty()) name += (name.empty() ? "" : " ") + person.Nachname;
  if (name.empty()) name = "ohne Namen";
  return key.empty() ? name : name + " (" + key + ")";
}
