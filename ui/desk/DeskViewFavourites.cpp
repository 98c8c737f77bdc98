// The main window and its favourites window: creating it at start-up, the
// host steps that read and write its lists with the project file, and the
// steps after a database opened (tip of the day, start person or the
// favourites marked for the start).
#include "core/Configuration.h"
#include "core/IniFile.h"
#include "db/AhnenDB.h"
#include "db/HelperListValues.h"
#include "db/Iterators.h"
#include "ui/base/FrameHooks.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/MdiViewManager.h"
#include "ui/widgets/ErrorGuard.h"

void TDeskView::ReadFavourites(TIniFile& ini) { Tool(TToolWindowRole::Favourites).ReadSettings(ini); }

void TDeskView::WriteFavourites(TIniFile& ini) { Tool(TToolWindowRole::Favourites).WriteSettings(ini); }

void TDeskView::AfterOpenSteps(bool startPerson) {
  if (!DatabaseOpen()) return;
  // Empty helper lists (a database made elsewhere, or before the lists were
  // kept up) take what the persons hold, so that the drop-down fields offer it.
  Guarded([] { FillHelperListsFromDatabase(*AhnenDB, Config->DBPath, true); });
  FrameHooks().tipOfTheDay(this);
  if (!DatabaseOpen()) return;
  if (!startPerson) {
    if (IFavourites* favourites = views_->Favourites()) favourites->OpenStartFavourites();
  } else if (Config->UseStartPerson && Config->StartPerson > 0 && ViewKindCreatable(vkPersonData)) {
    views_->OpenPersonView(Config->StartPerson);
  }
  if (DatabaseOpen() && views_->PersonViews().empty()) OpenLastPerson();
}

// Without a start person the database would open to an empty area: the
// person shown last, else the first one, and a word on how to go on.
void TDeskView::OpenLastPerson() {
  if (ViewKindCreatable(vkPersonData)) {
    int id = Config->LastPerson > 0 && AhnenDB->personExists(Config->LastPerson) ? Config->LastPerson : 0;
    if (id == 0) {
      if (auto first = TPersonIterator::Create("id")->first()) id = first->Id;
    }
    if (id > 0) views_->OpenPersonView(id);
  }
  ShowStatusFixed(views_->PersonViews().empty()
                      ? "Die Datenbank ist leer: Person \u2192 Neu (Strg+N) erfasst die erste Person."
                      : "Personen finden Sie mit Person \u2192 Suchen (Strg+F), eine neue erfassen Sie mit Person "
                        "\u2192 Neu (Strg+N).");
}
