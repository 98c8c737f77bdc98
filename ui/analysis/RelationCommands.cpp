// The main window's command "Verwandtschaftsrechner..." and its tool button:
// a new relationship calculator with each use, while a database is open.
#include "ui/analysis/Verwandtschaft.h"
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"

void RegisterRelationCommands() {
  RegisterDeskCommand(
      {{"VerwandtschaftsrechnerItem", "SpeedButtonVerwandtAction"}, TCommandNeed::Database, false, [](IDesk& desk) {
         ShowVerwandtschaft(*desk.Views());
       }});
}
