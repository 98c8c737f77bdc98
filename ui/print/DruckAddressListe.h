// TDruckAddressListe: "Adressen drucken": "Personen mit Korrespondenz
// suchen" fills the list (or persons are dropped in), and "Als
// CSV-Datei..." writes the addresses as a comma-separated file.
#pragma once

#include "ui/print/DruckSucheListe.h"

class TDruckAddressListe : public TDruckSucheListe {
  Q_OBJECT

 public:
  explicit TDruckAddressListe(QWidget* parent = nullptr);

  // Asks for the file name, then writes it; nothing when cancelled.
  void CsvClick();

  QPushButton* CsvBtn = nullptr;

 protected:
  void SetJobButtons(bool enabled) override;
};
