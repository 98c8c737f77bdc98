#include "exchange/gedcom/GedCitation.h"

#include <algorithm>

#include "core/TextHelpers.h"
#include "exchange/gedcom/GedImportRun.h"
#include "exchange/gedcom/GedKeptLines.h"
#include "exchange/gedcom/GedNestedText.h"

namespace {

bool Below(const TGedImportRun& run, int level) { return !run.Cur().AtEnd() && run.Cur().level > level; }

// The value of the line at the cursor; what stands below it says nothing the citation keeps.
std::string ValueOnly(TGedImportRun& run) {
  const int level = run.Cur().level;
  std::string value = ReadTextValue(run.in);
  while (Below(run, level)) run.in.Advance();
  return value;
}

std::string JoinLines(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + "\r\n" + b;
}

bool IsPointer(const std::string& value) {
  return value.size() > 2 && value.front() == '@' && value.back() == '@' && value.find(' ') == std::string::npos;
}

std::string FirstLine(const std::string& text) { return TrimBlanksAndTabs(text.substr(0, text.find_first_of("\r\n"))); }

// The first file of a medium: an object record's, or one written in place.
std::string MediaFile(TGedImportRun& run) {
  const int level = run.Cur().level;
  const long line = run.Cur().number;
  const std::string value = ReadTextValue(run.in);
  std::string file;
  if (IsPointer(value)) {
    const auto* files = run.Object(value);
    if (files && !files->empty()) file = files->front().file;
    else run.Message("Zeile " + std::to_string(line) + ": Multimedia-Objekt " + value + " nicht gefunden");
  }
  while (Below(run, level)) {
    if (run.Cur().tag == "FILE" && file.empty()) file = ReadTextValue(run.in);
    else run.in.Advance();
  }
  return file;
}

// "3" as the quality; what is no quality of 0 to 3 stays in the note.
bool Quality(const std::string& value, int& quality) {
  const std::string v = TrimBlanksAndTabs(value);
  if (v.size() != 1 || v[0] < '0' || v[0] > '3') return false;
  quality = v[0] - '0';
  return true;
}

// DATA: the date of the entry in the source and its text.
void ReadData(TGedImportRun& run, TCitation& c) {
  const int level = run.Cur().level;
  ReadTextValue(run.in);
  while (Below(run, level)) {
    const TGedEntry e = run.Cur();
    if (e.level == level + 1 && e.tag == "DATE" && c.date.empty()) {
      c.date = ValueOnly(run);
    } else if (e.level == level + 1 && e.tag == "TEXT") {
      c.text = JoinLines(c.text, ValueOnly(run));
    } else {
      // What a citation has no field for is kept in its note.
      const std::string text = ReadNestedText(run);
      c.note = JoinLines(c.note, JoinBlank(e.tag, text));
    }
  }
}

}  // namespace

bool ReadCitation(TGedImportRun& run, TCitation& citation, const TGedPieceFilter& filter) {
  const TGedEntry first = run.Cur();
  const std::string value = ReadTextValue(run.in, filter);
  TCitation c;
  std::string more;  // the lines it has no field for
  while (Below(run, first.level)) {
    const TGedEntry e = run.Cur();
    if (e.level != first.level + 1) {
      run.in.Advance();
      continue;
    }
    if (e.tag == "PAGE" && c.page.empty()) {
      c.page = ValueOnly(run);
    } else if (e.tag == "QUAY" && c.quality == kNoQuality && Quality(e.value, c.quality)) {
      ValueOnly(run);
    } else if (e.tag == "DATE" && c.date.empty()) {
      // Some programs write the date without DATA.
      c.date = ValueOnly(run);
    } else if (e.tag == "DATA") {
      ReadData(run, c);
    } else if (e.tag == "TEXT") {
      // The text of a source given in place.
      c.text = JoinLines(c.text, ValueOnly(run));
    } else if (e.tag == "NOTE") {
      const std::string own = ReadTextValue(run.in);
      const std::string text = IsPointer(own) ? run.NoteText(own) : own;
      const std::string below = ReadBelow(run, e.level);
      c.note = JoinLines(c.note, below.empty() ? text : JoinBlank(text, "(" + below + ")"));
    } else if (e.tag == "OBJE" && c.media.empty()) {
      c.media = MediaFile(run);
    } else {
      // The event cited, its role, what else: kept in the note, in words.
      static const std::pair<const char*, const char*> kLabels[] = {
          {"EVEN", "Ereignis"}, {"QUAY", "Qualität"}, {"PAGE", "Seite"}, {"OBJE", "Medium"}};
      std::string label = e.tag;
      for (const auto& [tag, name] : kLabels)
        if (e.tag == tag) label = name;
      const std::string text = ReadNestedText(run);
      // Another program's line goes back as a line of its own (SplitExtensionTail).
      if (IsExtensionTag(e.tag)) run.keptTally.Count(e.tag);
      more = JoinLines(more, text.empty() ? label : label + ": " + text);
    }
  }
  // After the citation's own notes.
  c.note = JoinLines(c.note, more);
  if (IsPointer(value)) {
    if (const TGedCitedSource* source = run.CitedSource(value)) {
      c.source = source->id;
      c.title = source->title;
      citation = std::move(c);
      return true;
    }
    run.Message("Zeile " + std::to_string(first.number) + ": Quelle " + value +
                " nicht gefunden; der Verweis gilt als Titel einer Quelle");
  }
  // A source given in place; a missing pointer is a title.
  TSourceRecord record;
  record.fullTitle = IsPointer(value) ? value.substr(1, value.size() - 2) : value;
  record.title = FirstLine(record.fullTitle);
  if (record.title.empty()) {
    // Nothing names the source: the citation says what it cites.
    if (c.page.empty() && c.text.empty() && c.note.empty() && c.date.empty() && c.media.empty()) return false;
    record.title = "Ohne Titel";
    record.fullTitle.clear();
  }
  const TGedCitedSource source = run.InlineSource(record);
  c.source = source.id;
  c.title = source.title;
  citation = std::move(c);
  return true;
}

void AddCitation(std::vector<TGivenCitations>& given, TSourceField field, TCitation citation,
                 const std::string& placement) {
  citation.placement = placement;
  for (TGivenCitations& g : given) {
    if (g.field != field) continue;
    g.citations.push_back(std::move(citation));
    return;
  }
  given.push_back({field, {std::move(citation)}});
}

void OrderByPlacement(std::vector<TGivenCitations>& given) {
  for (TGivenCitations& g : given)
    std::stable_sort(g.citations.begin(), g.citations.end(),
                     [](const TCitation& a, const TCitation& b) { return a.placement < b.placement; });
}
