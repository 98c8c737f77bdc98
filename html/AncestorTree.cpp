#include "html/AncestorTree.h"

#include <algorithm>

#include "db/Person.h"
#include "html/PersonCache.h"

const TPersonDetail* TPersonsById::Get(int id) {
  if (id < 1) return nullptr;
  TSlot& slot = byId_[id];
  if (!slot.asked) {
    slot.person = cache_.Get(id);
    slot.asked = true;
  }
  return slot.person;
}

bool TAncestorTree::OnLine(int node, int id) const {
  for (int n = node; n >= 0; n = nodes_[static_cast<std::size_t>(n)].child)
    if (nodes_[static_cast<std::size_t>(n)].person->Id == id) return true;
  return false;
}

void TAncestorTree::Build(TPersonsById& persons, const TPersonDetail& proband, int maxGenerations) {
  nodes_.clear();
  nodes_.push_back(TAncestorNode{&proband});
  const int limit = std::clamp(maxGenerations, 0, kMaxAncestorGenerations);
  // Generation by generation: the parents of a generation's nodes, taken in
  // ascending order, come in ascending order themselves.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const TAncestorNode node = nodes_[i];  // a copy: the array grows below
    if (node.generation >= limit) break;
    const int at = static_cast<int>(i);
    auto grow = [&](int parentId, int coParent, std::int64_t kekule) {
      if (parentId < 1 || OnLine(at, parentId)) return false;
      const TPersonDetail* parent = persons.Get(parentId);
      if (!parent) return false;
      nodes_.push_back(TAncestorNode{parent, coParent, node.generation + 1, kekule, at});
      return true;
    };
    const bool father = grow(node.person->Vater, node.person->Mutter, 2 * node.kekule);
    const bool mother = grow(node.person->Mutter, node.person->Vater, 2 * node.kekule + 1);
    nodes_[i].father = father;
    nodes_[i].mother = mother;
  }
}
