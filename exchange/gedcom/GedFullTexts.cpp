/*
 * Cuts field texts to a width counted in characters, with a letter and its combining marks kept
 * together. It also keeps each whole text that did not fit, with the line it came from.
 */
#include "exchange/gedcom/GedFullTexts.h"

#include "core/Utf8.h"
#include "exchange/gedcom/LatinCompose.h"

std::string CutToField(const std::string& value, std::size_t width) {
  if (value.size() <= width) return value;  // no character is shorter than a byte
  std::size_t pos = 0, end = 0, chars = 0;
  // A cluster counts as its letter plus each mark, and one that would pass width is left out
  // whole; e.g. width 3 over "ab" and then a letter with two marks keeps "ab".
  while (pos < value.size() && chars < width) {
    std::vector<char32_t> marks;
    const std::size_t start = pos;
    latin::NextCluster(value, pos, marks);
    const std::size_t n = 1 + marks.size();
    if (chars + n > width) {
      pos = start;
      break;
    }
    chars += n;
    end = pos;
  }
  if (end >= value.size()) return value;
  std::string cut = value.substr(0, end);
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut;
}

void TGedFullTexts::Join(std::string& field, const std::string& value) {
  if (value.empty()) return;
  field = field.empty() ? value : field + " " + value;
  // Keyed by the field's address, so the field has to stay at that address until Fit.
  from_[&field] = line;
}

void TGedFullTexts::Replace(std::string& field, const std::string& value) {
  field = value;
  from_[&field] = line;
}

void TGedFullTexts::Fit(std::string& field, std::size_t width, const char* name, std::vector<TGedLongText>& out) const {
  // The byte length is checked first because it is cheap; only a field longer in bytes is measured
  // in characters.
  if (field.size() <= width || utf8::Length(field) <= width) return;
  const auto it = from_.find(&field);
  // A field that neither Join nor Replace touched is reported with the current line.
  out.push_back({name, field, it == from_.end() ? line : it->second});
  field = CutToField(field, width);
}
