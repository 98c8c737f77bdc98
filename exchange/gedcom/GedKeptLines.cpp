/*
 * Keeps the lines that no field holds: it reads them with their sublines, files them under one
 * entry per place, counts them by tag for the messages, and splits a citation note's trailing
 * extension lines back into lines of their own. ReadKeptLines reads a line and everything deeper,
 * with levels counted from a base. AddKeptLines merges a block into the place's entry. The tally
 * counts each block once, by its head tag. SplitExtensionTail walks the note's lines from the end
 * and stops at the first line that is not of the extension form.
 */
#include "exchange/gedcom/GedKeptLines.h"

#include "exchange/gedcom/GedImportRun.h"

// The first line is always taken. The loop ends at the first line whose level is at or above that
// line's level, or at the end of input. With base 1, a line at level 2 becomes level 1.
std::vector<TKeptLine> ReadKeptLines(TGedLineCursor& in, int base) {
  std::vector<TKeptLine> lines;
  const int top = in.Current().level;
  do {
    const TGedEntry& e = in.Current();
    TKeptLine line{e.level - base, e.tag, {}};
    // As every text of the import: CONC and CONT joined, blanks at the ends cut.
    line.value = ReadTextValue(in);
    lines.push_back(std::move(line));
  } while (!in.Current().AtEnd() && in.Current().level > top);
  return lines;
}

// The first entry with the same place takes the lines. Otherwise a new entry is appended, so each
// place occurs once.
void AddKeptLines(std::vector<TKeptPlace>& places, const std::string& place, std::vector<TKeptLine> lines) {
  for (TKeptPlace& p : places) {
    if (p.place != place) continue;
    p.lines.insert(p.lines.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    return;
  }
  places.push_back({place, std::move(lines)});
}

// Only level 1 lines count, so a block counts once for its head tag and not for the lines below
// it.
void TGedKeptTally::Count(const std::vector<TKeptLine>& lines) {
  // The identifiers of records (_APID) are counted by the run.
  for (const TKeptLine& line : lines)
    if (line.level == 1 && !IsRecordIdentifier(line.tag)) ++counted_[line.tag];
}

void TGedKeptTally::Count(const std::string& tag) { ++counted_[tag]; }

// A date stored as "2 JAN 2020" gives the place "CHAN.DATE 2 JAN 2020".
std::string GedChangeTimePlace(const std::string& storedDate) { return "CHAN.DATE " + storedDate; }

void TGedKeptTally::Report(const std::function<void(const std::string&)>& message) const {
  for (const auto& [tag, n] : counted_)
    message(
        "Zeilen " + tag + ": " + std::to_string(n) +
        " mit den Zeilen darunter ohne eigenes Feld gespeichert und beim Export an ihrer Stelle wieder geschrieben");
}

bool HasKeptLines(const std::vector<TKeptPlace>& places, const std::string& place) {
  for (const TKeptPlace& p : places)
    if (p.place == place && !p.lines.empty()) return true;
  return false;
}

bool KeptBelowPlace(const std::string& tag) {
  return tag == "MAP" || tag == "FORM" || tag == "NOTE" || tag == "LANG" || IsExtensionTag(tag);
}

// The value needs at least three characters, '@' at both ends, no '#' after the first '@' and no
// blank. "@F1@" passes, while "@#DJULIAN@" and "@" fail.
bool IsPointerValue(std::string_view v) {
  return v.size() > 2 && v.front() == '@' && v.back() == '@' && v[1] != '#' && v.find(' ') == std::string_view::npos;
}

bool IsExtensionTag(std::string_view tag) {
  // "_" alone and any tag without the leading underscore fail here. Lowercase letters fail in the
  // loop.
  if (tag.size() < 2 || tag[0] != '_') return false;
  for (char c : tag.substr(1))
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

TGedNoteTail SplitExtensionTail(const std::string& note) {
  std::vector<std::string_view> lines;
  // A note without a CRLF gives one line, and an empty note gives one empty line.
  for (std::size_t from = 0;;) {
    const std::size_t end = note.find("\r\n", from);
    lines.push_back(std::string_view(note).substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 2;
  }
  TGedNoteTail tail;
  std::size_t first = lines.size();
  for (; first > 0; --first) {
    const std::string_view line = lines[first - 1];
    const std::size_t colon = line.find(": ");
    const std::string_view tag = line.substr(0, colon);
    // A value must keep its blanks at the ends: the import cuts them.
    const std::string_view value = colon == std::string_view::npos ? std::string_view() : line.substr(colon + 2);
    // A line without ": " becomes a whole tag with an empty value, so a bare "_TAG" line is
    // accepted. Blanks at the value's ends stop the tail, because reading it again would cut them.
    if (!IsExtensionTag(tag) || (!value.empty() && (value.front() == ' ' || value.back() == ' '))) break;
    if (colon != std::string_view::npos && value.empty()) break;
    // Inserting at the front keeps the lines in note order while the loop walks backwards.
    tail.lines.emplace(tail.lines.begin(), std::string(tag), std::string(value));
  }
  // Everything before the tail is joined again with CRLF.
  for (std::size_t i = 0; i < first; ++i) {
    if (i > 0) tail.note += "\r\n";
    tail.note += lines[i];
  }
  return tail;
}
