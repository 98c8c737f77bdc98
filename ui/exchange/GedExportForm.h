// TGedExportForm: the window "GEDCOM-Datei Export" for one file. Its options
// (all or only selected persons, user-defined fields, character set ANSI,
// ANSEL or UTF-8, GEDCOM 5.5 or 7.0, the submitter of "Ersteller-Info")
// make the core's TGedExportOptions; "&Start" writes the file (a ".gdz" as
// a GEDZIP archive of 7.0 with the media), the message list shows the
// counts and every character the chosen set cannot hold.
#pragma once

#include <QPointer>

#include "exchange/gedcom/GedExportOptions.h"
#include "ui/exchange/GedForm.h"

class QAction;
class QButtonGroup;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QPlainTextEdit;

class TGedExportForm : public TGedForm {
  Q_OBJECT

 public:
  // desk: the main window, whose command "AusgewaehltePersonenItem" shows
  // the person selection.
  TGedExportForm(const QString& fileName, QWidget* desk, QWidget* parent = nullptr);

  // The options as the controls show them.
  TGedExportOptions Options() const;
  void StartBtnClick();
  void SelectPersonBtnClick();

 protected:
  void SetOptionsEnabled(bool enabled) override;

 private:
  void UpdateSelectionButton();

  QRadioButton* ExportAll = nullptr;
  QRadioButton* ExportSelected = nullptr;
  QPushButton* selectPersonBtn = nullptr;
  QTabWidget* pages_ = nullptr;
  QLineEdit* Name = nullptr;
  QPlainTextEdit* Adresse = nullptr;
  QLineEdit* Telefon = nullptr;
  QPlainTextEdit* Kommentar = nullptr;
  QButtonGroup* UserDefTags = nullptr;
  QButtonGroup* Zeichensatz = nullptr;
  QButtonGroup* Version = nullptr;  // "GEDCOM 5.5" or "GEDCOM 7.0"
  QPointer<QAction> selectionCommand_;
};
