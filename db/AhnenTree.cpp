#include "db/AhnenTree.h"

#include <algorithm>

#include "db/AhnenDB.h"

namespace {

class TTreeBuilder {
 public:
  TTreeBuilder(TAhnenDB& db, TTreeDirection direction, int maxGenerations)
      : db_(db), direction_(direction), max_(maxGenerations) {}

  // Adds the related persons of person below node, recursively.
  void AddBranch(const TPerson& person, TTreeNode& node) {
    // The path from the root holds one id per generation reached.
    if (static_cast<int>(path_.size()) >= max_) return;
    path_.push_back(person.Id);
    if (direction_ == TTreeDirection::Vorfahren) {
      for (int parent : {person.Vater, person.Mutter}) {
        if (parent <= 0) continue;
        // A missing record reads as an empty person and still makes a node.
        const auto read = db_.getPerson(parent);
        AddNode(*read, node);
      }
    } else {
      const auto children = db_.getChildren(person);
      for (const auto& child : *children) AddNode(*child, node);
    }
    path_.pop_back();
  }

  int Count() const { return count_; }

 private:
  void AddNode(const TPerson& person, TTreeNode& parent) {
    ++count_;
    parent.Children.push_back(TreeNodeOf(person));
    TTreeNode& added = parent.Children.back();
    // The path holds at most the generation limit of ids; a linear look is
    // cheaper than any set at that size.
    if (person.Id > 0 && std::find(path_.begin(), path_.end(), person.Id) != path_.end()) {
      added.Repeated = true;
      added.Caption += kTreeRepeatMark;
      return;
    }
    AddBranch(person, added);
  }

  TAhnenDB& db_;
  TTreeDirection direction_;
  int max_;
  int count_ = 0;
  std::vector<int> path_;
};

}  // namespace

TTreeNode TreeNodeOf(const TPerson& person) {
  TTreeNode node;
  node.Id = person.Id;
  node.Caption = person.listText();
  node.Geschlecht = person.Geschlecht;
  return node;
}

TAhnenTree BuildAhnenTree(TAhnenDB& db, const TPerson& root, TTreeDirection direction, int maxGenerations) {
  TAhnenTree tree;
  tree.Root = TreeNodeOf(root);
  TTreeBuilder builder(db, direction, maxGenerations);
  builder.AddBranch(root, tree.Root);
  tree.Count = builder.Count();
  return tree;
}
