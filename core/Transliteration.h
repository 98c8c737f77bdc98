// Text for files of fixed columns in code page 1252 (FOKO, Tiny Tafel),
// where a character reference "&#N;" would push every later field along.
// A text that 1252 holds stays as it is. Any other is spelt in plain Latin
// letters as a whole, so that a name reads in one spelling: letters with
// marks lose them (Łódź gives Lodz), ligatures and ß are written out, Greek
// and Cyrillic are spelt in Latin letters (Щербаков gives Shcherbakov), and
// each character of any other script becomes the stand-in kStandIn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr char kStandIn = '?';

struct TTransliteration {
  std::string text;
  bool changed = false;   // the text had characters 1252 cannot hold
  bool standIn = false;   // some of them became kStandIn
};

TTransliteration TransliterateFor1252(std::string_view utf8);

// Gathers what one export changed, to be said once at its end.
class TTransliterationNotes {
 public:
  // The text to write; notes the original when it was changed.
  std::string Take(std::string_view utf8);
  bool Empty() const { return changed_.empty(); }
  // One German paragraph naming the changed texts (the first ten) and the
  // stand-in when it was used; empty when nothing was changed.
  std::string Report() const;

 private:
  std::vector<std::pair<std::string, std::string>> changed_;  // original, written
  bool standIn_ = false;
};
