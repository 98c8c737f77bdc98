#include "html/FamilyNumbers.h"

#include <algorithm>

#include "db/Person.h"

std::vector<int> TFamilyNumbers::CommonChildren(TPersonDetail& p, int partnerId) {
  std::vector<int> ids;
  for (const auto& child : p.children()) {
    const bool father = child->Vater == p.Id, mother = child->Mutter == p.Id;
    const int other = father ? child->Mutter : mother ? child->Vater : -1;
    if (other == partnerId) ids.push_back(child->Id);
  }
  return ids;
}

TFamilyNumbers::TFamilyNumbers(const std::vector<const TPersonDetail*>& book) {
  int c = 1;
  for (const TPersonDetail* cp : book) {
    TPersonDetail& p = const_cast<TPersonDetail&>(*cp);
    std::vector<int>& numbers = families_[p.Id];
    auto listed = [this](const std::vector<int>& children, int n) {
      for (int child : children) parentFamily_.try_emplace(child, n);
    };
    TPartners& partners = p.partners();
    if (partners.Empty()) {
      numbers.push_back(c);
      listed(CommonChildren(p, 0), c);
      ++c;
      continue;
    }
    for (std::size_t i = 0; i < partners.Count(); ++i) {
      numbers.push_back(c);
      // The children of an unknown other parent stand in the first entry.
      if (i == 0) listed(CommonChildren(p, 0), c);
      const int partnerId = partners[i].Partner ? partners[i].Partner->Id : 0;
      if (partnerId > 0) listed(CommonChildren(p, partnerId), c);
      ++c;
    }
  }
}

const std::vector<int>* TFamilyNumbers::Families(int id) const {
  auto it = families_.find(id);
  return it == families_.end() ? nullptr : &it->second;
}

int TFamilyNumbers::ParentFamily(int id) const {
  auto it = parentFamily_.find(id);
  return it == parentFamily_.end() ? -1 : it->second;
}
