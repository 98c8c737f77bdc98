// The main window's command "&Druck Einstellungen ...": the print settings
// dialog, modal, on its page "Baumlisten"; enabled with an open database.
#include "core/Configuration.h"
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/base/DruckEinstellungenDlg.h"

void RegisterPrintSettingsCommands() {
  RegisterDeskCommand({{"DruckEinstellungenItem"}, TCommandNeed::Database, false, [](IDesk& desk) {
                         ShowPrintSettings(desk.Window(), *Config, -1);
                       }});
}
