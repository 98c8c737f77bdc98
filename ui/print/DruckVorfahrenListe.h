// TDruckVorfahrenListe: "Vorfahrenliste drucken", the ancestors of each
// listed person with their Kekulé numbers; the father line derives from it.
#pragma once

#include "ui/print/DruckListe.h"

class TDruckVorfahrenListe : public TDruckListe {
  Q_OBJECT

 public:
  explicit TDruckVorfahrenListe(QWidget* parent = nullptr);

 protected:
  // A list of the same kind under another list printer.
  TDruckVorfahrenListe(const std::string& listName, QWidget* parent);
};
