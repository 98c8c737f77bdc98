// Reading the bytes of a ".ovg" file field by field. Every read checks that
// the bytes are there and every count that its records can fit in what is
// left, so a damaged file ends in EGraphicFile "Filestruktur ist nicht
// korrekt (<section>)!" and never reads outside the buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TIniFont;

class TOvgInput {
 public:
  explicit TOvgInput(std::string_view bytes) : bytes_(bytes) {}

  // The section named in the message of a damaged file.
  void Section(const std::string& name) { section_ = name; }
  [[noreturn]] void Fail() const;

  std::int32_t Int();
  int Byte();
  // The raw 1252 bytes of a length-byte text.
  std::string RawText();
  // The text as UTF-8, references resolved (OvgText.h).
  std::string Text();
  double Real();
  TIniFont Font();
  // A count of records of at least minBytes each: fails when negative or
  // when that many records cannot fit in the bytes left.
  int Count(int minBytes);
  // Reads a text and tells whether it is expected; false (never a failure)
  // for another text or too few bytes.
  bool TextIs(std::string_view expected);
  // The next raw text, or nothing (without failing) when
  // the file ends inside it.
  std::optional<std::string> TextIfWhole();
  // Reads the marker "Checkpoint"; fails in the current section without it.
  void Checkpoint();

  std::size_t Left() const { return bytes_.size() - pos_; }

 private:
  void Need(std::size_t n) const;

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::string section_ = "Header";
};
