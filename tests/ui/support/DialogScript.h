// The modal dialogs a test expects, answered by object name: each is shown
// and made active as exec() leaves it, driven by the test's steps through
// real input, and its result handed back; the window that was active before
// is active again afterwards, as the window system leaves it. A dialog
// without steps fails the test and is cancelled.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QDialog;

namespace uitest {

class TDialogScript {
 public:
  TDialogScript();
  ~TDialogScript();
  TDialogScript(const TDialogScript&) = delete;
  TDialogScript& operator=(const TDialogScript&) = delete;

  std::map<QString, std::function<void(QDialog&)>> steps;
  QStringList seen;  // the object names of the dialogs run, in turn
};

}  // namespace uitest
