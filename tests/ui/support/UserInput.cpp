#include "tests/ui/support/UserInput.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

namespace uitest {

namespace {

QWidget* KeyReceiver() {
  // The window system hands an open popup's keys to its focus, else to it.
  if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  QWidget* window = QApplication::activeWindow();
  if (!window) QTest::qFail("no window is active for the keys", __FILE__, __LINE__);
  return window;
}

}  // namespace

QWidget* ClickAt(QWidget* window, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  QWidget* target = window->childAt(pos);
  if (!target && window->rect().contains(pos)) target = window;
  if (!target || !target->isVisible()) {
    QTest::qFail(
        qPrintable(
            QStringLiteral("nothing to click at %1,%2 on %3").arg(pos.x()).arg(pos.y()).arg(window->objectName())),
        __FILE__, __LINE__);
    return nullptr;
  }
  const QPoint local = target->mapFrom(window, pos);
  QTest::mousePress(target, button, modifiers, local);
  if (button == Qt::RightButton) {
    // Sent like the window system's: unanswered, it goes on to the parents.
    QContextMenuEvent request(QContextMenuEvent::Mouse, local, target->mapToGlobal(local), modifiers);
    QApplication::sendEvent(target, &request);
  }
  if (QWidget* popup = QApplication::activePopupWidget(); popup && popup != target && !popup->isAncestorOf(target))
    QTest::mouseRelease(popup, button, modifiers, popup->mapFromGlobal(target->mapToGlobal(local)));
  else QTest::mouseRelease(target, button, modifiers, local);
  return target;
}

QWidget* DragAt(QWidget* window, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
  QWidget* target = window->childAt(from);
  if (!target || !target->isVisible()) {
    QTest::qFail(qPrintable(QStringLiteral("nothing to drag at %1,%2").arg(from.x()).arg(from.y())), __FILE__,
                 __LINE__);
    return nullptr;
  }
  const QPoint start = target->mapFrom(window, from);
  const QPoint end = start + (to - from);
  QTest::mousePress(target, Qt::LeftButton, modifiers, start);
  constexpr int kSteps = 4;
  for (int i = 1; i <= kSteps; ++i) {
    const QPoint at = start + (end - start) * i / kSteps;
    // A move with the button held: QTest's mouseMove carries no buttons.
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &move);
  }
  QTest::mouseRelease(target, Qt::LeftButton, modifiers, end);
  return target;
}

QWidget* DoubleClickAt(QWidget* window, QPoint pos) {
  QWidget* target = ClickAt(window, pos);
  if (target) QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(window, pos));
  return target;
}

QWidget* ClickOn(QWidget* control, Qt::MouseButton button, std::optional<QPoint> at) {
  QWidget* window = control->window();
  return ClickAt(window, control->mapTo(window, at.value_or(control->rect().center())), button);
}

QWidget* DoubleClickOn(QWidget* control, QPoint at) {
  QWidget* window = control->window();
  return DoubleClickAt(window, control->mapTo(window, at));
}

bool TypeIntoFocus(const QString& text) {
  QWidget* receiver = KeyReceiver();
  if (!receiver) return false;
  QTest::keyClicks(receiver, text);
  return true;
}

bool KeyIntoFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* receiver = KeyReceiver();
  if (!receiver) return false;
  QTest::keyClick(receiver, key, modifiers);
  return true;
}

}  // namespace uitest
