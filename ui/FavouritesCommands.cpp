// The main-window commands of the favourites window ("Favoriten und
// &Verlauf" and its tool button: show or hide it) and of the about box
// ("Programminf&o ...").
#include "ui/AboutBox.h"
#include "ui/DeskCommand.h"
#include "ui/DeskView.h"
#include "ui/DialogRunner.h"
#include "ui/FavoritenDlg.h"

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
  RegisterDeskCommand({{"FavoritenItem", "SpeedButtonFavoritenAction"}, TCommandNeed::Database, false, ToggleFavourites});
  RegisterDeskCommand({{"ProgramminfoItem"}, TCommandNeed::Nothing, false, ShowAboutBox});
}
