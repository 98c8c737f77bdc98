/*
 * Builds the test form around a control and sends key input to controls, one key event per
 * character.
 */
#include "tests/ui/support/FormWindow.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QtTest>

namespace uitest {

TFormWindow::TFormWindow(QWidget* control) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(control);
  next = new QLineEdit(this);
  // The field is named next, so it can be found by object name like the controls under test.
  next->setObjectName(QStringLiteral("next"));
  layout->addWidget(next);
}

bool ShowActive(TFormWindow& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  if (!QTest::qWaitForWindowActive(&window)) return false;
  window.next->setFocus(Qt::OtherFocusReason);
  // Focus is set only after activation, and the result reports whether it really arrived.
  return window.next->hasFocus();
}

void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(widget, QString(c));
    } else {
      // Each non-ASCII character is sent as one event whose key is its upper-case code point and
      // whose text is the character itself: ä goes as key Ä with text ä.
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
  }
}

void TypeKeys(QWidget* widget, const QString& keys) {
  for (const QChar c : keys) {
    if (c == '<') {
      QTest::keyClick(widget, Qt::Key_Backspace);
    } else if (c == '#') {
      QTest::keyClick(widget, Qt::Key_Delete);
    } else if (c == '*') {
      QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    } else if (c == '^') {
      QTest::keyClick(widget, Qt::Key_Home);
    } else if (c == '$') {
      QTest::keyClick(widget, Qt::Key_End);
    } else if (c == '>') {
      QTest::keyClick(widget, Qt::Key_Right);
    } else {
      TypeText(widget, QString(c));
    }
  }
}

}  // namespace uitest
