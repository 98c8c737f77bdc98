#include "exchange/gedcom/GedLineMap.h"

#include <algorithm>

void TGedLineMap::Extend(long written, long original) {
  if (written <= written_) return;
  const long count = written - written_;
  if (!runs_.empty() && original > 0) {
    TRun& last = runs_.back();
    const long lastOriginal = OriginalInRun(last, written_);
    const bool single = last.first == written_;
    // One more line, from the next original line: the run counts on.
    if (count == 1 && lastOriginal > 0 && lastOriginal + 1 == original && (last.counting || single)) {
      last.counting = true;
      written_ = written;
      return;
    }
    // More lines of the same original line.
    if (lastOriginal == original && (!last.counting || single)) {
      last.counting = false;
      written_ = written;
      return;
    }
  }
  runs_.push_back({written_ + 1, original, false});
  written_ = written;
}

long TGedLineMap::Original(long written) const {
  if (written < 1 || written > written_) return written;
  const auto after = std::upper_bound(runs_.begin(), runs_.end(), written,
                                      [](long line, const TRun& run) { return line < run.first; });
  const long original = OriginalInRun(*(after - 1), written);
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
