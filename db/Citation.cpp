/*
 * Turns citations into display text and turns a source field's text back into citations. The
 * separators come from the SourceParts helpers, asked with an empty text so that only the
 * separator is obtained. CitationText and CitationsText build the field text that
 * CitationsFromText splits again; the Full variants add quality, date and transcription for
 * printed and HTML output.
 */
#include "db/Citation.h"

#include "core/DateFormat.h"
#include "core/EnglishDate.h"
#include "core/SourceParts.h"
#include "core/TextHelpers.h"

namespace {

// Counting the levels of an empty text serves only to receive the separator in its output
// parameter.
std::string LevelSeparator() {
  std::string separator;
  LevelCount("", separator);
  return separator;
}

std::string SourceSeparator() {
  std::string separator;
  SourceCount("", separator);
  return separator;
}

// Citations whose text is empty are skipped, so no doubled separators appear: texts "A", "", "B"
// give "A", separator, blank, "B".
std::string Joined(const std::vector<TCitation>& citations, std::string (*textOf)(const TCitation&)) {
  const std::string separator = SourceSeparator() + " ";
  std::string text;
  for (const TCitation& c : citations) {
    const std::string one = textOf(c);
    if (one.empty()) continue;
    if (!text.empty()) text += separator;
    text += one;
  }
  return text;
}

}  // namespace

std::string CitationText(const TCitation& c) {
  // A citation with only a title or only a page yields that part alone, without a separator.
  if (c.page.empty()) return c.title;
  if (c.title.empty()) return c.page;
  return c.title + LevelSeparator() + " " + c.page;
}

std::string CitationsText(const std::vector<TCitation>& citations) { return Joined(citations, CitationText); }

std::string CitationDetails(const TCitation& c) {
  // A transcription's line breaks would break a printed line or a table cell.
  std::string text;
  for (const char ch : c.text) {
    // Each run of control characters becomes a single blank, and none is added at the start:
    // "Anna\r\nTochter" gives "Anna Tochter".
    const bool control = static_cast<unsigned char>(ch) < ' ';
    if (!control) text += ch;
    else if (!text.empty() && text.back() != ' ') text += ' ';
  }
  text = TrimBlanksAndControls(text);
  // A negative quality, kNoQuality among them, leaves out the quality part.
  std::string details = c.quality >= 0 ? "Qualität " + std::to_string(c.quality) : "";
  // A date as exchange files give it ("14 JAN 1750") is shown as German dates are.
  const std::optional<std::string> stored = DateFromEnglishWords(c.date);
  // A date that DateFromEnglishWords does not read is kept as given.
  std::string said = stored ? FormatDate(*stored) : c.date;
  if (!text.empty()) said += (said.empty() ? "" : ": ") + std::string("„") + text + "“";
  if (!said.empty()) details += (details.empty() ? "" : "; ") + said;
  return details;
}

std::string CitationFullText(const TCitation& c) {
  const std::string details = CitationDetails(c);
  const std::string text = CitationText(c);
  if (details.empty()) return text;
  // Without a title, the details stand alone in brackets.
  return text.empty() ? "(" + details + ")" : text + " (" + details + ")";
}

std::string CitationsFullText(const std::vector<TCitation>& citations) { return Joined(citations, CitationFullText); }

std::vector<TCitation> CitationsFromText(const std::string& text) {
  std::string sourceSeparator;
  const std::string levelSeparator = LevelSeparator();
  std::vector<TCitation> citations;
  const int count = SourceCount(text, sourceSeparator);
  for (int n = 1; n <= count; ++n) {
    const std::string part = SourceAt(text, n, sourceSeparator);
    // Empty parts, for example between two adjacent separators, yield no citation.
    if (part.empty()) continue;
    TCitation c;
    // Only the first level separator splits title from page; any later ones stay inside the page.
    const std::size_t at = part.find(levelSeparator);
    c.title = TrimBlanksAndControls(part.substr(0, at));
    if (at != std::string::npos) c.page = TrimBlanksAndControls(part.substr(at + levelSeparator.size()));
    // A part that begins with the separator has no title of its own: the whole is one.
    if (c.title.empty()) c.title = part, c.page.clear();
    citations.push_back(std::move(c));
  }
  return citations;
}
