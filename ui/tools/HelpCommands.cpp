// The main-window command of the help: "&Uebersicht" (F1) opens the help
// page at its contents, with or without a database.
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/base/Help.h"

void RegisterHelpCommands() {
  RegisterDeskCommand({{"UebersichtItem"}, TCommandNeed::Nothing, false, [](IDesk&) { ShowHelp(kHelpContents); }});
}
