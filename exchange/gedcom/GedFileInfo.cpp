/*
 * Turns the pre-scan's header and submitter into labelled display lines, followed by the counts,
 * the charset read and the reading messages. Each child line of HEAD or SUBM is looked up in a
 * tag-to-label table and emitted with its value split at line breaks. Its own children are then
 * walked the same way, depth first, with the same table.
 */
#include "exchange/gedcom/GedFileInfo.h"

#include <utility>

namespace {

struct TLabel {
  const char* tag;
  const char* label;  // nullptr: the line adds nothing
};

// A value with line breaks (CONT) continues on lines of its own.
void Add(std::vector<std::string>& out, const std::string& label, const std::string& value) {
  // The first piece goes after the label and each piece after a '\n' gets a six-blank indent; e.g.
  // "a\nb" gives label + "a" and then "      b", while a value without '\n' gives one line.
  std::size_t start = 0;
  std::size_t end = value.find('\n');
  out.push_back(label + value.substr(0, end));
  while (end != std::string::npos) {
    start = end + 1;
    end = value.find('\n', start);
    out.push_back("      " + value.substr(start, end == std::string::npos ? std::string::npos : end - start));
  }
}

// Returns the label of the first matching tag, nullptr for a tag whose line shows nothing, and ""
// for a tag the table lacks.
const char* LabelOf(const TGedLine& line, const std::vector<TLabel>& labels) {
  for (const TLabel& l : labels)
    if (line.Is(l.tag)) return l.label;
  return "";
}

void AddLines(std::vector<std::string>& out, const TGedLine& parent, const std::vector<TLabel>& labels) {
  for (const TGedLine& line : parent.children) {
    if (line.Is("SCHEMA")) continue;  // the definitions of user tags; nothing to show
    const char* label = LabelOf(line, labels);
    // A tag the table lacks still shows, named after "Feld"; a null label drops only this line.
    if (label && *label) Add(out, label, line.value);
    else if (label) Add(out, "   Feld " + line.tag + ": ", line.value);
    // Children are walked even when their parent line was dropped, and with the same table at
    // every depth, so e.g. VERS under GEDC gets the label "Version".
    AddLines(out, line, labels);
  }
}

}  // namespace

std::vector<std::string> DateiInfoLines(const TGedDateiInfo& info) {
  static const std::vector<TLabel> kHead = {
      {"SOUR", "   Quelle: "},      {"GEDC", "   GEDCOM: "},      {"FORM", "   Form: "},
      {"VERS", "   Version: "},     {"NAME", "   Name: "},        {"CORP", "   Firma: "},
      {"DATA", "   Daten: "},       {"DEST", "   Ziel: "},        {"PHON", "   Telefon: "},
      {"DATE", "   Datum: "},       {"FILE", "   Dateiname: "},   {"SUBM", nullptr},
      {"CHAR", "   Zeichensatz: "}, {"COMM", "   Kommentar:   "}, {"NOTE", "   Notiz:       "},
  };
  static const std::vector<TLabel> kSubmitter = {
      {"LANG", "   Sprache: "}, {"DEST", "   Ziel: "},  {"NAME", "   Name:"},       {"ADDR", "   Adresse: "},
      {"PHON", "   Telefon: "}, {"DATE", "   Datum: "}, {"NOTE", "   Notiz:     "}, {"COMM", "   Kommentar: "},
  };
  // The heading comes first; the header lines follow it directly, while the submitter and content
  // blocks each start after an empty line.
  std::vector<std::string> out{"Datei: "};
  if (info.HatKopf) AddLines(out, info.Kopf, kHead);
  if (info.HatErsteller) {
    out.emplace_back();
    out.emplace_back("Ersteller: ");
    AddLines(out, info.Ersteller, kSubmitter);
  }
  out.emplace_back();
  out.emplace_back("Inhalt: ");
  const std::pair<const char*, long> counts[] = {{"   Personen: ", info.Personen},
                                                 {"   Familien: ", info.Familien},
                                                 {"   Datensätze: ", info.Datensaetze},
                                                 {"   Zeilen: ", info.Zeilen}};
  for (const auto& [label, n] : counts) out.push_back(label + std::to_string(n));
  out.push_back("   Gelesen als: " + CharsetName(info.ZeichensatzGelesen));
  if (info.Probleme > 0) {
    out.push_back("   Meldungen beim Lesen: " + std::to_string(info.Probleme));
    for (const std::string& text : info.ProblemTexte) out.push_back("      " + text);
    // ProblemTexte may hold fewer texts than Probleme counts; e.g. 120 reports with 100 texts end
    // with "... und 20 weitere".
    if (info.Probleme > static_cast<long>(info.ProblemTexte.size()))
      out.push_back("      ... und " + std::to_string(info.Probleme - static_cast<long>(info.ProblemTexte.size())) +
                    " weitere");
  }
  return out;
}
