/*
 * Runs the check-and-repair dialog: a choose button, a repair button that is off until a directory
 * is set, a directory label, a read-only report, a message label, and a TRunControl's bar and stop
 * button beside Close. Choosing a file turns it into the repair directory through
 * RepairDirectoryOf. Repairing clears the output, locks both buttons and runs RepairDatabase
 * inside the run control, with a callback that appends each table's report. Afterwards it adds any
 * set-aside text, the backup directory and one closing message, then unlocks the buttons whatever
 * the outcome.
 */
#include "ui/database/TUtilDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Prompter.h"
#include "db/Repair.h"
#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

namespace {}  // namespace

TTUtilDlg::TTUtilDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TUtilDlg"));
  setWindowTitle(ToQ("Datenbank Ueberprüfung und Reparatur"));
  SetHelpContext(this, kHelpDatabase);
  resize(620, 420);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  AuswahlBtn = Button(this, "AuswahlBtn", "Datenbank &auswählen...");
  ReparierenBtn = Button(this, "ReparierenBtn", "Datenbank überprüfen und &reparieren");
  // Stays disabled until SetRepairDirectory receives a non-empty directory.
  ReparierenBtn->setEnabled(false);
  top->addWidget(AuswahlBtn);
  top->addWidget(ReparierenBtn);
  top->addStretch(1);
  layout->addLayout(top);
  Verzeichnis = Named(new QLabel(this), "Verzeichnis");
  layout->addWidget(Verzeichnis);
  Bericht = Named(new QPlainTextEdit(this), "Bericht");
  Bericht->setReadOnly(true);
  layout->addWidget(Bericht, 1);
  Meldung = Named(new QLabel(this), "Meldung");
  layout->addWidget(Meldung);
  run_ = new TRunControl(this);
  run_->Bar()->setObjectName(QStringLiteral("Progress"));
  run_->CancelButton()->setObjectName(QStringLiteral("StoppBtn"));
  run_->CancelButton()->setText(ToQ("Stopp"));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(run_->Bar(), 1);
  bottom->addWidget(run_->CancelButton());
  CloseBtn = Button(this, "CloseBtn", "&Schliessen");
  bottom->addWidget(CloseBtn);
  layout->addLayout(bottom);
  connect(AuswahlBtn, &QPushButton::clicked, this, &TTUtilDlg::AuswahlBtnClick);
  connect(ReparierenBtn, &QPushButton::clicked, this, &TTUtilDlg::ReparierenBtnClick);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TTUtilDlg::AuswahlBtnClick() {
  FileRequest r;
  r.title = ToQ("Datenbank auswählen");
  r.filter = ToQ("Orvelin-Datenbank (*.ov *.DB *.db)");
  // A cancelled file choice keeps the previous directory.
  if (const std::optional<QString> file = ChooseOpenFile(this, r)) SetRepairDirectory(RepairDirectoryOf(FromQ(*file)));
}

void TTUtilDlg::SetRepairDirectory(const std::string& dir) {
  dir_ = dir;
  Verzeichnis->setText(ToQ(dir));
  // An empty directory disables repair, matching the guard in ReparierenBtnClick.
  ReparierenBtn->setEnabled(!dir.empty());
}

void TTUtilDlg::ReparierenBtnClick() {
  // Ignores clicks without a directory or while a repair runs.
  if (dir_.empty() || run_->Running()) return;
  Bericht->clear();
  Meldung->clear();
  ReparierenBtn->setEnabled(false);
  AuswahlBtn->setEnabled(false);
  Guarded([&] {
    run_->Run([&] {
      const TRepairOutcome o =
          RepairDatabase(dir_, *run_, [this](const TTableRepairReport& t) { Bericht->appendPlainText(ToQ(t.Text())); });
      // When the repair did not start, the report and message stay empty, as cleared above.
      if (!o.started) return;
      if (!o.SetAsideText().empty()) Bericht->appendPlainText(ToQ(o.SetAsideText()));
      Bericht->appendPlainText(ToQ("Sicherungskopie: " + o.backupDir));
      // Stopped wins over failed, and failed over lossy: a repair that was stopped and also failed
      // shows only the abort text.
      Meldung->setText(o.stopped    ? ToQ("Reparatur wurde abgebrochen.")
                       : o.Failed() ? ToQ("Reparatur war nicht erfolgreich.")
                       : o.Lossy()  ? ToQ(kRepairDoneWithLosses)
                                    : ToQ(kRepairDone));
    });
  });
  // Reached whether Guarded succeeded or caught an error, so the buttons always come back.
  ReparierenBtn->setEnabled(true);
  AuswahlBtn->setEnabled(true);
}
