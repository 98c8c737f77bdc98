/*
 * Shows the duplicate pairs as a single-column tree in which pair nodes carry no id and their two
 * person nodes hold theirs under Qt::UserRole; items can be dragged out but not edited or dropped
 * onto. PersonsOf turns dragged or selected items into distinct ids, a pair node giving its
 * children, and mimeData packs them as person drag data.
 */
#include "ui/analysis/DuplikatTree.h"

#include <QHeaderView>
#include <QMimeData>
#include <algorithm>

#include "ui/base/ViewManager.h"
#include "ui/widgets/PersonMime.h"

TDuplikatTree::TDuplikatTree(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  // Long reasons scroll sideways instead of being cut off.
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setStretchLastSection(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragOnly);
  setDefaultDropAction(Qt::CopyAction);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setExpandsOnDoubleClick(false);
}

// Null and items without stored data give 0, which the callers here read as no person.
int TDuplikatTree::IdOf(const QTreeWidgetItem* item) { return item ? item->data(0, Qt::UserRole).toInt() : 0; }

std::vector<int> TDuplikatTree::PersonsOf(const QList<QTreeWidgetItem*>& items) const {
  std::vector<int> ids;
  const auto add = [&](const QTreeWidgetItem* item) {
    const int id = IdOf(item);
    // A person chosen through both its pair node and its own node is listed once.
    if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  };
  for (const QTreeWidgetItem* item : items) {
    if (IdOf(item) > 0) {
      add(item);
    } else {
      for (int k = 0; k < item->childCount(); ++k) add(item->child(k));
    }
  }
  return ids;
}

QStringList TDuplikatTree::mimeTypes() const { return {QString::fromLatin1(kPersonMimeType)}; }

QMimeData* TDuplikatTree::mimeData(const QList<QTreeWidgetItem*>& items) const {
  const std::vector<int> ids = PersonsOf(items);
  // Without any person id no drag data is made.
  return ids.empty() ? nullptr : PersonMime(ids).release();
}
