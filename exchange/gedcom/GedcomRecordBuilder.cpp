#include "exchange/gedcom/GedcomRecordBuilder.h"

#include <string>

namespace {

// GEDCOM allows 99 levels; deeper lines are kept at this depth, so that no
// file can make the tree (and its destruction) arbitrarily deep.
constexpr int kMaxDepth = 120;

// CONT or CONC in any case, without a call per line: or-ing 0x20 makes a
// letter small and no other byte one of these letters.
bool IsContinuation(std::string_view tag) {
  if (tag.size() != 4) return false;
  const auto small = [&tag](std::size_t i) { return static_cast<char>(tag[i] | 0x20); };
  return small(0) == 'c' && small(1) == 'o' && small(2) == 'n' && (small(3) == 't' || small(3) == 'c');
}

}  // namespace

TGedRecordBuilder::TGedRecordBuilder(TGedProblemSink report, TKeep keep)
    : report_(std::move(report)), keep_(std::move(keep)) {
  // The open path points into passed_, which therefore never grows while a
  // record is read: its slots are made before they are pointed to.
  passed_.reserve(kMaxDepth + 2);
}

bool TGedRecordBuilder::Line(long number, const TGedLineParts& parts, bool terminated) {
  if (ended_) return false;
  // Decided only now: whoever took the last record has seen it.
  if (pending_) Start();
  if (!terminated)
    report_(GedProblem(number, "Die letzte Zeile hat kein Zeilenende; die Datei ist vielleicht abgeschnitten"));
  if (parts.level == 0) {
    const bool closed = open_;
    if (closed) Close();
    // Assigned in place: the buffers of the last record are reused.
    building_.children.clear();
    building_.level = 0;
    building_.line = number;
    building_.tag.assign(parts.tag);
    building_.xref.assign(parts.xref);
    building_.value.assign(parts.value);
    pending_ = true;
    return closed;
  }
  if (!open_) {
    report_(GedProblem(number, "Zeile der Stufe " + std::to_string(parts.level) + " (" + std::string(parts.tag) +
                                   ") außerhalb eines Datensatzes übersprungen"));
    return false;
  }
  Attach(number, parts);
  return false;
}

bool TGedRecordBuilder::End(long lastLine) {
  if (ended_) return false;
  if (pending_) Start();
  const bool closed = open_;
  if (closed) Close();
  ended_ = true;
  if (!sawRecord_) report_(GedProblem(lastLine, "Die Datei enthält keine GEDCOM-Zeilen"));
  else if (!sawTrailer_)
    report_(GedProblem(lastLine, "Die Datei endet ohne Schlusszeile TRLR; sie ist vielleicht unvollständig"));
  return closed;
}

void TGedRecordBuilder::Start() {
  pending_ = false;
  open_ = true;
  kept_ = !keep_ || keep_(building_);
  path_.assign(1, TOpen{0, &building_});
}

void TGedRecordBuilder::Close() {
  open_ = false;
  sawRecord_ = true;
  if (sawTrailer_ && !saidAfterTrailer_) {
    saidAfterTrailer_ = true;
    report_(GedProblem(building_.line, "Nach der Schlusszeile TRLR folgen weitere Datensätze; sie werden auch gelesen"));
  }
  if (building_.Is("TRLR")) sawTrailer_ = true;
  std::swap(completed_, building_);
}

void TGedRecordBuilder::Attach(long number, const TGedLineParts& parts) {
  const int stated = parts.level;
  while (path_.size() > 1 && path_.back().stated >= stated) path_.pop_back();
  if (static_cast<int>(path_.size()) > kMaxDepth) {
    path_.resize(kMaxDepth);
    report_(GedProblem(number, "Stufe " + std::to_string(stated) + " ist zu tief; die Zeile wird auf Stufe " +
                                   std::to_string(kMaxDepth) + " gelesen"));
  } else if (stated > path_.back().stated + 1) {
    const TGedLine& up = *path_.back().node;
    report_(GedProblem(number, "Stufe " + std::to_string(stated) + " folgt auf Stufe " +
                                   std::to_string(path_.back().stated) + "; die Zeile wird " + up.tag + " (Zeile " +
                                   std::to_string(up.line) + ") untergeordnet"));
  }
  TGedLine* parent = path_.back().node;
  const int level = parent->level + 1;
  if (!kept_) {
    // Only the open path is held, in one slot per depth, for the reports.
    if (IsContinuation(parts.tag)) return;
    const std::size_t depth = path_.size() - 1;
    if (passed_.size() <= depth) passed_.resize(depth + 1);
    TGedLine& slot = passed_[depth];
    slot.tag.assign(parts.tag);
    slot.line = number;
    slot.level = level;
    path_.push_back({stated, &slot});
    return;
  }
  if (IsContinuation(parts.tag)) {
    // CONT starts a new line, CONC goes on.
    if ((parts.tag[3] | 0x20) == 't') parent->value += '\n';
    parent->value += parts.value;
    return;
  }
  TGedLine& line = parent->children.emplace_back();
  line.level = level;
  line.line = number;
  line.tag.assign(parts.tag);
  line.xref.assign(parts.xref);
  line.value.assign(parts.value);
  path_.push_back({stated, &line});
}
