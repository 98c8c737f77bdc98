// Building the named controls of the windows: every control carries the
// object name it is found by (tests, settings), given once where it is made.
// Texts are UTF-8; the control belongs to its parent (none: the layout it
// is put into takes it).
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QString>

template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text);
// A check box, ticked or not, with a tool tip where hint is given.
QCheckBox* CheckBox(QWidget* parent, const char* name, const char* text, bool checked = false,
                    const char* hint = nullptr);
