// The ancestor and descendant trees of a person as plain nodes, built from
// the database up to a number of generations; the tree views only show
// them. Under each node the father comes before the mother, children come in
// the order AhnenDB::getChildren gives (by birth or baptism). A person
// reached on several lines is shown once per line and counted each time.
// Each node costs one person read. A person already on the path from the
// root to a node (data that makes someone their own ancestor) is shown once
// more, marked, and not expanded again.
#pragma once

#include <string>
#include <vector>

#include "core/Sex.h"

class TAhnenDB;
class TPerson;

// Appended to the caption of a person repeated on its own line.
inline constexpr const char* kTreeRepeatMark = " (Wiederholung)";

struct TTreeNode {
  int Id = 0;           // 0 for a parent id that names no stored person
  std::string Caption;  // the person's listText, with the mark when repeated
  int Geschlecht = sexUnknown;
  bool Repeated = false;
  std::vector<TTreeNode> Children;
};

struct TAhnenTree {
  TTreeNode Root;
  int Count = 0;  // nodes below the root
};

enum class TTreeDirection { Vorfahren, Nachfahren };

// The tree of root with at most maxGenerations generations below (or above)
// it; 0 or less gives the root alone.
TAhnenTree BuildAhnenTree(TAhnenDB& db, const TPerson& root, TTreeDirection direction, int maxGenerations);
// The node of a person, without its branch.
TTreeNode TreeNodeOf(const TPerson& person);
