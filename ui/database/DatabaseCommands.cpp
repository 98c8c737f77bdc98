// The main window's commands on the open database that open a window of
// their own: its information, the change log and the keyword settings.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "ui/database/DBInfoDlg.h"
#include "ui/database/DBLogDlg.h"
#include "ui/database/SchluesselWorteDlg.h"
#include "ui/desk/DeskCommand.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/ViewManager.h"
#include "ui/widgets/DialogRunner.h"

namespace {

void Info(TDeskView& desk) {
  TDBInfo dialog(&desk);
  ExecDialog(dialog);
}

// One change-log window: a second call brings the open one to the front.
void ChangeLog(TDeskView& desk) {
  TViewManager* views = desk.Views();
  if (views->ActivateOpen<TDBLogView>()) return;
  views->ShowWindow(new TDBLogView, QSize(640, 420));
}

void Keywords(TDeskView& desk) {
  TSchluesselWorteDlg dialog(&desk, false);
  ExecDialog(dialog);
}

}  // namespace

void RegisterDatabaseCommands() {
  RegisterDeskCommand({{"InfoItem"}, TCommandNeed::Database, false, Info});
  RegisterDeskCommand({{"DatenaenderungsprotokollItem"}, TCommandNeed::Database, false, ChangeLog});
  RegisterDeskCommand({{"SchluesselworteItem"}, TCommandNeed::Writable, false, Keywords});
}
