// The main-window commands of the favourites window ("Favoriten und
// &Verlauf" and its tool button: show or hide it) and of the about box
// ("Programminf&o ...").
#include "ui/desk/DeskCommand.h"
#include "ui/desk/DeskView.h"
#include "ui/tools/AboutBox.h"
#include "ui/tools/FavoritenDlg.h"
#include "ui/widgets/DialogRunner.h"

namespace {

void ToggleFavourites(TDeskView& desk) {
  TFavoritenDlg* window = desk.Favoriten();
  if (window->isVisible()) {
    window->hide();
    return;
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void ShowAboutBox(TDeskView& desk) {
  TAboutBox box(&desk);
  ExecDialog(box);
}

}  // namespace

void RegisterFavouritesCommands() {
  RegisterDeskCommand(
      {{"FavoritenItem", "SpeedButtonFavoritenAction"}, TCommandNeed::Database, false, ToggleFavourites});
  RegisterDeskCommand({{"ProgramminfoItem"}, TCommandNeed::Nothing, false, ShowAboutBox});
}
