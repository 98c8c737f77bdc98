// TDruckPerson2: "Karteiblatt drucken": index cards of the persons of the
// list (the active view's person first), each on its own page.
#pragma once

#include "ui/print/DruckListe.h"

class TDruckPerson2 : public TDruckListe {
  Q_OBJECT

 public:
  explicit TDruckPerson2(QWidget* parent = nullptr) : TDruckListe("karteikarte", parent) {}
};
