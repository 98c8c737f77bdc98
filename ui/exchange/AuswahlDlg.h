// TAuswahlDlg: the value list window ("Mögliche Werte") of the FOKO table: a
// borderless tool window on top, a list in a fixed-pitch font. A click on a
// line chooses it and closes with OK; Escape closes without a choice.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

class TAuswahlDlg : public QDialog {
  Q_OBJECT

 public:
  TAuswahlDlg(QWidget* parent, const std::vector<std::string>& lines);

  // The line clicked, once the window closed with OK.
  const std::string& Chosen() const { return chosen_; }

  QListWidget* ListBox = nullptr;

 private:
  std::string chosen_;
};
