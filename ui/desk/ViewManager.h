// TViewManager: decides which child window of the main window shows a
// person. It reuses or creates views by kind, keeps at most one person data
// view per person, carries persons between windows by drag and drop (MIME
// type kPersonMimeType: the ids as decimal text, one a line), adds opened
// persons to the history and switches the main window's view buttons.
// Views live in sub-windows of the main window's MDI area and free
// themselves when closed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMimeData;
class QWidget;
class TAhnenView;
class TDeskView;
class TPerson;
class TSuchenDlg;

inline constexpr const char* kPersonMimeType = "application/x-orvelin-person-ids";
// The process a person drag comes from: ids mean nothing in another one.
inline constexpr const char* kPersonOriginMimeType = "application/x-orvelin-origin";

enum TViewKind : int {
  vkNachfahren = 0,  // descendant tree
  vkVorfahren = 1,   // ancestor tree
  vkPersonData = 2,  // person data view
  vkGraph = 3,       // ancestor graphic
  vkVorfahren2 = 4,  // ancestor tree (as 1)
};

// How views of a kind are made (the view is not yet shown and has no
// parent). Kinds without a factory cannot be created.
using TViewFactory = std::function<TAhnenView*()>;
// Replaces the factory of kind; an empty function removes it. Kind 4 uses
// the factory of kind 1.
void RegisterViewFactory(int kind, TViewFactory factory);
bool ViewKindCreatable(int kind);

// The history and favourites of the favourites window, which registers
// itself when it is created.
class IFavourites {
 public:
  virtual ~IFavourites() = default;
  virtual void AddToHistory(const TPerson& person) = 0;
  virtual void AddFavourite(const TPerson& person) = 0;
};

class TViewManager : public QObject {
  Q_OBJECT

 public:
  // Reports the main window as deactivated, which hides the view buttons.
  explicit TViewManager(TDeskView* desk);
  ~TViewManager() override;

  // The view showing the person id, reused or new; nullptr for an id <= 0 or
  // a person that does not exist (after the warning box).
  TAhnenView* OpenView(int kind, QWidget* requester, int personId);
  // The main window's four view commands on the active window.
  void SwitchView(int kind);
  // Always a new person data view; nullptr for an id <= 0 or a missing person.
  TAhnenView* OpenPersonView(int personId);
  // A new view of the kind in the MDI area, not yet shown; throws EOrvelin
  // "Fenster kann nicht erzeugt werden" on failure.
  TAhnenView* CreateView(int kind);
  // Shows a view made by CreateView and makes it the active one.
  void ShowView(TAhnenView* view);
  // Puts a child window of the main window into a sub-window of the MDI
  // area (not yet shown). A window that closes itself takes its sub-window
  // with it.
  QMdiSubWindow* AddWindow(QWidget* window);
  // AddWindow, then the sub-window at the given size, shown inside the
  // visible area where the tool windows leave room, in front with the focus.
  QMdiSubWindow* ShowWindow(QWidget* window, const QSize& size);
  // Brings the sub-window to the front: restored when minimised, the main
  // window active, the sub-window the active one, and the focus inside it.
  void BringToFront(QMdiSubWindow* sub);
  // The open window of the MDI area of class Window, brought to the front;
  // nullptr when none is open. Commands whose window exists once ask this
  // before they make one.
  template <class Window>
  Window* ActivateOpen() {
    return static_cast<Window*>(ActivateOpenWhere([](const QWidget* w) { return qobject_cast<const Window*>(w); }));
  }
  QWidget* ActivateOpenWhere(const std::function<bool(const QWidget*)>& matches);
  // Moves a new sub-window, inside the visible area, to where the floating
  // tool windows (search, sources, favourites) cover least of it: they stay
  // above the main window, so a window under them could not be seen.
  void PlaceBesideToolWindows(QMdiSubWindow* sub) const;
  // Moves (and if need be shrinks) a sub-window so that it lies inside the
  // visible part of the MDI area.
  void FitIntoArea(QMdiSubWindow* sub) const;
  // The open person data view of the id, or nullptr.
  TAhnenView* FindPersonView(int personId) const;
  // False when a person data view of the id was open and brought to front.
  bool BringPersonViewToFront(int personId);
  bool MayOpen(int personId, QWidget* target);
  bool MayOpenKind(int personId, int kind);
  void MarkAsFavourite(int personId);
  void ShowSelectedPersons();

  // The window of the active sub-window, or nullptr.
  QWidget* ActiveWindow() const;
  // The view in the active sub-window, or nullptr.
  TAhnenView* ActiveView() const;
  // The open person data views, oldest first.
  std::vector<TAhnenView*> PersonViews() const;
  // The sub-window holding a view or window of the MDI area, or nullptr.
  QMdiSubWindow* SubWindowOf(const QWidget* window) const;

  // Whether a drop of data from source onto target is taken.
  bool AcceptsDrop(QWidget* target, const QMimeData* data, QWidget* source) const;
  // A drop of persons onto target (the main window or a view).
  void ViewFromDragDrop(QWidget* target, const QMimeData* data, QWidget* source);
  void ViewActivated(QWidget* window, bool flag = true);
  // Hides the view buttons, unless the main window is the active one and a
  // view other than window is active in it: then they show its kind.
  void ViewDeactivated(QWidget* window);
  // The view buttons show the kind of the view active in the main window
  // while it is the active window, and none otherwise; leaving counts as gone.
  void ShowActiveViewKind(const QWidget* leaving);

  void SetFavourites(IFavourites* favourites) { favourites_ = favourites; }

  // Mime data carrying person ids, for drags out of lists and views.
  static std::unique_ptr<QMimeData> PersonMime(const std::vector<int>& ids);
  static std::vector<int> PersonIds(const QMimeData* data);
  // True when data carries persons of this process.
  static bool HasOwnPersons(const QMimeData* data);
  // Whether a drop carries a person for a field that takes one: it comes
  // from a person list or a person view, or carries persons of this process.
  static bool CarriesPerson(const QMimeData* data, QWidget* source);
  // The persons it carries: the dragged ids, else the marked persons of the
  // list (onlyOne: its focused one) or the person of the view it comes from.
  static std::vector<int> DroppedPersons(const QMimeData* data, QWidget* source, bool onlyOne);
  // The first of them for a field that takes one person; 0 when there is none.
  static int DroppedPerson(const QMimeData* data, QWidget* source);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  // The window of sub, or nullptr when the sub-window or its window is closed.
  QWidget* OpenWindowOf(QMdiSubWindow* sub) const;

 private:
  void SubWindowActivated(QMdiSubWindow* sub);
  void AddToHistory(const TPerson& person);
  // A new view of kind showing person, shown and active.
  TAhnenView* NewViewShowing(int kind, std::unique_ptr<TPerson> person);
  std::unique_ptr<TPerson> ReadPerson(int personId);
  QMdiArea* Mdi() const;

  TDeskView* desk_;
  IFavourites* favourites_ = nullptr;
  QPointer<QWidget> lastActive_;
};

// The one view manager of the program, or nullptr before the main window.
TViewManager* ViewManager();
void SetViewManager(TViewManager* manager);
