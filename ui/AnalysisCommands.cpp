// The main window's commands of the analysis windows: the duplicate search
// (menu item and tool button) and the plausibility check.
#include "ui/DeskCommand.h"
#include "ui/DeskView.h"
#include "ui/DuplikatSuche.h"
#include "ui/PlausibilitaetDlg.h"
#include "ui/ViewManager.h"

void RegisterAnalysisCommands() {
  RegisterDeskCommand({{"DuplikatesucheItem", "SpeedButtonDuplikateAction"}, TCommandNeed::Database, false,
                       [](TDeskView& d) { ShowDuplicateSearch(*d.Views()); }});
  RegisterDeskCommand({{"PlausibilitaetItem"}, TCommandNeed::Database, false,
                       [](TDeskView& d) { ShowPlausibilityCheck(*d.Views()); }});
}
