// The bytes of a ".ovg" file as they are written: 32-bit little-endian
// integers, single bytes, length-byte texts in 1252 (OvgText.h) and 8-byte
// reals. A text longer than 255 bytes in 1252 is cut to at most 255, before
// a whole character (never a wrong length byte), and named in the list of
// cut texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TIniFont;

class TOvgOutput {
 public:
  explicit TOvgOutput(std::vector<std::string>* cut) : cut_(cut) {}

  void Int(std::int64_t value);  // the low 32 bits
  void Byte(int value);          // the low 8 bits
  void Bool(bool value) { Byte(value ? 1 : 0); }
  // UTF-8 text written in 1252; where names the field for the note of a cut.
  void Text(std::string_view utf8, const std::string& where);
  void Real(double value);
  void Font(const TIniFont& font, const std::string& where);

  const std::string& Bytes() const { return bytes_; }
  // Characters 1252 cannot hold, written as references so far.
  int Referenced() const { return referenced_; }

 private:
  std::string bytes_;
  std::vector<std::string>* cut_;
  int referenced_ = 0;
};
