// Splits one line of GEDCOM text into level, cross-reference, tag and value,
// tolerating blanks, tabs, control characters and NUL bytes around the fields;
// what had to be repaired, and lines that cannot be read, go to the sink.
#pragma once

#include <string>
#include <string_view>

#include "exchange/gedcom/GedcomProblem.h"

enum class TGedLineKind {
  Line,      // out holds the line
  Empty,     // nothing but blanks: skipped without a word
  NoNumber,  // the first word is no level number: reported, skipped
  NoTag      // a level without a tag: reported, skipped
};

// The value is everything after the one separator that follows the tag,
// blanks included, so that CONC parts join as they were written. Control
// characters at the end of the line are cut; blanks are kept.
//
// The parts of a line are views into the text parsed; the two buffers hold
// what had to be made anew (a line without its NUL bytes, an identifier
// whose closing at sign was added). Valid while text and these parts live.
struct TGedLineParts {
  int level = 0;
  std::string_view xref, tag, value;
  std::string cleaned, madeXref;
};
TGedLineKind ParseGedLine(std::string_view text, long line, TGedLineParts& out, const TGedProblemSink& sink);
