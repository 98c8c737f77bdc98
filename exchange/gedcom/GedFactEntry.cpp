/*
 * Maps GEDCOM tags to the German titles and labels of free-form entries, and turns a fact with its
 * lines below into one entry text and back. Each table pairs a tag with a name and is searched
 * front to back, so the first match wins. GedFactEntryText joins the value and its labelled parts
 * with "; ". ParseGedFactEntry splits on that same separator and takes a piece as a part only when
 * its label is a kParts name or looks like a tag.
 */
#include "exchange/gedcom/GedFactEntry.h"

namespace {

struct TNamed {
  const char* tag;
  const char* name;
};

// The facts of a person that are written as one line with lines below it.
constexpr TNamed kFacts[] = {
    {"RELI", "Religion"},
    {"EDUC", "Ausbildung"},
    {"OCCU", "Beruf"},
    {"RESI", "Wohnort"},
    {"TITL", "Titel"},
    {"NAMR", "Religiöser Name"},
    {"SSN", "Sozialversicherungsnummer"},
    {"IDNO", "Identitätsnummer"},
    {"PROP", "Besitztum"},
    {"DSCR", "Statur/Konstitution"},
    {"NMR", "Anzahl Heiraten"},
    {"NCHI", "Anzahl Kinder"},
    {"NATI", "Nationalität"},
    {"CAST", "Gesellschaftl. Stellung"},
    {"NAME", "Weiterer Name"},
};

// The labels of the lines below a fact; other tags are their own label.
constexpr TNamed kParts[] = {
    {"DATE", "Datum"},   {"PLAC", "Ort"},       {"ADDR", "Adresse"}, {"AGE", "Alter"},
    {"CAUS", "Ursache"}, {"TYPE", "Art"},       {"SOUR", "Quelle"},  {"NOTE", "Notiz"},
    {"PHON", "Telefon"}, {"OBJE", "Medium"},    {"AGNC", "Behörde"},
    {"_FREL", "Beziehung zum Vater"}, {"_MREL", "Beziehung zur Mutter"},
    {"HUSB", "Alter des Mannes"}, {"WIFE", "Alter der Frau"},  // below a family's event
};

constexpr const char* kSeparator = "; ";

// An unknown tag is its own label, so "_MILT" goes out as "_MILT: ..." and TagOf reads it back
// through IsTag.
std::string LabelOf(const std::string& tag) {
  for (const TNamed& p : kParts)
    if (tag == p.tag) return p.name;
  return tag;
}

// A tag written as its own label: capitals, digits and "_", as GEDCOM has them.
bool IsTag(std::string_view s) {
  // Lower case letters or spaces rule a label out, so ordinary text such as "Hinweis: siehe oben"
  // stays text and does not become a part.
  if (s.empty() || s.size() > 31) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The tag of a labelled piece "Ort: Berlin", or empty.
std::string TagOf(std::string_view piece, std::string_view& rest) {
  // Only the first ": " splits: "Ort: Berlin: Mitte" gives the label "Ort" and the rest "Berlin:
  // Mitte".
  const std::size_t colon = piece.find(": ");
  if (colon == std::string_view::npos) return {};
  const std::string_view label = piece.substr(0, colon);
  rest = piece.substr(colon + 2);
  for (const TNamed& p : kParts)
    if (label == p.name) return p.tag;
  return IsTag(label) ? std::string(label) : std::string();
}

}  // namespace

const char* GedFactTitle(std::string_view tag) {
  for (const TNamed& f : kFacts)
    if (tag == f.tag) return f.name;
  return nullptr;
}

const char* GedFactTag(std::string_view title) {
  for (const TNamed& f : kFacts)
    if (title == f.name) return f.tag;
  return nullptr;
}

namespace {

struct TIdentifier {
  const char* tag;      // as 7.0 writes it
  const char* tag55;    // as a 5.5 file of the export writes it
  const char* title;
};

constexpr TIdentifier kIdentifiers[] = {
    {"REFN", "REFN", "Referenznummer (REFN)"},
    {"UID", "_UID", "Kennung (UID)"},
    {"EXID", "_EXID", "Kennung (EXID)"},
};

}  // namespace

const char* GedIdentifierTitle(std::string_view tag) {
  for (const TIdentifier& i : kIdentifiers)
    if (tag == i.tag || tag == i.tag55) return i.title;
  return nullptr;
}

// Always answers with the 5.5 spelling, so "Kennung (UID)" gives "_UID", even though
// GedIdentifierTitle accepts both UID and _UID.
const char* GedIdentifierTag(std::string_view title) {
  for (const TIdentifier& i : kIdentifiers)
    if (title == i.title) return i.tag55;
  return nullptr;
}

// Example: value "Bauer" with DATE 1900 and PLAC Berlin gives "Bauer; Datum: 1900; Ort: Berlin";
// with an empty value it gives "Datum: 1900; Ort: Berlin". A "; " inside a part value is not
// marked in any way.
std::string GedFactEntryText(const std::string& value, const std::vector<TGedFactPart>& parts) {
  std::string text = value;
  for (const TGedFactPart& p : parts) {
    if (!text.empty()) text += kSeparator;
    text += LabelOf(p.tag) + ": " + p.value;
  }
  return text;
}

// Trace of "Bauer; Datum: 1900; Ort: Berlin; Mitte": "Bauer" becomes the value, "Datum: 1900" a
// DATE part, "Ort: Berlin" a PLAC part, and the unlabelled "Mitte" is appended to it, giving
// "Berlin; Mitte".
bool ParseGedFactEntry(std::string_view text, std::string& value, std::vector<TGedFactPart>& parts) {
  value.clear();
  parts.clear();
  std::size_t start = 0;
  const std::string_view sep = kSeparator;
  for (bool first = true;; first = false) {
    const std::size_t end = text.find(sep, start);
    const std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::string_view rest;
    const std::string tag = TagOf(piece, rest);
    if (!tag.empty()) {
      parts.push_back({tag, std::string(rest)});
    } else if (!parts.empty()) {
      parts.back().value += std::string(sep) + std::string(piece);
    } else {
      // Before any part, unlabelled pieces are joined back with the separator, so a value "a; b"
      // survives the round trip.
      if (!first) value += sep;
      value += piece;
    }
    if (end == std::string_view::npos) break;
    start = end + sep.size();
  }
  // The value is filled even when false comes back; callers then treat the whole text as a plain
  // entry.
  return !parts.empty();
}

// Knows only the four life events and MARR and DIV; any other tag gives null.
const char* GedDateTitle(std::string_view eventTag) {
  static constexpr TNamed kDates[] = {{"BIRT", "Geburtsdatum"},     {"CHR", "Taufdatum"},
                                      {"DEAT", "Todesdatum"},       {"BURI", "Bestattungsdatum"},
                                      {"MARR", "Heiratsdatum"},     {"DIV", "Scheidungsdatum"}};
  for (const TNamed& d : kDates)
    if (eventTag == d.tag) return d.name;
  return nullptr;
}
