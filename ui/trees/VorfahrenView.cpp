#include "ui/trees/VorfahrenView.h"

#include "core/Host.h"
#include "db/AhnenDB.h"
#include "db/AhnenTree.h"

TVorfahrenView::TVorfahrenView(QWidget* parent) : TAhnenTreeView(QStringLiteral("Vorfahren-Baum von"), parent) {
  setObjectName(QStringLiteral("VorfahrenView"));
  RestoreSize();
}

void TVorfahrenView::AddBranch(const TPerson& person, QTreeWidgetItem* node) {
  if (!AhnenDB) return;
  const TAhnenTree tree = BuildAhnenTree(*AhnenDB, person, TTreeDirection::Vorfahren, MaxGenerations());
  AddNodes(tree.Root, node, tree.Count);
}

void TVorfahrenView::ShowCount() { Host().ShowStatus(std::to_string(count_) + " Vorfahren angezeigt."); }
