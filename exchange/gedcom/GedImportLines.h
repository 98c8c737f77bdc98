// The lines of a GEDCOM file as the import reads them: decoded, one line of
// look-ahead, values trimmed, numbered by the import's count of non-empty lines.
// Unreadable lines are reported and skipped; only a read error of the file throws.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <string_view>

#include "exchange/gedcom/GedcomLineParser.h"
#include "exchange/gedcom/GedcomLineSource.h"

struct TGedEntry {
  long number = 0;   // the import's line count; at the end, one past the last line
  int level = -1;    // -1 at the end of the file
  std::string xref;  // without its at signs; empty when none
  std::string tag;   // as written, or in upper case when the line has no value
  std::string value;
  std::string text;  // the value as written, its blanks kept (for CONC)

  bool AtEnd() const { return level < 0; }
  bool Is(const char* t) const { return tag == t; }
};

// "Zeile n: level=l, xRefId=x, tag=t, value=v": a line quoted in the message list.
std::string DumpText(const TGedEntry& entry);

// Handed each readable line of a reading: its physical number, its parts and
// whether it ended in a line end.
using TGedLineWatch = std::function<void(long number, const TGedLineParts& parts, bool terminated)>;

class TGedLineCursor {
 public:
  // dosBytes: bytes read as Windows code page 1252 are taken as DOS code
  // page 437 instead (the "DOS nach ANSI" option); other charsets are left
  // alone, so nothing is converted twice. in must outlive the cursor.
  // With a watch, the problems go to sink under the file's physical line
  // numbers, as the pre-scan reports them, and the watch is handed every
  // line: one reading serves both (see TGedFileScan).
  TGedLineCursor(std::istream& in, TGedProblemSink sink, bool dosBytes, TGedLineWatch watch = {});
  TGedLineCursor(const TGedLineCursor&) = delete;
  TGedLineCursor& operator=(const TGedLineCursor&) = delete;

  const TGedEntry& Current() const { return current_; }
  // The current line as read, blanks around it cut; valid until Advance.
  std::string_view Raw() const;
  // Reads the next line that can be read into Current().
  void Advance();
  // The same, but takes only the line's number, level and tag; identifier,
  // value and text stay empty. For a quick pass that looks at few lines:
  // Complete() takes the rest of the line when it is wanted after all.
  void Skim();
  void Complete();

  long Lines() const { return count_; }
  // The physical lines read so far, empty ones included.
  long PhysicalLines() const { return source_.LineNumber(); }
  const TGedDecoder& Decoder() const { return source_.Decoder(); }
  // The bytes are read as UTF-8 or UTF-16: no "&#N;" stands for a character.
  bool ReadAsUnicode() const;

 private:
  // value into out, read as DOS bytes where the option asks for it.
  void FromDos(std::string_view value, std::string& out) const;
  // The next readable line into parts_, its number and level into current_;
  // false at the end, with current_ at the end.
  bool ReadParts();
  // The rest of current_ from parts_.
  void Take();

  TGedProblemSink sink_;
  TGedLineWatch watch_;
  TGedLineSource source_;
  bool dosBytes_;
  TGedLineParts parts_;
  TGedEntry current_;
  std::string_view raw_;  // cut when asked for: a line in a message
  bool skimmed_ = false;
  long count_ = 0;
};

// Offered each line of a text (its first line and each CONT line, each with
// its CONC continuations); true when it took the line, which then adds
// nothing to the text.
using TGedPieceFilter = std::function<bool(const std::string& piece)>;

// The value of the current line with the CONC and CONT lines below it, which
// are consumed: CONC appends its value as written, CONT starts a new line
// (CR LF), also an empty one. Leaves the cursor on the first line after the text.
std::string ReadTextValue(TGedLineCursor& in, const TGedPieceFilter& filter = {});
// Passes over the current line and every deeper line after it.
void SkipSubordinates(TGedLineCursor& in);
