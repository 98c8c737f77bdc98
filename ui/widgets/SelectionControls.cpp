#include "ui/widgets/SelectionControls.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace {

template <class Event>
void Answer(Event* event, bool take) {
  if (take) event->acceptProposedAction();
  else event->ignore();
}

}  // namespace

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
