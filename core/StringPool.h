// Each distinct string once, numbered from 0 in the order first added: a
// million records that share a few thousand texts (names, places, dates)
// hold numbers instead of copies.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

class TStringPool {
 public:
  TStringPool() = default;
  TStringPool(const TStringPool&) = delete;  // the keys view this object's strings
  TStringPool& operator=(const TStringPool&) = delete;
  TStringPool(TStringPool&&) = default;  // a deque keeps its strings where they are when moved
  TStringPool& operator=(TStringPool&&) = default;

  std::uint32_t Add(const std::string& s);
  const std::string& operator[](std::uint32_t k) const { return strings_[k]; }
  std::size_t size() const { return strings_.size(); }

 private:
  std::deque<std::string> strings_;  // a deque never moves them: the keys view them
  std::unordered_map<std::string_view, std::uint32_t> numbers_;
};
