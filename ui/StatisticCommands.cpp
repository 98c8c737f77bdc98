// The main window's command "&Statistik...": a new statistics window with
// each use, while a database is open.
#include "ui/DeskCommand.h"
#include "ui/DeskView.h"
#include "ui/StatisticView.h"

void RegisterStatisticCommands() {
  RegisterDeskCommand(
      {{"StatistikItem"}, TCommandNeed::Database, false, [](TDeskView& desk) { ShowStatisticView(*desk.Views()); }});
}
