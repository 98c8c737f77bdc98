// TStandardDlg: the base of the tool and exchange windows shown as child
// windows of the main window: a body above and a row of buttons below that
// ends with CloseBtn, which closes the window. The window frees itself when
// closed; the view manager follows its activation like any child window's.
#pragma once

#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

class TStandardDlg : public QWidget {
  Q_OBJECT

 public:
  explicit TStandardDlg(QWidget* parent = nullptr, const char* closeText = "&Abbrechen");

  QPushButton* CloseBtn = nullptr;

 protected:
  QVBoxLayout* Body() const { return body_; }
  // Puts a button into the bottom row, left of CloseBtn.
  void AddButton(QWidget* button);
  // Closes the window, or its sub-window in the main window.
  void CloseWindow();

 private:
  QVBoxLayout* body_;
  QHBoxLayout* buttons_;
};
