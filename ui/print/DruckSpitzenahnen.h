// TDruckSpitzenahnen: "Spitzenahnenliste drucken". "&Spitzenahnen suchen"
// (the default button) fills the list with the top ancestors the core's
// search finds by the settings of [DruckPersonList], at most 300, and says
// in the main window's status line how many; the list prints as the
// person list does.
#pragma once

#include "ui/print/DruckListe.h"

class TDruckSpitzenahnen : public TDruckListe {
  Q_OBJECT

 public:
  explicit TDruckSpitzenahnen(QWidget* parent = nullptr);

  void SuchenClick();

  QPushButton* SuchenBtn = nullptr;

 protected:
  void SetJobButtons(bool enabled) override;
};
