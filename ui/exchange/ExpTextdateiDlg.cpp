/*
 * Opens the text export window at most once through ShowTextExport and collects its options: each
 * combo box's first entry maps to true in TTextExportOptions and its second to false. SaveBtnClick
 * hands WriteTextExport the database, the chosen directory with a trailing separator, these
 * options and Config's info lines, running it through run_. The window reports and closes only
 * when the export wrote its files.
 */
#include "ui/exchange/ExpTextdateiDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "exchange/text/TextExport.h"
#include "ui/base/Help.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

namespace {

// Two entries, so SaveBtnClick reads currentIndex 0 as the first choice and anything else as the
// second.
QComboBox* Choices(QWidget* parent, const char* name, const char* first, const char* second) {
  auto* box = Named(new QComboBox(parent), name);
  box->addItems({ToQ(first), ToQ(second)});
  return box;
}

}  // namespace

TExpTextdateiDlg* ShowTextExport(TViewManager& views) {
  // A window that is already open is brought forward and returned instead of creating a second
  // one.
  if (auto* open = views.ActivateOpen<TExpTextdateiDlg>()) return open;
  auto* w = new TExpTextdateiDlg;
  views.ShowWindow(w, QSize(560, 320));
  return w;
}

TExpTextdateiDlg::TExpTextdateiDlg(QWidget* parent) : TStandardDlg(parent, "&Schliessen") {
  setObjectName(QStringLiteral("ExpTextdateiDlg"));
  setWindowTitle(QStringLiteral("Textdatei Export"));
  SetHelpContext(this, kHelpTextExport);
  Feldnamen = Named(new QCheckBox(ToQ("Feldnamen in erste Zeile"), this), "Feldnamen");
  Kommentare = Named(new QCheckBox(ToQ("Kommentare mitspeichern"), this), "Kommentare");
  Feldnamen->setChecked(true);
  Kommentare->setChecked(true);
  Zeilenumbruch =
      Choices(this, "Zeilenumbruch", "als LF speichern (MS-Excel u.a.)", "als CR/LF speichern (MS-Access u.a.)");
  Trennzeichen = Choices(this, "Trennzeichen", ";   (MS-Excel u.a.)", "TAB   (MS-Access u.a.)");
  Dateiendung = Choices(this, "Dateiendung", ".CSV   (MS-Excel u.a.)", ".TXT   (MS-Access u.a.)");
  dir1 = Named(new QLineEdit(this), "dir1");
  dir1->setReadOnly(true);
  // The directory starts at the database path when Config exists and is empty otherwise; the field
  // is read-only, so only Button1 changes it.
  if (Config) dir1->setText(ToQ(Config->DBPath));
  Button1 = Button(this, "Button1", "Verzeichnis wählen...");
  auto* form = new QFormLayout;
  form->addRow(Feldnamen);
  form->addRow(Kommentare);
  form->addRow(ToQ("Zeilenumbruch in Textfelder"), Zeilenumbruch);
  form->addRow(ToQ("Feldtrennzeichen"), Trennzeichen);
  form->addRow(ToQ("Dateiendung"), Dateiendung);
  auto* dirRow = new QHBoxLayout;
  dirRow->addWidget(dir1, 1);
  dirRow->addWidget(Button1);
  form->addRow(ToQ("Verzeichnis für Dateiexport:"), dirRow);
  Body()->addLayout(form);
  run_ = new TRunControl(this);
  run_->Bar()->setObjectName(QStringLiteral("Progress"));
  run_->CancelButton()->setObjectName(QStringLiteral("StoppBtn"));
  run_->CancelButton()->setText(ToQ("Stopp"));
  auto* runRow = new QHBoxLayout;
  runRow->addWidget(run_->Bar(), 1);
  runRow->addWidget(run_->CancelButton());
  Body()->addLayout(runRow);
  Body()->addStretch(1);
  SaveBtn = Button(this, "SaveBtn", "&Dateien schreiben");
  SaveBtn->setDefault(true);
  AddButton(SaveBtn);
  connect(Button1, &QPushButton::clicked, this, &TExpTextdateiDlg::Button1Click);
  connect(SaveBtn, &QPushButton::clicked, this, &TExpTextdateiDlg::SaveBtnClick);
}

void TExpTextdateiDlg::Button1Click() {
  FileRequest r;
  r.title = ToQ("Wählen Sie bitte das Verzeichnis für den Datenexport:");
  r.kind = FileRequestKind::Directory;
  // The folder dialog starts at the directory now shown.
  r.directory = dir1->text();
  if (const std::optional<QString> chosen = ChooseDirectory(this, r)) dir1->setText(*chosen);
}

void TExpTextdateiDlg::SaveBtnClick() {
  // Nothing happens without a database or configuration, or while an export is running.
  if (!AhnenDB || !Config || run_->Running()) return;
  TTextExportOptions o;
  o.fieldNames = Feldnamen->isChecked();
  o.comments = Kommentare->isChecked();
  // Index 0 means the first entry: Zeilenumbruch 0 gives LF only, Trennzeichen 0 a semicolon,
  // Dateiendung 0 CSV.
  o.lineFeedOnly = Zeilenumbruch->currentIndex() == 0;
  o.semicolon = Trennzeichen->currentIndex() == 0;
  o.csv = Dateiendung->currentIndex() == 0;
  // The trailing separator lets file names be appended to dir, while the message at the end gets
  // the field text unchanged.
  const std::string dir = IncludeTrailingSeparator(FromQ(dir1->text()));
  bool written = false;
  std::vector<std::string> utf8Files;
  // The button is re-enabled after the run whether or not Guarded caught a failure.
  SaveBtn->setEnabled(false);
  Guarded([&] {
    // WriteTextExport fills utf8Files through the pointer, and the completion message uses that
    // list.
    run_->Run([&] { written = WriteTextExport(*AhnenDB, dir, o, TextExportInfoLines(*Config), *run_, &utf8Files); });
  });
  SaveBtn->setEnabled(true);
  // written stays false when Guarded caught a failure or the export returned false, and the window
  // then stays open.
  if (!written) return;
  ShowInformation(TextExportMessage(FromQ(dir1->text()), o, utf8Files));
  CloseWindow();
}
