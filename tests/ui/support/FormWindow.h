// The controls under test in a small form window of their own, and typing
// into them key by key: what the input-control tests share.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace uitest {

// A window holding the control under test and a field after it, so that Tab
// really leaves the control.
class TFormWindow : public QWidget {
 public:
  explicit TFormWindow(QWidget* control);
  QLineEdit* next;
};

// Shows and activates the window with the focus on the field after the
// control, so that each test decides when the control gets the focus.
bool ShowActive(TFormWindow& window);
// Types text key by key; letters beyond ASCII go as their own key events,
// which QTest::keyClicks cannot make.
void TypeText(QWidget* widget, const QString& text);
// Keys as text: '<' Backspace, '#' Delete, '*' select all, '^' Home, '$' End,
// '>' Right, anything else is typed as it stands.
void TypeKeys(QWidget* widget, const QString& keys);

}  // namespace uitest
