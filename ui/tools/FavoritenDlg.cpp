/*
 * Runs the favourites and history window, whose two lists are rebuilt from lists_ after each
 * change. Each item carries its person's id in Qt::UserRole, and favourites also carry a check for
 * being shown at start. Mouse presses on a list, double clicks and its menu commands set
 * lastClicked_, which ChosenIds and the GetSelected methods read for the other windows. Person
 * deletions, changes and merges announced through ChangeSignals update lists_ and redraw the
 * lists. The window registers with the view manager on construction and unregisters in its
 * destructor, and drags carry the marked ids as person data.
 */
#include "ui/tools/FavoritenDlg.h"
#include "ui/base/PersonDrop.h"

#include <QCloseEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Host.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "ui/base/Help.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FormPosition.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"

namespace {

// A list of the window: drags its marked entries as persons and hands drops
// of persons to the window (only the favourites take them).
class TFavouritesListBox : public QListWidget {
 public:
  // Without drop callbacks the list only drags. The favourites list passes both callbacks, the
  // history list neither.
  TFavouritesListBox(QWidget* parent, std::function<std::vector<int>()> marked,
                     std::function<bool(const QMimeData*, QWidget*)> accepts = {},
                     std::function<void(const QMimeData*, QWidget*)> drop = {})
      : QListWidget(parent), marked_(std::move(marked)), accepts_(std::move(accepts)), drop_(std::move(drop)) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Entries are shown whole (names with places are long): the list
    // scrolls sideways rather than cutting them.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(true);
    setAcceptDrops(static_cast<bool>(drop_));
    setDragDropMode(drop_ ? QAbstractItemView::DragDrop : QAbstractItemView::DragOnly);
  }

 protected:
  // The drag carries the ids from marked_, not the items themselves; with nothing marked no drag
  // starts. Copy is the default action.
  void startDrag(Qt::DropActions) override {
    const std::vector<int> ids = marked_();
    if (ids.empty()) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(PersonMime(ids).release());
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
  }
  void dragEnterEvent(QDragEnterEvent* e) override { Take(e); }
  void dragMoveEvent(QDragMoveEvent* e) override { Take(e); }
  // A drop is taken only when accepts_ approves it once more; otherwise the event is ignored and
  // drop_ is not called.
  void dropEvent(QDropEvent* e) override {
    if (!drop_ || !accepts_(e->mimeData(), Source(e))) return e->ignore();
    e->acceptProposedAction();
    drop_(e->mimeData(), Source(e));
  }

 private:
  static QWidget* Source(QDropEvent* e) { return qobject_cast<QWidget*>(e->source()); }
  // drop_ is tested before accepts_, so the history list, which has neither, never calls an empty
  // function.
  void Take(QDropEvent* e) {
    if (drop_ && accepts_(e->mimeData(), Source(e))) e->acceptProposedAction();
    else e->ignore();
  }

  std::function<std::vector<int>()> marked_;
  std::function<bool(const QMimeData*, QWidget*)> accepts_;
  std::function<void(const QMimeData*, QWidget*)> drop_;
};

}  // namespace

TFavoritenDlg::TFavoritenDlg(QWidget* parent) : TSuchenDlg(parent) {
  // A tool window stays above the main window and goes with it.
  setWindowFlags(Qt::Tool);
  setObjectName(QStringLiteral("FavoritenDlg"));
  setWindowTitle(QStringLiteral("Favoriten und Verlauf"));
  SetHelpContext(this, kHelpFavourites);
  resize(380, 460);

  auto* layout = new QVBoxLayout(this);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  layout->addWidget(splitter);

  auto* top = new QWidget(splitter);
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->addWidget(new QLabel(QStringLiteral("Favoriten:"), top));
  // The favourites list passes its marked ids, the person check and the drop handler, and the
  // handler runs through Guarded.
  favoritenList_ = new TFavouritesListBox(
      top, [this] { return MarkedIds(favoritenList_); },
      [this](const QMimeData* d, QWidget* s) { return AcceptsPersons(d, s); },
      [this](const QMimeData* d, QWidget* s) { Guarded([&] { DropOnFavourites(d, s); }); });
  favoritenList_->setObjectName(QStringLiteral("FavoritenList"));
  favoritenList_->setToolTip(QStringLiteral("Markieren für automatische Anzeige beim Start"));
  topLayout->addWidget(favoritenList_);
  QPushButton* removeAll = Button(top, "AlleEntfernenBtn", "Alle entfernen");
  topLayout->addWidget(removeAll, 0, Qt::AlignLeft);

  auto* bottom = new QWidget(splitter);
  auto* bottomLayout = new QVBoxLayout(bottom);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  bottomLayout->addWidget(new QLabel(QStringLiteral("Verlauf der Personenansichten:"), bottom));
  // The history list passes only its marked ids, so it accepts no drops.
  verlaufList_ = new TFavouritesListBox(bottom, [this] { return MarkedIds(verlaufList_); });
  verlaufList_->setObjectName(QStringLiteral("VerlaufList"));
  bottomLayout->addWidget(verlaufList_);
  QPushButton* clearHistory = Button(bottom, "VerlaufLoeschenBtn", "Verlauf löschen");
  bottomLayout->addWidget(clearHistory, 0, Qt::AlignLeft);

  connect(removeAll, &QPushButton::clicked, this, &TFavoritenDlg::RemoveAllFavourites);
  connect(clearHistory, &QPushButton::clicked, this, &TFavoritenDlg::ClearHistory);
  // setCheckState in ShowFavourites also fires itemChanged; filling_ keeps that from being written
  // back. The row equals the index in lists_.Favourites() because ShowFavourites adds the items in
  // that order.
  connect(favoritenList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!filling_)
      lists_.SetShowAtStart(static_cast<std::size_t>(favoritenList_->row(item)), item->checkState() == Qt::Checked);
  });
  for (QListWidget* list : {favoritenList_, verlaufList_}) {
    // The filter sees mouse presses on the list area and sets lastClicked_ from them.
    list->viewport()->installEventFilter(this);
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { OpenFocused(list); });
    // The history menu gets "Als Favorit markieren", the favourites menu "Favorit entfernen".
    QMenu* menu = BuildMenu(list, list == verlaufList_);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens at the click point, mapped from the viewport to the screen.
    connect(list, &QWidget::customContextMenuRequested, this,
            [list, menu](const QPoint& at) { menu->popup(list->viewport()->mapToGlobal(at)); });
  }
  connect(&ChangeSignals(), &TChangeSignals::personDeleted, this, &TFavoritenDlg::PersonDeleted);
  connect(&ChangeSignals(), &TChangeSignals::personChanged, this, &TFavoritenDlg::PersonChanged);
  connect(&ChangeSignals(), &TChangeSignals::personMerged, this, &TFavoritenDlg::PersonMerged);

  RestoreFormPosition(this);
  // Registers this window with the view manager; the destructor removes it again.
  if (TViewManager* views = ViewManager()) views->SetFavourites(this);
}

TFavoritenDlg::~TFavoritenDlg() {
  SaveFormPosition(this);
  if (TViewManager* views = ViewManager()) views->SetFavourites(nullptr);
}

// One context menu per list. The object names get the list's prefix so that the two menus' actions
// differ, for example FavoritenPersonendaten and VerlaufPersonendaten.
QMenu* TFavoritenDlg::BuildMenu(QListWidget* list, bool history) {
  auto* menu = new QMenu(this);
  menu->setObjectName(history ? QStringLiteral("VerlaufPopup") : QStringLiteral("FavoritenPopup"));
  const QString prefix = history ? QStringLiteral("Verlauf") : QStringLiteral("Favoriten");
  const auto add = [&](const char* text, const char* name, QKeySequence key, std::function<void()> run) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(prefix + QString::fromLatin1(name));
    a->setShortcut(key);
    // The keys work in the list, not only in the open menu.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Added to the list, so the shortcuts work while the list has focus.
    list->addAction(a);
    connect(a, &QAction::triggered, this, [this, list, run = std::move(run)] {
      // The command first records this list as the last one used, so ChosenIds follows it.
      lastClicked_ = list;
      Guarded(run);
    });
    return a;
  };
  add("&Personendaten", "Personendaten", QKeySequence(Qt::CTRL | Qt::Key_D),
      [this, list] { OpenMarked(list, vkPersonData); });
  add("&Vorfahrenbaum", "Vorfahrenbaum", QKeySequence(Qt::CTRL | Qt::Key_O),
      [this, list] { OpenMarked(list, vkVorfahren); });
  add("&Nachkommenbaum", "Nachkommenbaum", QKeySequence(Qt::CTRL | Qt::Key_K),
      [this, list] { OpenMarked(list, vkNachfahren); });
  add("Ahnen&grafik", "Ahnengrafik", QKeySequence(Qt::CTRL | Qt::Key_G), [this, list] { OpenMarked(list, vkGraph); });
  if (history)
    add("Als Favorit markieren", "Favorit", QKeySequence(Qt::CTRL | Qt::Key_M), [this] { MarkHistoryAsFavourites(); });
  else
    add("Favorit entfernen", "FavoritEntfernen", QKeySequence(Qt::CTRL | Qt::Key_E),
        [this] { RemoveMarkedFavourites(); });
  add("Alle selektieren", "AlleSelektieren", QKeySequence(Qt::CTRL | Qt::Key_A), [list] { list->selectAll(); });
  menu->addSeparator();
  QAction* del = add("Person löschen", "PersonLoeschen", QKeySequence(), [this, list] { DeleteMarkedPersons(list); });
  // A read-only database keeps its persons.
  connect(menu, &QMenu::aboutToShow, this, [del] { del->setEnabled(AhnenDB && !(Config && Config->NurLesen)); });
  return menu;
}

// --- the lists ---------------------------------------------------------------------------------

void TFavoritenDlg::ShowLists() {
  ShowFavourites();
  ShowHistory();
}

void TFavoritenDlg::ShowFavourites() {
  filling_ = true;
  favoritenList_->clear();
  for (const TFavourite& f : lists_.Favourites()) {
    auto* item = new QListWidgetItem(ToQ(f.text), favoritenList_);
    // The tooltip repeats the full text.
    item->setToolTip(item->text());
    item->setData(Qt::UserRole, f.id);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(f.showAtStart ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
}

void TFavoritenDlg::ShowHistory() {
  // History items are not checkable and itemChanged is connected only for favourites, so no
  // filling_ guard is needed here.
  verlaufList_->clear();
  for (const THistoryEntry& e : lists_.History()) {
    auto* item = new QListWidgetItem(ToQ(e.text), verlaufList_);
    item->setToolTip(item->text());
    item->setData(Qt::UserRole, e.id);
  }
}

void TFavoritenDlg::AddToHistory(const TPerson& person) {
  // Now() is passed as the time of the visit, and only the history is redrawn.
  lists_.AddToHistory(person.listText(), person.Id, Now());
  ShowHistory();
}

void TFavoritenDlg::AddFavourite(const TPerson& person) { AddFavourite(person, false); }

void TFavoritenDlg::AddFavourite(const TPerson& person, bool showAtStart) {
  lists_.AddFavourite(person.listText(), person.Id, showAtStart);
  ShowFavourites();
}

void TFavoritenDlg::LoadFavourites(const TIniFile& ini) {
  lists_.Load(ini);
  ShowLists();
}

void TFavoritenDlg::SaveFavourites(TIniFile& ini) const { lists_.Save(ini); }

void TFavoritenDlg::Clear() {
  lists_.ClearFavourites();
  lists_.ClearHistory();
  // Clearing lastClicked_ leaves ChosenIds empty until a list is used again.
  lastClicked_ = nullptr;
  ShowLists();
}

void TFavoritenDlg::PersonDeleted(int id) {
  // The lists are redrawn only when RemovePerson reports a change.
  if (lists_.RemovePerson(id)) ShowLists();
}

void TFavoritenDlg::PersonChanged(int id) {
  if (!AhnenDB) return;
  // A person that cannot be read, or whose Id is zero or below, leaves the lists untouched.
  if (auto person = AhnenDB->getPerson(id); person && person->Id > 0 && lists_.RenamePerson(id, person->listText()))
    ShowLists();
}

void TFavoritenDlg::PersonMerged(int gone, int kept) {
  // The merged-away id is replaced by the kept one, under the kept person's text.
  if (AhnenDB && lists_.ReplacePerson(gone, kept, AhnenDB->personText(kept))) ShowLists();
}

std::vector<int> TFavoritenDlg::MarkedIds(const QListWidget* list) const {
  std::vector<int> ids;
  // Ids come in row order, not selection order: with rows 2 and 0 selected, row 0's id comes
  // first.
  for (int row = 0; row < list->count(); ++row)
    if (list->item(row)->isSelected()) ids.push_back(list->item(row)->data(Qt::UserRole).toInt());
  return ids;
}

// --- the person list for the other windows ------------------------------------------------------

std::vector<int> TFavoritenDlg::ChosenIds() const {
  return lastClicked_ ? MarkedIds(lastClicked_) : std::vector<int>{};
}

std::unique_ptr<TPerson> TFavoritenDlg::GetSelectedPerson() {
  // Returns null without a database, without a list used so far, or when nothing in that list is
  // marked.
  if (!AhnenDB || !lastClicked_ || MarkedIds(lastClicked_).empty()) return nullptr;
  // The person is taken from the list's current item and read fresh from the database. An id that
  // is not found, or whose person has an Id of zero or below, gives null.
  QListWidgetItem* focused = lastClicked_->currentItem();
  if (!focused) return nullptr;
  auto person = AhnenDB->getPerson(focused->data(Qt::UserRole).toInt());
  return person && person->Id > 0 ? std::move(person) : nullptr;
}

std::vector<std::unique_ptr<TPerson>> TFavoritenDlg::GetSelectedPersons() {
  std::vector<std::unique_ptr<TPerson>> persons;
  if (!AhnenDB) return persons;
  // Ids that no longer give a person are skipped, so the result can be shorter than ChosenIds.
  for (int id : ChosenIds())
    if (auto person = AhnenDB->getPerson(id); person && person->Id > 0) persons.push_back(std::move(person));
  return persons;
}

// --- commands ------------------------------------------------------------------------------------

void TFavoritenDlg::OpenMarked(QListWidget* list, int kind) {
  TViewManager* views = ViewManager();
  if (!views || !AhnenDB || !ViewKindCreatable(kind)) return;
  for (int id : MarkedIds(list)) views->OpenView(kind, this, id);
}

void TFavoritenDlg::OpenFocused(QListWidget* list) {
  // A double click also makes this list the last one used.
  lastClicked_ = list;
  QListWidgetItem* item = list->currentItem();
  if (!item || !ViewManager() || !AhnenDB || !ViewKindCreatable(vkPersonData)) return;
  const int id = item->data(Qt::UserRole).toInt();
  Guarded([this, id] { ViewManager()->OpenView(vkPersonData, this, id); });
}

void TFavoritenDlg::OpenStartFavourites() {
  TViewManager* views = ViewManager();
  if (!views || !AhnenDB || !ViewKindCreatable(vkPersonData)) return;
  // Missing persons are passed over. An exception derived from std::exception is logged for its
  // favourite, and the remaining ones still open.
  for (int id : lists_.StartIds()) {
    // A person gone since the list was stored is passed over without a word.
    if (!AhnenDB->personExists(id)) continue;
    try {
      views->OpenView(vkPersonData, this, id);
    } catch (const std::exception& e) {
      Log(std::string("Favorit ") + std::to_string(id) + ": " + e.what());
    }
  }
}

void TFavoritenDlg::MarkHistoryAsFavourites() {
  if (!AhnenDB) return;
  // The text is read fresh from the database, and the new favourites are not shown at start.
  for (int id : MarkedIds(verlaufList_))
    if (auto person = AhnenDB->getPerson(id); person && person->Id > 0)
      lists_.AddFavourite(person->listText(), id, false);
  ShowFavourites();
}

void TFavoritenDlg::RemoveMarkedFavourites() {
  std::vector<std::size_t> rows;
  // Rows are gathered in ascending order and handed to lists_ by position, which matches the
  // displayed order.
  for (int row = 0; row < favoritenList_->count(); ++row)
    if (favoritenList_->item(row)->isSelected()) rows.push_back(static_cast<std::size_t>(row));
  lists_.RemoveFavourites(rows);
  ShowFavourites();
}

void TFavoritenDlg::RemoveAllFavourites() {
  lists_.ClearFavourites();
  ShowFavourites();
}

void TFavoritenDlg::ClearHistory() {
  lists_.ClearHistory();
  ShowHistory();
}

void TFavoritenDlg::DeleteMarkedPersons(QListWidget* list) {
  // Nothing is deleted without a database or in a read-only one, even when the command comes
  // through its shortcut.
  if (!AhnenDB || (Config && Config->NurLesen)) return;
  const std::vector<int> marked = MarkedIds(list);
  if (marked.empty()) return;
  // The warning names the count; for example, three marked entries give "Sie haben 3 Person(en)".
  const PromptAnswer answer =
      Prompter().Ask(PromptKind::Warning,
                     "Achtung: Sie haben " + std::to_string(marked.size()) + " Person(en) zum Löschen ausgewählt! " +
                         "Soll(en) die Person(en) und alle ihre Beziehungen wirklich und unwiderruflich gelöscht "
                         "werden?",
                     PromptButtons::YesNo);
  if (answer != PromptAnswer::Yes) return;
  for (int id : marked) {
    // One deleted with an earlier one's relations is gone already; the
    // entries leave the lists through the change events.
    if (AhnenDB && AhnenDB->personExists(id)) AhnenDB->DeletePersonWithRelations(id);
  }
}

bool TFavoritenDlg::AcceptsPersons(const QMimeData* data, QWidget* source) const {
  return AhnenDB && CarriesPerson(data, source);
}

void TFavoritenDlg::DropOnFavourites(const QMimeData* data, QWidget* source) {
  if (!AhnenDB) return;
  // Dropped persons not found in the database are skipped; each of the others becomes a favourite
  // that is not shown at start.
  for (int id : DroppedPersons(data, source, false))
    if (auto person = AhnenDB->getPerson(id); person && person->Id > 0)
      lists_.AddFavourite(person->listText(), id, false);
  ShowFavourites();
}

// --- window ----------------------------------------------------------------------------------------

bool TFavoritenDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // Only presses on the two viewports change lastClicked_, and the event is passed on to the
    // base class.
    if (watched == favoritenList_->viewport()) lastClicked_ = favoritenList_;
    if (watched == verlaufList_->viewport()) lastClicked_ = verlaufList_;
  }
  return TSuchenDlg::eventFilter(watched, event);
}

bool TFavoritenDlg::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    // Unlike the search windows, this window reports its activation without a button state.
    if (TViewManager* views = ViewManager()) views->ViewActivated(this);
  } else if (e->type() == QEvent::WindowDeactivate) {
    if (TViewManager* views = ViewManager()) views->ViewDeactivated(this);
  }
  return TSuchenDlg::event(e);
}

// Closing is handed to CloseByHiding, as in the search windows.
void TFavoritenDlg::closeEvent(QCloseEvent* e) { CloseByHiding(e); }
