// The main window's GEDCOM commands: the file choice, then the export or
// import window as a child window. Neither starts while a long run is active.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Configuration.h"
#include "core/DisplaySettings.h"
#include "exchange/gedcom/GedImport.h"
#include "exchange/gedcom/GedZip.h"
#include "ui/base/Desk.h"
#include "ui/base/DeskCommand.h"
#include "ui/base/FrameHooks.h"
#include "ui/base/ViewManager.h"
#include "ui/exchange/GedExportForm.h"
#include "ui/exchange/GedImportForm.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"

namespace {

// The filter offers plain GEDCOM files, GEDZIP archives and all files. Export and Import both use
// it, so the save dialog also lists the archive kind, although the default suffix there is "ged".
const char* const kGedcomFilter =
    "GEDCOM-Datei (*.GED *.ged);;GEDZIP-Archiv mit Mediendateien (*.gdz *.GDZ);;Alle Dateien (*.*)";

// The child view is shown at the size the window already has once its constructor has run.
void ShowChild(IDesk& desk, QWidget* window) { desk.Views()->ShowWindow(window, window->size()); }

void Export(IDesk& desk) {
  FileRequest request;
  request.title = QStringLiteral("GEDCOM-Datei beschreiben");
  request.filter = QString::fromUtf8(kGedcomFilter);
  request.defaultSuffix = QStringLiteral("ged");
  const auto path = ChooseSaveFile(desk.Window(), request);
  if (!path) return;
  ShowChild(desk, new TGedExportForm(*path, desk.Window()));
}

// The import window for the file: a GEDZIP archive brings its media into
// the database's media directory.
void ImportFile(IDesk& desk, const QString& path) {
  std::unique_ptr<TGedImport> import;
  std::unique_ptr<TGedZipImport> archive;
  // The wait cursor covers opening the file. If opening throws, the catch restores the cursor
  // before the exception goes on, so the cursor never stays busy.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // Whether the file is an archive depends only on its name. An archive also gets the display
    // settings' media directory, where its media are to go.
    if (IsGedZipName(path.toStdString()))
      archive = std::make_unique<TGedZipImport>(path.toStdString(), DisplaySettings().mediaDir);
    else import = std::make_unique<TGedImport>(path.toStdString());
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  // Exactly one of the two pointers is set here. Only the archive form also receives the path.
  ShowChild(desk, archive ? new TGedImportForm(std::move(archive), path) : new TGedImportForm(std::move(import)));
}

void Import(IDesk& desk) {
  FileRequest request;
  request.title = QStringLiteral("GEDCOM-Datei einlesen");
  request.filter = QString::fromUtf8(kGedcomFilter);
  request.defaultSuffix = QStringLiteral("ged");
  const auto path = ChooseOpenFile(desk.Window(), request);
  if (!path) return;
  ImportFile(desk, *path);
}

}  // namespace

void RegisterGedcomCommands() {
  // Export needs an open database. Import needs a writable one, because it stores data.
  RegisterDeskCommand({{"GedcomSchreibenItem"}, TCommandNeed::Database, true, Export});
  RegisterDeskCommand({{"GedcomEinlesenItem"}, TCommandNeed::Writable, true, Import});
  // Through this hook, other code can start the import for a path it already has, without the file
  // choice. The call runs inside Guarded.
  FrameHooks().importGedcom = [](IDesk& desk, const std::string& path) {
    Guarded([&] { ImportFile(desk, QString::fromStdString(path)); });
  };
}
