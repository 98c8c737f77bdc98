#include "exchange/gedcom/GedEventComment.h"

namespace {

struct TLabel {
  const char* tag;
  std::string label;
};

// As the import writes them (GedPersonFacts.cpp), by TLifeEvent. The cause
// of death has a field of its own.
const std::array<std::vector<TLabel>, 4>& Labels() {
  static const std::array<std::vector<TLabel>, 4> kLabels = [] {
    const char* const names[] = {"Geburt", "Taufe", "Tod", "Beerdigung"};
    const char* const notes[] = {
        "Kommentar zur Geburt: ", "Kommentar zur Taufe: ", "Kommentar zum Tod: ", "Kommentar zur Beerdigung: "};
    std::array<std::vector<TLabel>, 4> labels;
    for (int i = 0; i < 4; ++i) {
      const std::string n = names[i];
      if (i != 2) labels[i].push_back({"CAUS", "Ursache (" + n + "): "});
      labels[i].push_back({"RELI", "Religion (" + n + "): "});
      labels[i].push_back({"AGE", "Alter (" + n + "): "});
      labels[i].push_back({"TYPE", "Art (" + n + "): "});
      labels[i].push_back({"NOTE", notes[i]});
    }
    return labels;
  }();
  return kLabels;
}

// "CHR-_PATE: Fritz": another program's line below a baptism, as the import
// writes it into the comment; false for any other line.
bool BaptismLine(const std::string& line, TGedFactPart& part) {
  static const std::string kPrefix = "CHR-";
  if (line.compare(0, kPrefix.size(), kPrefix) != 0) return false;
  const std::size_t colon = line.find(": ", kPrefix.size());
  if (colon == std::string::npos || colon == kPrefix.size() || colon + 2 >= line.size()) return false;
  const std::string tag = line.substr(kPrefix.size(), colon - kPrefix.size());
  for (char c : tag)
    if (!(c == '_' || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  const std::string value = line.substr(colon + 2);
  // Read back, blanks at the ends are cut.
  if (value.front() == ' ' || value.back() == ' ') return false;
  part = {tag, value};
  return true;
}

}  // namespace

TGedEventComment GedEventCommentLines(const std::vector<std::string>& comment) {
  TGedEventComment found;
  std::size_t event = 0;  // the events are written in their order
  for (const std::string& line : comment) {
    bool taken = false;
    for (std::size_t e = event; e < 4 && !taken; ++e) {
      if (TGedFactPart part; e == 1 && BaptismLine(line, part)) {
        found.lines[e].push_back(std::move(part));
        event = e;
        taken = true;
        break;
      }
      for (const TLabel& l : Labels()[e]) {
        if (line.size() <= l.label.size() || line.compare(0, l.label.size(), l.label) != 0) continue;
        const std::string value = line.substr(l.label.size());
        // Read back, blanks at the ends are cut.
        if (value.front() == ' ' || value.back() == ' ') continue;
        found.lines[e].push_back({l.tag, value});
        event = e;
        taken = true;
        break;
      }
    }
    if (!taken) break;
    ++found.taken;
  }
  return found;
}
