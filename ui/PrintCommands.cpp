// The main window's print commands of the person and tree lists, each
// opening its print window as a child window (the active view's person
// first in its list), and "&Druckereinrichtung..." on the one printer.
#include <QAction>
#include <functional>

#include "core/Configuration.h"
#include "ui/DeskCommand.h"
#include "ui/DeskPrinter.h"
#include "ui/DeskView.h"
#include "ui/DruckEinfacheListe.h"
#include "ui/DruckEinstellungenDlg.h"
#include "ui/DruckNachkommenliste.h"
#include "ui/DruckSpitzenahnen.h"
#include "ui/DruckVaterlinie.h"
#include "ui/DruckVorfahrenListe.h"
#include "ui/ViewManager.h"

namespace {

// When the user wants the print settings before every printout, they come
// first, on the page the menu entry names (its "printPage").
template <class Window>
std::function<void(TDeskView&)> Open(const char* command) {
  return [command](TDeskView& desk) {
    if (Config && Config->ShowDruckDialog) {
      const QAction* action = desk.findChild<QAction*>(command);
      ShowPrintSettings(&desk, *Config, action ? action->property("printPage").toInt() : -1);
    }
    auto* window = new Window;
    desk.Views()->ShowWindow(window, window->size());
  };
}

}  // namespace

void RegisterPrintCommands() {
  const auto db = TCommandNeed::Database;
  RegisterDeskCommand({{"DruckPersonenlisteItem"}, db, false, Open<TDruckEinfacheListe>("DruckPersonenlisteItem")});
  RegisterDeskCommand({{"DruckSpitzenahnenItem"}, db, false, Open<TDruckSpitzenahnen>("DruckSpitzenahnenItem")});
  RegisterDeskCommand({{"DruckVorfahrenlisteItem"}, db, false, Open<TDruckVorfahrenListe>("DruckVorfahrenlisteItem")});
  RegisterDeskCommand({{"DruckStammlinieItem"}, db, false, Open<TDruckVaterlinie>("DruckStammlinieItem")});
  RegisterDeskCommand({{"DruckNachkommenlisteItem"}, db, false, Open<TDruckNachkommenliste>("DruckNachkommenlisteItem")});
  RegisterDeskCommand({{"DruckereinrichtungItem"}, TCommandNeed::Nothing, false,
                       [](TDeskView& desk) { ShowPrinterSetup(&desk); }});
}
