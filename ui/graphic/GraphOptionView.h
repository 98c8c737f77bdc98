// TGraphOptionView: the options dialog of the ancestor graphic ("Ahnengrafik
// - Einstellungen"), three tabs over the project's graphic options and the
// numbered option slots of the graphic. It reads the configuration once when
// made; "&Verwenden" takes the controls over, "&Speichern" also writes
// [GrafikOptionen] and the settings to the project file, "&Abbrechen"
// changes nothing.
#pragma once

#include <QDialog>
#include <array>

#include "core/ConfigRecords.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TConfiguration;
class TFontSampleBox;

class TGraphOptionView : public QDialog {
  Q_OBJECT

 public:
  TGraphOptionView(QWidget* parent, TConfiguration& config);

  void ReadConfig();
  void StoreConfig();

 private:
  QWidget* DatenPage();
  QWidget* AussehenPage();
  QWidget* BaumartPage();
  QCheckBox* Check(const char* name, const char* text, bool previewed = true);
  QWidget* ColorRow(int slot, const char* name, const char* caption, QPushButton** button = nullptr);
  void ShowColor(int slot);
  void SetColor(int slot, int color);
  void UpdateTreeKindControls();
  void UpdateSchwundControls();
  void UpdateNumberingControls();
  void UpdateUniformColour();
  void UpdatePreview();

  TConfiguration& config_;
  TGraphOptions g_;  // the record as read; unshown fields are written back unchanged

  QCheckBox *vorname_{}, *nachname_{}, *eineZeile_{}, *zuerstVorname_{};
  QCheckBox *geburt_{}, *tod_{}, *geburtTod_{};
  QCheckBox *geburtOrt_{}, *todOrt_{}, *ort_{}, *buergerort_{}, *beruf_{}, *ausbildung_{};
  QCheckBox *foto_{}, *heirat_{}, *scheidung_{};
  QSpinBox* fotoHoehe_{};
  QCheckBox *nummerieren_{}, *karteiNr_{}, *datenbankId_{};
  QLineEdit* startNummer_{};
  std::array<QCheckBox*, 10> font2_{};
  std::array<QLabel*, 10> preview_{};
  TFontSampleBox *font1_{}, *fontName_{};
  QComboBox *rand_{}, *linien_{};
  QSpinBox* abstand_{};
  QCheckBox* einheitlich_{};
  // Colours by slot: 2 men, 3 women, 4 unknown; index 0 the background.
  std::array<int, 5> colors_{};
  std::array<QLabel*, 5> swatches_{};
  QPushButton *frauBtn_{}, *unbekBtn_{};
  QButtonGroup *schwund_{}, *baumArt_{}, *filter_{};
  QCheckBox *schwundMarkierung_{}, *schwundTransparent_{}, *schwundPfeil_{};
  QCheckBox* ehepartner_{};
  QComboBox* ausrichtung_{};
  QSpinBox *vorgehende_{}, *nachfolgende_{}, *maxPersonen_{};
};
