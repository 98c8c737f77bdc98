#include "core/IdPairMap.h"

TIdPairMap::TIdPairMap(std::size_t expected) {
  std::size_t slots = 16;
  while (slots < 2 * expected) slots *= 2;
  Rehash(slots);
}

std::size_t TIdPairMap::Home(std::uint64_t key) const {
  // Fibonacci hashing: the high bits of the product spread neighbouring ids.
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

void TIdPairMap::Rehash(std::size_t slots) {
  std::vector<TSlot> old = std::move(slots_);
  slots_.assign(slots, TSlot{});
  shift_ = 64;
  for (std::size_t n = slots; n > 1; n /= 2) --shift_;
  const std::size_t mask = slots - 1;
  for (const TSlot& s : old) {
    if (s.key == 0) continue;
    std::size_t at = Home(s.key);
    while (slots_[at].key != 0) at = (at + 1) & mask;
    slots_[at] = s;
  }
}

bool TIdPairMap::Insert(int a, int b, int value) {
  const std::uint64_t key = Key(a, b);
  if (key == 0) return false;
  if (2 * (size_ + 1) > slots_.size()) Rehash(2 * slots_.size());
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = Home(key);
  for (; slots_[at].key != 0; at = (at + 1) & mask)
    if (slots_[at].key == key) return false;
  slots_[at] = {key, value};
  ++size_;
  return true;
}

int TIdPairMap::Find(int a, int b, int missing) const {
  const std::uint64_t key = Key(a, b);
  if (key == 0) return missing;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = Home(key); slots_[at].key != 0; at = (at + 1) & mask)
    if (slots_[at].key == key) return slots_[at].value;
  return missing;
}
