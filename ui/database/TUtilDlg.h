// TTUtilDlg: the check-and-repair dialog ("Datenbank Ueberprüfung und
// Reparatur"), modal, opened with no database open: the choice of a database
// file, then the repair through the core (db/Repair.h) with its questions,
// progress and "Stopp" between tables, and a report line per table.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TRunControl;

class TTUtilDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TTUtilDlg(QWidget* parent = nullptr);

  void AuswahlBtnClick();
  // The directory of the chosen file becomes the one repaired.
  void SetRepairDirectory(const std::string& dir);
  void ReparierenBtnClick();

  QPushButton* AuswahlBtn = nullptr;
  QPushButton* ReparierenBtn = nullptr;
  QLabel* Verzeichnis = nullptr;
  QLabel* Meldung = nullptr;
  QPlainTextEdit* Bericht = nullptr;
  QPushButton* CloseBtn = nullptr;

 private:
  std::string dir_;
  TRunControl* run_ = nullptr;
};
