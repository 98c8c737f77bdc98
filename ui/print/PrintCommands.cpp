// The main window's print commands, each opening its print window as a
// child window (the active view's person first in the lists of persons;
// the searching lists start empty), or bringing back the one already open,
// "&Druckereinrichtung..." on the one printer, and "Aktuelles &Fenster
// drucken..." of "&Fenster".
#include <QAction>
#include <functional>
#include <typeinfo>

#include "core/Configuration.h"
#include "ui/base/AhnenView.h"
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/base/DeskPrinter.h"
#include "ui/base/DruckEinstellungenDlg.h"
#include "ui/base/ViewManager.h"
#include "ui/print/ActiveWindowPrint.h"
#include "ui/print/DruckAddressListe.h"
#include "ui/print/DruckEinfacheListe.h"
#include "ui/print/DruckFotoalbum.h"
#include "ui/print/DruckHaeufigkeitsListe.h"
#include "ui/print/DruckKalender.h"
#include "ui/print/DruckKarteiLeer.h"
#include "ui/print/DruckNachkommenliste.h"
#include "ui/print/DruckOFB.h"
#include "ui/print/DruckPerson2.h"
#include "ui/print/DruckRegister.h"
#include "ui/print/DruckSpitzenahnen.h"
#include "ui/print/DruckVaterlinie.h"
#include "ui/print/DruckVorfahrenListe.h"

namespace {

// When the user wants the print settings before every printout, they come
// first, on the page the menu entry names (its "printPage"); "&Abbrechen"
// there drops the printout.
template <class Window>
std::function<void(IDesk&)> Open(const char* command) {
  return [command](IDesk& desk) {
    if (Config && Config->ShowDruckDialog) {
      const QAction* action = desk.Command(command);
      if (AskPrintSettings(desk.Window(), *Config, action ? action->property("printPage").toInt() : -1) ==
          TPrintSettingsEnd::Cancelled)
        return;
    }
    TViewManager* views = desk.Views();
    // The person of the view the command came from, before another window
    // comes to the front.
    const TAhnenView* active = views->ActiveView();
    const int personId = active ? active->GetPersonId() : 0;
    // One window per list: a second one would only hide the first. The
    // exact class, as some lists derive from others.
    if (QWidget* open = views->ActivateOpenWhere([](const QWidget* w) { return typeid(*w) == typeid(Window); })) {
      static_cast<Window*>(open)->TakeActivePerson(personId);
      return;
    }
    auto* window = new Window;
    views->ShowWindow(window, window->size());
  };
}

template <class Window>
void Register(const char* command) {
  RegisterDeskCommand({{command}, TCommandNeed::Database, false, Open<Window>(command)});
}

}  // namespace

void RegisterPrintCommands() {
  Register<TDruckEinfacheListe>("DruckPersonenlisteItem");
  Register<TDruckSpitzenahnen>("DruckSpitzenahnenItem");
  Register<TDruckVorfahrenListe>("DruckVorfahrenlisteItem");
  Register<TDruckVaterlinie>("DruckStammlinieItem");
  Register<TDruckNachkommenliste>("DruckNachkommenlisteItem");
  Register<TDruckPerson2>("DruckKarteiblattItem");
  Register<TDruckKarteiLeer>("DruckLeeresKarteiblattItem");
  Register<TDruckAddressListe>("DruckAdresslisteItem");
  Register<TDruckNamensListe>("DruckNamenlisteItem");
  Register<TDruckOrtsListe>("DruckOrtslisteItem");
  Register<TDruckOFB>("DruckOrtsfamilienbuchItem");
  Register<TDruckFotoalbum>("DruckFotoalbumItem");
  Register<TDruckKalender>("DruckKalenderItem");
  Register<TDruckGeburtRegister>("DruckGeburtenregisterItem");
  Register<TDruckEheRegister>("DruckEheregisterItem");
  Register<TDruckSterbeRegister>("DruckSterberegisterItem");
  RegisterDeskCommand({{"FensterDruckenItem"}, TCommandNeed::ActiveWindow, false, PrintActiveWindow});
  RegisterDeskCommand(
      {{"DruckereinrichtungItem"}, TCommandNeed::Nothing, false, [](IDesk& desk) { ShowPrinterSetup(desk.Window()); }});
}
