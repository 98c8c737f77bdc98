// The fixture of the main-window command tests: a test environment per test
// (the database and the per-user store in its directory, its scripted
// prompter), and helpers that read the state of a command by its object name.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QToolButton>
#include <optional>

#include "tests/ui/support/TestEnvironment.h"
#include "tests/ui/support/UiTestSupport.h"
#include "tests/ui/support/UserInput.h"
#include "ui/base/Help.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/WebBrowser.h"

namespace uitest {

inline bool Enabled(TDeskView& w, const QString& name) {
  if (QMenu* menu = w.findChild<QMenu*>(name)) return menu->menuAction()->isEnabled();
  if (QAction* a = w.findChild<QAction*>(name)) return a->isEnabled();
  if (QToolButton* b = w.findChild<QToolButton*>(name)) return b->isEnabled();
  qFatal("no command %s", qPrintable(name));
}

inline TTestView* ActiveTestView(TDeskView& w) { return qobject_cast<TTestView*>(w.Views()->ActiveView()); }

class TDeskFixture {
 protected:
  void Init() { env_.emplace(); }
  void Cleanup() {
    QApplication::clipboard()->clear();
    env_.reset();
  }
  QString Project(const QByteArray& text = "[Allgemein]\r\nTitel=Test\r\n") {
    return MakeDatabase(env_->Path("db"), text);
  }
  std::string Warning() const {
    return env_->prompter.asked.empty() ? std::string() : env_->prompter.asked.back().text;
  }

  std::optional<TTestEnvironment> env_;
};

}  // namespace uitest
