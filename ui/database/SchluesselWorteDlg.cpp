/*
 * Runs the keyword dialog: one check box per field group from kGroups, a progress bar and cancel
 * button taken from a TRunControl, and an OK button that starts the build. The constructor reads
 * each box's state from the configuration options. When an option is not stored, a default is used
 * that depends on the option number and the person count. Build writes every box back, saves the
 * options, runs RebuildAllKeys inside the run control and then accepts or rejects by whether the
 * build completed. reject and closeEvent first ask the run control to stop, and they close only
 * when RequestStop returns false.
 */
#include "ui/database/SchluesselWorteDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/Keywords.h"
#include "ui/base/Help.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/RunControl.h"

namespace {

// Above this many persons the dates are left out unless chosen.
constexpr int kManyPersons = 50000;
// The lowest option number in kGroups: option minus this gives the slot in boxes_, so 52 maps to 0
// and 59 to 7, and the eight options fill all eight slots.
constexpr int kFirstOption = 52;

// One check box: the configuration option it stores, its label and its object name.
struct TGroupBox {
  int option;
  const char* text;
  const char* name;
};

// In the order the keywords of a person are written.
const TGroupBox kGroups[] = {
    {52, "Basisdaten (DB-Id, Kartei-Nr, Namen)", "BasisdatenCheck"},
    {53, "Zusatzdaten (Beruf, Ausbildung, Todesursache)", "ZusatzdatenCheck"},
    {54, "Basisorts- und Quelldaten (Ort, Bürgerort, Land, Quelle)", "BasisortsCheck"},
    {55, "Lebensdaten (Geburtsdatum, Todesdatum, Taufdatum, ...)", "LebensdatenCheck"},
    {57, "Orte zu Lebensdaten (Geburtsort, Todesort, Taufort, ...)", "LebensorteCheck"},
    {58, "Quellen zu Lebensdaten (Quelle Geburt, Quelle Tod,  ...)", "LebensquellenCheck"},
    {59, "Daten zur Ehe, Partnerschaft", "EheCheck"},
    {56, "Benutzerdefinierte Felder", "BenutzerfelderCheck"},
};

// More lines would make a box taller than the screen.
constexpr std::size_t kShownSkipped = 20;

// Lists at most kShownSkipped entries under a heading, one per line, then counts the rest: 25
// entries give 20 lines and "... und 5 weitere.".
std::string SkippedDatesText(const std::vector<std::string>& skipped) {
  std::string text = "Nicht lesbare Daten wurden übergangen:";
  for (std::size_t i = 0; i < skipped.size() && i < kShownSkipped; ++i) text += "\n" + skipped[i];
  if (skipped.size() > kShownSkipped)
    text += "\n... und " + std::to_string(skipped.size() - kShownSkipped) + " weitere.";
  return text;
}

}  // namespace

TSchluesselWorteDlg::TSchluesselWorteDlg(QWidget* parent, bool migration) : QDialog(parent) {
  setObjectName(QStringLiteral("SchluesselWorteDlg"));
  setWindowTitle(QStringLiteral("Schlüsselworte"));
  SetHelpContext(this, kHelpKeywords);
  auto* layout = new QVBoxLayout(this);

  note_ =
      new QLabel(QStringLiteral("Da die vorhandene Datenbank das erste Mal mit dieser neuen Programmversion\n"
                                "geöffnet wird, wird jetzt die Schlüsselwort-Erstellung empfohlen. Drücken Sie OK."),
                 this);
  note_->setObjectName(QStringLiteral("HinweisLabel"));
  note_->setStyleSheet(QStringLiteral("font-weight: bold"));
  // The note is shown only for a migration; Build hides it once the options are saved.
  note_->setVisible(migration);
  layout->addWidget(note_);
  layout->addSpacing(4);

  auto* explanation = new QLabel(
      QStringLiteral("Die Schlüsselworte werden von der schnellen Personensuche verwendet (Suchattribut "
                     "\"Alle Schlüsselworte\"). Wählen Sie die Felder, aus denen Schlüsselworte erstellt werden. "
                     "Bei sehr grossen Datenbanken (über 10'000 Personen) sollten Sie nur die wichtigeren Felder "
                     "auswählen."),
      this);
  explanation->setObjectName(QStringLiteral("ErklaerungLabel"));
  explanation->setWordWrap(true);
  layout->addWidget(explanation);
  layout->addSpacing(6);

  // With no database the count is 0, which counts as a small database, so the date group defaults
  // on.
  const int persons = AhnenDB ? AhnenDB->RecordCount(TableId::Person) : 0;
  for (const TGroupBox& g : kGroups) {
    // Options 52 to 54 default on, and 55 (life dates) defaults on only below kManyPersons. The
    // other options default off, and a stored option overrides any of these defaults. Example:
    // 60000 persons and 55 not stored leave the date box unchecked.
    const bool byDefault = g.option <= 54 || (g.option == 55 && persons < kManyPersons);
    QCheckBox* box = CheckBox(this, g.name, g.text, Config ? Config->GetOptionBool(g.option, byDefault) : byDefault);
    // The slot follows the option, not the table order: option 56, listed last, lands in slot 4.
    boxes_[static_cast<std::size_t>(g.option - kFirstOption)] = box;
    layout->addWidget(box);
  }

  layout->addSpacing(6);
  run_ = new TRunControl(this);
  run_->Bar()->setObjectName(QStringLiteral("ProgressBar"));
  run_->Bar()->setRange(0, 1);
  layout->addWidget(run_->Bar());

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ok_ = Button(this, "OKBtn", "&OK");
  ok_->setDefault(true);
  // Closes the dialog, or stops the build going on.
  QPushButton* cancel = run_->CancelButton();
  cancel->setObjectName(QStringLiteral("AbbrechenBtn"));
  // Enabled from the start so that, with no build running, it closes the dialog through reject.
  cancel->setEnabled(true);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &TSchluesselWorteDlg::Build);
  // Goes through the overridden reject, so a click during a build stops it instead of closing.
  connect(cancel, &QPushButton::clicked, this, &TSchluesselWorteDlg::reject);
  setMinimumWidth(520);
}

bool TSchluesselWorteDlg::Running() const { return run_->Running(); }

void TSchluesselWorteDlg::Build() {
  // Clicks during a run, or without configuration or database, do nothing.
  if (Running() || !Config || !AhnenDB) return;
  for (const TGroupBox& g : kGroups)
    Config->SetOptionBool(g.option, boxes_[static_cast<std::size_t>(g.option - kFirstOption)]->isChecked());
  // If saving fails nothing is built, and the boxes stay editable.
  if (!Guarded([] { Config->SaveOptions(); })) return;
  note_->hide();

  // OK and the boxes are locked for the run so the choice cannot change while the keywords are
  // built.
  ok_->setEnabled(false);
  for (QCheckBox* box : boxes_) box->setEnabled(false);
  TKeyBuildResult result;
  // If the run fails with an error, the controls are unlocked for another try and the dialog stays
  // open.
  if (!Guarded([&] { run_->Run([&] { result = RebuildAllKeys(*AhnenDB, *run_); }); })) {
    ok_->setEnabled(true);
    for (QCheckBox* box : boxes_) box->setEnabled(true);
    return;
  }
  stopped_ = !result.completed;
  // Skipped dates are reported whether the build completed or was stopped.
  if (!result.skipped.empty()) ShowWarning(SkippedDatesText(result.skipped));
  // A stopped build closes through the base reject, not the override, which would first ask the
  // run control to stop again.
  if (result.completed) accept();
  else QDialog::reject();
}

// The cancel button and the Escape key both arrive here.
void TSchluesselWorteDlg::reject() {
  // Asked to close while building: the loop stops and closes the dialog.
  if (run_->RequestStop()) return;
  QDialog::reject();
}

void TSchluesselWorteDlg::closeEvent(QCloseEvent* event) {
  // A window close during a build is ignored; the loop ends and Build then closes the dialog.
  if (run_->RequestStop()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}
