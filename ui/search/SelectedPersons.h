// TSelectedPersons: the person selection window ("Personenauswahl"), a child
// window of the main window and a person list (TSuchenDlg). It lists the
// selected persons, takes single persons dropped from other windows, adds
// or removes groups by a traversal with filters (computed in the core,
// db/SelectionTraversal.h), reads and writes selection files, and offers
// views, favourites and deletion for the listed persons. One window at a
// time; it frees itself when closed, and the selection stays.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "db/SelectionTraversal.h"
#include "ui/base/AhnenView.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TRDatum;
class TRunControl;
class TSelectionListModel;
class TSelectionListView;
class TStartPersonEdit;
class TViewManager;

class TSelectedPersons : public TSuchenDlg {
  Q_OBJECT

 public:
  explicit TSelectedPersons(QWidget* parent = nullptr);
  ~TSelectedPersons() override;

  std::unique_ptr<TPerson> GetSelectedPerson() override;
  std::vector<std::unique_ptr<TPerson>> GetSelectedPersons() override;

  // Fills the list anew from the selection, in the chosen order, with its
  // progress shown; a fill stopped with "Stopp" leaves the list as it was.
  void RefreshList();
  // A person left the database: its entry goes.
  void PersonDeleted(int id);

  // "&Hinzufügen" and "&Ausschliessen" of the traversal.
  void AddClick();
  void RemoveClick();
  // "Ausschliesse&n": the marked entries leave the selection.
  void RemovePersonClick();
  // "Personenauswahl in Datei".
  void SaveButtonClick();
  void ReadButtonClick();
  void AddButtonClick();
  void SubtractButtonClick();
  // The context menu.
  void OpenViews(int kind);
  void SelectAllEntries();
  void MarkAsFavourites();
  void DeleteFromDatabase();

  // Adds a person that is not selected yet at the end of the list.
  void AddPersonToList(int id);
  // The start person of the ancestors and descendants; ignored when the
  // person does not exist.
  void SetStartPerson(int id);
  int StartPersonId() const { return startPersonId_; }

  // Drops: what is taken and what it gives.
  bool AcceptsPersons(const QMimeData* data, QWidget* source) const;
  void DropOnList(const QMimeData* data, QWidget* source);
  void DropOnStartPerson(const QMimeData* data, QWidget* source);

  // The settings of the traversal as the controls show them.
  TSelectionRequest Request() const;
  QMenu* PopupMenu() const { return popup_; }
  // The window's sub-window became active or lost that.
  void FormActivate();
  void FormDeactivate();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  QWidget* BuildTraversalGroup();
  QWidget* BuildFileGroup();
  void BuildPopupMenu();
  void Connect();
  void TraversalClicked(QAbstractButton* button);
  void Run(bool add);
  void UpdateButtons();
  void ShowInfo();
  void UpdatePopupMenu();
  std::vector<int> MarkedIds() const;
  std::vector<int> ListedIds() const;

 public:
  // The controls, under their object names.
  QLabel* Explanation = nullptr;
  TSelectionListView* PersonListBox = nullptr;
  TSelectionListModel* PersonList = nullptr;
  QPushButton* removePerson = nullptr;
  QComboBox* probandenSortierung = nullptr;
  QPushButton* SortBtn = nullptr;
  QRadioButton* AllPersons = nullptr;
  QRadioButton* VorfahrenChbx = nullptr;
  QRadioButton* NachkommenChbx = nullptr;
  TStartPersonEdit* selPerson = nullptr;
  QSpinBox* Gen = nullptr;
  QRadioButton* partners = nullptr;
  QRadioButton* children = nullptr;
  QRadioButton* parents = nullptr;
  QCheckBox* male = nullptr;
  QCheckBox* female = nullptr;
  QCheckBox* withoutChildren = nullptr;
  QCheckBox* WithChildren = nullptr;
  QLineEdit* Suchtext = nullptr;
  QComboBox* SuchAttr = nullptr;
  QButtonGroup* vergleichArt = nullptr;
  QComboBox* DateAttr = nullptr;
  TRDatum* DatumNach = nullptr;
  TRDatum* DatumVor = nullptr;
  QPushButton* cancelDateFilter = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* add = nullptr;
  QPushButton* remove = nullptr;
  QPushButton* SaveButton = nullptr;
  QPushButton* ReadButton = nullptr;
  QPushButton* AddButton = nullptr;
  QPushButton* SubtractButton = nullptr;
  QLineEdit* info = nullptr;
  QPushButton* saveBtn = nullptr;
  QPushButton* closeButton = nullptr;
  QProgressBar* progressBar = nullptr;
  QPushButton* stopButton = nullptr;

 private:
  QButtonGroup* traversals_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* deleteAction_ = nullptr;
  std::array<QAction*, 4> viewActions_{};  // by view kind 0 to 3
  QAction* selectAllAction_ = nullptr;
  QAction* favouriteAction_ = nullptr;
  TRunControl* run_ = nullptr;
  int startPersonId_ = 0;
};

// The open selection window, or nullptr.
TSelectedPersons* SelectionWindow();
// Brings the open selection window to the front, or creates, shows and
// fills one in the main window's MDI area.
TSelectedPersons* ShowSelectionWindow(TViewManager& views);
