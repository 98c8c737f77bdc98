// TAboutBox: the about box ("Info"): the product name with its version and
// the free share of the three window resources, filled when it is made.
#pragma once

#include <QDialog>

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};
