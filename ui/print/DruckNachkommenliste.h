// TDruckNachkommenliste: "Nachkommenliste drucken", the descendants of each listed person numbered by their path.
#pragma once

#include "ui/print/DruckListe.h"

class TDruckNachkommenliste : public TDruckListe {
  Q_OBJECT

 public:
  explicit TDruckNachkommenliste(QWidget* parent = nullptr);
};
