#include "ui/widgets/SelectionListView.h"

#include <QDragEnterEvent>
#include <QItemSelectionModel>
#include <algorithm>

TSelectionListView::TSelectionListView(QWidget* parent) : QListView(parent) {
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(true);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::CopyAction);
}

std::vector<int> TSelectionListView::MarkedRows() const {
  std::vector<int> rows;
  if (!selectionModel()) return rows;
  // By ranges: "Alle selektieren" over a million rows is one range.
  for (const QItemSelectionRange& range : selectionModel()->selection())
    for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

bool TSelectionListView::Takes(const QMimeData* data, QObject* source) const {
  // Its own entries are selected already; a move within would reorder them.
  if (source == this || !data || !accepts) return false;
  return accepts(data, qobject_cast<QWidget*>(source));
}

void TSelectionListView::dragEnterEvent(QDragEnterEvent* event) {
  if (Takes(event->mimeData(), event->source())) event->acceptProposedAction();
  else event->ignore();
}

void TSelectionListView::dragMoveEvent(QDragMoveEvent* event) {
  if (Takes(event->mimeData(), event->source())) event->acceptProposedAction();
  else event->ignore();
}

void TSelectionListView::dropEvent(QDropEvent* event) {
  if (!Takes(event->mimeData(), event->source())) return event->ignore();
  event->setDropAction(Qt::CopyAction);
  event->accept();
  if (dropped) dropped(event->mimeData(), qobject_cast<QWidget*>(event->source()));
}
