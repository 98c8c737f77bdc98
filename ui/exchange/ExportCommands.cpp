// The main window's commands of the exchange windows: the FOKO, Tiny Tafel
// and text exports, and the check and repair, which closes the open
// database first.
#include "ui/database/TUtilDlg.h"
#include "ui/desk/DeskCommand.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/ViewManager.h"
#include "ui/exchange/ExpTextdateiDlg.h"
#include "ui/exchange/FOKODlg.h"
#include "ui/exchange/TinyTafelDlg.h"
#include "ui/widgets/DialogRunner.h"

namespace {

void Repair(TDeskView& desk) {
  if (!desk.CloseForMaintenance(
          "Um die Datenbankreparatur zu starten, muss die aktuelle Datenbank zuerst geschlossen werden."))
    return;
  TTUtilDlg dialog(&desk);
  ExecDialog(dialog);
}

}  // namespace

void RegisterExportCommands() {
  RegisterDeskCommand(
      {{"FokoExportItem"}, TCommandNeed::Database, false, [](TDeskView& d) { ShowFokoExport(*d.Views()); }});
  RegisterDeskCommand(
      {{"TinyTafelExportItem"}, TCommandNeed::Database, false, [](TDeskView& d) { ShowTinyTafelExport(*d.Views()); }});
  RegisterDeskCommand(
      {{"TextdateiExportItem"}, TCommandNeed::Database, false, [](TDeskView& d) { ShowTextExport(*d.Views()); }});
  RegisterDeskCommand({{"ReparaturItem"}, TCommandNeed::Nothing, true, Repair});
}
