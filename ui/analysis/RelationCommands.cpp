// The main window's command "Verwandtschaftsrechner..." and its tool button:
// a new relationship calculator with each use, while a database is open.
#include "ui/analysis/Verwandtschaft.h"
#include "ui/desk/DeskCommand.h"
#include "ui/desk/DeskView.h"

void RegisterRelationCommands() {
  RegisterDeskCommand(
      {{"VerwandtschaftsrechnerItem", "SpeedButtonVerwandtAction"}, TCommandNeed::Database, false, [](TDeskView& desk) {
         ShowVerwandtschaft(*desk.Views());
       }});
}
