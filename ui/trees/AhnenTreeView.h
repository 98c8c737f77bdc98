// TAhnenTreeView: the base of the ancestor and descendant trees. It shows
// the root person in a read-only header and the tree of its relatives in
// `persTree`, one node per person and line (id in Qt::UserRole, sex icon).
// The tree is built by the core when a root is set; the subclasses choose
// the direction. A node can be opened as any view, dragged out, marked as
// favourite; a person dropped onto the window becomes the new root.
#pragma once

#include <QTreeWidget>
#include <memory>

#include "ui/base/AhnenView.h"

class QAction;
class QMenu;
class QPushButton;
class TPersonHeader;
struct TTreeNode;

class TAhnenTreeView : public TAhnenView {
  Q_OBJECT

 public:
  explicit TAhnenTreeView(const QString& groupCaption, QWidget* parent = nullptr);
  ~TAhnenTreeView() override;

  // The person of GetPersonId, read anew; an empty person when none.
  std::unique_ptr<TPerson> GetPerson() override;
  void setPerson(std::unique_ptr<TPerson> person) override { ShowPerson(std::move(person)); }
  // False, changing nothing, for a person without an id.
  bool ShowPerson(std::unique_ptr<TPerson> person);
  // The selected node's person, else the root's; 0 when there is none.
  int GetPersonId() const override;
  // Closes the view when its root went, rebuilds it when a node's did.
  void PersonDeleted(int id) override;
  // Rebuilds the tree when the person is on it or joined to a node now.
  void PersonChanged(int id) override;
  void DatabaseChanged() override;

  // Adds the related persons of person below node, recursively.
  virtual void AddBranch(const TPerson& person, QTreeWidgetItem* node) = 0;
  // Reports the node count in the transient status line.
  virtual void ShowCount() = 0;

  void AufklappenClick();
  void ZuklappenClick();
  void SchliessenClick();

  QTreeWidget* Tree() const { return persTree; }
  QMenu* ContextMenu() const { return contextMenu_; }
  // Nodes below the root in the last build.
  int NodeCount() const { return count_; }

 protected:
  // Copies the core's nodes below `from` under `to` and counts them.
  void AddNodes(const TTreeNode& from, QTreeWidgetItem* to, int count);
  int MaxGenerations() const;
  // The stored size of the subclass, kept for the first showing.
  void RestoreSize();
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  int count_ = 0;

 private:
  // Context menu, drags and drops (AhnenTreeMenu.cpp).
  void BuildContextMenu();
  void UpdateMenu();
  void OpenSelected(int kind);
  void MarkSelectedAsFavourite();
  void StartDrag();
  bool TakeShortcut(const QKeyEvent* key, bool run);
  void ShowHeader();

  TPersonHeader* header_ = nullptr;
  QPushButton* StdButton1 = nullptr;
  QPushButton* StdButton2 = nullptr;
  QPushButton* RButton1 = nullptr;
  QTreeWidget* persTree = nullptr;

  QMenu* contextMenu_ = nullptr;
  QAction* personenDatenItem_ = nullptr;
  QAction* vorfahrenItem_ = nullptr;
  QAction* nachkommenItem_ = nullptr;
  QAction* grafikItem_ = nullptr;
  QAction* favoritItem_ = nullptr;
  QPoint pressAt_;
  bool pressed_ = false;
  QSize wanted_;
  bool shown_ = false;
};
