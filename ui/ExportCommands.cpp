// The main window's commands of the exchange windows: the FOKO, Tiny Tafel
// and text exports, and the check and repair, which closes the open
// database first.
#include "ui/DeskCommand.h"
#include "ui/DeskView.h"
#include "ui/DialogRunner.h"
#include "ui/ExpTextdateiDlg.h"
#include "ui/FOKODlg.h"
#include "ui/TUtilDlg.h"
#include "ui/TinyTafelDlg.h"
#include "ui/ViewManager.h"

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
  RegisterDeskCommand({{"FokoExportItem"}, TCommandNeed::Database, false, [](TDeskView& d) { ShowFokoExport(*d.Views()); }});
  RegisterDeskCommand(
      {{"TinyTafelExportItem"}, TCommandNeed::Database, false, [](TDeskView& d) { ShowTinyTafelExport(*d.Views()); }});
  RegisterDeskCommand(
      {{"TextdateiExportItem"}, TCommandNeed::Database, false, [](TDeskView& d) { ShowTextExport(*d.Views()); }});
  RegisterDeskCommand({{"ReparaturItem"}, TCommandNeed::Nothing, true, Repair});
}
