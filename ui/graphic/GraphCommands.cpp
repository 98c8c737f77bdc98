// The main window's commands of the ancestor graphic: "Ahnengrafik&datei..."
// opens a saved chart in a new graphic window without touching the
// database, "Ahnen&grafik-Einstellungen ..." the options dialog.

#include "core/Configuration.h"
#include "ui/desk/DeskCommand.h"
#include "ui/desk/DeskView.h"
#include "ui/graphic/GraphOptionView.h"
#include "ui/graphic/GraphView.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"

namespace {

void OpenChartFile(TDeskView& desk) {
  FileRequest request;
  request.title = QStringLiteral("Ahnengrafik-Datei öffnen");
  request.filter = QStringLiteral("Ahnengrafik-Datei (*.ovg);;Alle Dateien (*)");
  const std::optional<QString> path = ChooseOpenFile(&desk, request);
  if (path && !path->isEmpty()) OpenGraphicFile(FromQ(*path));
}

void ShowGraphOptions(TDeskView& desk) {
  TGraphOptionView dialog(&desk, *Config);
  ExecDialog(dialog);
}

}  // namespace

void RegisterGraphicCommands() {
  RegisterDeskCommand({{"AhnengrafikDateiItem"}, TCommandNeed::Database, true, OpenChartFile});
  RegisterDeskCommand({{"GrafikEinstellungenItem"}, TCommandNeed::Database, false, ShowGraphOptions});
}
