// TDruckEinfacheListe: "Personenliste drucken", one boxed entry per listed person.
#pragma once

#include "ui/print/DruckListe.h"

class TDruckEinfacheListe : public TDruckListe {
  Q_OBJECT

 public:
  explicit TDruckEinfacheListe(QWidget* parent = nullptr);
};
