// TPlausibilitaetDlg: the plausibility check window ("Plausibilitätsprüfung
// der Daten"), a child window of the main window. It runs the core's check
// (analysis/PlausibilityCheck.h) with the two rule groups its check boxes
// choose and the age limits of its spin boxes, lists each finding with its person, opens the persons' views from
// the list and writes the list to a text file. Lines of a person deleted
// meanwhile leave the list. It changes no data.
#pragma once

#include <QWidget>
#include <vector>

class QAction;
class QCheckBox;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class TRunControl;
class TViewManager;

class TPlausibilitaetDlg : public QWidget {
  Q_OBJECT

 public:
  explicit TPlausibilitaetDlg(QWidget* parent = nullptr);

  void PlausiStartBtnClick();
  void DatumChbxClick();
  void PersonListBoxDblClick();
  void SaveListBtnClick();
  // The context menu's view commands on every selected line.
  void OpenViews(int kind);
  void MarkAsFavourites();
  void PersonDeleted(int id);

  QMenu* PopupMenu() const { return popup_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPopupMenu();
  std::vector<int> SelectedIds() const;

 public:
  // The controls, under their object names.
  QCheckBox* DatumChbx = nullptr;
  QCheckBox* zirkulaerChbx = nullptr;
  QPushButton* PlausiStartBtn = nullptr;
  // The ages the date rules allow, kept with the project.
  QSpinBox* HeiratAlterEdit = nullptr;
  QSpinBox* MutterAlterEdit = nullptr;
  QSpinBox* VaterAlterEdit = nullptr;
  QListWidget* PersonListBox = nullptr;
  QPushButton* SaveListBtn = nullptr;
  QPushButton* CloseBtn = nullptr;

 private:
  QMenu* popup_ = nullptr;
  TRunControl* run_ = nullptr;
};

// Brings the open window to the front, or creates and shows one.
TPlausibilitaetDlg* ShowPlausibilityCheck(TViewManager& views);
