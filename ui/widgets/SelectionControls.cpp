#include "ui/widgets/SelectionControls.h"

#include <QDragEnterEvent>
#include <QMimeData>

#include "ui/widgets/PersonMime.h"

namespace {

template <class Event>
void Answer(Event* event, bool take) {
  if (take) event->acceptProposedAction();
  else event->ignore();
}

}  // namespace

TSelectionListBox::TSelectionListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::CopyAction);
}

int TSelectionListBox::IdOf(const QListWidgetItem* item) { return item ? item->data(Qt::UserRole).toInt() : 0; }

QStringList TSelectionListBox::mimeTypes() const { return {QString::fromLatin1(kPersonMimeType)}; }

Qt::DropActions TSelectionListBox::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

QMimeData* TSelectionListBox::mimeData(const QList<QListWidgetItem*>& items) const {
  // In list order, as the marked persons are handed out.
  std::vector<int> ids;
  for (int row = 0; row < count(); ++row)
    if (items.contains(item(row))) ids.push_back(IdOf(item(row)));
  return ids.empty() ? nullptr : PersonMime(ids).release();
}

bool TSelectionListBox::Takes(const QMimeData* data, QObject* source) const {
  // Its own entries are selected already; a move within would reorder them.
  if (source == this || !data || !accepts) return false;
  return accepts(data, qobject_cast<QWidget*>(source));
}

void TSelectionListBox::dragEnterEvent(QDragEnterEvent* event) {
  Answer(event, Takes(event->mimeData(), event->source()));
}

void TSelectionListBox::dragMoveEvent(QDragMoveEvent* event) {
  Answer(event, Takes(event->mimeData(), event->source()));
}

void TSelectionListBox::dropEvent(QDropEvent* event) {
  if (!Takes(event->mimeData(), event->source())) return event->ignore();
  event->setDropAction(Qt::CopyAction);
  event->accept();
  if (dropped) dropped(event->mimeData(), qobject_cast<QWidget*>(event->source()));
}

TStartPersonEdit::TStartPersonEdit(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setAcceptDrops(true);
}

void TStartPersonEdit::dragEnterEvent(QDragEnterEvent* event) {
  Answer(event, accepts && accepts(event->mimeData(), qobject_cast<QWidget*>(event->source())));
}

void TStartPersonEdit::dragMoveEvent(QDragMoveEvent* event) {
  Answer(event, accepts && accepts(event->mimeData(), qobject_cast<QWidget*>(event->source())));
}

void TStartPersonEdit::dropEvent(QDropEvent* event) {
  QWidget* source = qobject_cast<QWidget*>(event->source());
  if (!accepts || !accepts(event->mimeData(), source)) return event->ignore();
  event->setDropAction(Qt::CopyAction);
  event->accept();
  if (dropped) dropped(event->mimeData(), source);
}
