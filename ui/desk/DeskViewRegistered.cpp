// The main window and the commands registered from their own files: each
// takes over the menu items and tool buttons of its object names (no longer
// pending), runs guarded, and is enabled by what it needs.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "ui/base/DeskCommand.h"
#include "ui/base/ViewManager.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/MenuCommands.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/LongRun.h"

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
        connect(a, &QAction::triggered, this, [this, i] { RunRegisteredCommand(DeskCommands()[i]); });
        registered_.emplace_back(a, i);
      }
      if (!found) qWarning("Befehl ohne Menüeintrag: %s", name);
    }
  }
  // What needs an active window follows the activation of the child windows.
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { UpdateRegisteredCommands(); });
  UpdateRegisteredCommands();
}

bool TDeskView::CommandNeedsMet(const TDeskCommand& c) const {
  const bool open = DatabaseOpen();
  switch (c.need) {
    case TCommandNeed::Nothing: return true;
    case TCommandNeed::Database: return open;
    // Nothing is written while a long run holds the database.
    case TCommandNeed::Writable: return open && !ReadOnlyDatabase() && !TLongRun::Active();
    case TCommandNeed::ActiveView: return open && views_ && views_->ActiveView();
    case TCommandNeed::ActiveWindow: return open && views_ && views_->OpenWindowOf(mdi_->currentSubWindow());
  }
  return false;
}

void TDeskView::RunRegisteredCommand(const TDeskCommand& c) {
  // The commands rely on their needs being met; a long run is refused with
  // its warning, whatever else the command needs.
  if (c.idleOnly && RefuseWhileLongRun()) return;
  if (!CommandNeedsMet(c)) return;
  Guarded([&] { c.run(*this); });
}

void TDeskView::UpdateRegisteredCommands() {
  const bool idle = !TLongRun::Active();
  for (const auto& [action, index] : registered_) {
    const TDeskCommand& c = DeskCommands()[index];
    EnableCommand(action, CommandNeedsMet(c) && (idle || !c.idleOnly));
  }
}
