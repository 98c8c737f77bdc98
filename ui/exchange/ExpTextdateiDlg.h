// TExpTextdateiDlg: the text export window ("Textdatei Export"): the options
// of the five table files and the directory, by default the database's own
// (the program's directory is not writable); "&Dateien schreiben" asks
// before replacing files, writes them through the core (exchange/text) and
// closes the window when done.
#pragma once

#include "ui/widgets/StandardDlg.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TRunControl;
class TViewManager;

class TExpTextdateiDlg : public TStandardDlg {
  Q_OBJECT

 public:
  explicit TExpTextdateiDlg(QWidget* parent = nullptr);

  void Button1Click();
  void SaveBtnClick();

  QCheckBox* Feldnamen = nullptr;
  QCheckBox* Kommentare = nullptr;
  QComboBox* Zeilenumbruch = nullptr;
  QComboBox* Trennzeichen = nullptr;
  QComboBox* Dateiendung = nullptr;
  QLineEdit* dir1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* SaveBtn = nullptr;

 private:
  TRunControl* run_ = nullptr;
};

TExpTextdateiDlg* ShowTextExport(TViewManager& views);
