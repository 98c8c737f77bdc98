#include "html/PersonCache.h"

#include "db/AhnenDB.h"

bool TPersonCache::Slot(int id) {
  const auto i = static_cast<std::size_t>(id);
  if (i >= looked_.size()) {
    looked_.resize(i + 1 + i / 4);
    persons_.resize(looked_.size());
  }
  if (looked_[i]) return true;
  looked_[i] = true;
  ++size_;
  return false;
}

const TPersonDetail* TPersonCache::Get(int id) {
  if (id < 1) return nullptr;
  if (!Slot(id)) {
    std::unique_ptr<TPersonDetail> p = db_.getPersonDetail(id);
    // An id that names no row reads as an empty record.
    if (p && p->Id != id) p.reset();
    if (p && filter_) filter_(*p);
    persons_[static_cast<std::size_t>(id)] = std::move(p);
  }
  return persons_[static_cast<std::size_t>(id)].get();
}

const TPersonDetail* TPersonCache::Put(std::unique_ptr<TPersonDetail> person) {
  const int id = person->Id;
  if (id < 1) {
    // Not to be found by id; kept for the run all the same.
    unnumbered_.push_back(std::move(person));
    return unnumbered_.back().get();
  }
  if (!Slot(id)) {
    if (filter_) filter_(*person);
    persons_[static_cast<std::size_t>(id)] = std::move(person);
  }
  return persons_[static_cast<std::size_t>(id)].get();
}

void TPersonCache::ForEach(const std::function<void(TPersonDetail&)>& f) {
  for (const auto& p : persons_)
    if (p) f(*p);
  for (const auto& p : unnumbered_) f(*p);
}
