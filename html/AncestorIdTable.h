// A value per person id for the runs of the ancestor pages, which ask for
// the same persons again on every page: ids of a database are dense, so they
// index an array; a stray huge id goes to a map instead of making the array
// huge. Values start as T{}.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

template <class T>
class TAncestorIdTable {
 public:
  // The value of id (>= 0), made when missing.
  T& operator[](int id) {
    if (id >= kArrayIds) return beyond_[id];
    const auto i = static_cast<std::size_t>(id);
    if (i >= byId_.size()) byId_.resize(i + 1 + i / 2);
    return byId_[i];
  }
  // The value of id, or nullptr when it was never made.
  const T* Find(int id) const {
    if (id >= kArrayIds) {
      const auto it = beyond_.find(id);
      return it == beyond_.end() ? nullptr : &it->second;
    }
    const auto i = static_cast<std::size_t>(id);
    return id < 0 || i >= byId_.size() ? nullptr : &byId_[i];
  }

 private:
  static constexpr int kArrayIds = 1 << 24;
  std::vector<T> byId_;
  std::unordered_map<int, T> beyond_;
};
