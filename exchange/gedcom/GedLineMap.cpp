#include "exchange/gedcom/GedLineMap.h"

void TGedLineMap::Extend(long written, long original) {
  while (static_cast<long>(origin_.size()) < written) origin_.push_back(original);
}

long TGedLineMap::Original(long written) const {
  if (written < 1 || written > static_cast<long>(origin_.size())) return written;
  const long original = origin_[static_cast<std::size_t>(written - 1)];
  return original > 0 ? original : written;
}

std::string TGedLineMap::InMessage(const std::string& text) const {
  static const std::string kWord = "Zeile ";
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(kWord); at != std::string::npos; at = text.find(kWord, at)) {
    std::size_t digits = at + kWord.size();
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    const std::size_t start = at + kWord.size();
    if (digits == start || digits - start > 12) {
      at = start;
      continue;
    }
    out.append(text, from, start - from);
    out += std::to_string(Original(std::stol(text.substr(start, digits - start))));
    from = at = digits;
  }
  out.append(text, from, std::string::npos);
  return out;
}
