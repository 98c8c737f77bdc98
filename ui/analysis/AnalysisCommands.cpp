// The main window's commands of the analysis windows: the duplicate search
// (menu item and tool button) and the plausibility check.
#include "ui/analysis/DuplikatSuche.h"
#include "ui/analysis/PlausibilitaetDlg.h"
#include "ui/desk/DeskCommand.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/ViewManager.h"

void RegisterAnalysisCommands() {
  RegisterDeskCommand(
      {{"DuplikatesucheItem", "SpeedButtonDuplikateAction"}, TCommandNeed::Database, false, [](TDeskView& d) {
         ShowDuplicateSearch(*d.Views());
       }});
  RegisterDeskCommand(
      {{"PlausibilitaetItem"}, TCommandNeed::Database, false, [](TDeskView& d) { ShowPlausibilityCheck(*d.Views()); }});
}
