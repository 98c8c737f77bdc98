#include "db/Citation.h"

#include "core/SourceParts.h"
#include "core/TextHelpers.h"

namespace {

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

}  // namespace

std::string CitationText(const TCitation& c) {
  if (c.page.empty()) return c.title;
  if (c.title.empty()) return c.page;
  return c.title + LevelSeparator() + " " + c.page;
}

std::string CitationsText(const std::vector<TCitation>& citations) {
  const std::string separator = SourceSeparator() + " ";
  std::string text;
  for (const TCitation& c : citations) {
    const std::string one = CitationText(c);
    if (one.empty()) continue;
    if (!text.empty()) text += separator;
    text += one;
  }
  return text;
}

std::vector<TCitation> CitationsFromText(const std::string& text) {
  std::string sourceSeparator;
  const std::string levelSeparator = LevelSeparator();
  std::vector<TCitation> citations;
  const int count = SourceCount(text, sourceSeparator);
  for (int n = 1; n <= count; ++n) {
    const std::string part = SourceAt(text, n, sourceSeparator);
    if (part.empty()) continue;
    TCitation c;
    const std::size_t at = part.find(levelSeparator);
    c.title = TrimBlanksAndControls(part.substr(0, at));
    if (at != std::string::npos) c.page = TrimBlanksAndControls(part.substr(at + levelSeparator.size()));
    // A part that begins with the separator has no title of its own: the whole is one.
    if (c.title.empty()) c.title = part, c.page.clear();
    citations.push_back(std::move(c));
  }
  return citations;
}
