// TGraphObjText: the dialog of a text object of the ancestor graphic
// ("Textobjekt für Ahnengrafik"): its text and its font. The caller reads
// both after the dialog closed with "&Speichern" (accepted).
#pragma once

#include <QDialog>

#include "core/ConfigRecords.h"

class QLineEdit;
class QLabel;

class TGraphObjText : public QDialog {
  Q_OBJECT

 public:
  TGraphObjText(QWidget* parent, const std::string& text, const TIniFont& font);

  std::string Text() const;
  const TIniFont& Font() const { return font_; }

 private:
  void ShowFont();

  QLineEdit* text_ = nullptr;
  QLabel* sample_ = nullptr;
  TIniFont font_;
};
