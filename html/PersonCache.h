// The person records of one HTML run, each read once with its relatives and
// kept until the run ends, so that an ancestor reached on several lines and
// the index pages written afterwards need no second read of the tables.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class TAhnenDB;
class TPersonDetail;

class TPersonCache {
 public:
  explicit TPersonCache(TAhnenDB& db) : db_(db) {}
  // The person of id, or nullptr when no stored person has it.
  const TPersonDetail* Get(int id);
  // Keeps a person already read (by a walk of the table); returns it.
  const TPersonDetail* Put(std::unique_ptr<TPersonDetail> person);
  std::size_t Size() const { return size_; }
  // Applied to every person as it is kept (living persons cut to the name).
  void SetFilter(std::function<void(TPersonDetail&)> filter) { filter_ = std::move(filter); }
  // Calls f for every person kept (to let go of what a later step needs no more).
  void ForEach(const std::function<void(TPersonDetail&)>& f);

 private:
  TAhnenDB& db_;
  // By id: ids are dense, and a run asks for nearly every person, often.
  std::vector<std::unique_ptr<TPersonDetail>> persons_;
  std::vector<std::unique_ptr<TPersonDetail>> unnumbered_;
  std::vector<bool> looked_;  // an id asked or kept, found or not
  std::size_t size_ = 0;      // ids looked at
  std::function<void(TPersonDetail&)> filter_;

  bool Slot(int id);  // true when the id was looked at before
};
