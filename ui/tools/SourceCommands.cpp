// The main-window commands of the helper lists and sources: "Quellen..."
// and its tool button (show or hide the sources window, the main window's
// tool window made here), the seven entries
// of "&Hilfslisten" (an editor on the list their menu item names, one per
// list), and
// "&Allgemeine Einstellungen ..." (one settings window at a time).
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Configuration.h"
#include "core/Paths.h"
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/base/ViewManager.h"
#include "ui/tools/EinstellungenDlg.h"
#include "ui/tools/HilfListeDlg.h"
#include "ui/tools/QuellenDlg.h"
#include "ui/widgets/QtText.h"

namespace {

void ToggleSources(IDesk& desk) {
  QWidget* window = desk.ToolWindow(TToolWindowRole::Sources)->Window();
  if (window->isVisible()) {
    window->hide();
    return;
  }
  window->show();
  window->raise();
  window->activateWindow();
}

// The menu item tells which list: its title and file (DeskViewMenus.cpp).
void OpenHelperList(IDesk& desk, const char* itemName) {
  const QAction* item = desk.Command(itemName);
  if (!item || !Config) return;
  const std::string path = FindFileNoCase(Config->DBPath, FromQ(item->property("listFile").toString()));
  // Two editors of one list would each save over the other's entries: the
  // open one comes back. Editors of different lists may stand side by side.
  if (desk.Views()->ActivateOpenWhere([&path](const QWidget* w) {
        const auto* open = qobject_cast<const THilfListeDlg*>(w);
        return open && open->Path() == path;
      }))
    return;
  auto* editor = new THilfListeDlg;
  editor->OpenHelperList(item->property("listTitle").toString(), path);
  desk.Views()->ShowWindow(editor, QSize(520, 420));
}

void ShowSettings(IDesk& desk) {
  TViewManager* views = desk.Views();
  if (views->ActivateOpen<TEinstellungenDlg>()) return;
  views->ShowWindow(new TEinstellungenDlg, QSize(600, 520));
}

}  // namespace

void RegisterSourceCommands() {
  RegisterDeskCommand({{"QuellenItem", "SpeedButtonQuellenAction"}, TCommandNeed::Database, false, ToggleSources});
  RegisterToolWindow(TToolWindowRole::Sources, [](QWidget* parent) { return new TQuellenDlg(parent); });
  for (const char* name :
       {"HilfslisteNamenItem", "HilfslisteVornamenItem", "HilfslisteOrteItem", "HilfslisteBerufeItem",
        "HilfslisteReligionenItem", "HilfslisteLaenderItem", "HilfslisteQuellenItem"})
    RegisterDeskCommand({{name}, TCommandNeed::Database, false, [name](IDesk& desk) { OpenHelperList(desk, name); }});
  RegisterDeskCommand({{"AllgemeineEinstellungenItem"}, TCommandNeed::Database, false, ShowSettings});
}
