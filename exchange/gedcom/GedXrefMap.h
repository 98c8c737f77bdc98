// A map keyed by GEDCOM identifiers as pointers write them ("@I17@"). Most
// files number their records: such a key is found by its number in a table
// per prefix, which keeps the lookups of a large file in the cache instead of
// chasing the nodes of a hash map; any other key is hashed. Entries keep
// their address while others are added, and are visited in the order they
// were added.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class TXrefMap {
 public:
  using TEntry = std::pair<const std::string, T>;

  T* Find(std::string_view key) {
    const std::int32_t at = Slot(key);
    return at < 0 ? nullptr : &entries_[static_cast<std::size_t>(at)].second;
  }
  const T* Find(std::string_view key) const { return const_cast<TXrefMap*>(this)->Find(key); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // The entry of key, made with a default value when there is none.
  T& operator[](std::string_view key) {
    if (T* found = Find(key)) return *found;
    const auto at = static_cast<std::int32_t>(entries_.size());
    entries_.emplace_back(std::string(key), T{});
    std::string_view letters;
    std::uint32_t number = 0;
    if (Numbered(key, letters, number)) {
      std::vector<std::int32_t>& byNumber = Prefix(letters, true)->byNumber;
      if (byNumber.size() <= number) byNumber.resize(std::max<std::size_t>(number + 1, byNumber.size() * 2), -1);
      byNumber[number] = at;
    } else {
      others_.emplace(key, at);
    }
    return entries_.back().second;
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  typename std::deque<TEntry>::const_iterator begin() const { return entries_.begin(); }
  typename std::deque<TEntry>::const_iterator end() const { return entries_.end(); }

 private:
  // Numbers up to this go into the tables (16 MB of byNumber at most per prefix).
  static constexpr std::uint32_t kMaxNumber = 1u << 22;

  struct TPrefix {
    std::string letters;
    std::vector<std::int32_t> byNumber;  // entry index by number, -1 for none
  };

  // "@" + one to three letters + a number without leading zeros + "@".
  static bool Numbered(std::string_view key, std::string_view& letters, std::uint32_t& number) {
    if (key.size() < 4 || key.front() != '@' || key.back() != '@') return false;
    std::size_t i = 1;
    const std::size_t end = key.size() - 1;
    while (i < end && i <= 3 && ((key[i] >= 'A' && key[i] <= 'Z') || (key[i] >= 'a' && key[i] <= 'z'))) ++i;
    if (i == 1 || i == end || key[i] < '1' || key[i] > '9') return false;
    letters = key.substr(1, i - 1);
    std::uint64_t n = 0;
    for (; i < end; ++i) {
      if (key[i] < '0' || key[i] > '9') return false;
      n = n * 10 + static_cast<std::uint64_t>(key[i] - '0');
      if (n >= kMaxNumber) return false;
    }
    number = static_cast<std::uint32_t>(n);
    return true;
  }

  TPrefix* Prefix(std::string_view letters, bool make) {
    for (TPrefix& p : prefixes_)
      if (p.letters == letters) return &p;
    if (!make) return nullptr;
    prefixes_.push_back({std::string(letters), {}});
    return &prefixes_.back();
  }

  std::int32_t Slot(std::string_view key) {
    std::string_view letters;
    std::uint32_t number = 0;
    if (Numbered(key, letters, number)) {
      const TPrefix* p = Prefix(letters, false);
      return p && number < p->byNumber.size() ? p->byNumber[number] : -1;
    }
    if (others_.empty()) return -1;
    const auto it = others_.find(std::string(key));
    return it == others_.end() ? -1 : it->second;
  }

  std::deque<TEntry> entries_;
  std::vector<TPrefix> prefixes_;
  std::unordered_map<std::string, std::int32_t> others_;
};
