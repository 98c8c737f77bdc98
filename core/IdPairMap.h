// A map from a pair of ids (husband and wife, father and mother) to a number,
// held in one flat table: a lookup reads one place of memory where a map of
// nodes reads several, which tells in the joins of a whole-database run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TIdPairMap {
 public:
  // expected: how many pairs will be inserted (room is made for them at once).
  explicit TIdPairMap(std::size_t expected = 0);

  // Stores value for the pair unless the pair is there already (the first
  // value stays); the pair (0, 0) is never stored. True when stored.
  bool Insert(int a, int b, int value);
  // The value of the pair, or missing when it has none.
  int Find(int a, int b, int missing = -1) const;
  std::size_t Size() const { return size_; }

 private:
  struct TSlot {
    std::uint64_t key = 0;  // 0: empty, the pair (0, 0)
    int value = 0;
  };
  static std::uint64_t Key(int a, int b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
  }
  std::size_t Home(std::uint64_t key) const;
  void Rehash(std::size_t slots);

  std::vector<TSlot> slots_;  // a power of two, at most half full
  std::size_t size_ = 0;
  int shift_ = 64;
};
