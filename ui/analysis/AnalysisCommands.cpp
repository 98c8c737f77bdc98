// The main window's commands of the analysis windows: the duplicate search
// (menu item and tool button) and the plausibility check.
#include "ui/analysis/DuplikatSuche.h"
#include "ui/analysis/PlausibilitaetDlg.h"
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/base/ViewManager.h"

void RegisterAnalysisCommands() {
  RegisterDeskCommand(
      {{"DuplikatesucheItem", "SpeedButtonDuplikateAction"}, TCommandNeed::Database, false, [](IDesk& d) {
         ShowDuplicateSearch(*d.Views());
       }});
  RegisterDeskCommand(
      {{"PlausibilitaetItem"}, TCommandNeed::Database, false, [](IDesk& d) { ShowPlausibilityCheck(*d.Views()); }});
}
