/*
 * Builds the quick search window and runs its search in time slices. Search empties the list,
 * starts a TQuickSearchRun and reads a first batch of kQuickLimit hits. ShowHits then appends the
 * hits not yet shown, keeping ids_ aligned row for row with the list. While the run reports more,
 * a single-shot timer calls ContinueSearch, which reads further hits and shows them again.
 * StopSearch ends that chain by stopping the timer and dropping the run; Clear, a guarded failure,
 * a finished run and a database change all reach it. The selection helpers map marked rows to
 * person ids through ids_ for dragging, opening and deleting.
 */
#include "ui/search/SuchenSimpleDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Host.h"
#include "core/IniFile.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/QuickSearch.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FormPosition.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"

namespace {

// The result list drags its marked entries as persons.
class TPersonListBox : public QListWidget {
 public:
  TPersonListBox(QWidget* parent, std::function<std::vector<int>()> marked)
      : QListWidget(parent), marked_(std::move(marked)) {}

 protected:
  // Replaces the list's own drag so that the mime data carries the person ids of the marked rows,
  // asked for when the drag starts, instead of item texts; with no row marked nothing is dragged,
  // and copy is the default action.
  void startDrag(Qt::DropActions) override {
    const std::vector<int> ids = marked_();
    if (ids.empty()) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(PersonMime(ids).release());
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
  }

 private:
  std::function<std::vector<int>()> marked_;
};

// The wait cursor for as long as a search runs, however it ends.
struct TWaitCursor {
  // Restored in the destructor, so every return path of Search, including a failed one, puts the
  // normal cursor back.
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TSuchenSimpleDlg::TSuchenSimpleDlg(QWidget* parent)
    : TSuchenToolDlg(parent, "SuchenSimpleDlg", "Person suchen (Schnelle Suche)") {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QGridLayout;
  const auto label = [this](const char* text, QWidget* buddy) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setBuddy(buddy);
    return l;
  };
  Suchtext = new QLineEdit(this);
  Suchtext->setObjectName(QStringLiteral("Suchtext"));
  SuchAttr = new QComboBox(this);
  SuchAttr->setObjectName(QStringLiteral("SuchAttr"));
  // The combo's index order is the order of QuickSearchFields; Search passes that index to
  // TQuickSearchRun, and it is stored as "Suchfeld".
  for (const std::string& f : QuickSearchFields()) SuchAttr->addItem(ToQ(f));
  SuchenBtn = Button(this, "SuchenBtn", "S&uchen");
  SuchenBtn->setDefault(true);
  SuchenBtn->setAutoDefault(true);
  top->addWidget(label("Such&text:", Suchtext), 0, 0);
  top->addWidget(Suchtext, 0, 1);
  top->addWidget(SuchenBtn, 0, 2);
  top->addWidget(label("Such&feld:", SuchAttr), 1, 0);
  top->addWidget(SuchAttr, 1, 1);
  top->setColumnStretch(1, 1);
  layout->addLayout(top);

  auto* boxes = new QHBoxLayout;
  useMaxRecs = CheckBox(this, "useMaxRecs", "Maximal 1000 Einträge anzeigen", true);
  autoSearch = CheckBox(this, "autoSearch", "Automatische Suche", true);
  boxes->addWidget(useMaxRecs);
  boxes->addWidget(autoSearch);
  boxes->addStretch(1);
  layout->addLayout(boxes);

  PersonListBox = new TPersonListBox(this, [this] { return ChosenIds(); });
  PersonListBox->setObjectName(QStringLiteral("PersonListBox"));
  PersonListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  PersonListBox->setDragEnabled(true);
  PersonListBox->setDragDropMode(QAbstractItemView::DragOnly);
  PersonListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(PersonListBox, 1);

  auto* buttons = new QHBoxLayout;
  AnzeigenBtn = Button(this, "AnzeigenBtn", "&Personendaten");
  AnzeigenBtn->setEnabled(false);
  AnzeigenBtn->setAutoDefault(false);
  Schliessen = Button(this, "Schliessen", "&Schliessen");
  Schliessen->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(AnzeigenBtn);
  buttons->addWidget(Schliessen);
  layout->addLayout(buttons);

  BuildContextMenu(true);
  connect(SuchenBtn, &QPushButton::clicked, this, [this] { Search(); });
  connect(Suchtext, &QLineEdit::returnPressed, this, [this] { Search(); });
  // Each edit may start a new search; Search begins with Clear, which drops a run still in
  // progress.
  connect(Suchtext, &QLineEdit::textChanged, this, [this] { AutoSearch(); });
  connect(SuchAttr, &QComboBox::currentIndexChanged, this, [this] { AutoSearch(); });
  connect(PersonListBox, &QListWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
  connect(PersonListBox, &QListWidget::itemDoubleClicked, this, [this] { OpenFocused(); });
  connect(PersonListBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ContextMenu()->popup(PersonListBox->viewport()->mapToGlobal(at)); });
  connect(AnzeigenBtn, &QPushButton::clicked, this, [this] { Guarded([this] { OpenChosen(vkPersonData); }); });
  connect(Schliessen, &QPushButton::clicked, this, [this] { close(); });

  resize(480, 460);
  // Comes after resize, so a saved geometry overrides the default size.
  RestoreFormPosition(this);
  // A deleted person's id may be given to the next new one.
  connect(&ChangeSignals(), &TChangeSignals::personDeleted, this, &TSuchenSimpleDlg::RemovePerson);
  // An import rebuilds the tables the running search reads.
  connect(&ChangeSignals(), &TChangeSignals::databaseChanged, this, [this] { StopSearch(); });
  // With a zero interval and a single shot, the timeout is delivered only after pending events, so
  // keys typed between slices are handled before the next slice is read.
  stepTimer_ = new QTimer(this);
  stepTimer_->setSingleShot(true);
  stepTimer_->setInterval(0);
  connect(stepTimer_, &QTimer::timeout, this, [this] { ContinueSearch(); });
}

TSuchenSimpleDlg::~TSuchenSimpleDlg() = default;

void TSuchenSimpleDlg::AutoSearch() {
  // Runs only with the box checked, a database open and a non-empty text; emptying the text leaves
  // the previous list in place.
  if (autoSearch->isChecked() && AhnenDB && !Suchtext->text().isEmpty()) Search();
}

void TSuchenSimpleDlg::Search() {
  TWaitCursor wait;
  Clear();
  if (!AhnenDB) return;
  // The first step reads up to kQuickLimit hits at once in either case; only with the box
  // unchecked may the run go on towards kMaxHits in later slices.
  const int max = useMaxRecs->isChecked() ? kQuickLimit : kMaxHits;
  bool more = false;
  // When Guarded reports failure, the half-made run is dropped and no hits are shown.
  if (!Guarded([&] {
        run_ = std::make_unique<TQuickSearchRun>(*AhnenDB, SuchAttr->currentIndex(), FromQ(Suchtext->text()), max);
        more = run_->Step(kQuickLimit);
      }))
    return StopSearch();
  ShowHits(more);
}

void TSuchenSimpleDlg::ContinueSearch() {
  // Returns when no run is left, for example after Clear or a database change.
  if (!run_) return;
  // A slice short enough that a key typed meanwhile is served at once.
  constexpr int kSliceMs = 30;
  QElapsedTimer slice;
  slice.start();
  bool more = true;
  if (!Guarded([&] {
        while (more && slice.elapsed() < kSliceMs) more = run_->Step(200);
      }))
    return StopSearch();
  ShowHits(more);
}

// Adds the hits read since the last call; while more may come, the next
// slice is read once the keys typed meanwhile are served.
void TSuchenSimpleDlg::ShowHits(bool more) {
  const TQuickResult& result = run_->Result();
  const std::vector<TQuickHit>& hits = result.hits;
  // Repainting is held back while the whole batch is added in one call.
  PersonListBox->setUpdatesEnabled(false);
  QStringList texts;
  texts.reserve(static_cast<int>(hits.size() - shown_));
  // shown_ counts the hits already in the list; with 1000 shown and 1350 now found, 350 rows are
  // added and shown_ becomes 1350. The ids go into ids_ in the same order, so row i belongs to
  // ids_[i].
  for (; shown_ < hits.size(); ++shown_) {
    texts << ToQ(hits[shown_].text);
    ids_.push_back(hits[shown_].id);
  }
  PersonListBox->addItems(texts);
  PersonListBox->setUpdatesEnabled(true);
  // The run is finished: the result's own status text is shown and StopSearch drops the run, so
  // Searching returns false.
  if (!more) {
    Host().ShowStatus(result.StatusText());
    return StopSearch();
  }
  // The result's keywords flag chooses between counting entries and counting persons.
  Host().ShowStatus(std::to_string(hits.size()) + (result.keywords ? " Einträge" : " Personen") +
                    " gefunden, weitere werden gesucht ...");
  stepTimer_->start();
}

void TSuchenSimpleDlg::StopSearch() {
  stepTimer_->stop();
  run_.reset();
}

void TSuchenSimpleDlg::Clear() {
  StopSearch();
  PersonListBox->clear();
  ids_.clear();
  shown_ = 0;
  AnzeigenBtn->setEnabled(false);
}

void TSuchenSimpleDlg::RemovePerson(int id) {
  // Walks backwards so that erasing a row does not shift the rows still to be checked; every row
  // holding the id is removed.
  for (int row = static_cast<int>(ids_.size()) - 1; row >= 0; --row) {
    if (ids_[static_cast<std::size_t>(row)] != id) continue;
    delete PersonListBox->takeItem(row);
    ids_.erase(ids_.begin() + row);
  }
  // The removed rows may have been the marked ones, so the button state is updated.
  SelectionChanged();
}

void TSuchenSimpleDlg::SelectionChanged() {
  const bool marked = !PersonListBox->selectedItems().isEmpty();
  AnzeigenBtn->setEnabled(marked);
  // The view manager is told only when a row is marked and this window is the active one.
  if (marked && isActiveWindow() && ViewManager()) ViewManager()->ViewActivated(this, true);
}

std::vector<int> TSuchenSimpleDlg::ChosenIds() const {
  std::vector<int> ids;
  for (int row = 0; row < PersonListBox->count(); ++row)
    if (PersonListBox->item(row)->isSelected() && row < static_cast<int>(ids_.size()))
      ids.push_back(ids_[static_cast<std::size_t>(row)]);
  return ids;
}

int TSuchenSimpleDlg::FocusedId() const {
  const int row = PersonListBox->currentRow();
  // The current row wins only when it is itself marked; otherwise the first marked row in list
  // order is used. With rows 2 and 5 marked and the cursor on unmarked row 4, the id of row 2 is
  // returned; with nothing marked, 0.
  if (row >= 0 && row < static_cast<int>(ids_.size()) && PersonListBox->item(row)->isSelected())
    return ids_[static_cast<std::size_t>(row)];
  const std::vector<int> marked = ChosenIds();
  return marked.empty() ? 0 : marked.front();
}

std::unique_ptr<TPerson> TSuchenSimpleDlg::GetSelectedPerson() {
  const int id = FocusedId();
  // An id of 0 means no marked row; a person returned with Id <= 0 counts as not found.
  if (id <= 0 || !AhnenDB) return nullptr;
  auto person = AhnenDB->getPerson(id);
  return person && person->Id > 0 ? std::move(person) : nullptr;
}

std::vector<std::unique_ptr<TPerson>> TSuchenSimpleDlg::GetSelectedPersons() {
  std::vector<std::unique_ptr<TPerson>> persons;
  if (!AhnenDB) return persons;
  for (int id : ChosenIds())
    if (auto p = AhnenDB->getPerson(id); p && p->Id > 0) persons.push_back(std::move(p));
  return persons;
}

void TSuchenSimpleDlg::SelectAll() { PersonListBox->selectAll(); }

void TSuchenSimpleDlg::DeleteChosen() {
  const std::vector<int> ids = ChosenIds();
  if (ids.empty()) return;
  if (!AskWarning("Achtung: Sie haben " + std::to_string(ids.size()) +
                  " Person(en) zum Löschen ausgewählt! Soll(en) die Person(en) und alle ihre Beziehungen "
                  "wirklich und unwiderruflich gelöscht werden?"))
    return;
  DeletePersons(ids);
}

void TSuchenSimpleDlg::ReadFromInifile(TIniFile& ini, const std::string& section) {
  // Setting the fields must not search before all of them are read.
  autoSearch->setChecked(false);
  Suchtext->setText(ToQ(ini.ReadString(section, "Suchtext", "")));
  const int field = ini.ReadInteger(section, "Suchfeld", 0);
  // A stored index outside the combo's range falls back to the first field.
  SuchAttr->setCurrentIndex(field >= 0 && field < SuchAttr->count() ? field : 0);
  autoSearch->setChecked(ini.ReadBool(section, "autoSearch", true));
  // Searches even when autoSearch was stored as off, since loading restores a search rather than
  // reacting to typing.
  if (AhnenDB && !Suchtext->text().isEmpty()) Search();
}

void TSuchenSimpleDlg::WriteToInifile(TIniFile& ini, const std::string& section) const {
  ini.WriteString(section, "Suchtext", FromQ(Suchtext->text()));
  ini.WriteInteger(section, "Suchfeld", SuchAttr->currentIndex());
  ini.WriteBool(section, "autoSearch", autoSearch->isChecked());
}
