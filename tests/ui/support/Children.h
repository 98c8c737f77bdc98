// Finding what a window test drives: a control of a window by its object
// name, and the open child window of a class in the main window's MDI area.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <QWidget>

#include "ui/desk/DeskView.h"

namespace uitest {

// The control of class T named name inside parent; nullptr, with a warning
// that names it, when there is none.
template <class T>
T* Child(QWidget* parent, const char* name) {
  T* w = parent->findChild<T*>(QString::fromLatin1(name));
  if (!w) qWarning("no control %s", name);
  return w;
}

// The open (not closed) window of class T in the main window's MDI area.
template <class T>
T* OpenForm(TDeskView& desk) {
  for (QMdiSubWindow* sub : desk.MdiArea()->subWindowList())
    if (auto* f = qobject_cast<T*>(sub->widget()); f && !sub->isHidden()) return f;
  return nullptr;
}

}  // namespace uitest
