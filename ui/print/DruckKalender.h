// TDruckKalender: "Kalender drucken": the calendar year (the current one at
// start) and the bounds of the event years, then "Ereignisse suchen"; the
// event and the anniversaries come from the print settings of
// [DruckFotoalbum]. It prints no text file and takes no drops.
#pragma once

#include "ui/print/DruckSucheListe.h"

class QSpinBox;

class TDruckKalender : public TDruckSucheListe {
  Q_OBJECT

 public:
  explicit TDruckKalender(QWidget* parent = nullptr);

  QSpinBox* Jahr = nullptr;
  QSpinBox* VonJahr = nullptr;
  QSpinBox* BisJahr = nullptr;

 protected:
  void TakeControls() override;
  void SetJobButtons(bool enabled) override;
};
