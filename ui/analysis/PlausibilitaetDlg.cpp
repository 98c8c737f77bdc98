/*
 * Runs the plausibility check and shows its findings as one list line per finding, with the person
 * id stored under Qt::UserRole. The double-click, the context menu, favourites and deletion
 * handling all work from that stored id. PlausiStartBtnClick builds the options from the check
 * boxes and spin boxes and runs CheckPlausibility inside the run control. It feeds each finding
 * through a TCheckReport, which adds them to the list in batches. Only one window is kept at a
 * time, in the file-level pointer current, which ShowPlausibilityCheck reuses; the start button is
 * enabled only while a rule group is chosen, and closing is refused while a check runs.
 */
#include "ui/analysis/PlausibilitaetDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "analysis/PlausibilityCheck.h"
#include "core/Configuration.h"
#include "core/Host.h"
#include "core/RunProgress.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "ui/base/Help.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

namespace {

// Guarded pointer to the open window. It returns to null when the window, deleted on close, is
// destroyed, so ShowPlausibilityCheck then creates a new one.
QPointer<TPlausibilitaetDlg> current;

// The check's report to the window: the bar, and the findings into the
// list. A finding lets events run, but at most every 30 ms, and the lines
// found meanwhile go into the list together: one by one, with the list
// laid out again each time, tens of thousands of findings took minutes.
class TCheckReport : public IRunProgress {
 public:
  // Holds references only, so the run control and the list must outlive the report;
  // PlausiStartBtnClick keeps it in a block inside the run.
  TCheckReport(TRunControl& run, QListWidget* list) : run_(run), list_(list) {}
  // Flushing here puts the findings of the last stretch, shorter than 30 ms, into the list; they
  // would otherwise stay in pending_ and be lost.
  ~TCheckReport() override { Flush(); }
  // Not copyable: a copy would carry the same pending findings, and both destructors would add
  // them to the list.
  TCheckReport(const TCheckReport&) = delete;
  TCheckReport& operator=(const TCheckReport&) = delete;

  // Only queues the finding; the list grows at the next LetEventsRun past 30 ms, or when the
  // report is destroyed.
  void Found(const TPlausiFinding& f) { pending_.push_back(f); }
  void Progress(int done, int total) override { run_.Progress(done, total); }
  void LetEventsRun() override {
    // clock_ is invalid until it is first started, so the first call always flushes. Later calls
    // within 30 ms of the last flush return at once: calls at 0, 10, 25 and 31 ms flush at 0 and
    // at 31.
    if (clock_.isValid() && clock_.elapsed() < 30) return;
    Flush();
    // The lines are added before events run, so the repaint that follows already shows them.
    run_.LetEventsRun();
    clock_.start();
  }

 private:
  // Each finding becomes an item parented to list_, which owns it. Its person id goes under
  // Qt::UserRole, where SelectedIds, the double-click and PersonDeleted read it.
  void Flush() {
    for (const TPlausiFinding& f : pending_) {
      auto* item = new QListWidgetItem(ToQ(f.line), list_);
      item->setData(Qt::UserRole, f.personId);
    }
    pending_.clear();
  }

  TRunControl& run_;
  QListWidget* list_;
  std::vector<TPlausiFinding> pending_;
  QElapsedTimer clock_;
};

}  // namespace

// An open window is returned again; it is raised only when views finds a sub-window holding it.
TPlausibilitaetDlg* ShowPlausibilityCheck(TViewManager& views) {
  if (current) {
    if (QMdiSubWindow* sub = views.SubWindowOf(current)) {
      views.BringToFront(sub);
    }
    return current;
  }
  current = new TPlausibilitaetDlg;
  views.ShowWindow(current, QSize(720, 460));
  return current;
}

TPlausibilitaetDlg::TPlausibilitaetDlg(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PlausibilitaetDlg"));
  setWindowTitle(ToQ("Plausibilitätsprüfung der Daten"));
  SetHelpContext(this, kHelpPlausibility);
  // Deleted on close, which also resets current to null.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* options = new QHBoxLayout;
  // The date rules start checked, so the start button begins enabled.
  DatumChbx = Named(new QCheckBox(ToQ("Datumsangaben prüfen"), this), "DatumChbx");
  DatumChbx->setChecked(true);
  zirkulaerChbx = Named(new QCheckBox(ToQ("Zirkuläre Kind-Elternbeziehungen prüfen"), this), "zirkulaerChbx");
  PlausiStartBtn = Button(this, "PlausiStartBtn", "&Ueberprüfung starten");
  PlausiStartBtn->setDefault(true);
  options->addWidget(DatumChbx);
  options->addWidget(zirkulaerChbx);
  options->addStretch(1);
  options->addWidget(PlausiStartBtn);
  layout->addLayout(options);
  auto* limits = new QHBoxLayout;
  // Each age box allows 1 to 149 years, gets its label tied to it as buddy, and is followed by 12
  // pixels of space.
  const auto ageBox = [&](const char* name, const char* label, int value) {
    auto* box = Named(new QSpinBox(this), name);
    box->setRange(1, 149);
    box->setValue(value);
    box->setSuffix(ToQ(" Jahre"));
    auto* caption = new QLabel(ToQ(label), this);
    caption->setBuddy(box);
    limits->addWidget(caption);
    limits->addWidget(box);
    limits->addSpacing(12);
    return box;
  };
  // Without a configuration the limits are TPlausiLimits' defaults; otherwise they are the values
  // stored with the project.
  const TPlausiLimits stored = Config ? LoadPlausiLimits(*Config) : TPlausiLimits{};
  HeiratAlterEdit = ageBox("HeiratAlterEdit", "Heirat frühestens mit:", stored.minMarriageAge);
  MutterAlterEdit = ageBox("MutterAlterEdit", "Mutter höchstens:", stored.maxMotherAge);
  VaterAlterEdit = ageBox("VaterAlterEdit", "Vater höchstens:", stored.maxFatherAge);
  limits->addStretch(1);
  layout->addLayout(limits);
  PersonListBox = Named(new QListWidget(this), "PersonListBox");
  PersonListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  PersonListBox->setUniformItemSizes(true);
  PersonListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  PersonListBox->setToolTip(ToQ("Doppelklick öffnet die Personendaten"));
  layout->addWidget(PersonListBox, 1);
  // Supplies the progress bar; its cancel button stays hidden, so this window offers no way to
  // stop a check.
  run_ = new TRunControl(this);
  run_->Bar()->setObjectName(QStringLiteral("Progress"));
  run_->CancelButton()->setVisible(false);
  layout->addWidget(run_->Bar());
  auto* buttons = new QHBoxLayout;
  SaveListBtn = Button(this, "SaveListBtn", "&Meldungsliste speichern");
  CloseBtn = Button(this, "CloseBtn", "&Schliessen");
  buttons->addWidget(SaveListBtn);
  buttons->addStretch(1);
  buttons->addWidget(CloseBtn);
  layout->addLayout(buttons);
  BuildPopupMenu();

  connect(DatumChbx, &QCheckBox::toggled, this, &TPlausibilitaetDlg::DatumChbxClick);
  // Both check boxes go to the same slot, which recomputes the start button's state from the two
  // of them.
  connect(zirkulaerChbx, &QCheckBox::toggled, this, &TPlausibilitaetDlg::DatumChbxClick);
  connect(PlausiStartBtn, &QPushButton::clicked, this, &TPlausibilitaetDlg::PlausiStartBtnClick);
  connect(SaveListBtn, &QPushButton::clicked, this, &TPlausibilitaetDlg::SaveListBtnClick);
  // Closes the enclosing sub-window when there is one, and the widget alone otherwise.
  connect(CloseBtn, &QPushButton::clicked, this, [this] {
    if (QWidget* sub = parentWidget()) sub->close();
    else close();
  });
  connect(PersonListBox, &QListWidget::itemDoubleClicked, this, &TPlausibilitaetDlg::PersonListBoxDblClick);
  connect(PersonListBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popup_->popup(PersonListBox->viewport()->mapToGlobal(at)); });
  // Removes the lines of persons deleted elsewhere.
  connect(&ChangeSignals(), &TChangeSignals::personDeleted, this, &TPlausibilitaetDlg::PersonDeleted);
}

void TPlausibilitaetDlg::BuildPopupMenu() {
  popup_ = new QMenu(this);
  // Each action is also added to the window with WidgetWithChildrenShortcut, so its shortcut works
  // while the window or its list has focus, not only inside the open menu.
  const auto add = [this](const char* text, QKeySequence key, auto&& slot) {
    QAction* a = popup_->addAction(ToQ(text));
    a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  add("&Personendaten", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { OpenViews(vkPersonData); });
  add("&Vorfahrenbaum", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenViews(vkVorfahren); });
  add("&Nachkommenbaum", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { OpenViews(vkNachfahren); });
  add("Ahnen&grafik", QKeySequence(Qt::CTRL | Qt::Key_G), [this] { OpenViews(vkGraph); });
  add("Als Favorit markieren", QKeySequence(Qt::CTRL | Qt::Key_M), [this] { MarkAsFavourites(); });
  add("Alle selektieren", QKeySequence(Qt::CTRL | Qt::Key_A), [this] { PersonListBox->selectAll(); });
}

void TPlausibilitaetDlg::DatumChbxClick() {
  // With neither rule group chosen there is nothing to check, so the button is disabled.
  PlausiStartBtn->setEnabled(DatumChbx->isChecked() || zirkulaerChbx->isChecked());
}

void TPlausibilitaetDlg::PlausiStartBtnClick() {
  // A call that arrives while events run during a check returns here, so a second check never
  // starts inside the first.
  if (!AhnenDB || !PlausiStartBtn->isEnabled() || run_->Running()) return;
  PersonListBox->clear();
  // Limits are read from the spin boxes at this moment, in TPlausiLimits' field order: marriage,
  // mother, father.
  const TPlausiLimits limits{HeiratAlterEdit->value(), MutterAlterEdit->value(), VaterAlterEdit->value()};
  const TPlausiOptions options{DatumChbx->isChecked(), zirkulaerChbx->isChecked(), limits};
  // Disabled for the run; DatumChbxClick at the end enables it again from the check boxes.
  PlausiStartBtn->setEnabled(false);
  Guarded([&] {
    // The wait cursor, the long-run marker and input kept to this window.
    run_->Run([&] {
      int count = 0;
      {
        // The inner block ends the report before the status line is shown, so its destructor puts
        // the last findings into the list first.
        TCheckReport report(*run_, PersonListBox);
        count = CheckPlausibility(*AhnenDB, options, report, [&](const TPlausiFinding& f) { report.Found(f); });
      }
      Host().ShowStatus(PlausiStatusText(count));
    });
  });
  // Kept only when changed, and after the run: a project file that cannot
  // be written costs the check nothing.
  if (Config && LoadPlausiLimits(*Config) != limits) Guarded([&] { SavePlausiLimits(*Config, limits); });
  // Re-enables the start button if a rule group is still chosen.
  DatumChbxClick();
}

// Ids come in list order, one per selected line, so two selected findings of the same person give
// that id twice.
std::vector<int> TPlausibilitaetDlg::SelectedIds() const {
  std::vector<int> ids;
  for (int row = 0; row < PersonListBox->count(); ++row)
    if (PersonListBox->item(row)->isSelected()) ids.push_back(PersonListBox->item(row)->data(Qt::UserRole).toInt());
  return ids;
}

// Uses the current item, which the double-click has just made the clicked one.
void TPlausibilitaetDlg::PersonListBoxDblClick() {
  QListWidgetItem* item = PersonListBox->currentItem();
  TViewManager* views = ViewManager();
  if (!item || !views) return;
  const int id = item->data(Qt::UserRole).toInt();
  Guarded([&] { views->OpenView(vkPersonData, this, id); });
}

void TPlausibilitaetDlg::OpenViews(int kind) {
  TViewManager* views = ViewManager();
  // Kinds whose views do not exist in this program yet do nothing.
  if (!views || !ViewKindCreatable(kind)) return;
  Guarded([&] {
    // One view is opened per selected line, in list order.
    for (int id : SelectedIds()) views->OpenView(kind, this, id);
  });
}

void TPlausibilitaetDlg::MarkAsFavourites() {
  if (TViewManager* views = ViewManager())
    for (int id : SelectedIds()) views->MarkAsFavourite(id);
}

// The file gets the visible text of the list, one line per list line; the person ids are not
// written.
void TPlausibilitaetDlg::SaveListBtnClick() {
  FileRequest request;
  request.title = ToQ("Meldungen der Plausibilitätsprüfung in Textdatei schreiben");
  request.filter = ToQ("Textdatei (*.TXT);;Alle Dateien (*.*)");
  request.kind = FileRequestKind::Save;
  request.mustExist = true;
  request.fileName = ToQ("Plausibilitätsprüfung.txt");
  const auto path = ChooseSaveFile(this, request);
  if (!path) return;
  std::vector<std::string> lines;
  for (int row = 0; row < PersonListBox->count(); ++row) lines.push_back(FromQ(PersonListBox->item(row)->text()));
  Guarded([&] { WriteTextLines(FromQ(*path), lines); });
}

// Walks from the end so that removing a row does not shift the rows still to be visited; every
// line of that person is removed. takeItem hands the item over, so it is deleted here.
void TPlausibilitaetDlg::PersonDeleted(int id) {
  for (int row = PersonListBox->count() - 1; row >= 0; --row)
    if (PersonListBox->item(row)->data(Qt::UserRole).toInt() == id) delete PersonListBox->takeItem(row);
}

void TPlausibilitaetDlg::closeEvent(QCloseEvent* event) {
  // The check lets events run; the window must outlive it.
  if (run_->Running()) return event->ignore();
  event->accept();
}
