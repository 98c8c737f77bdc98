// The person records of one HTML run, each read once with its relatives and
// kept until the run ends, so that an ancestor reached on several lines and
// the index pages written afterwards need no second read of the tables.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

class TAhnenDB;
class TPersonDetail;

class TPersonCache {
 public:
  explicit TPersonCache(TAhnenDB& db) : db_(db) {}
  // The person of id, or nullptr when no stored person has it.
  const TPersonDetail* Get(int id);
  // Keeps a person already read (by a walk of the table); returns it.
  const TPersonDetail* Put(std::unique_ptr<TPersonDetail> person);
  std::size_t Size() const { return persons_.size(); }
  // Applied to every person as it is kept (living persons cut to the name).
  void SetFilter(std::function<void(TPersonDetail&)> filter) { filter_ = std::move(filter); }

 private:
  TAhnenDB& db_;
  std::unordered_map<int, std::unique_ptr<TPersonDetail>> persons_;
  std::function<void(TPersonDetail&)> filter_;
};
