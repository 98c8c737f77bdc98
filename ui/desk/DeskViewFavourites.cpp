// The main window and its favourites window: creating it at start-up, the
// host steps that read and write its lists with the project file, and the
// steps after a database opened (tip of the day, start person or the
// favourites marked for the start).
#include "core/Configuration.h"
#include "core/IniFile.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/ViewManager.h"
#include "ui/tools/FavoritenDlg.h"
#include "ui/tools/Tip.h"

void TDeskView::CreateFavouritesWindow() { favoriten_ = new TFavoritenDlg(this); }

void TDeskView::ReadFavourites(TIniFile& ini) { favoriten_->LoadFavourites(ini); }

void TDeskView::WriteFavourites(TIniFile& ini) { favoriten_->SaveFavourites(ini); }

void TDeskView::AfterOpenSteps(bool startPerson) {
  if (!DatabaseOpen()) return;
  ShowTipOfTheDay(this);
  if (!DatabaseOpen()) return;
  if (!startPerson) {
    favoriten_->OpenStartFavourites();
  } else if (Config->UseStartPerson && Config->StartPerson > 0 && ViewKindCreatable(vkPersonData)) {
    views_->OpenPersonView(Config->StartPerson);
  }
}
