// The main-window command of the help: "&Uebersicht" (F1) opens the help
// page at its contents, with or without a database.
#include "ui/desk/DeskCommand.h"
#include "ui/desk/DeskView.h"
#include "ui/tools/Help.h"

void RegisterHelpCommands() {
  RegisterDeskCommand({{"UebersichtItem"}, TCommandNeed::Nothing, false, [](TDeskView&) { ShowHelp(kHelpContents); }});
}
