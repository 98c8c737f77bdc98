// The main window's command "&Druck Einstellungen ...": the print settings
// dialog, modal, on its page "Baumlisten"; enabled with an open database.
#include "core/Configuration.h"
#include "ui/desk/DeskCommand.h"
#include "ui/desk/DeskView.h"
#include "ui/print/DruckEinstellungenDlg.h"

void RegisterPrintSettingsCommands() {
  RegisterDeskCommand({{"DruckEinstellungenItem"}, TCommandNeed::Database, false, [](TDeskView& desk) {
                         ShowPrintSettings(&desk, *Config, -1);
                       }});
}
