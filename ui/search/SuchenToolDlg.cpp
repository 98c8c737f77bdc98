/*
 * Shared base of the search windows: it sets them up as tool windows, builds the result list's
 * context menu and carries out its commands on the ids the subclass reports through ChosenIds and
 * FocusedId. Each menu action is also added to the window itself. The actions that need a chosen
 * hit are kept in followShow_, so UpdateMenu can switch them along with the subclass's ShowButton
 * each time the menu opens. Window activation and deactivation are passed to the view manager,
 * closing is handed to CloseByHiding, and the destructor stores the window position.
 */
#include "ui/search/SuchenToolDlg.h"

#include <QCloseEvent>
#include <QPushButton>

#include "core/Configuration.h"
#include "core/Host.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "ui/base/Help.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FormPosition.h"

TSuchenToolDlg::TSuchenToolDlg(QWidget* parent, const char* objectName, const char* caption) : TSuchenDlg(parent) {
  // A tool window stays above the main window and goes with it.
  setWindowFlags(Qt::Tool);
  // The object name is read as Latin-1 and the caption as UTF-8, so umlauts in a caption come
  // through.
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(QString::fromUtf8(caption));
  SetHelpContext(this, kHelpSearch);
}

// The position is stored when the object is destroyed, not when the window is closed, because
// closing goes through CloseByHiding.
TSuchenToolDlg::~TSuchenToolDlg() { SaveFormPosition(this); }

bool TSuchenToolDlg::AskWarning(const std::string& text) {
  // Any answer other than Yes gives false.
  return Prompter().Ask(PromptKind::Warning, text, PromptButtons::YesNo) == PromptAnswer::Yes;
}

void TSuchenToolDlg::BuildContextMenu(bool withFavourite) {
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("PopupMenu"));
  // Creates one menu entry. With follows set it also goes into followShow_, so UpdateMenu enables
  // it only while ShowButton is enabled.
  const auto add = [this](const char* text, const char* name, QKeySequence key, std::function<void()> run,
                          bool follows) {
    QAction* a = menu_->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    // The shortcuts work anywhere in the window, not only in the open menu.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    // The command is moved into the slot and runs through Guarded whenever the action fires,
    // whether from the menu or from its shortcut.
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] { Guarded(run); });
    if (follows) followShow_.push_back(a);
    return a;
  };
  add(
      "&Personendaten", "PopupPersonendaten", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { OpenChosen(vkPersonData); },
      true);
  add(
      "&Vorfahrenbaum", "PopupVorfahrenbaum", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenChosen(vkVorfahren); },
      true);
  add(
      "&Nachkommenbaum", "PopupNachkommenbaum", QKeySequence(Qt::CTRL | Qt::Key_K),
      [this] { OpenChosen(vkNachfahren); }, true);
  add(
      "Ahnen&grafik", "PopupAhnengrafik", QKeySequence(Qt::CTRL | Qt::Key_G), [this] { OpenChosen(vkGraph); }, true);
  // Without withFavourite the menu has six entries instead of seven, and Ctrl+M is left unbound.
  if (withFavourite)
    add(
        "Als Favorit markieren", "PopupFavorit", QKeySequence(Qt::CTRL | Qt::Key_M),
        [this] { MarkChosenAsFavourites(); }, false);
  add(
      "Alle selektieren", "PopupAlleSelektieren", QKeySequence(Qt::CTRL | Qt::Key_A), [this] { SelectAll(); }, false);
  menu_->addSeparator();
  add(
      "Person löschen", "PopupPersonLoeschen", QKeySequence(), [this] { DeleteChosen(); }, true);
  // The enabled states are recomputed only when the menu is about to show.
  connect(menu_, &QMenu::aboutToShow, this, &TSuchenToolDlg::UpdateMenu);
}

void TSuchenToolDlg::UpdateMenu() {
  // Example: with ShowButton disabled, the four view entries and the deletion turn off, while
  // favourite and select all keep their state.
  const bool on = ShowButton()->isEnabled();
  for (QAction* a : followShow_) a->setEnabled(on);
  // A read-only database keeps its persons.
  if (QAction* del = findChild<QAction*>(QStringLiteral("PopupPersonLoeschen")))
    del->setEnabled(on && !(Config && Config->NurLesen));
}

void TSuchenToolDlg::OpenChosen(int kind) {
  TViewManager* views = ViewManager();
  // Nothing opens without a view manager, a database or a creatable kind. Otherwise OpenView is
  // called once per chosen id, so three chosen hits give three views.
  if (!views || !AhnenDB || !ViewKindCreatable(kind)) return;
  for (int id : ChosenIds()) views->OpenView(kind, this, id);
}

void TSuchenToolDlg::MarkChosenAsFavourites() {
  if (TViewManager* views = ViewManager())
    for (int id : ChosenIds()) views->MarkAsFavourite(id);
}

void TSuchenToolDlg::OpenFocused() {
  const int id = FocusedId();
  // An id of zero or below opens nothing.
  if (ViewManager() && AhnenDB && id > 0) Guarded([this, id] { ViewManager()->OpenView(vkPersonData, this, id); });
}

void TSuchenToolDlg::DeletePersons(const std::vector<int>& ids) {
  if (!AhnenDB) return;
  // A duplicate id is deleted once: on its second turn personExists is false and it is skipped.
  for (int id : ids) {
    // A person deleted with an earlier one's relations is gone already;
    // an open view that refuses to close keeps its person.
    if (!AhnenDB || !AhnenDB->personExists(id)) continue;
    AhnenDB->DeletePersonWithRelations(id);
  }
}

bool TSuchenToolDlg::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    // Along with the activation, the view manager is told whether the show button is enabled.
    if (TViewManager* views = ViewManager()) views->ViewActivated(this, ShowButton()->isEnabled());
  } else if (e->type() == QEvent::WindowDeactivate) {
    Log("TSuchenDlg-FormDeactivate");
    if (TViewManager* views = ViewManager()) views->ViewDeactivated(this);
  }
  return TSuchenDlg::event(e);
}

// Closing is handed to CloseByHiding.
void TSuchenToolDlg::closeEvent(QCloseEvent* e) { CloseByHiding(e); }
