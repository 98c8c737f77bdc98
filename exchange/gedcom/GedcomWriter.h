// Writes GEDCOM lines "level [xref ]tag value" with CR LF in ANSI (1252), ANSEL
// or UTF-8 (no BOM); line breaks become CONT, long values CONC lines. A character
// the set cannot hold is written as the nearest letters it has ("Ł" as "L"), or
// where there are none as "&#N;"; either is reported with its value.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/gedcom/GedcomProblem.h"

enum class TGedEncoding { Ansi, Ansel, Utf8 };

// The values of the header's `1 CHAR` line; writing it is the caller's business.
inline constexpr const char* kGedCharAnsi = "ANSI";
inline constexpr const char* kGedCharAnsel = "ANSEL";
inline constexpr const char* kGedCharUtf8 = "UTF-8";
const char* GedCharValue(TGedEncoding encoding);

// Takes the lines a writer is given in its place (see TGedWriter::DivertTo).
class IGedLineSink {
 public:
  virtual ~IGedLineSink() = default;
  virtual void Line(int level, std::string_view tag, std::string_view value, std::string_view xref) = 0;
};

class TGedWriter {
 public:
  // Longest value part of one line, in characters: with level, xref and tag
  // a line stays within the 255 characters GEDCOM allows.
  static constexpr std::size_t kDefaultMaxValue = 248;

  // out must outlive the writer; write errors throw EInOutError.
  TGedWriter(std::ostream& out, TGedEncoding encoding, TGedProblemSink sink = {});

  // The longest line GEDCOM allows, in characters, its CR LF included.
  static constexpr std::size_t kMaxLine = 255;

  // 0: values are never cut into CONC lines.
  void SetMaxValueLength(std::size_t chars) { maxValue_ = chars; }
  // Values are cut into CONC lines so that no line, with its level, xref,
  // tag and CR LF, is longer than chars (0: no such limit).
  void SetMaxLineLength(std::size_t chars) { maxLine_ = chars; }
  // With an empty value the blank after the tag is written ("0 HEAD "),
  // unless switched off.
  void SetBlankAfterEmptyTag(bool on) { blankAfterEmpty_ = on; }

  // One line, followed by the CONT and CONC lines its value needs (one
  // level deeper). Text is UTF-8.
  void Line(int level, std::string_view tag, std::string_view value = {}, std::string_view xref = {});

  // Every further line goes to sink instead of the stream (null: back to
  // the stream); the sink writes a form of its own from them.
  void DivertTo(IGedLineSink* sink) { divert_ = sink; }

  long LinesWritten() const { return lines_; }
  // The tags beginning with "_" written so far, each once, in their first
  // order: what a 7.0 file declares under SCHMA.
  const std::vector<std::string>& ExtensionTags() const { return extensionTags_; }
  // Characters written as "&#N;" so far.
  long Unencodable() const { return unencodable_; }
  // Characters written as the nearest letters the set has, so far.
  long Transliterated() const { return transliterated_; }

 private:
  using TChanged = std::vector<std::pair<char32_t, std::string>>;  // character, written as
  void Physical(int level, std::string_view xref, std::string_view tag, std::string_view value,
                std::vector<char32_t>& missing, TChanged& changed);
  std::string Encode(std::string_view utf8, std::vector<char32_t>& missing, TChanged& changed) const;
  // Writes the bytes; throws EInOutError when the stream fails.
  void Put(std::string_view bytes);

  std::ostream& out_;
  TGedEncoding encoding_;
  TGedProblemSink sink_;
  std::size_t maxValue_ = kDefaultMaxValue;
  std::size_t maxLine_ = 0;
  bool blankAfterEmpty_ = true;
  IGedLineSink* divert_ = nullptr;
  std::string line_;  // the physical line being written
  long lines_ = 0;
  std::vector<std::string> extensionTags_;
  long unencodable_ = 0;
  long transliterated_ = 0;
};

// Where a value is cut for CONC lines: parts of at most maxChars characters,
// never inside a character, never before a combining mark, and not next to
// a blank where another place will do, nor between the two at signs of "@@".
// maxChars 0 keeps the value whole.
std::vector<std::string_view> SplitForConc(std::string_view value, std::size_t maxChars);
