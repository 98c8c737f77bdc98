#include "exchange/gedcom/Ged7Export.h"

#include "core/TextHelpers.h"
#include "exchange/gedcom/Ged7Dates.h"
#include "exchange/gedcom/Ged7Files.h"

namespace {

bool IsPointer(std::string_view raw) {
  return raw.size() >= 3 && raw.front() == '@' && raw.back() == '@' && raw[1] != '@' && raw[1] != '#' &&
         raw.find('@', 1) == raw.size() - 1;
}

// The export doubles every at sign of a text; 7.0 escapes only a leading one.
std::string Text7(std::string_view text55) {
  std::string text;
  text.reserve(text55.size() + 1);
  for (std::size_t i = 0; i < text55.size(); ++i) {
    text += text55[i];
    if (text55[i] == '@' && i + 1 < text55.size() && text55[i + 1] == '@') ++i;
  }
  // The line break the 5.5 export puts before a text beginning with one.
  if (text.rfind("\r\n", 0) == 0) text.erase(0, 1);
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
  if (!text.empty() && text[0] == '@') text.insert(0, 1, '@');
  return text;
}

bool OneOf(std::string_view s, std::initializer_list<const char*> list) {
  for (const char* item : list)
    if (s == item) return true;
  return false;
}

// Events whose line says "it happened" without a value ("Y").
bool IsEventTag(std::string_view tag) {
  return OneOf(tag, {"ADOP", "ANUL", "BAPM", "BARM", "BASM", "BIRT", "BLES", "BURI", "CHR", "CHRA", "CONF", "CREM",
                     "DEAT", "DIV", "DIVF", "EMIG", "ENGA", "CENS", "FCOM", "GRAD", "IMMI", "MARB", "MARC", "MARL",
                     "MARR", "MARS", "NATU", "ORDN", "PROB", "RETI", "WILL"});
}

// Lines that stand without a value of their own: they hold their sub-lines.
bool IsContainerTag(std::string_view tag) {
  return OneOf(tag, {"HEAD", "GEDC", "SCHMA", "CHAN", "CREA", "DATA", "MAP", "HUSB", "WIFE", "TRLR", "OBJE"});
}

// "12 MAR 1900": the exact date a change date must be.
bool IsExactDate(const std::string& value) {
  const std::size_t a = value.find(' ');
  return a != std::string::npos && value.find(' ', a + 1) != std::string::npos && IsGed7Date(value) &&
         value.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != 0;
}

TGedLine Made(std::string tag, std::string value = {}) {
  TGedLine line;
  line.tag = std::move(tag);
  line.value = std::move(value);
  return line;
}

TGedLine* ChildOf(TGedLine& line, std::string_view tag) {
  for (TGedLine& c : line.children)
    if (c.Is(tag)) return &c;
  return nullptr;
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

const std::vector<TGed7Extension>& Ged7Extensions() {
  static const std::vector<TGed7Extension> kTags = {
      {"_LEBENSORT", "urn:orvelin:gedcom7:_LEBENSORT"},
      {"_BUERGERORT", "urn:orvelin:gedcom7:_BUERGERORT"},
      {"_HEIRATNAME", "urn:orvelin:gedcom7:_HEIRATNAME"},
      {"_DIVERSES", "urn:orvelin:gedcom7:_DIVERSES"},
      {"_STAT", "urn:orvelin:gedcom7:_STAT"},
  };
  return kTags;
}

TGed7Writer::TGed7Writer(std::ostream& out, std::function<std::string(const std::string&)> mediaUri)
    : writer_(out, TGedEncoding::Utf8), mediaUri_(std::move(mediaUri)) {
  writer_.SetMaxValueLength(0);
  writer_.SetMaxLineLength(0);
  writer_.SetBlankAfterEmptyTag(false);
}

void TGed7Writer::Line(int level, std::string_view tag, std::string_view value, std::string_view xref) {
  if (level == 0) {
    Flush();
    record_ = TGedLine{};
    record_.tag.assign(tag);
    record_.xref.assign(xref);
    record_.value.assign(value);
    holding_ = true;
    open_.assign(1, &record_);
    if (tag == "TRLR") {
      holding_ = false;
      WriteMadeRecords();
      writer_.Line(0, "TRLR");
    }
    return;
  }
  if (!holding_ || level > static_cast<int>(open_.size())) return;
  TGedLine* parent = open_[static_cast<std::size_t>(level - 1)];
  if (tag == "CONT" || tag == "CONC") {
    if (tag == "CONT") parent->value += '\n';
    parent->value.append(value);
    return;
  }
  open_.resize(static_cast<std::size_t>(level));
  TGedLine& line = parent->children.emplace_back();
  line.level = level;
  line.tag.assign(tag);
  line.xref.assign(xref);
  line.value.assign(value);
  // The vector may have moved its lines: the path is taken anew from the top.
  open_.resize(1);
  for (TGedLine* at = &record_; static_cast<int>(open_.size()) <= level;) {
    at = &at->children.back();
    open_.push_back(at);
  }
}

void TGed7Writer::Finish() { Flush(); }

void TGed7Writer::Flush() {
  if (!holding_) return;
  holding_ = false;
  TGedLine& r = record_;
  if (r.Is("HEAD")) return Header(r);
  if (!IsPointer(r.value)) r.value = Text7(r.value);
  if (r.Is("NOTE") && !r.xref.empty()) r.tag = "SNOTE";
  if (r.Is("SUBM") && r.ChildValue("NAME").empty()) {
    // A submitter must have a name.
    if (TGedLine* name = ChildOf(r, "NAME")) name->value = "Unbekannt";
    else r.children.insert(r.children.begin(), Made("NAME", "Unbekannt"));
  }
  MapChildren(r);
  Write(r, 0);
}

void TGed7Writer::Header(TGedLine& head) {
  writer_.Line(0, "HEAD");
  writer_.Line(1, "GEDC");
  writer_.Line(2, "VERS", "7.0");
  writer_.Line(1, "SCHMA");
  for (const TGed7Extension& e : Ged7Extensions()) writer_.Line(2, "TAG", std::string(e.tag) + " " + e.uri);
  for (TGedLine& c : head.children) {
    if (c.Is("GEDC") || c.Is("CHAR") || c.Is("FILE")) continue;
    if (c.Is("DATE") && !IsExactDate(c.value)) continue;
    if (!IsPointer(c.value)) c.value = Text7(c.value);
    if (c.value.empty() && c.children.empty()) continue;
    Write(c, 1);
  }
}

void TGed7Writer::MapChildren(TGedLine& line) {
  std::vector<TGedLine> kids;
  kids.reserve(line.children.size());
  // The person's address and telephone belong to a residence in 7.0.
  TGedLine residence = Made("RESI", "Anschrift");
  for (TGedLine& c : line.children) {
    if (line.level == 0 && line.Is("INDI") && (c.Is("ADDR") || c.Is("PHON"))) {
      if (!IsPointer(c.value)) c.value = Text7(c.value);
      for (TGedLine& a : c.children) a.value = Text7(a.value);
      if (c.Is("ADDR")) FillAddress(c);
      if (!c.value.empty() || !c.children.empty()) residence.children.push_back(std::move(c));
      continue;
    }
    Map(c, line, kids);
  }
  if (!residence.children.empty()) kids.push_back(std::move(residence));
  line.children = std::move(kids);
}

void TGed7Writer::Map(TGedLine& line, const TGedLine& parent, std::vector<TGedLine>& into) {
  const bool pointer = IsPointer(line.value);
  if (!pointer) line.value = Text7(line.value);
  if (line.Is("SOUR") && !pointer) {
    if (Trim(line.value).empty()) return;
    line.value = SourceRecord(line.value);
  } else if (line.Is("OBJE") && !pointer) {
    // 7.0 has no media without a file.
    if (Trim(line.ChildValue("FILE")).empty()) return;
    TGedLine link = Made("OBJE", MediaRecord(line));
    into.push_back(std::move(link));
    return;
  } else if (line.Is("NAME") && parent.Is("INDI") && Trim(line.value) == "//") {
    return;  // no name at all
  } else if (line.Is("NOTE") && pointer) {
    line.tag = "SNOTE";
  } else if (line.Is("DATE") && (parent.Is("CHAN") || parent.Is("CREA"))) {
    if (!IsExactDate(line.value)) return;
  } else if (line.Is("DATE")) {
    std::string text = line.value;
    if (text.rfind("SORT ", 0) == 0) {
      // Sorting only: 7.0's sort date.
      line.tag = "SDATE";
      text.erase(0, 5);
    }
    const TGed7Value v = DateTo7(text);
    if (v.value.empty() && v.phrase.empty()) return;
    line.value = v.value;
    if (!v.phrase.empty()) line.children.insert(line.children.begin(), Made("PHRASE", v.phrase));
  } else if (line.Is("AGE")) {
    const TGed7Value v = AgeTo7(line.value);
    if (v.value.empty() && v.phrase.empty()) return;
    line.value = v.value;
    if (!v.phrase.empty()) line.children.insert(line.children.begin(), Made("PHRASE", v.phrase));
  } else if (line.Is("ASSO")) {
    TGedLine role = Made("ROLE", "OTHER");
    if (TGedLine* rela = ChildOf(line, "RELA")) {
      if (!Trim(rela->value).empty()) role.children.push_back(Made("PHRASE", Text7(rela->value)));
      rela->tag.clear();
    }
    std::vector<TGedLine> kept;
    kept.push_back(std::move(role));
    for (TGedLine& c : line.children)
      if (!c.tag.empty()) kept.push_back(std::move(c));
    line.children = std::move(kept);
    if (line.children.front().children.empty()) {
      into.push_back(std::move(line));
      return;
    }
    into.push_back(std::move(line));
    return;
  }
  if (line.value.empty() && line.children.empty() && !line.Is("PHRASE")) {
    // An empty line says nothing, except that an event happened.
    if (!IsEventTag(line.tag)) return;
    line.value = "Y";
  }
  if (line.tag.size() > 1 && line.tag[0] == '_') {
    // Lines below an extension keep their meaning of the export's own.
    for (TGedLine& c : line.children)
      if (!IsPointer(c.value)) c.value = Text7(c.value);
  } else {
    MapChildren(line);
  }
  if (line.Is("ADDR")) FillAddress(line);
  if (line.value.empty() && line.children.empty() && !IsContainerTag(line.tag)) return;
  into.push_back(std::move(line));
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

void TGed7Writer::WriteMadeRecords() {
  for (const TGedLine& record : made_) Write(record, 0);
  made_.clear();
}

void TGed7Writer::Write(const TGedLine& line, int level) {
  writer_.Line(level, line.tag, line.value, line.xref);
  for (const TGedLine& c : line.children) Write(c, level + 1);
}
