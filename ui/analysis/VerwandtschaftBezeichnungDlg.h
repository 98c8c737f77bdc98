// TVerwandtschaftBezeichnungDlg: the dialog "Verwandtschaftsbezeichnungen
// editieren" of a relationship calculator. It shows the user's rules file
// (or the defaults while there is none) in the memo `definitions`;
// "&Speichern" writes the memo into the user's file, has the calculator
// reload its rules and closes; "&Zurücksetzen" writes the defaults into it,
// reloads the calculator's rules and the memo and stays open.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class TVerwandtschaft;

class TVerwandtschaftBezeichnungDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TVerwandtschaftBezeichnungDlg(QWidget* parent = nullptr);

  // The calculator whose rules change; loads the rules file into the memo.
  void setMainForm(TVerwandtschaft* form);
  void SaveBtnClick();
  void ResetBtnClick();

  QPlainTextEdit* definitions = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* SaveBtn = nullptr;
  QPushButton* ResetBtn = nullptr;

 private:
  void LoadMemo();

  TVerwandtschaft* form_ = nullptr;
};
