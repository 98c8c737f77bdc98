#include "ui/widgets/RunInputGuard.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin: return true;
    default: return false;
  }
}

// Across window borders too: a dialog made for the window belongs to it.
bool Within(const QWidget* w, const QWidget* root) {
  if (!root) return false;
  for (; w; w = w->parentWidget())
    if (w == root) return true;
  return false;
}

}  // namespace

TRunInputGuard::TRunInputGuard(QWidget* window) {
  QWidget* root = window;
  // The title bar with its close button belongs to the window.
  for (QWidget* p = window; p; p = p->parentWidget())
    if (qobject_cast<QMdiSubWindow*>(p)) {
      root = p;
      break;
    }
  root_ = root;
  qApp->installEventFilter(this);
}

TRunInputGuard::~TRunInputGuard() { qApp->removeEventFilter(this); }

bool TRunInputGuard::Allowed(QObject* receiver, QEvent::Type type) const {
  auto* w = qobject_cast<QWidget*>(receiver);
  // Input reaches the native window first and a widget after; only the
  // shortcuts of actions (menu commands) have no widget at all.
  if (!w) return type != QEvent::Shortcut;
  if (Within(w, root_)) return true;
  // A question or the naming dialog the run opens, and menus it pops up.
  if (Within(w, QApplication::activeModalWidget())) return true;
  if (Within(w, QApplication::activePopupWidget())) return true;
  return false;
}

bool TRunInputGuard::eventFilter(QObject* watched, QEvent* event) {
  if (IsUserInput(event->type()) && !Allowed(watched, event->type())) {
    event->accept();
    return true;
  }
  return QObject::eventFilter(watched, event);
}
