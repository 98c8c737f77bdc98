// TMdiViewManager: the view manager of the main window's MDI area. Besides
// what every window asks of it (ui/base/ViewManager.h) it switches the main
// window's view buttons and its four view commands, and takes drops of
// persons onto the main window. It reports the main window as deactivated
// when it is made, which hides the view buttons.
#pragma once

#include <QObject>
#include <QPointer>

#include "ui/base/ViewManager.h"

class QMdiArea;
class TDeskView;

class TMdiViewManager : public QObject, public TViewManager {
  Q_OBJECT

 public:
  explicit TMdiViewManager(TDeskView* desk);
  ~TMdiViewManager() override;

  TAhnenView* OpenView(int kind, QWidget* requester, int personId) override;
  TAhnenView* OpenPersonView(int personId) override;
  TAhnenView* CreateView(int kind) override;
  void ShowView(TAhnenView* view) override;
  QMdiSubWindow* AddWindow(QWidget* window) override;
  QMdiSubWindow* ShowWindow(QWidget* window, const QSize& size) override;
  void BringToFront(QMdiSubWindow* sub) override;
  QWidget* ActivateOpenWhere(const std::function<bool(const QWidget*)>& matches) override;
  void PlaceBesideToolWindows(QMdiSubWindow* sub) const override;
  void FitIntoArea(QMdiSubWindow* sub) const override;
  TAhnenView* FindPersonView(int personId) const override;
  void MarkAsFavourite(int personId) override;
  void ShowSelectedPersons() override;
  QWidget* ActiveWindow() const override;
  TAhnenView* ActiveView() const override;
  std::vector<TAhnenView*> PersonViews() const override;
  QMdiSubWindow* SubWindowOf(const QWidget* window) const override;
  QWidget* OpenWindowOf(QMdiSubWindow* sub) const override;
  bool AcceptsDrop(QWidget* target, const QMimeData* data, QWidget* source) const override;
  void ViewFromDragDrop(QWidget* target, const QMimeData* data, QWidget* source) override;
  void ViewActivated(QWidget* window, bool flag = true) override;
  void ViewDeactivated(QWidget* window) override;
  void SetFavourites(IFavourites* favourites) override { favourites_ = favourites; }
  IFavourites* Favourites() const override { return favourites_; }

  // The main window's four view commands on the active window.
  void SwitchView(int kind);
  // False when a person data view of the id was open and brought to front.
  bool BringPersonViewToFront(int personId);
  bool MayOpen(int personId, QWidget* target);
  bool MayOpenKind(int personId, int kind);
  // The view buttons show the kind of the view active in the main window
  // while it is the active window, and none otherwise; leaving counts as gone.
  void ShowActiveViewKind(const QWidget* leaving);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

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
