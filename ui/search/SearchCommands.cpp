// The search windows as the main window knows them: the quick and the
// extended search as its tool windows, and the person selection window,
// which it opens, closes and refreshes with the database.
#include "ui/base/FrameHooks.h"
#include "ui/base/ToolWindow.h"
#include "ui/search/SelectedPersons.h"
#include "ui/search/SuchenComplexDlg.h"
#include "ui/search/SuchenSimpleDlg.h"

void RegisterSearchWindows() {
  RegisterToolWindow(TToolWindowRole::QuickSearch, [](QWidget* parent) { return new TSuchenSimpleDlg(parent); });
  RegisterToolWindow(TToolWindowRole::ExtendedSearch, [](QWidget* parent) { return new TSuchenComplexDlg(parent); });
  TFrameHooks& hooks = FrameHooks();
  hooks.showSelection = [](TViewManager& views) { ShowSelectionWindow(views); };
  hooks.openSelection = []() -> QWidget* { return SelectionWindow(); };
  hooks.refreshSelection = [] {
    if (TSelectedPersons* open = SelectionWindow()) open->RefreshList();
  };
}
