// TPersonWaehlenDlg ("Person auswählen"): picks one existing person through
// the quick search, for the person view's commands that take a relative
// without dragging. Before anything is typed it lists the persons changed
// last; typing looks up the chosen field at once. Only persons the command
// may take are listed. "&Ok" (or a double click, or Enter on a hit) accepts
// the selected hit, "&Abbrechen" picks nobody.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TPersonWaehlenDlg : public QDialog {
  Q_OBJECT

 public:
  // text: what the person is picked for, shown above the search field;
  // offered: whether a person (by id) may be listed, empty for everyone.
  TPersonWaehlenDlg(QWidget* parent, const QString& text, std::function<bool(int id)> offered = {});
  // The id of the selected hit; 0 when none.
  int SelectedId() const;

  QLineEdit* Suchtext = nullptr;
  QComboBox* SuchAttr = nullptr;
  QListWidget* PersonListBox = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* AbbrechenBtn = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Search();

  std::function<bool(int id)> offered_;
  std::vector<int> ids_;
};
