#include "ui/trees/NachfahrenView.h"

#include "core/Host.h"
#include "db/AhnenDB.h"
#include "db/AhnenTree.h"

TNachfahrenView::TNachfahrenView(QWidget* parent) : TAhnenTreeView(QStringLiteral("Nachkommen-Baum von"), parent) {
  setObjectName(QStringLiteral("NachfahrenView"));
  RestoreSize();
}

void TNachfahrenView::AddBranch(const TPerson& person, QTreeWidgetItem* node) {
  if (!AhnenDB) return;
  const TAhnenTree tree = BuildAhnenTree(*AhnenDB, person, TTreeDirection::Nachfahren, MaxGenerations());
  AddNodes(tree.Root, node, tree.Count);
}

void TNachfahrenView::ShowCount() { Host().ShowStatus(std::to_string(count_) + " Nachkommen angezeigt."); }
