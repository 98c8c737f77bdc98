#include "html/AncestorTree.h"

#include <algorithm>
#include <vector>

#include "db/Person.h"
#include "html/PersonCache.h"

namespace {

// path: the ids from the proband to the node's child, so that a parent
// already on them ends the line.
void Build(TPersonCache& persons, TVorfahren& node, int maxGenerations, std::vector<int>& path) {
  if (node.generation >= maxGenerations) return;
  const TPersonDetail& p = *node.person;
  path.push_back(p.Id);
  auto grow = [&](int parentId, int coParent, std::int64_t kekule, std::unique_ptr<TVorfahren>& slot) {
    if (parentId < 1 || std::find(path.begin(), path.end(), parentId) != path.end()) return;
    const TPersonDetail* parent = persons.Get(parentId);
    if (!parent) return;
    slot = std::make_unique<TVorfahren>();
    slot->person = parent;
    slot->coParent = coParent;
    slot->kekule = kekule;
    slot->generation = node.generation + 1;
    Build(persons, *slot, maxGenerations, path);
  };
  grow(p.Vater, p.Mutter, 2 * node.kekule, node.father);
  grow(p.Mutter, p.Vater, 2 * node.kekule + 1, node.mother);
  path.pop_back();
}

}  // namespace

std::unique_ptr<TVorfahren> BuildAncestorTree(TPersonCache& persons, const TPersonDetail& proband, int maxGenerations) {
  auto root = std::make_unique<TVorfahren>();
  root->person = &proband;
  std::vector<int> path;
  Build(persons, *root, std::clamp(maxGenerations, 0, kMaxAncestorGenerations), path);
  return root;
}

int TreeDepth(const TVorfahren& root) {
  int depth = root.generation;
  if (root.father) depth = std::max(depth, TreeDepth(*root.father));
  if (root.mother) depth = std::max(depth, TreeDepth(*root.mother));
  return depth;
}

void ForEachInGeneration(const TVorfahren& node, int g, const std::function<void(const TVorfahren&)>& visit) {
  if (node.generation == g) {
    visit(node);
    return;
  }
  if (node.generation > g) return;
  if (node.father) ForEachInGeneration(*node.father, g, visit);
  if (node.mother) ForEachInGeneration(*node.mother, g, visit);
}
