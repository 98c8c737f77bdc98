// The persons of a duplicate search held compactly, for a million of them:
// a text or date many persons share (a surname, a place, a day) is kept
// once and the persons refer to it by number; the labels lie in one
// buffer. TDupEntries prepares each distinct text and date once for the
// comparisons (folded, words, sounds, day ranges) and gives every person
// an entry that points at them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/DuplicateCompare.h"
#include "core/StringPool.h"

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
