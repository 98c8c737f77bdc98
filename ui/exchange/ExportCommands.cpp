// The main window's commands of the exchange windows: the FOKO, Tiny Tafel
// and text exports.
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/base/ViewManager.h"
#include "ui/exchange/ExpTextdateiDlg.h"
#include "ui/exchange/FOKODlg.h"
#include "ui/exchange/TinyTafelDlg.h"

void RegisterExportCommands() {
  RegisterDeskCommand(
      {{"FokoExportItem"}, TCommandNeed::Database, false, [](IDesk& d) { ShowFokoExport(*d.Views()); }});
  RegisterDeskCommand(
      {{"TinyTafelExportItem"}, TCommandNeed::Database, false, [](IDesk& d) { ShowTinyTafelExport(*d.Views()); }});
  RegisterDeskCommand(
      {{"TextdateiExportItem"}, TCommandNeed::Database, false, [](IDesk& d) { ShowTextExport(*d.Views()); }});
}
