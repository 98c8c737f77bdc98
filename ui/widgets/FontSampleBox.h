// TFontSampleBox: a framed font setting of a settings page: a sample text
// shown in the font and the button "Setzen ..." that opens the font dialog
// with it. The font is the project's (TIniFont); its colour is kept.
#pragma once

#include <QGroupBox>

#include "core/ConfigRecords.h"

class QLabel;

class TFontSampleBox : public QGroupBox {
  Q_OBJECT

 public:
  // Object names: name + "FontBtn" for the button, name + "FontSample" for the label.
  TFontSampleBox(const QString& title, const QString& sample, const char* name, QWidget* parent = nullptr);

  void SetIniFont(const TIniFont& font);
  const TIniFont& IniFont() const { return font_; }

 signals:
  // A font was chosen in the dialog.
  void fontChosen();

 private:
  void ShowSample();

  QLabel* sample_ = nullptr;
  TIniFont font_;
};
