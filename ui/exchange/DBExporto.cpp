/*
 * Runs the backup dialog. UpdateExportBtn keeps Erstellen enabled only while a project, a target
 * and at least one part are given, and it reruns on each field or checkbox change. ExportBtnClick
 * expands the target and asks before replacing an existing file, unless the save dialog returned
 * that same path. Export then builds a plan with MakeBackupPlan, writes it through run_ and shows
 * the report. The cancel button is shared: reject and closeEvent first call run_->RequestStop and
 * close only when it returns false.
 */
#include "ui/exchange/DBExporto.h"
#include "ui/base/Help.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "archive/ArchiveName.h"
#include "archive/ArchiveRuns.h"
#include "core/Clock.h"
#include "core/FileHelpers.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "ui/base/Desk.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

namespace {

// Puts a newline between lines and none at the end: {"a","b"} gives "a\nb", an empty list gives
// "".
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

TDBExporto::TDBExporto(IDesk* desk, const std::string& projectFile, const std::string& title)
    : QDialog(desk ? desk->Window() : nullptr), desk_(desk) {
  setObjectName(QStringLiteral("DBExporto"));
  setWindowTitle(QStringLiteral("Datenbank-Archiv erstellen"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* paths = new QGridLayout;
  paths->addWidget(new QLabel(QStringLiteral("Aus Datenbank:"), this), 0, 0);
  databaseEdit_ = Named(new QLineEdit(ToQ(projectFile), this), "databaseEdit");
  databaseEdit_->setReadOnly(true);
  databaseEdit_->setToolTip(QString::fromUtf8(
      "Welche Datenbank soll gesichert werden? Wählen Sie in Ihrem Datenverzeichnis die Datei orvelin.ov aus!"));
  paths->addWidget(databaseEdit_, 0, 1);
  QPushButton* selectDb = Button(this, "SelectDatabaseBtn", "Auswählen");
  paths->addWidget(selectDb, 0, 2);
  paths->addWidget(new QLabel(QStringLiteral("In Archivdatei:"), this), 1, 0);
  // The proposed archive path comes from the closed database's title and the current time; the
  // title may be empty.
  filename_ = Named(new QLineEdit(ToQ(ProposedArchivePath(title, Now())), this), "Filename");
  filename_->setToolTip(
      QString::fromUtf8("Geben Sie an, wohin Ihre Daten gesichert werden sollen, z.B. ~/sicherung.zip ."));
  paths->addWidget(filename_, 1, 1);
  QPushButton* selectArchive = Button(this, "Button2", "Auswählen");
  paths->addWidget(selectArchive, 1, 2);
  paths->setColumnStretch(1, 1);
  layout->addLayout(paths);

  auto* group = Named(new QGroupBox(QStringLiteral("Zu sichernde Daten"), this), "DataGroup");
  auto* groupLayout = new QVBoxLayout(group);
  dataChbx_ = CheckBox(group, "DataChbx", "Orvelin-Daten (Datenbank, Hilfslisten, Konfiguration)", true,
                       "Speichert von Ihnen eingegebene Daten");
  mediaChbx_ = CheckBox(group, "MediaChbx", "Multimedia-Dateien im Media-Verzeichnis", true,
                        "Speichert zusätzliche Foto- und andere Dateien");
  groupLayout->addWidget(dataChbx_);
  groupLayout->addWidget(mediaChbx_);
  layout->addWidget(group);

  // Pieces of a chosen size, where a removable medium holds one each.
  auto* pieces = new QHBoxLayout;
  piecesChbx_ = CheckBox(this, "PiecesChbx", "In Teile aufteilen, je Teil höchstens", true,
                         "Schreibt das Archiv in Teilen (.Z0, .Z1, ... und zuletzt .ZIP) ins Archiv-Verzeichnis");
  // Splitting starts off, and the toggled connection below keeps the size box enabled only while
  // it is checked.
  piecesChbx_->setChecked(false);
  pieceSize_ = Named(new QSpinBox(this), "PieceSizeEdit");
  pieceSize_->setRange(1, 1000000);
  pieceSize_->setValue(650);
  pieceSize_->setSuffix(QStringLiteral(" MB"));
  pieceSize_->setEnabled(false);
  pieces->addWidget(piecesChbx_);
  pieces->addWidget(pieceSize_);
  pieces->addStretch(1);
  layout->addLayout(pieces);

  openDB_ = CheckBox(this, "OpenDB", "Datenbank nach Schreiben wieder öffnen", true);
  layout->addWidget(openDB_);

  run_ = new TRunControl(this);
  run_->Bar()->setObjectName(QStringLiteral("Progress"));
  layout->addWidget(run_->Bar());

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(HelpButton(this, 102));
  buttons->addStretch(1);
  exportBtn_ = Button(this, "ExportBtn", "&Erstellen");
  exportBtn_->setDefault(true);
  // Closes the dialog, or stops the backup going on.
  QPushButton* cancel = run_->CancelButton();
  cancel->setObjectName(QStringLiteral("Button1"));
  // The button stays usable while idle so it can close the dialog.
  cancel->setEnabled(true);
  buttons->addWidget(exportBtn_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(selectDb, &QPushButton::clicked, this, [this] { Guarded([this] { SelectDatabaseBtnClick(); }); });
  connect(selectArchive, &QPushButton::clicked, this, [this] { Guarded([this] { SelectArchiveClick(); }); });
  connect(exportBtn_, &QPushButton::clicked, this, [this] { ExportBtnClick(); });
  connect(cancel, &QPushButton::clicked, this, &TDBExporto::reject);
  connect(piecesChbx_, &QCheckBox::toggled, pieceSize_, &QSpinBox::setEnabled);
  for (QLineEdit* edit : {databaseEdit_, filename_})
    connect(edit, &QLineEdit::textChanged, this, &TDBExporto::UpdateExportBtn);
  for (QCheckBox* box : {dataChbx_, mediaChbx_}) connect(box, &QCheckBox::toggled, this, &TDBExporto::UpdateExportBtn);
  // The initial state can be disabled, since projectFile may be empty.
  UpdateExportBtn();
  setMinimumWidth(560);
}

bool TDBExporto::Running() const { return run_->Running(); }

void TDBExporto::UpdateExportBtn() {
  // With both parts unchecked the button stays off even when both paths are filled.
  exportBtn_->setEnabled(!filename_->text().isEmpty() && !databaseEdit_->text().isEmpty() &&
                         (dataChbx_->isChecked() || mediaChbx_->isChecked()));
}

void TDBExporto::SelectDatabaseBtnClick() {
  FileRequest request;
  request.title = QString::fromUtf8("Orvelin-Datenbank auswählen");
  request.filter = QStringLiteral("Orvelin-Datenbank (*.ov)");
  request.defaultSuffix = QStringLiteral("ov");
  request.fileName = databaseEdit_->text();
  if (const auto path = ChooseOpenFile(this, request)) databaseEdit_->setText(*path);
}

void TDBExporto::SelectArchiveClick() {
  FileRequest request;
  request.kind = FileRequestKind::Save;
  request.title = QStringLiteral("Orvelin-Archiv schreiben");
  request.filter = QStringLiteral("Orvelin-Archiv (*.ZIP *.zip);;Alle Dateien (*.*)");
  request.defaultSuffix = QStringLiteral("zip");
  request.fileName = filename_->text();
  if (const auto path = ChooseSaveFile(this, request)) {
    filename_->setText(*path);
    // Remembering the returned path lets ExportBtnClick skip its own replace question for that
    // exact path; an edited path, or one that ExpandFileName changes, is asked about again.
    replaceConfirmed_ = *path;
  }
}

void TDBExporto::ExportBtnClick() {
  // The enabled check repeats UpdateExportBtn's conditions for any call that doesn't come from a
  // click.
  if (Running() || !exportBtn_->isEnabled()) return;
  const std::string project = FromQ(databaseEdit_->text());
  const std::string target = ExpandFileName(FromQ(filename_->text()));
  // A typed name has not been asked about; the new archive replaces the old.
  if (FileExists(target) && ToQ(target) != replaceConfirmed_ &&
      !ConfirmYesNo("Die Datei " + target + " existiert bereits. Soll sie ersetzt werden?"))
    return;
  // A failed or stopped backup leaves the dialog open; the database is reopened only after a
  // complete one.
  if (!Export(project, target)) return;
  accept();
  if (openDB_->isChecked() && desk_) desk_->OpenDatabaseFile(project);
}

bool TDBExporto::Export(const std::string& project, const std::string& target) {
  TBackupReport report;
  QPushButton* cancel = run_->CancelButton();
  // The button is disabled and cancel reads "Stopp" for the run; both are restored afterwards, and
  // UpdateExportBtn re-enables the button only if the fields still allow it.
  exportBtn_->setEnabled(false);
  cancel->setText(QStringLiteral("Stopp"));
  const bool ran = Guarded([&] {
    const TBackupPlan plan = MakeBackupPlan(project, dataChbx_->isChecked(), mediaChbx_->isChecked(), target);
    const std::uint64_t pieceSize =
        piecesChbx_->isChecked() ? static_cast<std::uint64_t>(pieceSize_->value()) << 20 : 0;
    run_->Run([&] { report = WriteBackupAt(plan, target, pieceSize, *run_); });
  });
  cancel->setText(QStringLiteral("&Abbrechen"));
  UpdateExportBtn();
  // When Guarded returns false no report is shown; a stopped run shows its report yet returns
  // false, so the dialog stays open.
  if (!ran) return false;
  ShowInformation(Joined(BackupReportLines(report)));
  return !report.stopped;
}

void TDBExporto::reject() {
  // Escape and the cancel button both land here; while RequestStop returns true the dialog stays
  // open.
  if (run_->RequestStop()) return;
  QDialog::reject();
}

void TDBExporto::closeEvent(QCloseEvent* event) {
  // Closing the window is refused the same way while RequestStop returns true.
  if (run_->RequestStop()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}
