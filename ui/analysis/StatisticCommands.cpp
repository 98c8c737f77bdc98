// The main window's command "&Statistik...": a new statistics window with
// each use, while a database is open.
#include "ui/analysis/StatisticView.h"
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"

void RegisterStatisticCommands() {
  RegisterDeskCommand(
      {{"StatistikItem"}, TCommandNeed::Database, false, [](IDesk& desk) { ShowStatisticView(*desk.Views()); }});
}
