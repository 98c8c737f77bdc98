// The main window's command "&Statistik...": a new statistics window with
// each use, while a database is open.
#include "ui/analysis/StatisticView.h"
#include "ui/desk/DeskCommand.h"
#include "ui/desk/DeskView.h"

void RegisterStatisticCommands() {
  RegisterDeskCommand(
      {{"StatistikItem"}, TCommandNeed::Database, false, [](TDeskView& desk) { ShowStatisticView(*desk.Views()); }});
}
