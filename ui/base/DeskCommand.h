// The commands of the main window that register from their own files: each
// names the menu item (and tool button) it takes over by object name, what
// it needs to be enabled, and what it does. The menus keep their texts,
// order and shortcuts; an item nobody registers stays pending (disabled).
// A window adds its commands with a file that calls RegisterDeskCommand and
// one line in ui/desk/DeskCommandList.cpp; the main window itself is not
// touched. Commands see the main window as IDesk (Desk.h).
#pragma once

#include <functional>
#include <vector>

class IDesk;

// What a command needs to be enabled; each need adds to the ones before.
enum class TCommandNeed {
  Nothing,       // always enabled
  Database,      // an open database
  Writable,      // an open database that is not read-only
  ActiveView,    // an open database and an active view in the main window
  ActiveWindow,  // an open database and an active child window of any kind
};

struct TDeskCommand {
  // The object names of the actions it runs from, e.g. the menu item and
  // the tool button's action.
  std::vector<const char*> objectNames;
  TCommandNeed need = TCommandNeed::Database;
  // Not while an import, export or other long run is active.
  bool idleOnly = false;
  // Runs the command; a failure is shown once by the main window.
  std::function<void(IDesk&)> run;
};

void RegisterDeskCommand(TDeskCommand command);
// Every command registered so far, the files' own registrations made first.
const std::vector<TDeskCommand>& DeskCommands();
