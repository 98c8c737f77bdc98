// The main window's print commands of the person and tree lists, each
// opening its print window as a child window (the active view's person
// first in its list), and "&Druckereinrichtung..." on the one printer.
#include <functional>

#include "ui/DeskCommand.h"
#include "ui/DeskPrinter.h"
#include "ui/DeskView.h"
#include "ui/DruckEinfacheListe.h"
#include "ui/DruckNachkommenliste.h"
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
  RegisterDeskCommand({{"DruckereinrichtungItem"}, TCommandNeed::Nothing, false,
                       [](TDeskView& desk) { ShowPrinterSetup(&desk); }});
}
