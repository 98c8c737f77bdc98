// The main window and the commands registered from their own files: each
// takes over the menu items and tool buttons of its object names (no longer
// pending), runs guarded, and is enabled by what it needs.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "ui/DeskCommand.h"
#include "ui/DeskView.h"
#include "ui/ErrorGuard.h"
#include "ui/LongRun.h"
#include "ui/MenuCommands.h"
#include "ui/ViewManager.h"

namespace {

// The actions of the menus (with their sub-menus) and of the tool bar; not
// those of child windows, which may use the same names for their own menus.
void CollectActions(const QList<QAction*>& actions, QList<QAction*>& out) {
  for (QAction* a : actions) {
    out << a;
    if (QMenu* sub = a->menu()) CollectActions(sub->actions(), out);
  }
}

}  // namespace

void TDeskView::ConnectRegisteredCommands() {
  QList<QAction*> all;
  CollectActions(menuBar()->actions(), all);
  CollectActions(toolBar_->actions(), all);
  const std::vector<TDeskCommand>& commands = DeskCommands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    for (const char* name : commands[i].objectNames) {
      bool found = false;
      for (QAction* a : all) {
        if (a->objectName() != QLatin1String(name)) continue;
        found = true;
        SetPending(a, false);
        connect(a, &QAction::triggered, this, [this, i] { Guarded([this, i] { DeskCommands()[i].run(*this); }); });
        registered_.emplace_back(a, i);
      }
      if (!found) qWarning("Befehl ohne Menüeintrag: %s", name);
    }
  }
  UpdateRegisteredCommands();
}

void TDeskView::UpdateRegisteredCommands() {
  const bool open = DatabaseOpen();
  const bool idle = !TLongRun::Active();
  const bool writable = open && !ReadOnlyDatabase() && idle;
  const bool view = open && views_ && views_->ActiveView();
  for (const auto& [action, index] : registered_) {
    const TDeskCommand& c = DeskCommands()[index];
    bool on = true;
    switch (c.need) {
      case TCommandNeed::Nothing: break;
      case TCommandNeed::Database: on = open; break;
      case TCommandNeed::Writable: on = writable; break;
      case TCommandNeed::ActiveView: on = view; break;
    }
    EnableCommand(action, on && (idle || !c.idleOnly));
  }
}
