// The main window's commands on the database that open a window of their
// own: its information, the change log, the keyword settings, the check and
// repair (which closes the open database first), and the new-database
// dialog and the keyword build of an opening database, which the main
// window asks for.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/base/FrameHooks.h"
#include "ui/base/ViewManager.h"
#include "ui/database/DBInfoDlg.h"
#include "ui/database/DBLogDlg.h"
#include "ui/database/NeueDatenbankDlg.h"
#include "ui/database/SchluesselWorteDlg.h"
#include "ui/database/TUtilDlg.h"
#include "ui/widgets/DialogRunner.h"

namespace {

void Info(IDesk& desk) {
  TDBInfo dialog(desk.Window());
  ExecDialog(dialog);
}

// One change-log window: a second call brings the open one to the front.
void ChangeLog(IDesk& desk) {
  TViewManager* views = desk.Views();
  if (views->ActivateOpen<TDBLogView>()) return;
  views->ShowWindow(new TDBLogView, QSize(640, 420));
}

void Keywords(IDesk& desk) {
  TSchluesselWorteDlg dialog(desk.Window(), false);
  ExecDialog(dialog);
}

void Repair(IDesk& desk) {
  if (!desk.CloseForMaintenance(
          "Um die Datenbankreparatur zu starten, muss die aktuelle Datenbank zuerst geschlossen werden."))
    return;
  TTUtilDlg dialog(desk.Window());
  ExecDialog(dialog);
}

void NewDatabase(IDesk& desk) {
  TNewDbDlg2 dialog(&desk);
  ExecDialog(dialog);
}

// An opening database without keywords: the build as a migration.
void BuildKeywords(IDesk& desk) {
  TSchluesselWorteDlg dialog(desk.Window(), true);
  ExecDialog(dialog);
}

}  // namespace

void RegisterDatabaseCommands() {
  RegisterDeskCommand({{"InfoItem"}, TCommandNeed::Database, false, Info});
  RegisterDeskCommand({{"DatenaenderungsprotokollItem"}, TCommandNeed::Database, false, ChangeLog});
  RegisterDeskCommand({{"SchluesselworteItem"}, TCommandNeed::Writable, false, Keywords});
  RegisterDeskCommand({{"ReparaturItem"}, TCommandNeed::Nothing, true, Repair});
  FrameHooks().newDatabase = NewDatabase;
  FrameHooks().buildKeywords = BuildKeywords;
}
