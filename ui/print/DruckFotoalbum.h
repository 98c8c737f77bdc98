// TDruckFotoalbum: "Fotoalbum drucken": "Fotos suchen" lists every picture
// of the media; persons dropped onto it become their pictures (a person
// without pictures adds nothing).
#pragma once

#include "ui/print/DruckSucheListe.h"

class TDruckFotoalbum : public TDruckSucheListe {
  Q_OBJECT

 public:
  explicit TDruckFotoalbum(QWidget* parent = nullptr)
      : TDruckSucheListe("fotoalbum", "Fotos suchen", "Verfügbare Fotos:", parent) {}
};
