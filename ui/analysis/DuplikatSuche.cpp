// The duplicate search window: its controls, the search with "&Stopp", the
// result tree, opening pairs side by side, the result file and the changes
// of the database.
#include "ui/analysis/DuplikatSuche.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/NameVariants.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/Host.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/PersonMerge.h"
#include "ui/analysis/DuplikatTree.h"
#include "ui/analysis/ZusammenfuehrenDlg.h"
#include "ui/base/Help.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/FormPosition.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

namespace {

// A QPointer turns null once the window is deleted, which closing does because of
// WA_DeleteOnClose, so DuplicateSearchWindow then reports none and ShowDuplicateSearch makes a new
// one.
QPointer<TDuplikatSuche> current;

// The key under which the child window's position is restored in ShowDuplicateSearch and saved in
// closeEvent; both must use the same key.
constexpr const char* kClassName = "TDuplikatSuche";

// Object name and label of one relevance combo box. kControls is indexed by the TDupSetting value,
// while kRows alone decides where each box stands in the grid.
struct TSettingControl {
  const char* name;
  const char* label;
};
// By TDupSetting.
constexpr std::array<TSettingControl, kDupSettingCount> kControls = {{
    {"nachnameCB", "Identischer Nachname:"},
    {"worteNachnameCB", "Identischer Teil des Nachnamens:"},
    {"vornameCB", "Identischer Vorname:"},
    {"worteVornameCB", "Identischer Teil des Vornamens:"},
    {"lebensortCB", "Identischer Lebensort:"},
    {"worteLebensortCb", "Identischer Teil des Lebensorts:"},
    {"buergerortCb", "Identischer Bürgerort:"},
    {"worteBuergerortCb", "Identischer Teil des Bürgerorts:"},
    {"geburtCb", "Identisches Geburts-/Taufdatum:"},
    {"todCb", "Identisches Todes-/Bestattungsdatum:"},
    {"worteGeburtCb", "Gleiche Zahl im Geburts-/Taufdatum:"},
    {"worteTodCB", "Gleiche Zahl im Todes-/Bestattungsdatum:"},
    {"geburtNearCb", "Geburts-/Taufdatum im Bereich:"},
    {"todNearCb", "Todes-/Bestattungsdatum im Bereich:"},
    {"nachnameKlangCB", "Nachname klingt gleich:"},
    {"vornameKlangCB", "Vorname klingt gleich:"},
}};
// The rows of the lists: each sound-alike name below the other tests of its name.
constexpr std::array<TDupSetting, kDupSettingCount> kRows = {
    dsNachname,    dsWorteNachname,  dsNachnameKlang, dsVorname,         dsWorteVorname, dsVornameKlang,
    dsLebensort,   dsWorteLebensort, dsBuergerort,    dsWorteBuergerort, dsGeburt,       dsTod,
    dsWorteGeburt, dsWorteTod,       dsGeburtNear,    dsTodNear};

// The index in kRows is the grid row: dsNachnameKlang stands third in kRows, so it gets row 2,
// between the surname rows and the first-name rows. A setting missing from kRows would get
// kDupSettingCount, the check box's row.
int RowOf(TDupSetting setting) {
  return static_cast<int>(std::find(kRows.begin(), kRows.end(), setting) - kRows.begin());
}

// The search's report: progress on the bar, the comparison in the label.
class TSearchReport : public IRunProgress {
 public:
  // Adapts the core search's progress calls to the run control and the message label. It holds
  // references, so it is made inside the Run call and must not outlive run_ or the label.
  TSearchReport(TRunControl& run, QLabel* label) : run_(run), label_(label) {}
  void Progress(int done, int total) override { run_.Progress(done, total); }
  void Status(const std::string& text) override {
    // An empty status leaves the label's last text standing.
    if (!text.empty()) label_->setText(ToQ(text));
  }
  // Every 200 comparisons is far more often than a screen can show; events
  // run at most every 30 ms, which keeps "&Stopp" at hand.
  void LetEventsRun() override {
    // On the first call the clock is not yet valid, so events run and the clock starts; calls at
    // 0, 10, 25 and 31 ms let events run only at 0 and 31.
    if (clock_.isValid() && clock_.elapsed() < 30) return;
    run_.LetEventsRun();
    clock_.start();
  }
  // The run control answers; a request to stop reaches it through the "&Stopp" button, which is
  // its own cancel button.
  bool CancelRequested() override { return run_.CancelRequested(); }

 private:
  TRunControl& run_;
  QLabel* label_;
  QElapsedTimer clock_;
};

}  // namespace

// Null when no window is open or the last one has been deleted.
TDuplikatSuche* DuplicateSearchWindow() { return current; }

TDuplikatSuche* ShowDuplicateSearch(TViewManager& views) {
  // Only one window exists at a time: a second call raises the open one and returns it instead of
  // making another.
  if (TDuplikatSuche* open = DuplicateSearchWindow()) {
    if (QMdiSubWindow* sub = views.SubWindowOf(open)) {
      views.BringToFront(sub);
    }
    return open;
  }
  auto* window = new TDuplikatSuche;
  current = window;
  QMdiSubWindow* sub = views.AddWindow(window);
  // The default size is at least 1040 by 600, larger where the size hint asks for more; the stored
  // position is applied after it.
  sub->resize(sub->sizeHint().expandedTo(QSize(1040, 600)));
  RestoreSubWindowPosition(sub, kClassName);
  sub->show();
  views.FitIntoArea(sub);
  views.PlaceBesideToolWindows(sub);
  views.BringToFront(sub);
  return window;
}

// Builds the settings tab and the restriction on the left, the pair tree, message label and
// progress bar on the right, and the button row below, then shows the standard settings and
// overlays the stored ones.
TDuplikatSuche::TDuplikatSuche(QWidget* parent) : TSuchenDlg(parent) {
  setObjectName(QStringLiteral("DuplikatSuche"));
  setWindowTitle(ToQ("Duplikate suchen"));
  SetHelpContext(this, kHelpDuplicates);
  // Deleting on close is what clears the `current` pointer and ends the single-window rule for
  // that window.
  setAttribute(Qt::WA_DeleteOnClose);
  // The run control is a child of the window and must exist before its progress bar and cancel
  // button are placed below.
  run_ = new TRunControl(this);

  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns, 1);
  auto* left = new QVBoxLayout;
  columns->addLayout(left);
  PageControl = Named(new QTabWidget(this), "PageControl");
  PageControl->addTab(BuildSettingsPage(), ToQ("Sucheinstellungen"));
  left->addWidget(PageControl);
  left->addWidget(BuildRestriction());
  left->addStretch(1);

  auto* right = new QVBoxLayout;
  columns->addLayout(right, 1);
  dupTree = Named(new TDuplikatTree(this), "dupTree");
  dupTree->setMinimumWidth(440);
  dupTree->setToolTip(ToQ("Doppelklick öffnet die Personen nebeneinander; Personen lassen sich herausziehen"));
  right->addWidget(dupTree, 1);
  message = Named(new QLabel(this), "message");
  message->setMinimumWidth(300);
  // Plain text keeps names containing "<" or "&" from being read as markup.
  message->setTextFormat(Qt::PlainText);
  message->setWordWrap(true);
  right->addWidget(message);
  run_->Bar()->setObjectName(QStringLiteral("Progress"));
  right->addWidget(run_->Bar());

  auto* buttons = new QHBoxLayout;
  DuplikatStartBtn = Button(this, "DuplikatStartBtn", "&Suchen");
  DuplikatStartBtn->setDefault(true);
  TextDateiBtn = Button(this, "TextDateiBtn", "In &Textdatei speichern");
  TextDateiBtn->setVisible(false);
  ZusammenfuehrenBtn = Button(this, "ZusammenfuehrenBtn", "&Zusammenführen...");
  ZusammenfuehrenBtn->setToolTip(ToQ("Die beiden Personen des gewählten Paares zu einer zusammenführen"));
  ZusammenfuehrenBtn->setVisible(false);
  // The stop button is the run control's own cancel button, renamed and relabelled here; it is
  // shown only while a search runs.
  StoppBtn = run_->CancelButton();
  StoppBtn->setObjectName(QStringLiteral("StoppBtn"));
  StoppBtn->setText(ToQ("&Stopp"));
  StoppBtn->setVisible(false);
  SchliessenBtn = Button(this, "SchliessenBtn", "Schliessen");
  buttons->addWidget(DuplikatStartBtn);
  buttons->addWidget(TextDateiBtn);
  buttons->addWidget(ZusammenfuehrenBtn);
  buttons->addStretch(1);
  buttons->addWidget(StoppBtn);
  buttons->addWidget(SchliessenBtn);
  layout->addLayout(buttons);

  // Standard first, then the stored slots: without a configuration the standard settings stay in
  // the controls.
  SetStandardSettings();
  LoadSettings();

  connect(DuplikatStartBtn, &QPushButton::clicked, this, &TDuplikatSuche::DuplikatStartBtnClick);
  connect(TextDateiBtn, &QPushButton::clicked, this, &TDuplikatSuche::TextDateiBtnClick);
  connect(ZusammenfuehrenBtn, &QPushButton::clicked, this, &TDuplikatSuche::ZusammenfuehrenBtnClick);
  connect(dupTree, &QTreeWidget::currentItemChanged, this, [this] { UpdateMergeButton(); });
  // Closing the MDI subwindow takes its frame along; outside an MDI area the widget closes itself.
  connect(SchliessenBtn, &QPushButton::clicked, this, [this] {
    if (QWidget* sub = parentWidget()) sub->close();
    else close();
  });
  // These buttons are made in BuildSettingsPage and BuildRestriction, so they can only be
  // connected after those have run.
  connect(LeerenBtn, &QPushButton::clicked, this, &TDuplikatSuche::LeerenBtnClick);
  connect(DefaultBtn, &QPushButton::clicked, this, &TDuplikatSuche::DefaultBtnClick);
  connect(SpeichernBtn, &QPushButton::clicked, this, &TDuplikatSuche::SpeichernClick);
  connect(AuswahlAnzeigenBtn, &QPushButton::clicked, this, &TDuplikatSuche::AuswahlAnzeigenClick);
  connect(dupTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { dupTreeDblClick(item); });
  // The program-wide change signals keep the listed pairs in step with edits made in other
  // windows.
  connect(&ChangeSignals(), &TChangeSignals::personDeleted, this, &TDuplikatSuche::PersonDeleted);
  connect(&ChangeSignals(), &TChangeSignals::personChanged, this, &TDuplikatSuche::PersonChanged);
  connect(&ChangeSignals(), &TChangeSignals::databaseChanged, this, &TDuplikatSuche::DatabaseChanged);
}

TDuplikatSuche::~TDuplikatSuche() = default;

QWidget* TDuplikatSuche::BuildSettingsPage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  // Each box is stored under its TDupSetting index in relevanceBoxes but placed on the row kRows
  // gives it.
  for (int i = 0; i < kDupSettingCount; ++i) {
    auto* box = Named(new QComboBox(page), kControls[static_cast<std::size_t>(i)].name);
    // The combo box index is the relevance value itself: Settings reads currentIndex back as the
    // setting, so the order of kRelevanceNames fixes the values.
    for (const char* entry : kRelevanceNames) box->addItem(ToQ(entry));
    relevanceBoxes[static_cast<std::size_t>(i)] = box;
    const int row = RowOf(static_cast<TDupSetting>(i));
    grid->addWidget(new QLabel(ToQ(kControls[static_cast<std::size_t>(i)].label), page), row, 0);
    grid->addWidget(box, row, 1);
  }
  // The tolerance boxes stand in a third column on the row of their "im Bereich" setting.
  const auto tolerance = [&](const char* name, int row) {
    auto* box = Named(new QComboBox(page), name);
    for (const char* entry : kToleranceNames) box->addItem(ToQ(entry));
    grid->addWidget(box, row, 2);
    return box;
  };
  geburtNearZeitCb = tolerance("geburtNearZeitCb", RowOf(dsGeburtNear));
  todNearZeitCb = tolerance("todNearZeitCb", RowOf(dsTodNear));
  showOnlyRelevanzPunkte =
      Named(new QCheckBox(ToQ("Nur Personen mit Relevanzpunkten auflisten"), page), "showOnlyRelevanzPunkte");
  // The check box spans all three columns on row kDupSettingCount, just below the last setting
  // row.
  grid->addWidget(showOnlyRelevanzPunkte, kDupSettingCount, 0, 1, 3);
  auto* row = new QHBoxLayout;
  LeerenBtn = Button(page, "LeerenBtn", "L&eeren");
  DefaultBtn = Button(page, "DefaultBtn", "St&andard");
  SpeichernBtn = Button(page, "SpeichernBtn", "S&peichern");
  row->addWidget(LeerenBtn);
  row->addWidget(DefaultBtn);
  row->addStretch(1);
  row->addWidget(SpeichernBtn);
  // The buttons take the next row, one below the check box.
  grid->addLayout(row, kDupSettingCount + 1, 0, 1, 3);
  return page;
}

QWidget* TDuplikatSuche::BuildRestriction() {
  auto* group = Named(new QGroupBox(ToQ("Einschränkung für zu durchsuchende Personen"), this), "Einschraenkung");
  auto* box = new QHBoxLayout(group);
  AllePersonen = Named(new QRadioButton(ToQ("Alle &Personen"), group), "AllePersonen");
  NurAusgewaehlte = Named(new QRadioButton(ToQ("&Nur ausgewählte Personen"), group), "NurAusgewaehlte");
  // All persons are searched unless the user switches to the selection.
  AllePersonen->setChecked(true);
  AuswahlAnzeigenBtn = Button(group, "AuswahlAnzeigenBtn", "&Personenauswahl anzeigen");
  box->addWidget(AllePersonen);
  box->addWidget(NurAusgewaehlte);
  box->addStretch(1);
  box->addWidget(AuswahlAnzeigenBtn);
  return group;
}

// Reads each combo index straight into the settings; the name variants are not set here but are
// added when a search starts.
TDuplicateSettings TDuplikatSuche::Settings() const {
  TDuplicateSettings s;
  for (std::size_t i = 0; i < relevanceBoxes.size(); ++i) s.relevance[i] = relevanceBoxes[i]->currentIndex();
  s.geburtTolerance = geburtNearZeitCb->currentIndex();
  s.todTolerance = todNearZeitCb->currentIndex();
  s.onlyWithPoints = showOnlyRelevanzPunkte->isChecked();
  return s;
}

void TDuplikatSuche::ShowSettings(const TDuplicateSettings& s) {
  for (std::size_t i = 0; i < relevanceBoxes.size(); ++i) relevanceBoxes[i]->setCurrentIndex(s.relevance[i]);
  geburtNearZeitCb->setCurrentIndex(s.geburtTolerance);
  todNearZeitCb->setCurrentIndex(s.todTolerance);
  showOnlyRelevanzPunkte->setChecked(s.onlyWithPoints);
}

void TDuplikatSuche::SetEmptySettings() {
  // Emptying clears the criteria but keeps the check box as it is.
  ShowSettings(TDuplicateSettings::Empty(showOnlyRelevanzPunkte->isChecked()));
}

void TDuplikatSuche::SetStandardSettings() { ShowSettings(TDuplicateSettings::Standard()); }

void TDuplikatSuche::LoadSettings() {
  // Without a configuration the controls keep what they show.
  if (Config) ShowSettings(LoadDuplicateSettings(*Config));
}

void TDuplikatSuche::SaveSettings() {
  if (Config) SaveDuplicateSettings(*Config, Settings());
}

void TDuplikatSuche::LeerenBtnClick() { SetEmptySettings(); }

void TDuplikatSuche::DefaultBtnClick() { SetStandardSettings(); }

void TDuplikatSuche::SpeichernClick() {
  Guarded([this] { SaveSettings(); });
}

void TDuplikatSuche::AuswahlAnzeigenClick() {
  // Showing the selection also switches the restriction to it, so the next search covers just
  // those persons.
  NurAusgewaehlte->setChecked(true);
  if (TViewManager* views = ViewManager()) views->ShowSelectedPersons();
}

// --- the search ------------------------------------------------------------------------------

void TDuplikatSuche::DuplikatStartBtnClick() {
  // The search lets events run, so a second click could arrive during it; it is ignored then, as
  // it is without an open database.
  if (!AhnenDB || run_->Running()) return;
  // The old result is dropped first, so the tree and pairs_ start empty and in step.
  dupTree->clear();
  pairs_.clear();
  TextDateiBtn->setVisible(false);
  ZusammenfuehrenBtn->setVisible(false);
  // "Schliessen" is hidden while the search runs, since closing would delete the window under the
  // running search; closeEvent refuses that too.
  SchliessenBtn->setVisible(false);
  StoppBtn->setVisible(true);
  DuplikatStartBtn->setEnabled(false);
  message->clear();
  // Read once before the run, so changes to the controls during the search do not affect it.
  TDuplicateSettings settings = Settings();
  const bool onlySelected = NurAusgewaehlte->isChecked();
  TDuplicateResult result;
  bool ran = false;
  // Loading the variants and the run sit under one Guarded call; if either fails, result stays
  // empty and ran false, and the code below still restores the buttons.
  Guarded([&] {
    // Read at each search, so that an edited table counts at once.
    settings.variants = std::make_shared<const TNameVariants>(LoadNameVariants());
    run_->Run([&] {
      TSearchReport report(*run_, message);
      // Only the selected persons are read when "Nur ausgewählte Personen" is checked.
      result = FindDuplicates(ReadDupPersons(*AhnenDB, onlySelected), settings, report);
      ran = true;
    });
  });
  // The core gives the pairs sorted as the tree sorts them.
  dupTree->setUpdatesEnabled(false);
  for (const TDuplicatePair& p : result.pairs) AddDuplicatePair(p);
  dupTree->expandAll();
  dupTree->setUpdatesEnabled(true);
  std::string text = result.DoneText();
  if (result.limitReached) text += " " + result.LimitText();
  if (!result.impossibleDates.empty()) {
    // Every one goes to the log; the label names the first.
    for (const TImpossibleDate& d : result.impossibleDates) Host().Log(d.Text());
    // With three skipped dates the label adds "Übergangen: " plus the first one's text and " und 2
    // weitere (siehe Protokoll)"; with one, only its text.
    text += " Übergangen: " + result.impossibleDates.front().Text() +
            (result.impossibleDates.size() > 1
                 ? " und " + std::to_string(result.impossibleDates.size() - 1) + " weitere (siehe Protokoll)"
                 : "");
  }
  message->setText(ToQ(text));
  // The status line is set only when the run finished without a stop; a stopped or failed search
  // leaves it unchanged.
  if (ran && !result.stopped) Host().ShowStatus(result.StatusText());
  SearchEnded(!result.pairs.empty());
}

// Called after Run has returned, so UpdateMergeButton sees the search as no longer running.
void TDuplikatSuche::SearchEnded(bool withPairs) {
  StoppBtn->setVisible(false);
  SchliessenBtn->setVisible(true);
  DuplikatStartBtn->setEnabled(true);
  TextDateiBtn->setVisible(withPairs);
  UpdateMergeButton();
}

void TDuplikatSuche::StoppBtnClick() { run_->RequestStop(); }

void TDuplikatSuche::AddDuplicatePair(const TDuplicatePair& p) {
  // pairs_ and the top-level items grow together, so pair k is top-level row k; PersonDeleted and
  // PersonChanged rely on this.
  pairs_.push_back(p);
  auto* top = new QTreeWidgetItem(dupTree, QStringList{ToQ(p.Text())});
  top->setToolTip(0, top->text(0));
  // Child 0 is always A and child 1 B, each with its id under Qt::UserRole; the pair node stores
  // none, so IdOf gives it 0.
  for (const auto& [id, label] : {std::pair{p.idA, p.labelA}, std::pair{p.idB, p.labelB}}) {
    auto* child = new QTreeWidgetItem(top, QStringList{ToQ(label)});
    child->setData(0, Qt::UserRole, id);
  }
}

// --- persons handed out ------------------------------------------------------------------------

std::vector<int> TDuplikatSuche::ChosenIds() const { return dupTree->PersonsOf(dupTree->selectedItems()); }

// IdOf of a null item is 0, so the id check also guarantees a current item before isSelected is
// called; a pair node, having no id, gives null as well.
std::unique_ptr<TPerson> TDuplikatSuche::GetSelectedPerson() {
  const int id = TDuplikatTree::IdOf(dupTree->currentItem());
  if (!AhnenDB || id <= 0 || !dupTree->currentItem()->isSelected()) return nullptr;
  auto person = AhnenDB->getPerson(id);
  // A person the database no longer has comes back with an Id of 0 or less and counts as none.
  return person->Id > 0 ? std::move(person) : nullptr;
}

// A selected pair node gives both its persons; ids the database no longer knows are skipped.
std::vector<std::unique_ptr<TPerson>> TDuplikatSuche::GetSelectedPersons() {
  std::vector<std::unique_ptr<TPerson>> persons;
  if (!AhnenDB) return persons;
  for (int id : ChosenIds())
    if (auto p = AhnenDB->getPerson(id); p->Id > 0) persons.push_back(std::move(p));
  return persons;
}

void TDuplikatSuche::dupTreeDblClick(QTreeWidgetItem* item) {
  TViewManager* views = ViewManager();
  if (!item || !views) return;
  // A person node opens just its own person.
  if (const int id = TDuplikatTree::IdOf(item); id > 0) {
    Guarded([&] { views->OpenView(vkPersonData, this, id); });
    return;
  }
  // Only a pair node with both children opens two views.
  if (item->childCount() < 2) return;
  const int first = TDuplikatTree::IdOf(item->child(0)), second = TDuplikatTree::IdOf(item->child(1));
  Guarded([&] {
    TAhnenView* a = views->OpenView(vkPersonData, this, first);
    TAhnenView* b = views->OpenView(vkPersonData, this, second);
    QMdiSubWindow* subA = a ? views->SubWindowOf(a) : nullptr;
    QMdiSubWindow* subB = b ? views->SubWindowOf(b) : nullptr;
    // Side by side, each new pair a step further down and right.
    const int offset = (openedPairs_ % 10) * 30;
    if (subA) subA->move(offset, offset);
    if (subA && subB) subB->move(subA->x() + subA->width(), offset);
    // Counts each double-click that got through without error, whether or not both views opened.
    ++openedPairs_;
  });
}

// --- merging a pair ----------------------------------------------------------------------------

QTreeWidgetItem* TDuplikatSuche::CurrentPair() const {
  // For a person node the pair is its parent; the result is a pair only with two children.
  QTreeWidgetItem* item = dupTree->currentItem();
  if (!item) return nullptr;
  if (item->parent()) item = item->parent();
  return item->childCount() >= 2 ? item : nullptr;
}

void TDuplikatSuche::UpdateMergeButton() {
  // The merge button shows only while pairs are listed and no search runs; enabling also needs a
  // chosen pair, an open database and a database not opened read-only.
  const bool listed = !pairs_.empty() && !run_->Running();
  ZusammenfuehrenBtn->setVisible(listed);
  // A database open for reading only is not changed from here either.
  ZusammenfuehrenBtn->setEnabled(listed && CurrentPair() && AhnenDB && !(Config && Config->NurLesen));
}

void TDuplikatSuche::ZusammenfuehrenBtnClick() {
  QTreeWidgetItem* pair = CurrentPair();
  if (!pair || !AhnenDB || run_->Running()) return;
  // The first of a pair is the one entered first: it stays.
  const int kept = TDuplikatTree::IdOf(pair->child(0)), gone = TDuplikatTree::IdOf(pair->child(1));
  Guarded([&] {
    // A refusal is thrown as an error, so the merge stops before any view closes or anything
    // changes.
    if (const std::string refusal = MergeRefusal(*AhnenDB, kept, gone); !refusal.empty()) throw EOrvelin(refusal);
    TViewManager* views = ViewManager();
    // Noted before the views close, so the kept person can be shown again afterwards.
    const bool viewed = views && (views->FindPersonView(kept) || views->FindPersonView(gone));
    // An open view would write its fields over the merge: both close first
    // (asking about unsaved changes), and the dialog shows what is stored.
    if (!Host().ClosePersonView(gone) || !Host().ClosePersonView(kept)) return;
    // The details are read after the views closed, so the dialog shows what is stored.
    TZusammenfuehrenDlg dialog(*AhnenDB->getPersonDetail(kept), *AhnenDB->getPersonDetail(gone), this);
    if (ExecDialog(dialog) != QDialog::Accepted) return;
    TMergePlan done;
    // A failed merge leaves label and status unchanged.
    if (!MergePersons(*AhnenDB, kept, gone, dialog.Choices(), &done)) return;
    const std::string text =
        "Person [" + std::to_string(gone) + "] in " + AhnenDB->personText(kept) + " zusammengeführt.";
    // What was joined and kept aside stands below, line by line, as ovtool prints it.
    std::string shown = text;
    for (const std::string& line : done.Lines()) shown += "\n" + line;
    message->setText(ToQ(shown));
    Host().ShowStatus(text);
    // The kept person is shown again only where one of the two had an open view.
    if (viewed && views) views->OpenView(vkPersonData, this, kept);
  });
}

// --- the text file -----------------------------------------------------------------------------

void TDuplikatSuche::TextDateiBtnClick() {
  FileRequest request;
  request.title = ToQ("Duplikate-Info speichern");
  request.filter = ToQ("Textdatei (*.txt);;Alle Dateien (*)");
  request.defaultSuffix = QStringLiteral("txt");
  request.kind = FileRequestKind::Save;
  // The dialog suggests "duplikate.txt" and adds ".txt" when no suffix is typed.
  request.fileName = QStringLiteral("duplikate.txt");
  const auto path = ChooseSaveFile(this, request);
  // A cancelled dialog writes nothing.
  if (!path) return;
  Guarded([&] {
    // Writes the list as shown now, after deletions and renamed persons.
    WriteDuplicateFile(FromQ(*path), pairs_);
    Prompter().Ask(PromptKind::Information, "Datei " + FromQ(*path) + " mit Duplikate-Info wurde erstellt.",
                   PromptButtons::Ok);
  });
}

// --- changes of the database -------------------------------------------------------------------

void TDuplikatSuche::PersonDeleted(int id) {
  // A pair without one of its persons is no pair any more.
  for (int k = dupTree->topLevelItemCount() - 1; k >= 0; --k) {
    // The walk runs backwards, so erasing pair k never shifts a pair still to visit: pairs 1 and 3
    // holding the person are removed as 3, then 1.
    const auto& p = pairs_[static_cast<std::size_t>(k)];
    if (p.idA != id && p.idB != id) continue;
    // takeTopLevelItem only detaches the item; the delete frees it.
    delete dupTree->takeTopLevelItem(k);
    pairs_.erase(pairs_.begin() + k);
  }
  // With the last pair gone, the text file button hides.
  TextDateiBtn->setVisible(!pairs_.empty() && !run_->Running());
  UpdateMergeButton();
}

void TDuplikatSuche::PersonChanged(int id) {
  if (!AhnenDB) return;
  std::string label;
  for (int k = 0; k < dupTree->topLevelItemCount(); ++k) {
    auto& p = pairs_[static_cast<std::size_t>(k)];
    if (p.idA != id && p.idB != id) continue;
    // The label is built once and reused for every pair holding the person.
    if (label.empty()) {
      const auto person = AhnenDB->getPerson(id);
      label = person->fullName() + " [" + std::to_string(id) + "]";
    }
    (p.idA == id ? p.labelA : p.labelB) = label;
    dupTree->topLevelItem(k)->child(p.idA == id ? 0 : 1)->setText(0, ToQ(label));
  }
}

void TDuplikatSuche::DatabaseChanged() {
  // The listed pairs may be gone or changed: a new search shows them.
  dupTree->clear();
  pairs_.clear();
  message->clear();
  TextDateiBtn->setVisible(false);
  UpdateMergeButton();
}

void TDuplikatSuche::closeEvent(QCloseEvent* event) {
  // The search lets events run; the window must outlive it.
  if (run_->Running()) return event->ignore();
  // Saved under the same key ShowDuplicateSearch restores from.
  SaveSubWindowPosition(this, kClassName);
  event->accept();
}
