#include "analysis/NameAlike.h"

#include <algorithm>

#include "analysis/KoelnerPhonetik.h"
#include "analysis/NameVariants.h"
#include "core/Utf8.h"

namespace {

std::u32string CodePoints(std::string_view s) {
  std::u32string out;
  for (std::size_t pos = 0; pos < s.size();) out += utf8::Next(s, pos);
  return out;
}

// In the order a word prefers them: a code says the names are written
// alike, a variant only that they are called alike.
enum class TWordLink { None, Same, Sound, Variant };

TWordLink Link(const TNameWord& a, const TNameWord& b) {
  if (a.word == b.word) return TWordLink::Same;
  if (SoundsAlike(a.sound, b.sound, a.word, b.word)) return TWordLink::Sound;
  if (a.group >= 0 && a.group == b.group) return TWordLink::Variant;
  return TWordLink::None;
}

}  // namespace

std::vector<TNameWord> NameWords(const std::vector<std::string>& lowerWords, const TNameVariants* variants) {
  std::vector<TNameWord> words;
  for (const std::string& w : lowerWords) {
    std::string sound = KoelnerPhonetik(w);
    if (sound.empty()) continue;
    words.push_back({w, std::move(sound), variants ? variants->GroupOf(w) : -1});
  }
  return words;
}

int EditDistance(std::string_view a, std::string_view b) {
  const std::u32string x = CodePoints(a), y = CodePoints(b);
  std::vector<int> row(y.size() + 1);
  for (std::size_t j = 0; j <= y.size(); ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= x.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= y.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[y.size()];
}

bool NamesClose(std::string_view a, std::string_view b) {
  if (EditDistance(a, b) <= 1) return true;
  const std::u32string x = CodePoints(a), y = CodePoints(b);
  const std::u32string& shorter = x.size() <= y.size() ? x : y;
  const std::u32string& longer = x.size() <= y.size() ? y : x;
  return shorter.size() >= 3 && longer.compare(0, shorter.size(), shorter) == 0;
}

bool SoundsAlike(std::string_view soundA, std::string_view soundB, std::string_view nameA, std::string_view nameB) {
  if (soundA.empty() || soundA != soundB) return false;
  return soundA.size() >= 3 || NamesClose(nameA, nameB);
}

TNameAlike FirstNamesAlike(const std::vector<TNameWord>& a, const std::vector<TNameWord>& b) {
  if (a.empty() || b.empty()) return TNameAlike::No;
  const std::vector<TNameWord>& shorter = a.size() <= b.size() ? a : b;
  const std::vector<TNameWord>& longer = a.size() <= b.size() ? b : a;
  std::vector<bool> used(longer.size(), false);
  bool sound = false, variant = false;
  for (const TNameWord& w : shorter) {
    // The closest free word of the longer name.
    std::size_t best = longer.size();
    TWordLink bestLink = TWordLink::None;
    for (std::size_t k = 0; k < longer.size(); ++k) {
      if (used[k]) continue;
      const TWordLink link = Link(w, longer[k]);
      if (link != TWordLink::None && (bestLink == TWordLink::None || link < bestLink)) {
        best = k;
        bestLink = link;
      }
    }
    if (best == longer.size()) return TNameAlike::No;
    used[best] = true;
    sound = sound || bestLink == TWordLink::Sound;
    variant = variant || bestLink == TWordLink::Variant;
  }
  if (a.size() != b.size()) return TNameAlike::Rufname;
  if (variant) return TNameAlike::Variant;
  if (sound) return TNameAlike::Sound;
  return TNameAlike::Same;
}
