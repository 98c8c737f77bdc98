// Texts that may be longer than the field they go into. While a record is
// read, fields hold the whole text and the line it came from is noted; at the
// record's end Fit cuts each field to its width and hands back the whole text
// with the field's name and line, so that no text is cut without a word.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// value cut to width characters, never inside a character and never between
// a letter and its combining marks (the letter goes with them); a blank the
// cut leaves at its end goes too, since no reader of the value would see it.
std::string CutToField(const std::string& value, std::size_t width);

// A whole text that did not fit its field.
struct TGedLongText {
  std::string field;  // the field's name in the window ("Geburtsort")
  std::string full;
  long line = 0;  // the line of the file it came from
};

class TGedFullTexts {
 public:
  // The line being read; Join and Replace note it for their field.
  long line = 0;

  // value appended to field with one blank between (nothing for an empty
  // value); the field holds the whole text until Fit.
  void Join(std::string& field, const std::string& value);
  // field := value, whole.
  void Replace(std::string& field, const std::string& value);
  // Cuts field to width; when it was longer, its whole text goes to out.
  void Fit(std::string& field, std::size_t width, const char* name, std::vector<TGedLongText>& out) const;

 private:
  std::unordered_map<const std::string*, long> from_;
};
