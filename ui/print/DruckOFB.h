// TDruckOFB: "Ortsfamilienbuch drucken": the search texts for the surname
// (`Name`, offering "name.lst"), the place of living (`ort`) and the
// citizenship (`Buergerort`, both offering "ort.lst"), each with its
// "Vergleichen"; the birth period ("Geburt nach:", "Geburt vor:", empty at
// start); "Sortierung" by date or name; "Zuerst anzeigen" first name or
// surname; "Personen suchen". All conditions must hold.
#pragma once

#include "ui/print/DruckSucheListe.h"

class QComboBox;
class QRadioButton;
class TMatchModeBox;
class TRDatum;

class TDruckOFB : public TDruckSucheListe {
  Q_OBJECT

 public:
  explicit TDruckOFB(QWidget* parent = nullptr);

  QComboBox* Name = nullptr;
  QComboBox* ort = nullptr;
  QComboBox* Buergerort = nullptr;
  TMatchModeBox* NameVergleich = nullptr;
  TMatchModeBox* OrtVergleich = nullptr;
  TMatchModeBox* BuergerortVergleich = nullptr;
  TRDatum* GeburtNach = nullptr;
  TRDatum* GeburtVor = nullptr;
  QRadioButton* DatumBtn = nullptr;
  QRadioButton* NameSortBtn = nullptr;
  QRadioButton* VornameBtn = nullptr;
  QRadioButton* NachnameBtn = nullptr;

 protected:
  void TakeControls() override;
};
