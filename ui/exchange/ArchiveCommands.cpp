// The main window's archive commands: each first closes the open database
// (asking), then shows its window; the backup is given the closed
// database's project file and title. Neither starts while a long run is active.
#include "core/Configuration.h"
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/exchange/DBExporto.h"
#include "ui/exchange/DBImporto.h"
#include "ui/widgets/DialogRunner.h"

namespace {

void Backup(IDesk& desk) {
  const std::string project = Config ? Config->ConfigFileName : std::string();
  const std::string title = Config ? Config->Titel : std::string();
  if (!desk.CloseForMaintenance("Um den Datenbankexport zu starten, muss die aktuelle Datenbank zuerst "
                                "geschlossen werden."))
    return;
  TDBExporto dialog(&desk, project, title);
  ExecDialog(dialog);
}

void Restore(IDesk& desk) {
  if (!desk.CloseForMaintenance("Um den Datenbankimport zu starten, muss die aktuelle Datenbank zuerst "
                                "geschlossen werden."))
    return;
  TDBImporto dialog(&desk);
  ExecDialog(dialog);
}

}  // namespace

void RegisterArchiveCommands() {
  RegisterDeskCommand({{"ArchivSichernItem"}, TCommandNeed::Nothing, true, Backup});
  RegisterDeskCommand({{"ArchivEinlesenItem"}, TCommandNeed::Nothing, true, Restore});
}
