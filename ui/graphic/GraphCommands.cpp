// The main window's commands of the ancestor graphic: "Ahnengrafik&datei..."
// opens a saved chart in a new graphic window without touching the
// database, "Ahnen&grafik-Einstellungen ..." the options dialog; and the
// graphic as the view kind vkGraph.

#include "core/Configuration.h"
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/base/ViewManager.h"
#include "ui/graphic/GraphOptionView.h"
#include "ui/graphic/GraphView.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"

namespace {

void OpenChartFile(IDesk& desk) {
  FileRequest request;
  request.title = QStringLiteral("Ahnengrafik-Datei öffnen");
  request.filter = QStringLiteral("Ahnengrafik-Datei (*.ovg);;Alle Dateien (*)");
  const std::optional<QString> path = ChooseOpenFile(desk.Window(), request);
  if (path && !path->isEmpty()) OpenGraphicFile(FromQ(*path));
}

void ShowGraphOptions(IDesk& desk) {
  TGraphOptionView dialog(desk.Window(), *Config);
  ExecDialog(dialog);
}

}  // namespace

void RegisterGraphicCommands() {
  RegisterViewFactory(vkGraph, NewGraphView);
  RegisterDeskCommand({{"AhnengrafikDateiItem"}, TCommandNeed::Database, true, OpenChartFile});
  RegisterDeskCommand({{"GrafikEinstellungenItem"}, TCommandNeed::Database, false, ShowGraphOptions});
}
