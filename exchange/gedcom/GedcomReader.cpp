#include "exchange/gedcom/GedcomReader.h"

#include "core/Errors.h"
#include "exchange/gedcom/GedcomLineParser.h"

namespace {

// GEDCOM allows 99 levels; deeper lines are kept at this depth, so that no
// file can make the tree (and its destruction) arbitrarily deep.
constexpr int kMaxDepth = 120;

std::unique_ptr<std::ifstream> OpenFile(const std::string& path) {
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) throw EInOutError("Die GEDCOM-Datei \"" + path + "\" kann nicht geöffnet werden.");
  return file;
}

}  // namespace

TGedReader::TGedReader(const std::string& path, TGedProblemSink sink)
    : TGedReader(OpenFile(path), nullptr, std::move(sink)) {}

TGedReader::TGedReader(std::istream& in, TGedProblemSink sink) : TGedReader(nullptr, &in, std::move(sink)) {}

TGedReader::TGedReader(std::unique_ptr<std::ifstream> file, std::istream* in, TGedProblemSink sink)
    : file_(std::move(file)),
      sink_(std::move(sink)),
      counted_([this](const TGedProblem& p) { Report(p); }),
      source_(file_ ? *file_ : *in, counted_) {}

void TGedReader::Report(const TGedProblem& p) {
  ++problems_;
  if (sink_) sink_(p);
}

bool TGedReader::ReadLine(TGedLine& line, bool whole) {
  std::string_view text;
  while (source_.Next(text)) {
    if (ParseGedLine(text, source_.LineNumber(), parts_, counted_) != TGedLineKind::Line) continue;
    // Assigned in place: a reader passing the same line again keeps its buffers.
    line.children.clear();
    line.level = parts_.level;
    line.line = source_.LineNumber();
    line.tag.assign(parts_.tag);
    // A line of a record that is not kept needs only its level and tag.
    if (whole || line.level == 0) {
      line.xref.assign(parts_.xref);
      line.value.assign(parts_.value);
    } else {
      line.xref.clear();
      line.value.clear();
    }
    if (!source_.Terminated())
      Report(GedProblem(line.line, "Die letzte Zeile hat kein Zeilenende; die Datei ist vielleicht abgeschnitten"));
    return true;
  }
  return false;
}

void TGedReader::Attach(std::vector<TOpen>& open, TGedLine&& line, bool keep) {
  const int stated = line.level;
  while (open.size() > 1 && open.back().stated >= stated) open.pop_back();
  if (static_cast<int>(open.size()) > kMaxDepth) {
    open.resize(kMaxDepth);
    Report(GedProblem(line.line, "Stufe " + std::to_string(stated) + " ist zu tief; die Zeile wird auf Stufe " +
                                     std::to_string(kMaxDepth) + " gelesen"));
  } else if (stated > open.back().stated + 1) {
    const TGedLine& up = *open.back().node;
    Report(GedProblem(line.line, "Stufe " + std::to_string(stated) + " folgt auf Stufe " +
                                     std::to_string(open.back().stated) + "; die Zeile wird " + up.tag + " (Zeile " +
                                     std::to_string(up.line) + ") untergeordnet"));
  }
  TGedLine* parent = open.back().node;
  line.level = parent->level + 1;
  if (!keep) {
    // Only the open path is held, in one slot per depth, for the reports.
    if (line.Is("CONT") || line.Is("CONC")) return;
    const std::size_t depth = open.size() - 1;
    if (passed_.size() <= depth) passed_.resize(depth + 1);
    TGedLine& slot = passed_[depth];
    slot.tag.swap(line.tag);
    slot.line = line.line;
    slot.level = line.level;
    open.push_back({stated, &slot});
    return;
  }
  if (line.Is("CONT")) {
    parent->value += '\n';
    parent->value += line.value;
    return;
  }
  if (line.Is("CONC")) {
    parent->value += line.value;
    return;
  }
  parent->children.push_back(std::move(line));
  open.push_back({stated, &parent->children.back()});
}

bool TGedReader::Next(TGedRecord& record) { return Next(record, {}); }

bool TGedReader::Next(TGedRecord& record, const std::function<bool(const TGedLine& first)>& keep) {
  if (ended_) return false;
  TGedLine first;
  if (havePending_) {
    first = std::move(pending_);
    havePending_ = false;
  } else {
    for (;;) {
      if (!ReadLine(first, true)) {
        AtEnd();
        return false;
      }
      if (first.level == 0) break;
      Report(GedProblem(first.line, "Zeile der Stufe " + std::to_string(first.level) + " (" + first.tag +
                                        ") außerhalb eines Datensatzes übersprungen"));
    }
  }
  static_cast<TGedLine&>(record) = std::move(first);
  record.children.clear();
  const bool kept = !keep || keep(record);
  // passed_ is never resized while a record is read (slots are made before
  // they are pointed to), so the open path may point into it.
  passed_.reserve(kMaxDepth + 2);
  // The path of open lines; its buffer is kept from record to record.
  std::vector<TOpen>& open = open_;
  open.assign(1, TOpen{0, &record});
  bool atEnd = false;
  TGedLine line;
  for (;;) {
    if (!ReadLine(line, kept)) {
      atEnd = true;
      break;
    }
    if (line.level == 0) {
      pending_ = std::move(line);
      havePending_ = true;
      break;
    }
    Attach(open, std::move(line), kept);
    if (kept) line = TGedLine{};
  }
  sawRecord_ = true;
  if (sawTrailer_ && !saidAfterTrailer_) {
    saidAfterTrailer_ = true;
    Report(GedProblem(record.line, "Nach der Schlusszeile TRLR folgen weitere Datensätze; sie werden auch gelesen"));
  }
  if (record.Is("TRLR")) sawTrailer_ = true;
  if (atEnd) AtEnd();
  return true;
}

void TGedReader::AtEnd() {
  if (ended_) return;
  ended_ = true;
  if (!sawRecord_) Report(GedProblem(source_.LineNumber(), "Die Datei enthält keine GEDCOM-Zeilen"));
  else if (!sawTrailer_)
    Report(
        GedProblem(source_.LineNumber(), "Die Datei endet ohne Schlusszeile TRLR; sie ist vielleicht unvollständig"));
}
