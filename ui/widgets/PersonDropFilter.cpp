#include "ui/widgets/PersonDropFilter.h"

#include <QDropEvent>
#include <QWidget>

#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/PersonMime.h"

TPersonDropFilter::TPersonDropFilter(QWidget* field, std::function<void(int id)> dropped)
    : QObject(field), dropped_(std::move(dropped)) {
  field->setAcceptDrops(true);
  field->installEventFilter(this);
}

bool TPersonDropFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto* e = static_cast<QDropEvent*>(event);
    if (!PersonIds(e->mimeData()).empty()) e->acceptProposedAction();
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* e = static_cast<QDropEvent*>(event);
    const std::vector<int> ids = PersonIds(e->mimeData());
    if (!ids.empty()) {
      Guarded([&] { dropped_(ids.front()); });
      e->acceptProposedAction();
    }
    return true;
  }
  return QObject::eventFilter(watched, event);
}
