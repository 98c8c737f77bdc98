#include "graphic/OvgOutput.h"

#include <cstring>

#include "core/ConfigRecords.h"
#include "graphic/OvgText.h"

void TOvgOutput::Int(std::int64_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void TOvgOutput::Byte(int value) { bytes_.push_back(static_cast<char>(value & 0xFF)); }

void TOvgOutput::Text(std::string_view utf8, const std::string& where) {
  const TOvgTextBytes text = EncodeOvgText(utf8, 255);
  if (text.wanted > text.bytes.size() && cut_)
    cut_->push_back(where + ": " + std::to_string(text.wanted) + " Zeichen auf 255 gekürzt");
  referenced_ += text.referenced;
  Byte(static_cast<int>(text.bytes.size()));
  bytes_ += text.bytes;
}

void TOvgOutput::Real(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

void TOvgOutput::Font(const TIniFont& font, const std::string& where) {
  Text(font.Name, where);
  Int(font.Size);
  Int(font.Color);
  Byte(font.Style);
}
