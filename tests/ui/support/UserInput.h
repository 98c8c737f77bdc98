// Input as a user gives it: a click lands on whatever widget lies under a
// point of a window, keys go to the widget that has the focus. Tests that
// hand events to an inner widget directly miss what a covering widget, a
// focus proxy or an event filter does with the real input.
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

class QMenuBar;
class QWidget;

namespace uitest {

// Clicks at pos (in window's coordinates; window need not be top-level) on
// the widget under that point. The right button also asks for the context
// menu there, as the window system does on a press; while a popup is open
// it takes the release. The widget clicked, or null (the test has failed)
// when nothing visible lies there.
QWidget* ClickAt(QWidget* window, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {});
// A drag with the left button from one point of window to another, in
// steps: the widget under from takes the press and, holding the mouse,
// every move and the release, as the window system gives them.
QWidget* DragAt(QWidget* window, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {});
// A click and a double click at pos, as a quick second click gives.
QWidget* DoubleClickAt(QWidget* window, QPoint pos);
// Clicks the control where it shows on its window (by default its centre),
// so that a widget covering it would take the click instead.
QWidget* ClickOn(QWidget* control, Qt::MouseButton button = Qt::LeftButton, std::optional<QPoint> at = {});
QWidget* DoubleClickOn(QWidget* control, QPoint at);
// Keys to the widget with the focus, or to the open popup (a menu), which
// takes the keys while it is open, or to the active window when nothing in
// it has the focus. False (the test has failed) when no window is active.
bool TypeIntoFocus(const QString& text);
bool KeyIntoFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// A menu command chosen with the mouse: a click on its menu's title in the
// bar, on each submenu on the way, then on the command (by object name).
// False (the test has failed) when it is not found, a menu does not open or
// the command stays shown.
bool ChooseMenuCommand(QMenuBar* bar, const char* commandName);

}  // namespace uitest
