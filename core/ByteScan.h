// Searches over bytes eight at a time, for the readers of large text files:
// most lines are short, and a library call per line costs more than the search.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace bytescan {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;

// The high bit of each byte of w that is zero, exactly (no borrow between bytes).
inline std::uint64_t ZeroMarks(std::uint64_t w) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  return ~(((w & kLow7) + kLow7) | w | kLow7);
}

// The high bit of each byte of w that equals c.
inline std::uint64_t ByteMarks(std::uint64_t w, unsigned char c) { return ZeroMarks(w ^ (kOnes * c)); }

// How many bytes ZeroMarks or ByteMarks marked.
inline long CountMarks(std::uint64_t marks) { return static_cast<long>(((marks >> 7) * kOnes) >> 56); }

inline std::uint64_t Word(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// The first c in s from from on, or npos.
inline std::size_t Find(std::string_view s, char c, std::size_t from = 0) {
  const char* p = s.data();
  const std::size_t n = s.size();
  std::size_t i = from;
  for (; i + 8 <= n; i += 8)
    if (ByteMarks(Word(p + i), static_cast<unsigned char>(c))) break;
  for (; i < n; ++i)
    if (p[i] == c) return i;
  return std::string_view::npos;
}

// The first CR or LF in s from from on, or npos.
inline std::size_t FindLineEnd(std::string_view s, std::size_t from = 0) {
  const char* p = s.data();
  const std::size_t n = s.size();
  std::size_t i = from;
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t w = Word(p + i);
    if (ByteMarks(w, '\n') | ByteMarks(w, '\r')) break;
  }
  for (; i < n; ++i)
    if (p[i] == '\n' || p[i] == '\r') return i;
  return std::string_view::npos;
}

// The first byte above 127 in s from from on, or s.size().
inline std::size_t AsciiRunEnd(std::string_view s, std::size_t from = 0) {
  const char* p = s.data();
  const std::size_t n = s.size();
  std::size_t i = from;
  for (; i + 8 <= n; i += 8)
    if (Word(p + i) & 0x8080808080808080ULL) break;
  while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
  return i;
}

}  // namespace bytescan
