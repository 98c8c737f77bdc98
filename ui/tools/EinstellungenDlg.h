// TEinstellungenDlg: "Allgemeine Einstellungen", a child window of the main
// window that edits the settings of the open database (core/GeneralSettings.h)
// on five pages. Any change of a control enables "&Speichern" and
// "&Verwenden": both take every value over and apply it to the main window
// and the open person views; "&Speichern" also writes the project file.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
struct TGeneralSettings;

class TEinstellungenDlg : public QWidget {
  Q_OBJECT

 public:
  // Needs an open database (Config).
  explicit TEinstellungenDlg(QWidget* parent = nullptr);

  // "Auswählen": the media directory from a folder choice.
  void ChooseMediaDir();
  // "&Verwenden" (save false) and "&Speichern" (save true); both close.
  void TakeOver(bool save);

 private:
  QWidget* GeneralPage();
  QWidget* PersonViewPage();
  QWidget* TreePage();
  QWidget* DataPage();
  QWidget* SpecialPage();
  void Fill(const TGeneralSettings& s);
  TGeneralSettings Values() const;
  void Changed();

  QTabWidget* pages_ = nullptr;
  QLineEdit* titel_ = nullptr;
  QLineEdit* mediaDir_ = nullptr;
  QCheckBox* log_ = nullptr;
  QCheckBox* nurLesen_ = nullptr;
  QCheckBox* useStartPerson_ = nullptr;
  QSpinBox* startPerson_ = nullptr;
  QCheckBox* grafikDialog_ = nullptr;
  QCheckBox* druckDialog_ = nullptr;
  QCheckBox* webDialog_ = nullptr;
  QCheckBox* tipps_ = nullptr;
  QComboBox* register_ = nullptr;
  QCheckBox* ansichtGross_ = nullptr;
  QLineEdit* diversesTitel_ = nullptr;
  QPlainTextEdit* diversesListe_ = nullptr;
  QSpinBox* generationen_ = nullptr;
  QCheckBox* famNameAuto_ = nullptr;
  QCheckBox* famNameBeide_ = nullptr;
  QCheckBox* famNameListe_ = nullptr;
  QCheckBox* nachnameGross_ = nullptr;
  QCheckBox* datumJahr_ = nullptr;
  QCheckBox* alternativDatum_ = nullptr;
  QCheckBox* monatsname_ = nullptr;
  QLineEdit* detailSeparator_ = nullptr;
  QLineEdit* sourceSeparator_ = nullptr;
  QCheckBox* juedisch_ = nullptr;
  QCheckBox* specialFont_ = nullptr;
  QPushButton* speichern_ = nullptr;
  QPushButton* verwenden_ = nullptr;
  bool filling_ = false;
};
