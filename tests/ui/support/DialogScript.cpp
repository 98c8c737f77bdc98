/*
 * For its lifetime, installs a dialog runner that records each dialog's object name, runs the step
 * registered for that name on the shown and activated dialog, and returns the dialog's result. The
 * destructor clears the runner.
 */
#include "tests/ui/support/DialogScript.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>

#include "ui/widgets/DialogRunner.h"

namespace uitest {

TDialogScript::TDialogScript() {
  SetDialogRunner([this](QDialog& d) {
    seen << d.objectName();
    const auto step = steps.find(d.objectName());
    if (step == steps.end()) {
      QTest::qFail(qPrintable("unexpected dialog " + d.objectName()), __FILE__, __LINE__);
      // A dialog with an unknown name is never shown and counts as rejected.
      return int(QDialog::Rejected);
    }
    QWidget* before = QApplication::activeWindow();
    d.show();
    QApplication::setActiveWindow(&d);
    if (!QTest::qWaitForWindowActive(&d)) qWarning("dialog %s not active", qPrintable(d.objectName()));
    step->second(d);
    const int result = d.result();
    d.hide();
    if (before) QApplication::setActiveWindow(before);
    return result;
  });
}

TDialogScript::~TDialogScript() { SetDialogRunner({}); }

}  // namespace uitest
