// TPrinterSetupDlg: the printer set-up ("Druckereinrichtung") of the main
// window's one printer: which printer, the paper and its orientation. It
// works without any installed printer too (the pages then go to PDF), which
// the platform's page dialog refuses. OK applies the choice to the printer.
#pragma once

#include <QDialog>

class QComboBox;
class QPrinter;
class QRadioButton;

class TPrinterSetupDlg : public QDialog {
  Q_OBJECT

 public:
  TPrinterSetupDlg(QPrinter& printer, QWidget* parent = nullptr);

  // Puts the chosen printer, paper and orientation on the printer.
  void Apply();

  QComboBox* DruckerBox = nullptr;
  QComboBox* PapierBox = nullptr;
  QRadioButton* HochformatBtn = nullptr;
  QRadioButton* QuerformatBtn = nullptr;

 private:
  QPrinter& printer_;
};
