#include "tests/db/LeafCells.h"

namespace {

unsigned At(const std::string& b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

// A varint at i, and i moved past it.
long long Varint(const std::string& b, std::size_t& i) {
  long long v = 0;
  for (int k = 0; k < 9 && i < b.size(); ++k) {
    const unsigned c = At(b, i++);
    if (k == 8) return (v << 8) | c;
    v = (v << 7) | (c & 0x7F);
    if (!(c & 0x80)) break;
  }
  return v;
}

}  // namespace

std::size_t LeafCellOf(const std::string& bytes, long long rowid, std::size_t pageSize) {
  for (std::size_t page = 0; page + pageSize <= bytes.size(); page += pageSize) {
    const std::size_t h = page + (page == 0 ? 100 : 0);
    if (At(bytes, h) != 13) continue;
    const unsigned cells = At(bytes, h + 3) << 8 | At(bytes, h + 4);
    for (unsigned c = 0; c < cells; ++c) {
      const std::size_t cell = page + (At(bytes, h + 8 + 2 * c) << 8 | At(bytes, h + 9 + 2 * c));
      std::size_t i = cell;
      Varint(bytes, i);
      if (Varint(bytes, i) == rowid) return cell;
    }
  }
  return std::string::npos;
}

std::string TwoByteVarint(long long value) {
  return {static_cast<char>(0x80 | (value >> 7)), static_cast<char>(value & 0x7F)};
}
