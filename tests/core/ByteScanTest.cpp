// The eight-bytes-at-a-time searches against plain loops, at every start and
// length, with the bytes that trip a careless zero-byte test (0x00 before
// 0x01, bytes above 127).
#include <gtest/gtest.h>

#include <string>

#include "core/ByteScan.h"

namespace {

std::size_t PlainFind(std::string_view s, char c, std::size_t from) {
  for (std::size_t i = from; i < s.size(); ++i)
    if (s[i] == c) return i;
  return std::string_view::npos;
}

std::size_t PlainLineEnd(std::string_view s, std::size_t from) {
  for (std::size_t i = from; i < s.size(); ++i)
    if (s[i] == '\n' || s[i] == '\r') return i;
  return std::string_view::npos;
}

std::size_t PlainAsciiEnd(std::string_view s, std::size_t from) {
  std::size_t i = from;
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

// Texts of every length up to 40 with one special byte at each place.
std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  const std::string specials[] = {
      std::string(1, '\0'), std::string("\0\x01", 2), "@", "\r", "\n", "\r\n", "\xC3\xBC", "\x80"};
  for (std::size_t n = 0; n <= 40; ++n)
    for (const std::string& special : specials)
      for (std::size_t at = 0; at + special.size() <= n; ++at) {
        std::string t(n, 'a');
        t.replace(at, special.size(), special);
        texts.push_back(t);
      }
  return texts;
}

}  // namespace

TEST(ByteScan, SearchesFindWhatPlainLoopsFind) {
  for (const std::string& t : Texts())
    for (std::size_t from = 0; from <= t.size(); ++from) {
      ASSERT_EQ(bytescan::Find(t, '@', from), PlainFind(t, '@', from)) << from;
      ASSERT_EQ(bytescan::Find(t, '\0', from), PlainFind(t, '\0', from)) << from;
      ASSERT_EQ(bytescan::FindLineEnd(t, from), PlainLineEnd(t, from)) << from;
      ASSERT_EQ(bytescan::AsciiRunEnd(t, from), PlainAsciiEnd(t, from)) << from;
    }
}

TEST(ByteScan, CountsExactlyTheBytesThatMatch) {
  // 0x00 followed by 0x01 makes the quick zero test mark both.
  const std::string words[] = {std::string("\0\x01\x01\0\x01\0\0\x01", 8), "\r\n\r\n\n\n\r\r", "abcdefgh",
                               std::string("\x0A\x0B\x09\x0A\xFF\x0A\x8A\x0A", 8)};
  for (const std::string& w : words) {
    const std::uint64_t word = bytescan::Word(w.data());
    for (unsigned char c : {0x00, 0x01, 0x0A, 0x0D}) {
      long expected = 0;
      for (char b : w) expected += static_cast<unsigned char>(b) == c;
      EXPECT_EQ(bytescan::CountMarks(bytescan::ByteMarks(word, c)), expected) << int(c);
    }
  }
}
