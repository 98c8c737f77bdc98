/*
 * Keeps the views and windows of the main window's MDI area: it finds the open ones, creates and
 * places new ones, opens persons in them, switches the kind of the active view, follows activation
 * for the desk's view buttons and takes person drops. Opening runs through ReadPerson, CreateView
 * and AddWindow, then setPerson, then ShowView, which fits, places and raises the sub-window. A
 * person data view is kept to one per person: BringPersonViewToFront answers true only when none
 * is open, so callers open a new one only then. SwitchView hands the old view's position to
 * CreateView and ShowView through Config->NextViewTop and NextViewLeft and clears them afterwards;
 * lastActive_ remembers which window was reported active.
 */
#include "ui/desk/MdiViewManager.h"

#include <algorithm>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/FreeRes.h"
#include "core/Host.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "ui/base/AhnenView.h"
#include "ui/base/FrameHooks.h"
#include "ui/base/PersonDrop.h"
#include "ui/desk/DeskView.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"

namespace {

constexpr const char* kNotFound = "Person konnte in der Datenbank nicht gefunden werden!";
constexpr const char* kCannotCreate = "Fenster kann nicht erzeugt werden";
constexpr const char* kNoResources =
    "Keine Systemressourcen mehr verfügbar. Schliessen Sie bitte zuerst andere Programme oder Fenster "
    "bevor Sie ein neues Fenster öffnen";

// Gives the class name used in the log lines, or "(keins)" for a null object.
QString ClassOf(const QObject* o) {
  return o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("(keins)");
}

// A null widget or one that is not a TAhnenView gives false, so callers may pass the result of any
// cast.
bool IsPersonDataView(const QWidget* w) {
  const auto* view = qobject_cast<const TAhnenView*>(w);
  return view && view->ViewKind() == vkPersonData;
}

}  // namespace

// The closing call runs ShowActiveViewKind with no current sub-window, so the view buttons start
// switched off.
TMdiViewManager::TMdiViewManager(TDeskView* desk) : QObject(desk), desk_(desk) {
  connect(desk_->MdiArea(), &QMdiArea::subWindowActivated, this, &TMdiViewManager::SubWindowActivated);
  // Ids are given again: a deleted person is nobody to open next time.
  connect(&ChangeSignals(), &TChangeSignals::personDeleted, this, [](int id) {
    // Only a LastPerson equal to the deleted id is cleared; other deletions leave it alone.
    if (Config && Config->LastPerson == id) Config->LastPerson = 0;
  });
  // Each step below leaves the buttons as they are until a view becomes active.
  ViewDeactivated(desk_);
}

TMdiViewManager::~TMdiViewManager() {
  // A newer manager that has already been registered stays registered.
  if (ViewManager() == this) SetViewManager(nullptr);
}

QMdiArea* TMdiViewManager::Mdi() const { return desk_->MdiArea(); }

// --- finding views ----------------------------------------------------------------

QMdiSubWindow* TMdiViewManager::SubWindowOf(const QWidget* window) const {
  // Starts at the widget itself and walks up its parents; a window outside the MDI area, such as a
  // person list shown as a tool window, gives null.
  for (const QWidget* w = window; w; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(const_cast<QWidget*>(w))) return sub;
  return nullptr;
}

QWidget* TMdiViewManager::OpenWindowOf(QMdiSubWindow* sub) const {
  // A closed sub-window waits for its deletion; a window hidden inside a
  // sub-window that is not minimised has closed itself.
  if (!sub || sub->isHidden()) return nullptr;
  QWidget* w = sub->widget();
  if (!w || (w->isHidden() && !sub->isMinimized())) return nullptr;
  return w;
}

// The active top-level window wins over the area's current sub-window, so a focused person list
// counts as active even while a view is current.
QWidget* TMdiViewManager::ActiveWindow() const {
  // A person list may stand outside the MDI area as a tool window.
  if (auto* list = qobject_cast<TSuchenDlg*>(QApplication::activeWindow())) return list;
  return OpenWindowOf(Mdi()->currentSubWindow());
}

TAhnenView* TMdiViewManager::ActiveView() const { return qobject_cast<TAhnenView*>(ActiveWindow()); }

std::vector<TAhnenView*> TMdiViewManager::PersonViews() const {
  std::vector<TAhnenView*> views;
  // Creation order makes the first match in FindPersonView the oldest open view of that person.
  for (QMdiSubWindow* sub : Mdi()->subWindowList(QMdiArea::CreationOrder)) {
    auto* view = qobject_cast<TAhnenView*>(OpenWindowOf(sub));
    if (IsPersonDataView(view)) views.push_back(view);
  }
  return views;
}

TAhnenView* TMdiViewManager::FindPersonView(int personId) const {
  // Ids of zero or below are never looked up, because no read person keeps such an id.
  if (personId <= 0) return nullptr;
  for (TAhnenView* view : PersonViews())
    if (view->GetPersonId() == personId) return view;
  return nullptr;
}

// Inverted answer: true means no view of the person is open, so the caller may open one; false
// means the open one was raised instead.
bool TMdiViewManager::BringPersonViewToFront(int personId) {
  TAhnenView* view = FindPersonView(personId);
  if (!view) return true;
  BringToFront(SubWindowOf(view));
  return false;
}

void TMdiViewManager::BringToFront(QMdiSubWindow* sub) {
  if (!sub) return;
  if (sub->isMinimized()) sub->showNormal();
  // A tool window or a dialog may have the focus: the main window takes it
  // back, or the new window would open behind them without the keyboard.
  if (QApplication::activeWindow() != desk_) {
    desk_->raise();
    desk_->activateWindow();
  }
  Mdi()->setActiveSubWindow(sub);
  QWidget* window = sub->widget();
  // Focus already inside the window stays where it is; otherwise it goes to the first visible,
  // enabled, tab-focusable descendant found along the focus chain, or to the window itself.
  if (!window || window->isAncestorOf(QApplication::focusWidget())) return;
  QWidget* target = window->focusWidget();
  for (QWidget* w = window->nextInFocusChain(); !target && w && w != window; w = w->nextInFocusChain())
    if (window->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
      target = w;
  (target ? target : window)->setFocus(Qt::ActiveWindowFocusReason);
}

QWidget* TMdiViewManager::ActivateOpenWhere(const std::function<bool(const QWidget*)>& matches) {
  for (QMdiSubWindow* sub : Mdi()->subWindowList()) {
    QWidget* window = OpenWindowOf(sub);
    if (window && matches(window)) {
      BringToFront(sub);
      return window;
    }
  }
  return nullptr;
}

// Moves the sub-window to the spot, inside the area, that is least covered by visible tool
// windows. Candidates are the current place, 0, and the places just before and just after each
// tool window on each axis, all clamped into the area. Example: area 1000 wide, sub 400 wide, so
// maxX is 600; a tool starting at area x 700 gives candidates 300 and 1000, which is clamped to
// 600, and x 300 overlaps nothing.
void TMdiViewManager::PlaceBesideToolWindows(QMdiSubWindow* sub) const {
  std::vector<QRect> tools;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && !top->isMinimized() && top->windowType() == Qt::Tool) tools.push_back(top->frameGeometry());
  if (tools.empty() || !sub) return;
  QWidget* area = Mdi()->viewport();
  const QSize size = sub->size();
  // The floor of 0 keeps the upper bound of std::clamp at or above its lower bound when the
  // sub-window is larger than the area.
  const int maxX = std::max(0, area->width() - size.width());
  const int maxY = std::max(0, area->height() - size.height());
  auto covered = [&](QPoint at) {
    const QRect r(area->mapToGlobal(at), size);
    // Summed in 64 bits, since several overlap areas of large screens can exceed an int.
    long long sum = 0;
    for (const QRect& t : tools) {
      const QRect both = r & t;
      if (!both.isEmpty()) sum += static_cast<long long>(both.width()) * both.height();
    }
    return sum;
  };
  // QRect's bottomRight is inclusive, hence the +1 below for the first free column and row.
  std::vector<int> xs = {sub->x(), 0}, ys = {sub->y(), 0};
  for (const QRect& t : tools) {
    const QPoint topLeft = area->mapFromGlobal(t.topLeft()), bottomRight = area->mapFromGlobal(t.bottomRight());
    xs.insert(xs.end(), {topLeft.x() - size.width(), bottomRight.x() + 1});
    ys.insert(ys.end(), {topLeft.y() - size.height(), bottomRight.y() + 1});
  }
  // Only a strictly smaller cover replaces the clamped current place, so on a tie the window stays
  // where it is.
  QPoint best(std::clamp(sub->x(), 0, maxX), std::clamp(sub->y(), 0, maxY));
  long long least = covered(best);
  for (int y : ys)
    for (int x : xs) {
      const QPoint at(std::clamp(x, 0, maxX), std::clamp(y, 0, maxY));
      if (const long long c = covered(at); c < least) {
        least = c;
        best = at;
      }
    }
  sub->move(best);
}

bool TMdiViewManager::MayOpen(int personId, QWidget* target) {
  return IsPersonDataView(target) ? BringPersonViewToFront(personId) : true;
}

bool TMdiViewManager::MayOpenKind(int personId, int kind) {
  return kind == vkPersonData ? BringPersonViewToFront(personId) : true;
}

// --- creating and opening ------------------------------------------------------------

TAhnenView* TMdiViewManager::CreateView(int kind) {
  // The resource check throws before anything is created; an unknown kind is logged and opened as
  // person data.
  if (!EnoughSystemResources()) throw EOrvelin(kNoResources);
  if (kind < vkNachfahren || kind > vkVorfahren2) {
    Log("Error: unbekannte View verlangt!");
    kind = vkPersonData;
  }
  TAhnenView* view = nullptr;
  try {
    // A throwing factory counts the same as one that returns nothing: both end in kCannotCreate.
    if (const TViewFactory factory = ViewFactory(kind)) view = factory();
  } catch (const std::exception&) {
    view = nullptr;
  }
  if (!view) throw EOrvelin(kCannotCreate);
  // OpenView compares this stored kind with ViewClassKind of a requested kind to decide whether
  // the requester can be reused.
  view->SetViewKind(ViewClassKind(kind));
  QMdiSubWindow* sub = AddWindow(view);
  // A view that replaces another one takes its place.
  if (Config && (Config->NextViewTop != 0 || Config->NextViewLeft != 0))
    sub->move(Config->NextViewLeft, Config->NextViewTop);
  return view;
}

namespace {

void KeepCloseOffMenuKeys(QMdiSubWindow* sub) {
  // The sub-window's own "Close" takes the platform's close keys, Ctrl+W on
  // X11, which is the main menu's "Ausgewählte Personen": a key with two
  // owners does nothing. The menu's command wins; closing stays on Ctrl+F4.
  QMenu* menu = sub->systemMenu();
  if (!menu) return;
  const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
  // Only actions carrying one of the platform's close keys are changed; setShortcut replaces all
  // of their keys with Ctrl+F4.
  for (QAction* a : menu->actions()) {
    const QList<QKeySequence> keys = a->shortcuts();
    if (keys.isEmpty() || std::none_of(keys.begin(), keys.end(), [&](const QKeySequence& k) {
          return closeKeys.contains(k);
        }))
      continue;
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
  }
}

}  // namespace

QMdiSubWindow* TMdiViewManager::AddWindow(QWidget* window) {
  QMdiSubWindow* sub = Mdi()->addSubWindow(window);
  KeepCloseOffMenuKeys(sub);
  // The filter's Hide handling is what removes sub-windows whose window closed itself.
  window->installEventFilter(this);
  // A window that goes may have been the last: the buttons follow what is left.
  connect(
      sub, &QObject::destroyed, this,
      [this] {
        // Queued, so the check runs from the event loop once the destruction is over rather than
        // while the sub-window is still being torn down.
        if (!qobject_cast<TAhnenView*>(OpenWindowOf(Mdi()->currentSubWindow()))) desk_->SetViewButtons(false, -1);
      },
      Qt::QueuedConnection);
  return sub;
}

bool TMdiViewManager::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide) {
    auto* window = static_cast<QWidget*>(watched);
    QMdiSubWindow* sub = SubWindowOf(window);
    // The sub-window closes its window first when it is closed itself; only
    // a window that closed on its own leaves its sub-window standing empty.
    // That is decided once the close is over, and the sub-window goes
    // without asking the window a second time.
    if (sub && window->isHidden() && !sub->isHidden() && !sub->isMinimized()) {
      QMetaObject::invokeMethod(
          this,
          [window = QPointer<QWidget>(window), sub = QPointer<QMdiSubWindow>(sub)] {
            // By the time this runs either may have been deleted or shown again, so every
            // condition is checked once more before the sub-window is hidden and deleted.
            if (!sub || sub->isHidden() || sub->isMinimized()) return;
            if (window && !window->isHidden()) return;
            sub->hide();
            sub->deleteLater();
          },
          Qt::QueuedConnection);
    }
  }
  // The event always passes on; the filter only watches.
  return QObject::eventFilter(watched, event);
}

// Shrinks the sub-window to the area, then pushes it back inside. Example: area 800x600, sub at
// (600,100) sized 300x200; the right edge 899 passes 799, so it moves to x 500. Maximised and
// minimised windows are left alone.
void TMdiViewManager::FitIntoArea(QMdiSubWindow* sub) const {
  const QRect area = Mdi()->viewport()->rect();
  if (!sub || area.isEmpty() || sub->isMaximized() || sub->isMinimized()) return;
  QRect g = sub->geometry();
  g.setWidth(std::min(g.width(), area.width()));
  g.setHeight(std::min(g.height(), area.height()));
  if (g.right() > area.right()) g.moveRight(area.right());
  if (g.bottom() > area.bottom()) g.moveBottom(area.bottom());
  if (g.left() < 0) g.moveLeft(0);
  if (g.top() < 0) g.moveTop(0);
  sub->setGeometry(g);
}

QMdiSubWindow* TMdiViewManager::ShowWindow(QWidget* window, const QSize& size) {
  QMdiSubWindow* sub = AddWindow(window);
  // Size comes before showing and fitting, so the fit and the placement work on the final size.
  sub->resize(size);
  sub->show();
  FitIntoArea(sub);
  PlaceBesideToolWindows(sub);
  BringToFront(sub);
  return sub;
}

void TMdiViewManager::ShowView(TAhnenView* view) {
  QMdiSubWindow* sub = SubWindowOf(view);
  if (!sub) return;
  // A sub-window that was never shown is a new one; a view that only changed person keeps its
  // place.
  const bool isNew = !sub->isVisible();
  sub->show();
  FitIntoArea(sub);
  // A view that takes the place of another one stays there.
  if (isNew && !(Config && (Config->NextViewTop != 0 || Config->NextViewLeft != 0))) PlaceBesideToolWindows(sub);
  BringToFront(sub);
}

TAhnenView* TMdiViewManager::NewViewShowing(int kind, std::unique_ptr<TPerson> person) {
  TAhnenView* view = CreateView(kind);
  try {
    view->setPerson(std::move(person));
  } catch (...) {
    // Deleting the sub-window also deletes the view it holds, so a view whose person failed to
    // load leaves nothing behind before the exception goes on.
    delete SubWindowOf(view);
    throw;
  }
  ShowView(view);
  return view;
}

std::unique_ptr<TPerson> TMdiViewManager::ReadPerson(int personId) {
  // No database, a missing person or an id of zero or below all end in the same warning and a null
  // result.
  std::unique_ptr<TPerson> person = AhnenDB ? AhnenDB->getPerson(personId) : nullptr;
  if (!person || person->Id <= 0) {
    ShowWarning(kNotFound);
    return nullptr;
  }
  return person;
}

void TMdiViewManager::AddToHistory(const TPerson& person) {
  if (favourites_) favourites_->AddToHistory(person);
}

TAhnenView* TMdiViewManager::OpenView(int kind, QWidget* requester, int personId) {
  if (personId <= 0) return nullptr;
  // A person already shown as person data is raised, not read again.
  if (kind == vkPersonData) {
    if (TAhnenView* open = FindPersonView(personId)) {
      BringPersonViewToFront(personId);
      return open;
    }
  }
  std::unique_ptr<TPerson> person = ReadPerson(personId);
  if (!person) return nullptr;
  auto* asking = qobject_cast<TAhnenView*>(requester);
  // With NeueFenster off, a requester of the same kind shows the new person itself instead of a
  // new window; that reuse is not added to the history.
  if (Config && !Config->NeueFenster && asking && asking->ViewKind() == ViewClassKind(kind)) {
    asking->setPerson(std::move(person));
    ShowView(asking);
    return asking;
  }
  AddToHistory(*person);
  return NewViewShowing(kind, std::move(person));
}

TAhnenView* TMdiViewManager::OpenPersonView(int personId) {
  if (personId <= 0) return nullptr;
  std::unique_ptr<TPerson> person = ReadPerson(personId);
  if (!person) return nullptr;
  try {
    return NewViewShowing(vkPersonData, std::move(person));
  } catch (const std::exception&) {
    // Every std::exception from creating or filling the view reaches the caller as the one
    // kCannotCreate error.
    throw EOrvelin(kCannotCreate);
  }
}

// Replaces the active view with one of the given kind for the same person, or, when a person list
// is active, opens its selected person in that kind.
void TMdiViewManager::SwitchView(int kind) {
  QWidget* active = ActiveWindow();
  if (auto* view = qobject_cast<TAhnenView*>(active)) {
    QMdiSubWindow* sub = SubWindowOf(view);
    const QPoint place = sub ? sub->pos() : QPoint();
    std::unique_ptr<TPerson> person = view->GetPerson();
    if (!person) return;
    // A person data view of this person already exists: it is raised and the switching view is
    // kept.
    if (kind == vkPersonData && FindPersonView(person->Id)) {
      BringPersonViewToFront(person->Id);
      if (IsPersonDataView(view)) ViewActivated(view);
      return;
    }
    // The person is read again: the closing view may just have saved it.
    const int id = person->Id;
    if (sub && !sub->close()) return;  // the user kept the view (unsaved changes)
    if (AhnenDB) {
      if (auto fresh = AhnenDB->getPerson(id); fresh && fresh->Id > 0) person = std::move(fresh);
    }
    if (Config) {
      Config->NextViewTop = place.y();
      Config->NextViewLeft = place.x();
    }
    // The destructor clears the handed-over place however NewViewShowing ends, including by an
    // exception, so later views are placed normally.
    struct Reset {
      ~Reset() {
        if (Config) Config->NextViewTop = Config->NextViewLeft = 0;
      }
    } reset;
    NewViewShowing(kind, std::move(person));
    return;
  }
  if (auto* list = qobject_cast<TSuchenDlg*>(active)) {
    std::unique_ptr<TPerson> person = list->GetSelectedPerson();
    if (!person) return;
    // False here means the person's data view was already open and has been raised.
    if (kind == vkPersonData && !BringPersonViewToFront(person->Id)) return;
    AddToHistory(*person);
    NewViewShowing(kind, std::move(person));
  }
}

void TMdiViewManager::MarkAsFavourite(int personId) {
  if (!favourites_ || !AhnenDB) return;
  // Without a favourites window, a database or a readable person, nothing happens and no warning
  // is shown.
  if (auto person = AhnenDB->getPerson(personId); person && person->Id > 0) favourites_->AddFavourite(*person);
}

void TMdiViewManager::ShowSelectedPersons() { FrameHooks().showSelection(*this); }

// --- activation --------------------------------------------------------------------------

void TMdiViewManager::SubWindowActivated(QMdiSubWindow* sub) {
  // A null sub-window means the area lost its active window; it counts only when no open window is
  // left in the area.
  QWidget* now = sub ? sub->widget() : nullptr;
  if (!now) {
    // The area also loses its active window while a dialog or another
    // program has the focus; only the last window closing counts.
    for (QMdiSubWindow* w : Mdi()->subWindowList())
      if (OpenWindowOf(w)) return;
  }
  // lastActive_ is a guarded pointer, so a deleted window reads as null here and no deactivation
  // is sent to it.
  if (now == lastActive_) return;
  if (QWidget* before = lastActive_.data()) {
    // A TAhnenView handles its own activation and deactivation; other windows go through
    // ViewActivated and ViewDeactivated.
    if (auto* view = qobject_cast<TAhnenView*>(before)) view->FormDeactivate();
    else ViewDeactivated(before);
  } else if (!now) {
    ViewDeactivated(desk_);
  }
  lastActive_ = now;
  if (!now) return;
  if (auto* view = qobject_cast<TAhnenView*>(now)) view->FormActivate();
  else ViewActivated(now);
}

void TMdiViewManager::ViewActivated(QWidget* window, bool flag) {
  Log("ViewActivated: sender.ClassName=" + FromQ(ClassOf(window)));
  auto* view = qobject_cast<TAhnenView*>(window);
  // Only kinds from vkNachfahren to vkGraph switch the view buttons on; other windows leave them
  // unchanged.
  if (view && view->ViewKind() >= vkNachfahren && view->ViewKind() <= vkGraph)
    desk_->SetViewButtons(true, view->ViewKind());
  // The database opens with this person again when nothing else opens.
  if (view && view->ViewKind() == vkPersonData && Config && view->GetPersonId() > 0)
    Config->LastPerson = view->GetPersonId();
}

void TMdiViewManager::ViewDeactivated(QWidget* window) {
  Log("ViewDeactivated: sender.ClassName=" + FromQ(ClassOf(window)));
  ShowActiveViewKind(window);
}

void TMdiViewManager::ShowActiveViewKind(const QWidget* leaving) {
  // A tool window may report its deactivation after the main window took
  // over again: the view active there still owns the buttons.
  auto* view = qobject_cast<TAhnenView*>(OpenWindowOf(Mdi()->currentSubWindow()));
  const bool deskActive = QApplication::activeWindow() == desk_;
  // Buttons stay on only when the main window is active and its current view is not the one
  // leaving.
  if (view && view != leaving && deskActive && view->ViewKind() >= vkNachfahren && view->ViewKind() <= vkGraph)
    desk_->SetViewButtons(true, view->ViewKind());
  else desk_->SetViewButtons(false, -1);
}

// --- drag and drop ---------------------------------------------------------------------------

bool TMdiViewManager::AcceptsDrop(QWidget* target, const QMimeData* data, QWidget* source) const {
  if (!AhnenDB) return false;
  // The drag's source widget is mapped to the window that owns it, which decides whether the drop
  // comes from a list or a view.
  QWidget* owner = source ? DragOwnerOf(source) : nullptr;
  const bool fromList = qobject_cast<TSuchenDlg*>(owner) != nullptr;
  auto* fromView = qobject_cast<TAhnenView*>(owner);
  if (qobject_cast<TAhnenView*>(target)) return fromList || fromView || HasOwnPersons(data);
  // The main window takes lists, trees and graphics; a person data view
  // is already the view a drop would open.
  if (fromView) return !IsPersonDataView(fromView);
  return fromList || HasOwnPersons(data);
}

void TMdiViewManager::ViewFromDragDrop(QWidget* target, const QMimeData* data, QWidget* source) {
  QWidget* owner = source ? DragOwnerOf(source) : nullptr;
  Log("ViewFromDragDrop:");
  Log("  Quelle: " + FromQ(ClassOf(source)));
  Log("  Quelle gehört zu: " + FromQ(ClassOf(owner)));
  Log("  Ziel: " + FromQ(ClassOf(target)));
  Log("  Ziel gehört zu: " + FromQ(ClassOf(target ? target->window() : nullptr)));
  if (!AhnenDB) return;
  auto* list = qobject_cast<TSuchenDlg*>(owner);
  auto* sourceView = qobject_cast<TAhnenView*>(owner);

  if (auto* targetView = qobject_cast<TAhnenView*>(target)) {
    std::unique_ptr<TPerson> person;
    if (sourceView) person = sourceView->GetPerson();
    else if (list) person = list->GetSelectedPerson();
    else if (const auto ids = PersonIds(data); !ids.empty()) person = AhnenDB->getPerson(ids.front());
    if (!person || person->Id <= 0) return;
    AddToHistory(*person);
    // Dropped on a person data view, a person who already has one of his own is raised there and
    // this view keeps its person.
    if (IsPersonDataView(targetView) && !BringPersonViewToFront(person->Id)) return;
    targetView->setPerson(std::move(person));
    return;
  }

  // Onto the main window: a new person data view for each person, unless
  // one is open already.
  std::vector<std::unique_ptr<TPerson>> persons;
  bool history = true;
  if (list) {
    persons = list->GetSelectedPersons();
  } else if (sourceView) {
    if (auto p = sourceView->GetPerson()) persons.push_back(std::move(p));
    // A person dragged out of a view is not added to the history again.
    history = false;
  } else {
    for (int id : PersonIds(data))
      if (auto p = AhnenDB->getPerson(id); p && p->Id > 0) persons.push_back(std::move(p));
  }
  for (auto& person : persons) {
    // Persons that already have a person data view are raised and skipped, so each person ends
    // with one view.
    if (!person || person->Id <= 0 || !BringPersonViewToFront(person->Id)) continue;
    if (history) AddToHistory(*person);
    NewViewShowing(vkPersonData, std::move(person));
  }
}
