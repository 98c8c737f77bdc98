// TDruckVaterlinie: "Stammlinie / Vaterlinie drucken", the line of fathers
// of each listed person.
#pragma once

#include "ui/print/DruckVorfahrenListe.h"

class TDruckVaterlinie : public TDruckVorfahrenListe {
  Q_OBJECT

 public:
  explicit TDruckVaterlinie(QWidget* parent = nullptr);
};
