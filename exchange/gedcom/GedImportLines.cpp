#include "exchange/gedcom/GedImportLines.h"

#include <string_view>
#include <vector>

#include "core/ByteScan.h"
#include "core/CodePage.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "exchange/gedcom/Cp437.h"
#include "exchange/gedcom/GedCharacterRefs.h"
#include "exchange/gedcom/GedcomLineParser.h"

namespace {

void AsciiUpper(std::string& s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

}  // namespace

std::string DumpText(const TGedEntry& e) {
  return "Zeile " + std::to_string(e.number) + ": level=" + std::to_string(e.level) + ", xRefId=" + e.xref +
         ", tag=" + e.tag + ", value=" + e.value;
}

TGedLineCursor::TGedLineCursor(std::istream& in, TGedProblemSink sink, bool dosBytes, TGedLineWatch watch)
    : sink_(std::move(sink)), watch_(std::move(watch)), source_(in, sink_), dosBytes_(dosBytes) {
  Advance();
}

void TGedLineCursor::FromDos(std::string_view value, std::string& out) const {
  // Only text that was read as 1252 is made of the file's own bytes: each
  // character maps back to its byte, which is then read as 437.
  const bool high =
      dosBytes_ && source_.Decoder().Used() == TGedCharset::Ansi && bytescan::AsciiRunEnd(value) < value.size();
  if (!high) {
    out.assign(value);
    return;
  }
  out.clear();
  for (std::size_t i = 0; i < value.size();) {
    const char32_t cp = utf8::Next(value, i);
    const int byte = cp >= 0x80 ? cp1252::ByteOf(cp) : -1;
    utf8::Append(out, byte >= 0x80 ? cp437::CodePointOf(static_cast<unsigned char>(byte)) : cp);
  }
}

bool TGedLineCursor::ReadParts() {
  std::string_view text;
  while (source_.Next(text)) {
    const long number = count_ + 1;
    const TGedLineKind kind = ParseGedLine(text, watch_ ? source_.LineNumber() : number, parts_, sink_);
    if (kind == TGedLineKind::Empty) continue;
    count_ = number;
    // The parser has reported the line; it is skipped, whatever follows.
    if (kind != TGedLineKind::Line) continue;
    if (watch_) watch_(source_.LineNumber(), parts_, source_.Terminated());
    else if (!source_.Terminated() && sink_)
      sink_(GedProblem(number, "Die letzte Zeile hat kein Zeilenende; die Datei ist vielleicht abgeschnitten"));
    current_.number = number;
    current_.level = parts_.level;
    raw_ = text;
    return true;
  }
  current_ = TGedEntry{};
  current_.number = count_ + 1;
  raw_ = {};
  skimmed_ = false;
  return false;
}

std::string_view TGedLineCursor::Raw() const { return TrimBlanksAndTabsView(raw_); }

void TGedLineCursor::Advance() {
  if (ReadParts()) Take();
}

void TGedLineCursor::Skim() {
  if (!ReadParts()) return;
  current_.xref.clear();
  current_.text.clear();
  current_.value.clear();
  current_.tag.assign(parts_.tag);
  // In upper case when the line has no value, as Take writes it.
  if (TrimBlanksAndTabsView(parts_.value).empty()) AsciiUpper(current_.tag);
  skimmed_ = true;
}

void TGedLineCursor::Complete() {
  if (skimmed_) Take();
}

bool TGedLineCursor::ReadAsUnicode() const {
  const TGedCharset used = source_.Decoder().Used();
  return used == TGedCharset::Utf8 || used == TGedCharset::Unicode || used == TGedCharset::Utf16LE ||
         used == TGedCharset::Utf16BE;
}

void TGedLineCursor::Take() {
  // Every field is assigned in place: the buffers of the last line are
  // reused, which spares an allocation per field and line.
  skimmed_ = false;
  const std::string_view xref = parts_.xref;
  if (xref.size() >= 2) current_.xref.assign(xref.substr(1, xref.size() - 2));
  else current_.xref.assign(xref);
  FromDos(parts_.value, current_.text);
  // "@@" stands for one at sign in a text; pointers hold none.
  if (bytescan::Find(current_.text, '@') != std::string_view::npos)
    for (std::size_t at = current_.text.find("@@"); at != std::string::npos; at = current_.text.find("@@", at + 1))
      current_.text.erase(at, 1);
  if (bytescan::Find(current_.text, '&') != std::string_view::npos && !ReadAsUnicode()) DecodeCharacterRefs(current_.text);
  current_.value.assign(TrimBlanksAndTabsView(current_.text));
  current_.tag.assign(parts_.tag);
  if (current_.value.empty()) AsciiUpper(current_.tag);
}

std::string ReadTextValue(TGedLineCursor& in, const TGedPieceFilter& filter) {
  const int level = in.Current().level;
  // CONC continues a line as written (writers split inside words and keep
  // the blanks at either side of a split); CONT starts a new line.
  std::string written = in.Current().text;
  in.Advance();
  auto continues = [&](const TGedEntry& e) { return !e.AtEnd() && e.level > level && (e.Is("CONT") || e.Is("CONC")); };
  // Most values are one line: the value is the text trimmed, made from the
  // one copy.
  if (!continues(in.Current())) {
    const std::string_view trimmed = TrimBlanksAndTabsView(written);
    if (trimmed.size() != written.size()) written = std::string(trimmed);
    return filter && filter(written) ? std::string() : written;
  }
  std::vector<std::string> lines{std::move(written)};
  for (;;) {
    const TGedEntry& e = in.Current();
    if (e.AtEnd() || e.level <= level) break;
    if (e.Is("CONT")) lines.push_back(e.text);
    else if (e.Is("CONC")) lines.back() += e.text;
    else break;
    in.Advance();
  }
  // A reference the writer split at a CONC is whole again.
  if (!in.ReadAsUnicode())
    for (std::string& line : lines) DecodeCharacterRefs(line);
  std::string text;
  bool first = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = TrimBlanksAndTabs(lines[i]);
    if (filter && filter(line)) continue;
    // A text that starts on the line below its tag gets no empty first line.
    if (i == 0 && line.empty() && lines.size() > 1) continue;
    if (!first) text += "\r\n";
    text += line;
    first = false;
  }
  return text;
}

void SkipSubordinates(TGedLineCursor& in) {
  const int level = in.Current().level;
  do {
    in.Advance();
  } while (!in.Current().AtEnd() && in.Current().level > level);
}
