/*
 * Runs the restore dialog. The archive field is filled only through the file chooser, and each
 * checked part needs its own directory. A change of the data directory rewrites the media
 * directory to "<data>/media" through DataDirEditChange, and UpdateButtons then enables Einlesen
 * and sets the hidden adjustConfig_ box. ImportBtnClick packs the fields into a TRestoreRequest,
 * confirms with ConfirmRestoreOver before a data restore, runs RestoreChosenArchive through run_
 * and shows its report. Only a restore that was not stopped and reports no damage closes the
 * dialog and may open the restored project through desk_. reject and closeEvent first try to stop
 * a running restore.
 */
#include "ui/exchange/DBImporto.h"
#include "ui/base/Help.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "archive/ArchiveRuns.h"
#include "core/FileHelpers.h"
#include "core/Prompter.h"
#include "ui/base/Desk.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

namespace {

// Where the folder dialogs start when their field is empty.
QString DefaultDataDir() { return QDir::homePath() + QStringLiteral("/Daten"); }

}  // namespace

TDBImporto::TDBImporto(IDesk* desk) : QDialog(desk ? desk->Window() : nullptr), desk_(desk) {
  setObjectName(QStringLiteral("DBImporto"));
  setWindowTitle(QStringLiteral("Datenbank-Archiv lesen"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* source = new QHBoxLayout;
  source->addWidget(new QLabel(QStringLiteral("Aus Archivdatei:"), this));
  filename_ = Named(new QLineEdit(this), "Filename");
  filename_->setReadOnly(true);
  filename_->setToolTip(
      QString::fromUtf8("Drücken Sie die Auswählen-Taste um die einzulesende Sicherungsdatei anzugeben."));
  source->addWidget(filename_, 1);
  QPushButton* filenameBtn = Button(this, "FilenameBtn", "Auswählen");
  source->addWidget(filenameBtn);
  layout->addLayout(source);

  auto* group = Named(new QGroupBox(QStringLiteral("Einzulesende Daten"), this), "DataGroup");
  auto* grid = new QGridLayout(group);
  dataChbx_ = CheckBox(group, "DataChbx", "Orvelin-Daten (Datenbank, Hilfslisten, Konfiguration)", true);
  grid->addWidget(dataChbx_, 0, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Verzeichnis:"), group), 1, 0);
  dataDirEdit_ = Named(new QLineEdit(group), "DataDirEdit");
  dataDirEdit_->setToolTip(
      QString::fromUtf8("Geben Sie an, in welchem Verzeichnis die einzulesenden Daten gespeichert werden sollen."));
  grid->addWidget(dataDirEdit_, 1, 1);
  QPushButton* dataDirBtn = Button(group, "SelectDataDirBtn", "Auswählen");
  grid->addWidget(dataDirBtn, 1, 2);
  mediaChbx_ = CheckBox(group, "MediaChbx", "Multimedia-Dateien", true);
  grid->addWidget(mediaChbx_, 2, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Verzeichnis:"), group), 3, 0);
  mediaDirEdit_ = Named(new QLineEdit(group), "MediaDirEdit");
  grid->addWidget(mediaDirEdit_, 3, 1);
  QPushButton* mediaDirBtn = Button(group, "SelectMediaDirBtn", "Auswählen");
  grid->addWidget(mediaDirBtn, 3, 2);
  grid->setColumnStretch(1, 1);
  layout->addWidget(group);

  openDB_ = CheckBox(this, "OpenDB", "Datenbank nach Einlesen gleich öffnen", true);
  layout->addWidget(openDB_);
  // Follows the two directory fields; the user never sees it.
  adjustConfig_ = CheckBox(this, "AdjustConfigBtn", "Konfigurationsdatei an neues Verzeichnis anpassen", true);
  // The box belongs to no layout, so it must be hidden explicitly or it would show at the window's
  // top-left corner along with its parent.
  adjustConfig_->setVisible(false);

  run_ = new TRunControl(this);
  run_->Bar()->setObjectName(QStringLiteral("Progress"));
  layout->addWidget(run_->Bar());

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(HelpButton(this, 103));
  buttons->addStretch(1);
  importBtn_ = Button(this, "ImportBtn", "&Einlesen");
  importBtn_->setDefault(true);
  // Closes the dialog, or stops the restore going on.
  QPushButton* cancel = run_->CancelButton();
  cancel->setObjectName(QStringLiteral("cancelBtn"));
  // The button stays usable while idle so it can close the dialog.
  cancel->setEnabled(true);
  buttons->addWidget(importBtn_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(filenameBtn, &QPushButton::clicked, this, [this] { Guarded([this] { FilenameBtnClick(); }); });
  connect(dataDirBtn, &QPushButton::clicked, this, [this] { Guarded([this] { SelectDataDirBtnClick(); }); });
  connect(mediaDirBtn, &QPushButton::clicked, this, [this] { Guarded([this] { SelectMediaDirBtnClick(); }); });
  connect(importBtn_, &QPushButton::clicked, this, [this] { ImportBtnClick(); });
  connect(cancel, &QPushButton::clicked, this, &TDBImporto::reject);
  // Each data directory change overwrites the media directory, so a media directory typed earlier
  // is lost; the resulting text change then reruns UpdateButtons.
  connect(dataDirEdit_, &QLineEdit::textChanged, this, &TDBImporto::DataDirEditChange);
  for (QLineEdit* edit : {filename_, dataDirEdit_, mediaDirEdit_})
    connect(edit, &QLineEdit::textChanged, this, &TDBImporto::UpdateButtons);
  for (QCheckBox* box : {dataChbx_, mediaChbx_}) connect(box, &QCheckBox::toggled, this, &TDBImporto::UpdateButtons);
  UpdateButtons();
  setMinimumWidth(560);
}

bool TDBImporto::Running() const { return run_->Running(); }

void TDBImporto::UpdateButtons() {
  const bool data = dataChbx_->isChecked();
  const bool media = mediaChbx_->isChecked();
  // Data checked with an empty data directory disables the button; an unchecked part's empty
  // directory doesn't count; both parts unchecked disables it too.
  importBtn_->setEnabled(!filename_->text().isEmpty() && (!data || !dataDirEdit_->text().isEmpty()) &&
                         (!media || !mediaDirEdit_->text().isEmpty()) && (data || media));
  // The hidden option depends only on the directory texts, not on which parts are checked.
  const bool both = !dataDirEdit_->text().isEmpty() && !mediaDirEdit_->text().isEmpty();
  adjustConfig_->setEnabled(both);
  adjustConfig_->setChecked(both);
}

void TDBImporto::DataDirEditChange() {
  QString dir = dataDirEdit_->text();
  // Adds a separator only if missing: "/home/u/Daten" and "/home/u/Daten/" both give
  // "/home/u/Daten/media".
  if (!dir.endsWith('/')) dir += '/';
  mediaDirEdit_->setText(dir + QStringLiteral("media"));
}

void TDBImporto::FilenameBtnClick() {
  FileRequest request;
  request.title = QStringLiteral("Orvelin-Archiv lesen");
  // The filter also offers the .Z0 files that begin a split archive.
  request.filter = QStringLiteral("Orvelin-Archiv (*.ZIP *.zip *.Z0 *.z0)");
  if (const auto path = ChooseOpenFile(this, request)) filename_->setText(*path);
}

void TDBImporto::SelectDataDirBtnClick() {
  FileRequest request;
  request.kind = FileRequestKind::Directory;
  request.title = QString::fromUtf8("Daten-Verzeichnis auswählen");
  // An empty field starts the folder dialog at Daten under the home directory.
  request.directory = dataDirEdit_->text().isEmpty() ? DefaultDataDir() : dataDirEdit_->text();
  if (const auto dir = ChooseDirectory(this, request)) dataDirEdit_->setText(*dir);
}

void TDBImporto::SelectMediaDirBtnClick() {
  FileRequest request;
  request.kind = FileRequestKind::Directory;
  request.title = QString::fromUtf8("Media-Verzeichnis auswählen");
  request.directory =
      mediaDirEdit_->text().isEmpty() ? DefaultDataDir() + QStringLiteral("/media") : mediaDirEdit_->text();
  if (const auto dir = ChooseDirectory(this, request)) mediaDirEdit_->setText(*dir);
}

void TDBImporto::ImportBtnClick() {
  // Returns while a run is active or while the button's conditions aren't met, for calls that
  // don't come from a click.
  if (Running() || !importBtn_->isEnabled()) return;
  TRestoreRequest request;
  request.archive = FromQ(filename_->text());
  request.withData = dataChbx_->isChecked();
  request.dataDir = FromQ(dataDirEdit_->text());
  request.withMedia = mediaChbx_->isChecked();
  request.mediaDir = FromQ(mediaDirEdit_->text());
  request.adjustConfig = adjustConfig_->isChecked();
  // Only a data restore is confirmed here; declining stops before anything runs.
  if (request.withData && !ConfirmRestoreOver(request.dataDir)) return;

  TRestoreReport report;
  QPushButton* cancel = run_->CancelButton();
  importBtn_->setEnabled(false);
  cancel->setText(QStringLiteral("Stopp"));
  // Cancel reads "Stopp" during the run; UpdateButtons afterwards restores the button according to
  // the current fields.
  const bool ran = Guarded([&] { run_->Run([&] { report = RestoreChosenArchive(request, *run_); }); });
  cancel->setText(QStringLiteral("&Abbrechen"));
  UpdateButtons();
  // When Guarded returns false no report is shown and the dialog stays open.
  if (!ran) return;
  std::string text;
  // Report lines are joined with a newline between them and none at the end.
  for (const std::string& line : RestoreReportLines(report)) text += (text.empty() ? "" : "\n") + line;
  ShowInformation(text);
  // A partial restore stays open, so that another archive can be tried.
  if (report.stopped || !report.damaged.empty()) return;
  accept();
  if (openDB_->isChecked() && desk_) {
    const std::string project = ChooseRestoredProject(report);
    // An empty result from ChooseRestoredProject leaves the database closed.
    if (!project.empty()) desk_->OpenDatabaseFile(project);
  }
}

void TDBImporto::reject() {
  // Escape and the cancel button both land here; while RequestStop returns true the dialog stays
  // open.
  if (run_->RequestStop()) return;
  QDialog::reject();
}

void TDBImporto::closeEvent(QCloseEvent* event) {
  // Closing the window is refused the same way while RequestStop returns true.
  if (run_->RequestStop()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}
