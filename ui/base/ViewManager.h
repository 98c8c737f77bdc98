// TViewManager: what a window asks of the one that decides which child
// window of the main window shows a person. It reuses or creates views by
// kind, keeps at most one person data view per person, carries persons
// between windows by drag and drop, places windows in the main window's MDI
// area and adds opened persons to the history. Views live in sub-windows of
// that area and free themselves when closed. The main window implements it;
// windows see only this.
#pragma once

#include <QObject>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

class QMdiSubWindow;
class QMimeData;
class QWidget;
class TAhnenView;
class TPerson;

enum TViewKind : int {
  vkNachfahren = 0,  // descendant tree
  vkVorfahren = 1,   // ancestor tree
  vkPersonData = 2,  // person data view
  vkGraph = 3,       // ancestor graphic
  vkVorfahren2 = 4,  // ancestor tree (as 1)
};

// How views of a kind are made (the view is not yet shown and has no
// parent). Kinds without a factory cannot be created. The feature that owns
// a view kind registers its factory with its commands.
using TViewFactory = std::function<TAhnenView*()>;
// Replaces the factory of kind; an empty function removes it. Kind 4 uses
// the factory of kind 1.
void RegisterViewFactory(int kind, TViewFactory factory);
bool ViewKindCreatable(int kind);
// The kind a view of kind is made and known as: 4 is the ancestor tree of 1.
int ViewClassKind(int kind);
// The factory of kind (kind 4 as 1); empty when none is registered.
TViewFactory ViewFactory(int kind);

// The history and favourites of the favourites window, which registers
// itself when it is created.
class IFavourites {
 public:
  virtual ~IFavourites() = default;
  virtual void AddToHistory(const TPerson& person) = 0;
  virtual void AddFavourite(const TPerson& person) = 0;
  // Opens the favourites marked for the start of the database.
  virtual void OpenStartFavourites() = 0;
};

class TViewManager {
 public:
  virtual ~TViewManager() = default;

  // The view showing the person id, reused or new; nullptr for an id <= 0 or
  // a person that does not exist (after the warning box).
  virtual TAhnenView* OpenView(int kind, QWidget* requester, int personId) = 0;
  // Always a new person data view; nullptr for an id <= 0 or a missing person.
  virtual TAhnenView* OpenPersonView(int personId) = 0;
  // A new view of the kind in the MDI area, not yet shown; throws EOrvelin
  // "Fenster kann nicht erzeugt werden" on failure.
  virtual TAhnenView* CreateView(int kind) = 0;
  // Shows a view made by CreateView and makes it the active one.
  virtual void ShowView(TAhnenView* view) = 0;
  // Puts a child window of the main window into a sub-window of the MDI
  // area (not yet shown). A window that closes itself takes its sub-window
  // with it.
  virtual QMdiSubWindow* AddWindow(QWidget* window) = 0;
  // AddWindow, then the sub-window at the given size, shown inside the
  // visible area where the tool windows leave room, in front with the focus.
  virtual QMdiSubWindow* ShowWindow(QWidget* window, const QSize& size) = 0;
  // Brings the sub-window to the front: restored when minimised, the main
  // window active, the sub-window the active one, and the focus inside it.
  virtual void BringToFront(QMdiSubWindow* sub) = 0;
  // The open window of the MDI area of class Window, brought to the front;
  // nullptr when none is open. Commands whose window exists once ask this
  // before they make one.
  template <class Window>
  Window* ActivateOpen() {
    return static_cast<Window*>(ActivateOpenWhere([](const QWidget* w) { return qobject_cast<const Window*>(w); }));
  }
  virtual QWidget* ActivateOpenWhere(const std::function<bool(const QWidget*)>& matches) = 0;
  // Moves a new sub-window, inside the visible area, to where the floating
  // tool windows (search, sources, favourites) cover least of it: they stay
  // above the main window, so a window under them could not be seen.
  virtual void PlaceBesideToolWindows(QMdiSubWindow* sub) const = 0;
  // Moves (and if need be shrinks) a sub-window so that it lies inside the
  // visible part of the MDI area.
  virtual void FitIntoArea(QMdiSubWindow* sub) const = 0;
  // The open person data view of the id, or nullptr.
  virtual TAhnenView* FindPersonView(int personId) const = 0;
  virtual void MarkAsFavourite(int personId) = 0;
  // Opens the person selection window, or brings it to the front.
  virtual void ShowSelectedPersons() = 0;

  // The window of the active sub-window (or the active person list outside
  // the MDI area), or nullptr.
  virtual QWidget* ActiveWindow() const = 0;
  // The view in the active sub-window, or nullptr.
  virtual TAhnenView* ActiveView() const = 0;
  // The open person data views, oldest first.
  virtual std::vector<TAhnenView*> PersonViews() const = 0;
  // The sub-window holding a view or window of the MDI area, or nullptr.
  virtual QMdiSubWindow* SubWindowOf(const QWidget* window) const = 0;
  // The window of sub, or nullptr when the sub-window or its window is closed.
  virtual QWidget* OpenWindowOf(QMdiSubWindow* sub) const = 0;

  // Whether a drop of data from source onto target is taken.
  virtual bool AcceptsDrop(QWidget* target, const QMimeData* data, QWidget* source) const = 0;
  // A drop of persons onto target (the main window or a view).
  virtual void ViewFromDragDrop(QWidget* target, const QMimeData* data, QWidget* source) = 0;
  // A view or person list became active (flag: it has a person to show):
  // the main window's view buttons follow it.
  virtual void ViewActivated(QWidget* window, bool flag = true) = 0;
  // Hides the view buttons, unless the main window is the active one and a
  // view other than window is active in it: then they show its kind.
  virtual void ViewDeactivated(QWidget* window) = 0;

  virtual void SetFavourites(IFavourites* favourites) = 0;
  // The favourites window, or nullptr before it registered.
  virtual IFavourites* Favourites() const = 0;
};

// The one view manager of the program, or nullptr before the main window.
TViewManager* ViewManager();
void SetViewManager(TViewManager* manager);
