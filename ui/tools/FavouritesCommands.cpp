// The main-window commands of the favourites window ("Favoriten und
// &Verlauf" and its tool button: show or hide it), of the about box
// ("Programminf&o ...") and the tip of the day; the favourites window as
// the main window's tool window.
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/base/FrameHooks.h"
#include "ui/tools/AboutBox.h"
#include "ui/tools/FavoritenDlg.h"
#include "ui/tools/Tip.h"
#include "ui/widgets/DialogRunner.h"

namespace {

void ToggleFavourites(IDesk& desk) {
  QWidget* window = desk.ToolWindow(TToolWindowRole::Favourites)->Window();
  if (window->isVisible()) {
    window->hide();
    return;
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void ShowAboutBox(IDesk& desk) {
  TAboutBox box(desk.Window());
  ExecDialog(box);
}

}  // namespace

void RegisterFavouritesCommands() {
  RegisterDeskCommand(
      {{"FavoritenItem", "SpeedButtonFavoritenAction"}, TCommandNeed::Database, false, ToggleFavourites});
  RegisterDeskCommand({{"ProgramminfoItem"}, TCommandNeed::Nothing, false, ShowAboutBox});
  RegisterToolWindow(TToolWindowRole::Favourites, [](QWidget* parent) { return new TFavoritenDlg(parent); });
  FrameHooks().tipOfTheDay = ShowTipOfTheDay;
}
