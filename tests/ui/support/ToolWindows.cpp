/*
 * Each accessor asks the desk for the tool window of one role and casts it to that role's class;
 * it gives null when the desk has no window for the role or the window is of another class.
 */
#include "tests/ui/support/ToolWindows.h"

#include "ui/desk/DeskView.h"
#include "ui/search/SuchenComplexDlg.h"
#include "ui/search/SuchenSimpleDlg.h"
#include "ui/tools/FavoritenDlg.h"
#include "ui/tools/QuellenDlg.h"

TSuchenSimpleDlg* SuchenSimple(const TDeskView& desk) {
  return dynamic_cast<TSuchenSimpleDlg*>(desk.ToolWindow(TToolWindowRole::QuickSearch));
}

TSuchenComplexDlg* SuchenComplex(const TDeskView& desk) {
  return dynamic_cast<TSuchenComplexDlg*>(desk.ToolWindow(TToolWindowRole::ExtendedSearch));
}

TFavoritenDlg* Favoriten(const TDeskView& desk) {
  return dynamic_cast<TFavoritenDlg*>(desk.ToolWindow(TToolWindowRole::Favourites));
}

TQuellenDlg* Quellen(const TDeskView& desk) {
  return dynamic_cast<TQuellenDlg*>(desk.ToolWindow(TToolWindowRole::Sources));
}
