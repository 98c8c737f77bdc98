// TGraphObjBild: the dialog of a picture of the ancestor graphic ("Bildobjekt
// für Ahnengrafik"): the picture file and what becomes of it, a picture
// object at a scale or the background (tiled, stretched, stretched keeping
// its proportions). Editing an object disables the choice.
#pragma once

#include <QDialog>
#include <string>

class QButtonGroup;
class QLineEdit;
class QSpinBox;

class TGraphObjBild : public QDialog {
  Q_OBJECT

 public:
  enum Use { AsObject = 0, TileBackground = 1, StretchBackground = 2, ProportionalBackground = 3 };

  // scale: 1 = 100 %; editing: an existing object, whose use cannot change.
  TGraphObjBild(QWidget* parent, const std::string& file, double scale, bool editing);

  std::string FileName() const;
  double Scale() const;
  Use Choice() const;

 private:
  QLineEdit* file_ = nullptr;
  QSpinBox* percent_ = nullptr;
  QButtonGroup* use_ = nullptr;
};
