// The persons of a duplicate search held compactly, for a million of them:
// a text or date many persons share (a surname, a place, a day) is kept
// once and the persons refer to it by number; the labels lie in one
// buffer. TDupEntries prepares each distinct text and date once for the
// comparisons (folded, words, sounds, day ranges) and gives every person
// an entry that points at them.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/DuplicateCompare.h"

// Each distinct string once, numbered from 0 in the order first added.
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

class TDupPersons {
 public:
  struct TRecord {
    int id = 0;
    std::array<std::uint32_t, 4> texts{};  // in Texts(field)
    std::array<std::uint32_t, 4> dates{};  // in Dates()
    std::array<std::int8_t, 4> qualifiers{};
    std::int8_t sex = 2;
  };

  TDupPersons() = default;
  // Persons made one by one (tests, small lists).
  TDupPersons(const std::vector<TDupPerson>& persons);

  void Add(const TDupPerson& person);
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  const TRecord& Record(std::size_t i) const { return records_[i]; }
  std::string_view Label(std::size_t i) const;
  // The person as added.
  TDupPerson Person(std::size_t i) const;
  const TStringPool& Texts(int field) const { return texts_[static_cast<std::size_t>(field)]; }
  const TStringPool& Dates() const { return dates_; }

 private:
  std::vector<TRecord> records_;
  std::array<TStringPool, 4> texts_;  // by field: a name's sound is worked out only for names
  TStringPool dates_;
  std::string labels_;
  std::vector<std::size_t> labelEnds_;
};

// The entries of the persons, ready for the comparer; the persons must
// outlive them.
class TDupEntries {
 public:
  // variants: the name variants table, or null for none.
  TDupEntries(const TDupPersons& persons, const TNameVariants* variants);
  TDupEntries(const TDupEntries&) = delete;  // the entries point into this object
  TDupEntries& operator=(const TDupEntries&) = delete;

  const std::vector<TDupEntry>& All() const { return entries_; }
  const TDupEntry& operator[](std::size_t i) const { return entries_[i]; }

 private:
  std::array<std::vector<TDupText>, 4> texts_;
  std::vector<TDupDate> dates_;
  std::vector<TDupEntry> entries_;
};
