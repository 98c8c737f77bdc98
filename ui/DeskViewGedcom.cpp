// The main window's GEDCOM commands: the file choice, then the export or
// import window as a child window.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Configuration.h"
#include "exchange/gedcom/GedImport.h"
#include "ui/DeskView.h"
#include "ui/FileChooser.h"
#include "ui/GedExportForm.h"
#include "ui/GedImportForm.h"
#include "ui/LongRun.h"
#include "ui/ViewManager.h"

namespace {

const char* const kGedcomFilter = "GEDCOM-Datei (*.GED *.ged);;Alle Dateien (*.*)";

// Registers the form as a sub-window, gives its frame the form's own size, shows it, fits it into
// the area and makes it the active one.
void ShowChild(TViewManager* views, QMdiArea* mdi, QWidget* window) {
  QMdiSubWindow* sub = views->AddWindow(window);
  sub->resize(window->size());
  sub->show();
  views->FitIntoArea(sub);
  mdi->setActiveSubWindow(sub);
}

}  // namespace

void TDeskView::GedcomExportCommand() {
  // Export needs only an open database and no long run; import below also refuses a read-only
  // database.
  if (!DatabaseOpen() || RefuseWhileLongRun()) return;
  FileRequest request;
  request.title = QStringLiteral("GEDCOM-Datei beschreiben");
  request.filter = QString::fromUtf8(kGedcomFilter);
  request.defaultSuffix = QStringLiteral("ged");
  const auto path = ChooseSaveFile(this, request);
  // An empty result means the file choice was cancelled, and nothing else happens.
  if (!path) return;
  ShowChild(views_, mdi_, new TGedExportForm(*path, this));
}

void TDeskView::GedcomImportCommand() {
  if (!DatabaseOpen() || ReadOnlyDatabase() || RefuseWhileLongRun()) return;
  FileRequest request;
  request.title = QStringLiteral("GEDCOM-Datei einlesen");
  request.filter = QString::fromUtf8(kGedcomFilter);
  request.defaultSuffix = QStringLiteral("ged");
  const auto path = ChooseOpenFile(this, request);
  if (!path) return;
  std::unique_ptr<TGedImport> import;
  // The wait cursor covers building the importer; the catch restores it before passing the
  // exception on, so a failing file never leaves the cursor stuck.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    import = std::make_unique<TGedImport>(path->toStdString());
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  // The import object is moved into the form, which owns it from here.
  ShowChild(views_, mdi_, new TGedImportForm(std::move(import)));
}
