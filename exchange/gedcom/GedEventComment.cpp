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

}  // namespace

TGedEventComment GedEventCommentLines(const std::vector<std::string>& comment) {
  TGedEventComment found;
  std::size_t event = 0;  // the events are written in their order
  for (const std::string& line : comment) {
    bool taken = false;
    for (std::size_t e = event; e < 4 && !taken; ++e) {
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
