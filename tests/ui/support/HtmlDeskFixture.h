// What the HTML window tests share: a test environment, whose browser keeps
// the pages it was asked to show, and a main window on a new database in
// its directory.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <optional>

#include "tests/ui/support/TestEnvironment.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"

namespace uitest {

class THtmlDeskFixture {
 public:
  // Opens a new database with this project text; AhnenDB is set after it.
  void Start(const QByteArray& projectText);
  // Closes the main window, then the environment puts every hook back.
  void Stop();

  // The open window of class W, or null.
  template <class W>
  W* OpenWindow() const {
    for (QMdiSubWindow* sub : desk->MdiArea()->subWindowList())
      if (auto* w = qobject_cast<W*>(desk->Views()->OpenWindowOf(sub))) return w;
    return nullptr;
  }
  // Runs the main window's command and gives the window of class W it opened.
  template <class W>
  W* Open(const char* command) {
    Run(command);
    return OpenWindow<W>();
  }
  // A path in the temporary directory.
  QString Path(const char* name) const { return env->Path(name); }

  std::optional<TTestEnvironment> env;
  std::unique_ptr<TDeskView> desk;
  QString project;

 private:
  void Run(const char* command);
};

// A written page's text (code page 1252, whose « and » Latin-1 shares).
QString PageText(const QString& path);

}  // namespace uitest
