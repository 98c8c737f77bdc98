/*
 * Add returns the number of a string it already holds; otherwise it appends the string and keys
 * the map by a view of the deque's stored copy.
 */
#include "core/StringPool.h"

std::uint32_t TStringPool::Add(const std::string& s) {
  const auto found = numbers_.find(s);
  if (found != numbers_.end()) return found->second;
  const auto k = static_cast<std::uint32_t>(strings_.size());
  numbers_.emplace(strings_.emplace_back(s), k);
  return k;
}
