#include "html/PersonCache.h"

#include "db/AhnenDB.h"

const TPersonDetail* TPersonCache::Get(int id) {
  if (id < 1) return nullptr;
  auto it = persons_.find(id);
  if (it == persons_.end()) {
    std::unique_ptr<TPersonDetail> p = db_.getPersonDetail(id);
    // An id that names no row reads as an empty record.
    if (p && p->Id != id) p.reset();
    if (p && filter_) filter_(*p);
    it = persons_.emplace(id, std::move(p)).first;
  }
  return it->second.get();
}

const TPersonDetail* TPersonCache::Put(std::unique_ptr<TPersonDetail> person) {
  const int id = person->Id;
  if (filter_ && !persons_.count(id)) filter_(*person);
  auto [it, added] = persons_.try_emplace(id, std::move(person));
  return it->second.get();
}
