/*
 * Reads GEDCOM lines record by record into TGedRecord trees, and gives up at the first line that
 * ParseGedLine would report or repair. Next holds the level-0 line that ends one record in
 * pending_, and the next call starts its record from that line. ReadParts cuts each line into
 * parts_. Attach hangs the line below the open line one level up; open_ keeps the stated level and
 * the node of each open line. Once failed_ is set, every later Next returns false.
 */
#include "exchange/gedcom/Ged7Reader.h"

#include "core/ByteScan.h"
#include "core/Errors.h"

namespace {

// As deep as TGedReader reads without repair.
constexpr int kMaxDepth = 120;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// "level [@xref@ ]tag[ value]" with one blank between the parts, nothing
// ParseGedLine would skip or repair: cut here with a few comparisons. Any
// other line is left to ParseGedLine (false).
bool CutPlain(std::string_view s, TGedLineParts& out) {
  const std::size_t n = s.size();
  if (n < 3) return false;
  const auto last = static_cast<unsigned char>(s[n - 1]);
  if (last < 0x20 && last != '\t') return false;
  std::size_t p = 0;
  int level = 0;
  // The level may have at most six digits; a seventh digit, or no digit at all, leaves the line to
  // ParseGedLine.
  for (; p < n && s[p] >= '0' && s[p] <= '9'; ++p) {
    if (p == 6) return false;
    level = level * 10 + (s[p] - '0');
  }
  // Exactly one blank must follow the level, and a non-blank must follow that blank: "1  NAME"
  // goes to ParseGedLine.
  if (p == 0 || p + 1 >= n || s[p] != ' ' || IsBlank(s[p + 1])) return false;
  if (bytescan::Find(s, '\0') != std::string_view::npos) return false;
  ++p;
  out.xref = {};
  if (s[p] == '@') {
    const std::size_t q = bytescan::Find(s, '@', p + 1);
    // Example: in "0 @I1@ INDI", q is 5, the xref is "@I1@", and p moves on to 7, where the tag
    // starts.
    if (q == std::string_view::npos || q + 2 >= n || s[q + 1] != ' ' || IsBlank(s[q + 2])) return false;
    out.xref = s.substr(p, q + 1 - p);
    if (out.xref.find_first_of(" \t") != std::string_view::npos) return false;
    p = q + 2;
  }
  std::size_t t = p;
  while (t < n && !IsBlank(s[t])) ++t;
  out.level = level;
  out.tag = s.substr(p, t - p);
  // The value is everything after the blank that ends the tag, with any inner blanks kept; a bare
  // tag gets an empty value.
  out.value = t < n ? s.substr(t + 1) : std::string_view();
  return true;
}

std::ifstream Opened(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EInOutError("Die GEDCOM-Datei \"" + path + "\" kann nicht geöffnet werden.");
  return file;
}

}  // namespace

TGed7Reader::TGed7Reader(const std::string& path, TGedProblemSink sink)
    : file_(Opened(path)), source_(file_, std::move(sink)) {}

bool TGed7Reader::Fail() {
  failed_ = true;
  return false;
}

bool TGed7Reader::ReadParts() {
  std::string_view text;
  while (source_.Next(text)) {
    if (!CutPlain(text, parts_)) {
      bool said = false;
      const TGedLineKind kind =
          ParseGedLine(text, source_.LineNumber(), parts_, [&said](const TGedProblem&) { said = true; });
      // Any problem that ParseGedLine reports ends the quick reading, even one it repaired.
      if (said) return Fail();
      if (kind != TGedLineKind::Line) continue;  // a blank line, skipped without a word
    }
    if (!source_.Terminated()) return Fail();
    return true;
  }
  return false;
}

void TGed7Reader::Assign(TGedLine& line, int level) const {
  // This is the node's depth in the tree, not its stated level; open_ keeps the stated level.
  line.level = level;
  line.line = source_.LineNumber();
  line.tag.assign(parts_.tag);
  line.xref.assign(parts_.xref);
  line.value.assign(parts_.value);
}

bool TGed7Reader::Attach() {
  const int stated = parts_.level;
  while (open_.size() > 1 && open_.back().stated >= stated) open_.pop_back();
  if (static_cast<int>(open_.size()) > kMaxDepth || stated > open_.back().stated + 1) return Fail();
  TGedLine* parent = open_.back().node;
  // CONT and CONC go straight into their parent's value.
  if (SameTag(parts_.tag, "CONT")) {
    parent->value += '\n';
    parent->value.append(parts_.value);
    return true;
  }
  if (SameTag(parts_.tag, "CONC")) {
    parent->value.append(parts_.value);
    return true;
  }
  // open_ holds only the path down to parent, so growing parent's children moves no node that
  // open_ still points to.
  TGedLine& line = parent->children.emplace_back();
  Assign(line, parent->level + 1);
  open_.push_back({stated, &line});
  return true;
}

bool TGed7Reader::Next(TGedRecord& record) {
  if (ended_ || failed_) return false;
  if (!havePending_) {
    if (!ReadParts()) {
      ended_ = true;
      // No record at all: TGedReader says so.
      if (!failed_) Fail();
      return false;
    }
    if (parts_.level != 0) return Fail();
    Assign(pending_, 0);
  }
  havePending_ = false;
  static_cast<TGedLine&>(record) = std::move(pending_);
  // pending_ has just been moved from, so its children are cleared and the record starts with
  // none.
  record.children.clear();
  open_.assign(1, TOpen{0, &record});
  bool atEnd = false;
  for (;;) {
    if (!ReadParts()) {
      if (failed_) return false;
      atEnd = true;
      break;
    }
    if (parts_.level == 0) {
      Assign(pending_, 0);
      havePending_ = true;
      break;
    }
    if (!Attach()) return false;
  }
  // Records after TRLR are reported.
  if (sawTrailer_) return Fail();
  sawRecord_ = true;
  if (record.Is("TRLR")) sawTrailer_ = true;
  if (atEnd) {
    ended_ = true;
    // The file ended without a TRLR record: the return is false even though record was filled.
    if (!sawTrailer_) return Fail();
  }
  return true;
}
