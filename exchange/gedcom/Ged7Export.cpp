#include "exchange/gedcom/Ged7Export.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/ByteScan.h"
#include "core/Errors.h"
#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "exchange/gedcom/Ged7Dates.h"
#include "exchange/gedcom/Ged7ExportRules.h"
#include "exchange/gedcom/Ged7Files.h"
#include "exchange/gedcom/Ged7Roles.h"

using namespace ged7rules;

namespace {

// 7.0 tags are upper case, and so are those the export writes: compared as they are.
inline bool Is7(const TGedLine& line, std::string_view tag) { return line.tag == tag; }

// A line taken anew, its buffers kept: the lines gathered one after another
// need no new memory.
void Reset(TGedLine& line, int level, std::string_view tag, std::string_view value, std::string_view xref) {
  line.level = level;
  line.tag.assign(tag);
  line.value.assign(value);
  line.xref.assign(xref);
  line.line = 0;
  line.children.clear();
}

TGedLine Made(std::string tag, std::string value = {}) {
  TGedLine line;
  line.tag = std::move(tag);
  line.value = std::move(value);
  return line;
}

TGedLine* ChildOf(TGedLine& line, std::string_view tag) {
  for (TGedLine& c : line.children)
    if (Is7(c, tag)) return &c;
  return nullptr;
}

// 7.0 lines: UTF-8, never cut into CONC lines, no blank after a tag alone.
void SevenLines(TGedWriter& writer) {
  writer.SetMaxValueLength(0);
  writer.SetMaxLineLength(0);
  writer.SetBlankAfterEmptyTag(false);
}

void FillAddress(TGedLine& addr) {
  const std::string lines = Ged7AddressLines(addr);
  if (!lines.empty()) addr.value = lines + addr.value;
}

}  // namespace

std::string Ged7AddressLines(const TGedLine& addr) {
  std::vector<std::string> lines;
  for (const char* tag : {"ADR1", "ADR2", "ADR3"})
    if (const std::string v = addr.ChildValue(tag); !v.empty()) lines.push_back(v);
  std::string city = addr.ChildValue("POST");
  if (const std::string v = addr.ChildValue("CITY"); !v.empty()) city += (city.empty() ? "" : " ") + v;
  if (!city.empty()) lines.push_back(city);
  for (const char* tag : {"STAE", "CTRY"})
    if (const std::string v = addr.ChildValue(tag); !v.empty()) lines.push_back(v);
  std::string text;
  for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
  return text;
}

bool Ged7ValueRequired(std::string_view tag) { return IsTextAttribute(tag); }

const std::vector<TGed7Extension>& Ged7Extensions() {
  static const std::vector<TGed7Extension> kTags = {
      {"_LEBENSORT", "urn:orvelin:gedcom7:_LEBENSORT"},
      {"_BUERGERORT", "urn:orvelin:gedcom7:_BUERGERORT"},
      {"_HEIRATNAME", "urn:orvelin:gedcom7:_HEIRATNAME"},
      {"_DIVERSES", "urn:orvelin:gedcom7:_DIVERSES"},
      {"_STAT", "urn:orvelin:gedcom7:_STAT"},
      // A child's relation to father and mother, below its CHIL line.
      {"_FREL", "urn:orvelin:gedcom7:_FREL"},
      {"_MREL", "urn:orvelin:gedcom7:_MREL"},
  };
  return kTags;
}

TGed7Writer::TGed7Writer(std::ostream& out, std::function<std::string(const std::string&)> mediaUri,
                         std::function<void(const std::string&)> report)
    : out_(out),
      bodyPath_(TempFileName()),
      body_(bodyPath_, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc),
      writer_(body_, TGedEncoding::Utf8),
      mediaUri_(std::move(mediaUri)),
      report_(std::move(report)) {
  if (!body_) {
    std::remove(bodyPath_.c_str());
    throw EInOutError("Die temporäre Datei \"" + bodyPath_ + "\" kann nicht geschrieben werden.");
  }
  SevenLines(writer_);
}

TGed7Writer::~TGed7Writer() {
  body_.close();
  std::remove(bodyPath_.c_str());
}

void TGed7Writer::Append(TGedLine& root, std::vector<TGedLine*>& open, int level, std::string_view tag,
                         std::string_view value, std::string_view xref) {
  const int depth = level - root.level;  // 1: a line right below the root
  if (depth < 1 || depth > static_cast<int>(open.size())) return;
  TGedLine* parent = open[static_cast<std::size_t>(depth - 1)];
  if (Is4(tag, "CONT") || Is4(tag, "CONC")) {
    if (Is4(tag, "CONT")) parent->value += '\n';
    parent->value.append(value);
    return;
  }
  if (parent->children.empty()) parent->children.reserve(depth == 1 ? 24 : 4);
  TGedLine& line = parent->children.emplace_back();
  line.level = level;
  line.tag.assign(tag);
  line.xref.assign(xref);
  line.value.assign(value);
  // The vector may have moved its lines: the path is taken anew from the root.
  open.resize(1);
  for (TGedLine* at = &root; static_cast<int>(open.size()) <= depth;) {
    at = &at->children.back();
    open.push_back(at);
  }
}

void TGed7Writer::Line(int level, std::string_view tag, std::string_view value, std::string_view xref) {
  if (level > 0) {
    if (holding_) Append(record_, open_, level, tag, value, xref);
    else if (streaming_) Stream(level, tag, value, xref);
    return;
  }
  Flush();
  EndStreamed();
  if (Is4(tag, "TRLR")) {
    WriteMadeRecords();
    writer_.Line(0, "TRLR");
    return;
  }
  if (Is4(tag, "INDI") || tag == "FAM") {
    // Persons and families, the bulk of a file, go line by line; only the
    // lines 7.0 writes differently are gathered first.
    streaming_ = true;
    Reset(record_, 0, tag, {}, xref);
    std::string v(value);
    ToText7(v);
    writer_.Line(0, tag, v, xref);
    return;
  }
  Reset(record_, 0, tag, value, xref);
  holding_ = true;
  open_.assign(1, &record_);
}

bool TGed7Writer::Gathered(int level, std::string_view tag, std::string_view value) const {
  if (Is4(tag, "OBJE")) return !IsPointer(value);
  if (Is4(tag, "ASSO") || Is4(tag, "CHAN") || Is4(tag, "ADDR")) return true;
  return Is4(tag, "PHON") && level == 1 && Is4(record_.tag, "INDI");
}

void TGed7Writer::Stream(int level, std::string_view tag, std::string_view value, std::string_view xref) {
  if (LiftedFromChild(level, tag, value)) return;
  if (change_ >= 0) {
    if (level == change_ + 1 && Is4(tag, "DATE") && xref.empty() && !changeHasDate_) {
      changeDate_.assign(value);
      changeHasDate_ = true;
      return;
    }
    if (level > change_) {
      // More than a date below the change: gathered as any other part.
      Reset(held_, change_, "CHAN", {}, {});
      heldOpen_.assign(1, &held_);
      if (changeHasDate_) Append(held_, heldOpen_, change_ + 1, "DATE", changeDate_, {});
      change_ = -1;
      sub_ = true;
    } else {
      EndChange();
    }
  }
  if (sub_) {
    if (level > held_.level) return Append(held_, heldOpen_, level, tag, value, xref);
    EndGathered();
  }
  if ((Is4(tag, "CONT") || Is4(tag, "CONC")) && pending_ && level == pendingLine_.level + 1) {
    if (Is4(tag, "CONT")) pendingLine_.value += '\n';
    pendingLine_.value.append(value);
    return;
  }
  if (LiftedFromFact(level, tag, value)) return;
  FlushPending(level);
  // The identifiers a 5.5 file writes as extensions are 7.0's own.
  if (level == 1 && (Is4(tag, "_UID") || tag == "_EXID")) tag.remove_prefix(1);
  // Most lines pass as they are: a copy is made only of a value that changes.
  const bool pointer = IsPointer(value);
  std::string changed;
  std::string_view v = value;
  // A date's or age's at signs are calendar escapes, not text.
  const bool dateOrAge = Is4(tag, "DATE") || tag == "AGE";
  if (!pointer && !dateOrAge && NeedsText7(value)) v = changed = Text7(value);
  if (extension_ >= 0 && level > extension_) return writer_.Line(level, tag, v, xref);
  extension_ = -1;
  if (tag.size() > 1 && tag[0] == '_') {
    // Lines below an extension keep their meaning of the export's own.
    extension_ = level;
    return Pend(level, tag, v, xref);
  }
  if (Is4(tag, "CHAN") && value.empty() && xref.empty()) {
    // A change date, as the export writes one for every record: its date
    // is kept until the next line shows nothing else stands below it.
    change_ = level;
    changeHasDate_ = false;
    return;
  }
  if (Gathered(level, tag, value)) {
    sub_ = true;
    Reset(held_, level, tag, value, xref);
    heldOpen_.assign(1, &held_);
    return;
  }
  if (Is4(tag, "SOUR") && !pointer) {
    if (TrimBlanksAndControls(v).empty()) return;
    changed = SourceRecord(std::string(v));
    v = changed;
  } else if (Is4(tag, "NAME") && level == 1 && TrimBlanksAndControls(v) == "//") {
    // No name at all: written only for what stands below it.
    return Pend(level, tag, {}, xref);
  } else if (Is4(tag, "NOTE") && pointer) {
    tag = "SNOTE";
  } else if (Is4(tag, "TYPE") && level == 2 && fact_ == "NAME") {
    const TNameKind kind = NameKind7(v);
    writer_.Line(level, tag, kind.type);
    if (!TrimBlanksAndControls(kind.phrase).empty()) writer_.Line(level + 1, "PHRASE", kind.phrase);
    return;
  } else if (dateOrAge) {
    return WriteDate(level, tag, v);
  }
  Pend(level, tag, v, xref);
}

void TGed7Writer::WriteDate(int level, std::string_view tag, std::string_view value) {
  std::string_view written = tag;
  if (Is4(tag, "DATE") && value.rfind("SORT ", 0) == 0) {
    // Sorting only: 7.0's sort date.
    written = "SDATE";
    value.remove_prefix(5);
  }
  const TGed7Value seven = Is4(tag, "DATE") ? DateTo7(value) : AgeTo7(value);
  if (seven.value.empty() && seven.phrase.empty()) return;
  writer_.Line(level, written, seven.value);
  if (!seven.phrase.empty()) writer_.Line(level + 1, "PHRASE", Text7(seven.phrase));
}

bool TGed7Writer::Settle(int level, std::string_view tag, std::string_view value) {
  // Below a line held open (a child's, a change date's, one gathered, an
  // extension's, a note made of lines 7.0 does not allow) Stream decides.
  if (!streaming_ || level < 1 || level > 2 || (level > 1 && (!child_.empty() || !factNote_.empty())) ||
      (change_ >= 0 && level > change_) || (sub_ && level > held_.level) || (extension_ >= 0 && level > extension_))
    return false;
  // The same steps as Stream's, in its order.
  if (level == 1) {
    EndLifted();
    child_.clear();
    if (Is4(tag, "CHIL") && record_.tag == "FAM") child_.assign(value);
  }
  if (change_ >= 0) EndChange();
  if (sub_) EndGathered();
  if (level == 1) {
    EndFactNote();
    fact_.assign(tag);
  }
  FlushPending(level);
  extension_ = -1;
  return true;
}

bool TGed7Writer::Plain(int level, std::string_view tag, std::string_view text) {
  if (!SameIn55And7(text) || !Settle(level, tag, text)) return false;
  Pend(level, tag, text, {});
  return true;
}

bool TGed7Writer::Pointer(int level, std::string_view tag, std::string_view xref) {
  // An association is gathered: 7.0 wants its role.
  if (Is4(tag, "ASSO") || !Settle(level, tag, xref)) return false;
  writer_.Line(level, tag, xref);
  return true;
}

bool TGed7Writer::Name(std::string_view name) {
  if (!SameIn55And7(name) || !Settle(1, "NAME", name)) return false;
  // No name at all: written only for what stands below it.
  if (TrimBlanksAndControls(name) == "//") Pend(1, "NAME", {}, {});
  else writer_.Line(1, "NAME", name);
  return true;
}

bool TGed7Writer::Date(int level, std::string_view date, bool sameIn7) {
  if (!sameIn7 && (!SameIn55And7(date) || bytescan::FindLineEnd(date) != std::string_view::npos)) return false;
  if (!Settle(level, "DATE", date)) return false;
  if (sameIn7) writer_.Line(level, "DATE", date);
  else WriteDate(level, "DATE", date);
  return true;
}

bool TGed7Writer::Source(int level, std::string_view title) {
  if (!SameIn55And7(title) || !Settle(level, "SOUR", title)) return false;
  if (!TrimBlanksAndControls(title).empty()) writer_.Line(level, "SOUR", SourceRecord(std::string(title)));
  return true;
}

bool TGed7Writer::Change(std::string_view date) {
  if (!Settle(1, "CHAN", {})) return false;
  // 7.0 takes an exact date only; without one the change date goes.
  if (IsExactDate(date)) {
    writer_.Line(1, "CHAN");
    writer_.Line(2, "DATE", date);
  }
  return true;
}

void TGed7Writer::Pend(int level, std::string_view tag, std::string_view value, std::string_view xref) {
  if (!value.empty()) return writer_.Line(level, tag, value, xref);
  // Whether an empty line stays is known once the next line shows
  // whether anything stands below it.
  pending_ = true;
  pendingLine_.level = level;
  pendingLine_.tag.assign(tag);
  pendingLine_.xref.assign(xref);
  pendingLine_.value.clear();
}

void TGed7Writer::FlushPending(int nextLevel) {
  if (!pending_) return;
  pending_ = false;
  TGedLine& p = pendingLine_;
  // 7.0 wants the fact's value; the lines below it say what is known.
  if (nextLevel > p.level && p.value.empty() && p.level == 1 && IsTextAttribute(p.tag)) p.value = kGed7NoValue;
  if (nextLevel > p.level && p.value.empty() && p.level == 1 && Is4(p.tag, "NAME")) p.value = "//";
  if (nextLevel <= p.level && p.value.empty()) {
    // An empty line says nothing, except that an event happened.
    if (IsEventTag(p.tag)) p.value = "Y";
    else if (!IsContainerTag(p.tag)) return;
  }
  writer_.Line(p.level, p.tag, p.value, p.xref);
}

void TGed7Writer::EndGathered() {
  sub_ = false;
  TGedLine& line = held_;
  if (line.level == 1 && Is4(record_.tag, "INDI") && (Is7(line, "ADDR") || Is7(line, "PHON"))) {
    // The person's address and telephone belong to a residence in 7.0.
    if (!IsPointer(line.value)) ToText7(line.value);
    for (TGedLine& a : line.children) ToText7(a.value);
    if (Is7(line, "ADDR")) FillAddress(line);
    if (!line.value.empty() || !line.children.empty()) residence_.push_back(std::move(line));
    return;
  }
  TGedLine parent;  // what Map asks of it: the person or family at the top
  if (line.level == 1) parent.tag = record_.tag;
  const int level = line.level;  // a media link is made anew
  if (Map(line, parent)) Write(line, level);
}

void TGed7Writer::EndChange() {
  // 7.0 takes an exact date only; without one the change date goes.
  if (changeHasDate_ && IsExactDate(changeDate_)) {
    writer_.Line(change_, "CHAN");
    writer_.Line(change_ + 1, "DATE", changeDate_);
  }
  change_ = -1;
}

bool TGed7Writer::LiftedFromChild(int level, std::string_view tag, std::string_view value) {
  if (level <= 1) {
    EndLifted();
    child_.clear();
    if (level == 1 && Is4(tag, "CHIL") && record_.tag == "FAM") child_.assign(value);
    return false;
  }
  if (child_.empty()) return false;
  if (liftedText_.empty()) {
    if (level != 2 || tag == "PHRASE" || (tag.size() > 1 && tag[0] == '_')) return false;
    FlushPending(1);
    liftedText_ = "Unter CHIL " + child_ + ":";
  }
  AppendAsText(liftedText_, level, tag, value);
  return true;
}

void TGed7Writer::EndLifted() {
  if (liftedText_.empty()) return;
  writer_.Line(1, "NOTE", Text7(liftedText_));
  if (report_)
    report_("Familie " + record_.xref + ": Zeilen unter CHIL " + child_ +
            " stehen als Notiz der Familie in der Datei (GEDCOM 7 erlaubt unter CHIL nur PHRASE)");
  liftedText_.clear();
}

bool TGed7Writer::LiftedFromFact(int level, std::string_view& tag, std::string_view value) {
  if (level <= 1) {
    EndFactNote();
    fact_.assign(level == 1 ? tag : std::string_view());
    return false;
  }
  if (factNote_.empty()) {
    if (level != 2 || Is4(tag, "CONT") || Is4(tag, "CONC") || (tag.size() > 1 && tag[0] == '_')) return false;
    // Most lines are allowed: that is asked first, what they stand below after.
    const bool name = fact_ == "NAME";
    if (name ? AllowedBelowName(tag) : AllowedBelowFact(tag)) return false;
    if (!name && !IsFactTag(fact_)) return false;
    if (!name && (Is4(tag, "EMAI") || tag == "URL")) {
      tag = Is4(tag, "EMAI") ? "EMAIL" : "WWW";  // 7.0's own, spelled as 5.5 did
      return false;
    }
    const std::string kind = std::string(tag) + " unter " + fact_;
    if (factNoteKinds_.find(kind) == std::string::npos) factNoteKinds_ += (factNoteKinds_.empty() ? "" : ", ") + kind;
    FlushPending(2);
  } else if (level == 2 && !Is4(tag, "CONT") && !Is4(tag, "CONC")) {
    EndFactNote();
    return LiftedFromFact(level, tag, value);
  }
  AppendAsText(factNote_, level, tag, value);
  return true;
}

void TGed7Writer::EndFactNote() {
  if (factNote_.empty()) return;
  writer_.Line(2, "NOTE", Text7(factNote_));
  factNote_.clear();
}

void TGed7Writer::ReportFactNotes() {
  if (factNoteKinds_.empty()) return;
  if (report_)
    report_((record_.tag == "FAM" ? "Familie " : "Person ") + record_.xref +
            ": Zeilen, die GEDCOM 7 dort nicht erlaubt (" + factNoteKinds_ +
            "), stehen als Notiz darüber in der Datei");
  factNoteKinds_.clear();
}

void TGed7Writer::EndStreamed() {
  if (!streaming_) return;
  EndLifted();
  EndFactNote();
  fact_.clear();
  ReportFactNotes();
  child_.clear();
  if (change_ >= 0) EndChange();
  if (sub_) EndGathered();
  FlushPending(0);
  if (!residence_.empty()) {
    writer_.Line(1, "RESI", "Anschrift");
    for (const TGedLine& c : residence_) Write(c, 2);
    residence_.clear();
  }
  streaming_ = false;
  extension_ = -1;
}

void TGed7Writer::Finish() {
  if (finished_) return;
  finished_ = true;
  Flush();
  EndStreamed();
  // Only now the extension tags the records use are known: the header
  // goes first, the records follow it.
  body_.flush();
  if (!body_) throw EInOutError("Die temporäre Datei \"" + bodyPath_ + "\" kann nicht geschrieben werden.");
  if (headHeld_) {
    TGedWriter head(out_, TGedEncoding::Utf8);
    SevenLines(head);
    Header(head, head_);
    headLines_ = head.LinesWritten();
  }
  if (writer_.LinesWritten() == 0) return;
  body_.seekg(0);
  out_ << body_.rdbuf();
  if (!body_ || !out_) throw EInOutError("Die GEDCOM-Datei kann nicht geschrieben werden.");
}

void TGed7Writer::Flush() {
  if (!holding_) return;
  holding_ = false;
  TGedLine& r = record_;
  if (Is7(r, "HEAD")) {
    // Written by Finish, when the extensions the file uses are known.
    head_ = std::move(r);
    headHeld_ = true;
    return;
  }
  if (!IsPointer(r.value)) ToText7(r.value);
  if (Is7(r, "NOTE") && !r.xref.empty()) r.tag = "SNOTE";
  // Only a record kept from another file comes here as a media record.
  if (Is7(r, "OBJE") && !r.xref.empty()) MediaRecordTo7(r, mediaUri_);
  if (Is7(r, "SUBM") && r.ChildValue("NAME").empty()) {
    // A submitter must have a name.
    if (TGedLine* name = ChildOf(r, "NAME")) name->value = "Unbekannt";
    else r.children.insert(r.children.begin(), Made("NAME", "Unbekannt"));
  }
  MapChildren(r);
  Write(r, 0);
}

void TGed7Writer::Header(TGedWriter& out, TGedLine& head) {
  out.Line(0, "HEAD");
  out.Line(1, "GEDC");
  out.Line(2, "VERS", "7.0");
  // The extension tags the records use, and those of records kept from
  // another file; the export's own with their URIs.
  std::vector<std::string> tags = writer_.ExtensionTags();
  for (const std::string& tag : declared_)
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
  if (!tags.empty()) out.Line(1, "SCHMA");
  for (const TGed7Extension& e : Ged7Extensions())
    if (std::find(tags.begin(), tags.end(), e.tag) != tags.end()) out.Line(2, "TAG", std::string(e.tag) + " " + e.uri);
  for (const std::string& tag : tags) {
    bool own = false;
    for (const TGed7Extension& e : Ged7Extensions()) own = own || tag == e.tag;
    if (!own) out.Line(2, "TAG", tag + " urn:orvelin:gedcom7:" + tag);
  }
  for (TGedLine& c : head.children) {
    if (Is7(c, "GEDC") || Is7(c, "CHAR") || Is7(c, "FILE")) continue;
    if (Is7(c, "DATE") && !IsExactDate(c.value)) continue;
    if (!IsPointer(c.value)) ToText7(c.value);
    if (c.value.empty() && c.children.empty()) continue;
    Write(out, c, 1);
  }
}

void TGed7Writer::MapChildren(TGedLine& line) {
  if (line.children.empty()) return;
  // In place: a line that goes loses its tag and is taken out at the end.
  bool gone = false;
  const bool person = line.level == 0 && Is7(line, "INDI");
  // The person's address and telephone belong to a residence in 7.0.
  TGedLine residence;
  for (TGedLine& c : line.children) {
    if (person && (Is7(c, "ADDR") || Is7(c, "PHON"))) {
      if (!IsPointer(c.value)) ToText7(c.value);
      for (TGedLine& a : c.children) ToText7(a.value);
      if (Is7(c, "ADDR")) FillAddress(c);
      if (!c.value.empty() || !c.children.empty()) residence.children.push_back(std::move(c));
      c.tag.clear();
      gone = true;
      continue;
    }
    if (!Map(c, line)) {
      c.tag.clear();
      gone = true;
    }
  }
  if (gone) std::erase_if(line.children, [](const TGedLine& c) { return c.tag.empty(); });
  if (!residence.children.empty()) {
    residence.tag = "RESI";
    residence.value = "Anschrift";
    line.children.push_back(std::move(residence));
  }
}

bool TGed7Writer::Map(TGedLine& line, const TGedLine& parent) {
  const bool pointer = IsPointer(line.value);
  if (!pointer && !Is7(line, "DATE") && !Is7(line, "AGE")) ToText7(line.value);
  if (Is7(line, "SOUR") && !pointer) {
    if (TrimBlanksAndControls(line.value).empty()) return false;
    line.value = SourceRecord(line.value);
  } else if (Is7(line, "OBJE") && !pointer) {
    if (TrimBlanksAndControls(line.ChildValue("FILE")).empty()) return MediaWithoutFile(line);
    line = Made("OBJE", MediaRecord(line));
    return true;
  } else if (Is7(line, "NAME") && Is7(parent, "INDI") && TrimBlanksAndControls(line.value) == "//") {
    return false;  // no name at all
  } else if (Is7(line, "NOTE") && pointer) {
    line.tag = "SNOTE";
  } else if (Is7(line, "DATE") && (Is7(parent, "CHAN") || Is7(parent, "CREA"))) {
    if (!IsExactDate(line.value)) return false;
  } else if (Is7(line, "DATE")) {
    if (line.value.rfind("SORT ", 0) == 0) {
      // Sorting only: 7.0's sort date.
      line.tag = "SDATE";
      line.value.erase(0, 5);
    }
    TGed7Value v = DateTo7(line.value);
    if (v.value.empty() && v.phrase.empty()) return false;
    line.value = std::move(v.value);
    if (!v.phrase.empty()) line.children.insert(line.children.begin(), Made("PHRASE", Text7(v.phrase)));
  } else if (Is7(line, "AGE")) {
    TGed7Value v = AgeTo7(line.value);
    if (v.value.empty() && v.phrase.empty()) return false;
    line.value = std::move(v.value);
    if (!v.phrase.empty()) line.children.insert(line.children.begin(), Made("PHRASE", Text7(v.phrase)));
  } else if (Is7(line, "ASSO")) {
    // 7.0 wants the role: one of its own where the text names it, else
    // OTHER with the text as its phrase.
    TGedLine role = Made("ROLE", "OTHER");
    if (TGedLine* rela = ChildOf(line, "RELA")) {
      if (const char* own = Ged7RoleOfWord(TrimBlanksAndControls(rela->value))) role.value = own;
      else if (!TrimBlanksAndControls(rela->value).empty()) role.children.push_back(Made("PHRASE", Text7(rela->value)));
      *rela = std::move(role);
    } else {
      line.children.insert(line.children.begin(), std::move(role));
    }
    return true;
  }
  if (line.value.empty() && line.children.empty() && !Is7(line, "PHRASE")) {
    // An empty line says nothing, except that an event happened.
    if (!IsEventTag(line.tag)) return false;
    line.value = "Y";
  }
  if (line.tag.size() > 1 && line.tag[0] == '_') {
    // Lines below an extension keep their meaning of the export's own.
    for (TGedLine& c : line.children)
      if (!IsPointer(c.value)) ToText7(c.value);
  } else {
    MapChildren(line);
  }
  if (Is7(line, "ADDR")) FillAddress(line);
  if (Is7(line, "CHAN") && !line.Child("DATE")) return false;  // a change date must have its date
  return !line.value.empty() || !line.children.empty() || IsContainerTag(line.tag);
}

std::string TGed7Writer::SourceRecord(const std::string& title) {
  const auto found = sources_.find(title);
  if (found != sources_.end()) return found->second;
  const std::string xref = "@QU" + std::to_string(sources_.size() + 1) + "@";
  sources_.emplace(title, xref);
  TGedLine record = Made("SOUR");
  record.xref = xref;
  record.children.push_back(Made("TITL", title));
  made_.push_back(std::move(record));
  return xref;
}

std::string TGed7Writer::MediaRecord(const TGedLine& link) {
  const std::string stored = Text7(link.ChildValue("FILE"));
  const std::string xref = "@MED" + std::to_string(++mediaCount_) + "@";
  TGedLine record = Made("OBJE");
  record.xref = xref;
  TGedLine file = Made("FILE", mediaUri_ ? mediaUri_(stored) : FileUriOf(stored));
  file.children.push_back(Made("FORM", MediaTypeOf(stored)));
  const std::string title = Text7(link.ChildValue("TITL"));
  if (!title.empty()) file.children.push_back(Made("TITL", title));
  record.children.push_back(std::move(file));
  made_.push_back(std::move(record));
  return xref;
}

bool TGed7Writer::MediaWithoutFile(TGedLine& link) {
  // A 7.0 media record must name a file; the link's title is kept as a note
  // of the person, and the message list says so: nothing goes unseen.
  const std::string title = TrimBlanksAndControls(Text7(link.ChildValue("TITL")));
  const std::string who = (record_.tag == "FAM" ? "Familie " : "Person ") + record_.xref;
  if (title.empty()) {
    if (report_)
      report_(who +
              ": ein Medium ohne Datei und ohne Titel; GEDCOM 7 kennt kein Medium ohne Datei, "
              "es ist nicht in der Datei");
    return false;
  }
  link = Made("NOTE", "Medium ohne Datei: " + title);
  if (report_)
    report_(who + ": das Medium \"" + title +
            "\" hat keine Datei; GEDCOM 7 kennt kein Medium ohne Datei, "
            "es steht als Notiz \"Medium ohne Datei: " +
            title + "\" in der Datei");
  return true;
}

void TGed7Writer::WriteMadeRecords() {
  for (const TGedLine& record : made_) Write(record, 0);
  made_.clear();
}

void TGed7Writer::Write(const TGedLine& line, int level) { Write(writer_, line, level); }

void TGed7Writer::Write(TGedWriter& out, const TGedLine& line, int level) {
  out.Line(level, line.tag, line.value, line.xref);
  for (const TGedLine& c : line.children) Write(out, c, level + 1);
}
