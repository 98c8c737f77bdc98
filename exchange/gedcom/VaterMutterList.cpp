/*
 * Keeps parent pairs in the order they were inserted, with a hash index from each packed pair to
 * the first index holding it, so Search is one lookup. Insert appends duplicate pairs too; atPut
 * keeps the index on the first holder.
 */
#include "exchange/gedcom/VaterMutterList.h"

std::uint64_t TVaterMutterList::Key(const TVaterMutterEntry& e) {
  // Father in the high 32 bits, mother in the low ones: Vater 3, Mutter 5 gives
  // 0x0000000300000005.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.Vater)) << 32) | static_cast<std::uint32_t>(e.Mutter);
}

long TVaterMutterList::Search(const TVaterMutterEntry& entry) const {
  if (entry.Vater == 0 && entry.Mutter == 0) return -1;
  const auto it = index_.find(Key(entry));
  return it == index_.end() ? -1 : static_cast<long>(it->second);
}

bool TVaterMutterList::Insert(const TVaterMutterEntry& entry) {
  if (entry.Vater == 0 && entry.Mutter == 0) return false;
  entries_.push_back(entry);
  // emplace leaves an existing key alone, so a duplicate pair keeps the earlier index.
  index_.emplace(Key(entry), entries_.size() - 1);
  return true;
}

void TVaterMutterList::atPut(std::size_t index, const TVaterMutterEntry& entry) {
  TVaterMutterEntry& slot = entries_.at(index);
  const auto old = index_.find(Key(slot));
  // The index moves only when this slot was the indexed first holder of its old pair.
  if (old != index_.end() && old->second == index) {
    index_.erase(old);
    // Another entry may hold the same pair further on; it is found now.
    for (std::size_t i = index + 1; i < entries_.size(); ++i)
      if (Key(entries_[i]) == Key(slot)) {
        index_.emplace(Key(slot), i);
        break;
      }
  }
  slot = entry;
  const auto now = index_.find(Key(entry));
  // The new pair is indexed here when it is absent or its first holder lies further on.
  if (now == index_.end() || now->second > index) index_[Key(entry)] = index;
}
