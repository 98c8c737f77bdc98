// TQuellenDlg: the tool window "Quellenliste". Beside the tree stands the
// register of sources (SourceRegisterPanel.h); a source node of the tree
// chooses its record there. "&Anzeigen" builds the tree
// of sources (db/SourceTree.h) over all persons or the selected ones, with
// an optional filter; each person node opens views, is marked as favourite
// or dragged onto other windows. It lives as long as the main window:
// closing only hides it. A deleted person leaves the tree at once; a changed
// one keeps its place with its new caption.
#pragma once

#include <memory>
#include <vector>

#include "db/SourceTree.h"
#include "ui/base/AhnenView.h"
#include "ui/base/ToolWindow.h"

class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TSourceRegisterPanel;

class TQuellenDlg : public TSuchenDlg, public IToolWindow {
  Q_OBJECT

 public:
  explicit TQuellenDlg(QWidget* parent = nullptr);
  ~TQuellenDlg() override;

  // The person of the selected node, newly read; empty for a source node.
  std::unique_ptr<TPerson> GetSelectedPerson() override;
  // That one person, or none.
  std::vector<std::unique_ptr<TPerson>> GetSelectedPersons() override;

  // "&Anzeigen": the tree built anew.
  void ShowSources();
  // Empties the tree (the database closed).
  void Clear() override;
  QWidget* Window() override { return this; }
  // "&Personenauswahl anzeigen".
  void ShowSelection();
  // The context menu's view commands on the selected node (kind: TViewKind).
  void OpenSelected(int kind);
  void MarkSelectedAsFavourite();

  QTreeWidget* Tree() const { return tree_; }
  TSourceRegisterPanel* Register() const { return register_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The person id of the selected node; 0 for none or a source node.
  int SelectedId() const;
  void AddNodes(QTreeWidgetItem* parent, const std::vector<TSourceNode>& nodes);
  void PersonDeleted(int id);
  void PersonChanged(int id);
  void UpdateMenu();

  QRadioButton* allPersons_ = nullptr;
  QRadioButton* selectedPersons_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  TSourceRegisterPanel* register_ = nullptr;
  QMenu* menu_ = nullptr;
  bool placed_ = false;
};
