/*
 * Turns a test's intent into mouse and key events sent to the widget a user would hit. ClickAt
 * finds the widget under a point, maps the point into it and presses and releases, with a context
 * menu request for the right button; the double click and ClickOn helpers build on it. Keys go to
 * the receiver KeyReceiver picks. ChooseMenuCommand finds a command in the menu tree, then clicks
 * each menu on its path open, waiting for each to show. Every failure is recorded with
 * QTest::qFail and returned as null or false.
 */
#include "tests/ui/support/UserInput.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <vector>

namespace uitest {

namespace {

QWidget* KeyReceiver() {
  // The window system hands an open popup's keys to its focus, else to it.
  if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
  // With no popup open, keys go to the application's focus widget, and failing that to the active
  // window.
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  QWidget* window = QApplication::activeWindow();
  // qFail returns, so the null window goes back and the callers answer false.
  if (!window) QTest::qFail("no window is active for the keys", __FILE__, __LINE__);
  return window;
}

}  // namespace

QWidget* ClickAt(QWidget* window, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  QWidget* target = window->childAt(pos);
  // childAt gives null over the window's own surface, so a point inside its rectangle with no
  // child there clicks the window itself.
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
  // A popup that the press or the context menu request opened, and that neither is the target nor
  // contains it, takes the release at the same screen point. Example: a right click opens a
  // context menu, and the release goes to that menu.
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
  // The end keeps the drag's offset in the target's coordinates, and every move and the release go
  // to the target even past its edges.
  const QPoint end = start + (to - from);
  QTest::mousePress(target, Qt::LeftButton, modifiers, start);
  constexpr int kSteps = 4;
  for (int i = 1; i <= kSteps; ++i) {
    // With four steps, a drag from (0,0) to (40,20) moves through (10,5), (20,10), (30,15) and
    // (40,20).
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
  // The double click goes to the widget the first click found, and only when it found one.
  if (target) QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(window, pos));
  return target;
}

QWidget* ClickOn(QWidget* control, Qt::MouseButton button, std::optional<QPoint> at) {
  QWidget* window = control->window();
  // The control's point is mapped to its window, so ClickAt hits whatever lies on top there;
  // callers compare the returned widget with the control.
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

bool ChooseMenuCommand(QMenuBar* bar, const char* commandName) {
  // The menus from the bar down to the one holding the command.
  std::vector<QMenu*> path;
  QAction* command = nullptr;
  // A depth-first search: each menu is pushed on entry and popped when its subtree lacks the
  // command, so on success path runs from the bar's menu to the one holding it. It is a
  // std::function so that it can call itself.
  const std::function<bool(QMenu*)> find = [&](QMenu* menu) {
    path.push_back(menu);
    for (QAction* a : menu->actions()) {
      if (a->objectName() == QLatin1String(commandName)) {
        command = a;
        return true;
      }
      if (QMenu* sub = QMenu::menuInAction(a); sub && find(sub)) return true;
    }
    path.pop_back();
    return false;
  };
  for (QAction* top : bar->actions())
    if (QMenu* menu = QMenu::menuInAction(top); menu && find(menu)) break;
  const auto fail = [commandName](const char* why) {
    QTest::qFail(qPrintable(QStringLiteral("menu command %1: %2").arg(commandName, why)), __FILE__, __LINE__);
    return false;
  };
  if (!command) return fail("not in the menus");
  if (!ClickAt(bar, bar->actionGeometry(path.front()->menuAction()).center())) return false;
  if (!QTest::qWaitFor([&] { return path.front()->isVisible(); })) return fail("its menu did not open");
  for (std::size_t i = 1; i < path.size(); ++i) {
    // Each submenu opens by a click on its entry in its parent menu, which the previous wait has
    // made visible.
    if (!ClickAt(path[i - 1], path[i - 1]->actionGeometry(path[i]->menuAction()).center())) return false;
    if (!QTest::qWaitFor([&] { return path[i]->isVisible(); })) return fail("a submenu did not open");
  }
  if (!ClickAt(path.back(), path.back()->actionGeometry(command).center())) return false;
  // The command's click should close the menus; when the top menu is still shown, the wait gives
  // it time to close before the check fails.
  if (path.front()->isVisible() && !QTest::qWaitFor([&] { return !path.front()->isVisible(); }))
    return fail("the menu stayed open");
  return true;
}

}  // namespace uitest
