#include "graphic/OvgInput.h"

#include <cstring>

#include "core/ConfigRecords.h"
#include "graphic/GraphFile.h"
#include "graphic/OvgText.h"

void TOvgInput::Fail() const { throw EGraphicFile("Filestruktur ist nicht korrekt (" + section_ + ")!"); }

void TOvgInput::Need(std::size_t n) const {
  if (n > Left()) Fail();
}

std::int32_t TOvgInput::Int() {
  Need(4);
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
  pos_ += 4;
  return static_cast<std::int32_t>(v);
}

int TOvgInput::Byte() {
  Need(1);
  return static_cast<unsigned char>(bytes_[pos_++]);
}

std::string TOvgInput::RawText() {
  const std::size_t n = static_cast<std::size_t>(Byte());
  Need(n);
  std::string s(bytes_.substr(pos_, n));
  pos_ += n;
  return s;
}

std::string TOvgInput::Text() { return DecodeOvgText(RawText()); }

double TOvgInput::Real() {
  Need(8);
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i)
    bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
  pos_ += 8;
  double v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

TIniFont TOvgInput::Font() {
  TIniFont f;
  f.Name = Text();
  f.Size = Int();
  f.Color = Int();
  f.Style = Byte();
  return f;
}

int TOvgInput::Count(int minBytes) {
  const std::int32_t n = Int();
  if (n < 0 || static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(minBytes) > Left()) Fail();
  return n;
}

bool TOvgInput::TextIs(std::string_view expected) {
  if (Left() < 1) return false;
  const std::size_t n = static_cast<unsigned char>(bytes_[pos_]);
  if (n + 1 > Left()) return false;
  pos_ += 1 + n;
  return bytes_.substr(pos_ - n, n) == expected;
}

std::optional<std::string> TOvgInput::TextIfWhole() {
  if (Left() < 1) return std::nullopt;
  const std::size_t n = static_cast<unsigned char>(bytes_[pos_]);
  if (n + 1 > Left()) return std::nullopt;
  pos_ += 1 + n;
  return std::string(bytes_.substr(pos_ - n, n));
}

void TOvgInput::Checkpoint() {
  if (!TextIs("Checkpoint")) Fail();
}
