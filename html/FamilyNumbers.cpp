/*
 * Numbers the families of a family book in one pass over the persons in book order. It keeps two
 * tables by person id: each person's family numbers, and the family its child entry comes from.
 * The constructor fills both tables from the loaded partners and children. Families and
 * ParentFamily only read them afterwards, giving nullptr or -1 outside the tables or for an empty
 * slot.
 */
#include "html/FamilyNumbers.h"

#include <algorithm>

#include "db/Person.h"

std::vector<int> TFamilyNumbers::CommonChildren(TPersonDetail& p, int partnerId) {
  std::vector<int> ids;
  for (const auto& child : p.children()) {
    const bool father = child->Vater == p.Id, mother = child->Mutter == p.Id;
    // A child of whom p is neither parent gets -1, which matches none of the partner ids passed
    // here (0 or positive), so it is never listed.
    const int other = father ? child->Mutter : mother ? child->Vater : -1;
    if (other == partnerId) ids.push_back(child->Id);
  }
  return ids;
}

TFamilyNumbers::TFamilyNumbers(const std::vector<const TPersonDetail*>& book) {
  // The counter runs across all persons: a first person alone gets 1, and a next one with two
  // partners gets 2 and 3.
  int c = 1;
  auto grow = [](auto& byId, int id) {
    if (static_cast<std::size_t>(id) >= byId.size()) byId.resize(static_cast<std::size_t>(id) + 1);
  };
  for (const TPersonDetail* cp : book) {
    TPersonDetail& p = const_cast<TPersonDetail&>(*cp);
    std::vector<int> unnumbered;  // a record without an id is numbered, never found
    if (p.Id > 0) grow(families_, p.Id);
    std::vector<int>& numbers = p.Id > 0 ? families_[static_cast<std::size_t>(p.Id)] : unnumbered;
    auto listed = [&](const std::vector<int>& children, int n) {
      for (int child : children) {
        if (child <= 0) continue;
        grow(parentFamily_, child);
        int& family = parentFamily_[static_cast<std::size_t>(child)];
        // The first entry that lists a child wins; a later entry listing the same child leaves its
        // number as it is.
        if (family == 0) family = n;
      }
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
      // An entry whose partner is missing or has id 0 lists children only when it is the person's
      // first entry, and then only those of an unknown other parent.
      if (partnerId > 0) listed(CommonChildren(p, partnerId), c);
      ++c;
    }
  }
}

const std::vector<int>* TFamilyNumbers::Families(int id) const {
  if (id <= 0 || static_cast<std::size_t>(id) >= families_.size()) return nullptr;
  const std::vector<int>& numbers = families_[static_cast<std::size_t>(id)];
  return numbers.empty() ? nullptr : &numbers;
}

int TFamilyNumbers::ParentFamily(int id) const {
  if (id <= 0 || static_cast<std::size_t>(id) >= parentFamily_.size()) return -1;
  const int family = parentFamily_[static_cast<std::size_t>(id)];
  return family == 0 ? -1 : family;
}
