// TSuchenToolDlg: what the quick and the extended search windows share.
// Both are tool windows over the main window for the whole run of the
// program: closing one only hides it (OnClosed tells the main window to
// release its tool button). They report their activation to the view
// manager, keep their place in the per-user store, and offer the same
// commands on their chosen hits: the four views, favourite, select all and
// deletion.
#pragma once

#include <QMenu>
#include <functional>
#include <string>
#include <vector>

#include "ui/base/AhnenView.h"
#include "ui/base/ToolWindow.h"

class QAction;
class QPushButton;

class TSuchenToolDlg : public TSuchenDlg, public IToolWindow {
  Q_OBJECT

 public:
  TSuchenToolDlg(QWidget* parent, const char* objectName, const char* caption);
  ~TSuchenToolDlg() override;

  QWidget* Window() override { return this; }

  // The context menu of the result list (built by the subclass).
  QMenu* ContextMenu() const { return menu_; }
  // Opens the view of kind for each chosen hit, in list order; kinds
  // without a view yet do nothing.
  void OpenChosen(int kind);
  void MarkChosenAsFavourites();
  // The person data view of the focused hit (double click).
  void OpenFocused();

 protected:
  // The ids of the chosen hits in list order; the id of the focused hit.
  virtual std::vector<int> ChosenIds() const = 0;
  virtual int FocusedId() const = 0;
  virtual void SelectAll() = 0;
  virtual void DeleteChosen() = 0;
  // The "&Personendaten" button of the window.
  virtual QPushButton* ShowButton() const = 0;

  // The context menu's entries; favourite only where the window offers it.
  void BuildContextMenu(bool withFavourite);
  // Makes the view entries and the deletion follow "&Personendaten".
  void UpdateMenu();
  // Runs a command of the window, showing a failure once in an error box.
  // True after asking with a warning box with Yes and No.
  static bool AskWarning(const std::string& text);
  // Deletes the persons with all their relations, as the user confirmed.
  void DeletePersons(const std::vector<int>& ids);

  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QMenu* menu_ = nullptr;
  std::vector<QAction*> followShow_;
};
