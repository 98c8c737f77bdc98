// The main window and its favourites window: creating it at start-up, the
// host steps that read and write its lists with the project file, and the
// steps after a database opened (tip of the day, start person or the
// favourites marked for the start).
#include <QStatusBar>
#include "core/Configuration.h"
#include "core/IniFile.h"
#include "db/AhnenDB.h"
#include "db/HelperListValues.h"
#include "db/Iterators.h"
#include "ui/base/FrameHooks.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/MdiViewManager.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/StatusProgress.h"

void TDeskView::ReadFavourites(TIniFile& ini) { Tool(TToolWindowRole::Favourites).ReadSettings(ini); }

void TDeskView::WriteFavourites(TIniFile& ini) { Tool(TToolWindowRole::Favourites).WriteSettings(ini); }

void TDeskView::AfterOpenSteps(bool startPerson) {
  if (!DatabaseOpen()) return;
  FillHelperListsOnce();
  if (!DatabaseOpen()) return;
  // The person first, the tip beside it: nobody waits for the tip to see
  // what was opened.
  if (!startPerson) {
    if (IFavourites* favourites = views_->Favourites()) favourites->OpenStartFavourites();
  } else if (Config->UseStartPerson && Config->StartPerson > 0 && ViewKindCreatable(vkPersonData)) {
    views_->OpenPersonView(Config->StartPerson);
  }
  if (DatabaseOpen() && views_->PersonViews().empty()) OpenLastPerson();
  if (DatabaseOpen()) FrameHooks().tipOfTheDay(this);
}

// Empty helper lists (a database made elsewhere, or before the lists were
// kept up) take what the persons hold, so that the drop-down fields offer
// it. Once for each database: a list no person has values for (often the
// countries) would else cost a walk over every person at each opening.
void TDeskView::FillHelperListsOnce() {
  constexpr const char* kFilledKey = "HilfslistenErgaenzt";
  TIniFile ini(Config->ConfigFileName);
  if (ini.ReadBool("Allgemein", kFilledKey, false)) return;
  const bool filled = Guarded([this] {
    TStatusProgress shown(statusBar(), QStringLiteral("Hilfslisten werden aus den Personendaten ergänzt ..."));
    FillHelperListsFromDatabase(*AhnenDB, Config->DBPath, true, shown);
  });
  if (!filled || ReadOnlyDatabase()) return;
  Guarded([&] {
    ini.WriteBool("Allgemein", kFilledKey, true);
    ini.UpdateFile();
  });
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
