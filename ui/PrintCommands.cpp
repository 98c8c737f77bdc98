// The main window's print commands, each opening its print window as a
// child window (the active view's person first in the lists of persons;
// the searching lists start empty), and "&Druckereinrichtung..." on the
// one printer.
#include <functional>

#include "ui/DeskCommand.h"
#include "ui/DeskPrinter.h"
#include "ui/DeskView.h"
#include "ui/DruckAddressListe.h"
#include "ui/DruckEinfacheListe.h"
#include "ui/DruckFotoalbum.h"
#include "ui/DruckHaeufigkeitsListe.h"
#include "ui/DruckKalender.h"
#include "ui/DruckKarteiLeer.h"
#include "ui/DruckNachkommenliste.h"
#include "ui/DruckOFB.h"
#include "ui/DruckPerson2.h"
#include "ui/DruckRegister.h"
#include "ui/DruckSpitzenahnen.h"
#include "ui/DruckVaterlinie.h"
#include "ui/DruckVorfahrenListe.h"
#include "ui/ViewManager.h"

namespace {

template <class Window>
std::function<void(TDeskView&)> Open() {
  return [](TDeskView& desk) {
    auto* window = new Window;
    desk.Views()->ShowWindow(window, window->size());
  };
}

}  // namespace

void RegisterPrintCommands() {
  const auto db = TCommandNeed::Database;
  RegisterDeskCommand({{"DruckPersonenlisteItem"}, db, false, Open<TDruckEinfacheListe>()});
  RegisterDeskCommand({{"DruckSpitzenahnenItem"}, db, false, Open<TDruckSpitzenahnen>()});
  RegisterDeskCommand({{"DruckVorfahrenlisteItem"}, db, false, Open<TDruckVorfahrenListe>()});
  RegisterDeskCommand({{"DruckStammlinieItem"}, db, false, Open<TDruckVaterlinie>()});
  RegisterDeskCommand({{"DruckNachkommenlisteItem"}, db, false, Open<TDruckNachkommenliste>()});
  RegisterDeskCommand({{"DruckKarteiblattItem"}, db, false, Open<TDruckPerson2>()});
  RegisterDeskCommand({{"DruckLeeresKarteiblattItem"}, db, false, Open<TDruckKarteiLeer>()});
  RegisterDeskCommand({{"DruckAdresslisteItem"}, db, false, Open<TDruckAddressListe>()});
  RegisterDeskCommand({{"DruckNamenlisteItem"}, db, false, Open<TDruckNamensListe>()});
  RegisterDeskCommand({{"DruckOrtslisteItem"}, db, false, Open<TDruckOrtsListe>()});
  RegisterDeskCommand({{"DruckOrtsfamilienbuchItem"}, db, false, Open<TDruckOFB>()});
  RegisterDeskCommand({{"DruckFotoalbumItem"}, db, false, Open<TDruckFotoalbum>()});
  RegisterDeskCommand({{"DruckKalenderItem"}, db, false, Open<TDruckKalender>()});
  RegisterDeskCommand({{"DruckGeburtenregisterItem"}, db, false, Open<TDruckGeburtRegister>()});
  RegisterDeskCommand({{"DruckEheregisterItem"}, db, false, Open<TDruckEheRegister>()});
  RegisterDeskCommand({{"DruckSterberegisterItem"}, db, false, Open<TDruckSterbeRegister>()});
  RegisterDeskCommand({{"DruckereinrichtungItem"}, TCommandNeed::Nothing, false,
                       [](TDeskView& desk) { ShowPrinterSetup(&desk); }});
}
