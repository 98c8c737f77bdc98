// TDruckKarteiLeer: "Leeres Karteiblatt drucken": one empty card to fill
// in by hand. It has no list: only "&Drucken", "&Vorschau", the PDF,
// "Drucker&einricht." and "&Abbrechen".
#pragma once

#include "ui/print/DruckListe.h"

class TDruckKarteiLeer : public TDruckListe {
  Q_OBJECT

 public:
  explicit TDruckKarteiLeer(QWidget* parent = nullptr);

 protected:
  void SetJobButtons(bool enabled) override;
};
