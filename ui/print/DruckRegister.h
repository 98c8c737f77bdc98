// TDruckRegister: the print window of the three registers ("Geburt- /
// Taufregister", "Sterbe- / Bestattungsregister", "Eheregister"): the
// search text for the sources (`Suchtext`, offering "quelle.lst") with its
// "Vergleichen" choice, and "Einträge suchen".
#pragma once

#include "ui/print/DruckSucheListe.h"

class QComboBox;
class TMatchModeBox;

class TDruckRegister : public TDruckSucheListe {
  Q_OBJECT

 public:
  // listName: "geburtsregister", "sterberegister" or "heiratsregister".
  explicit TDruckRegister(const std::string& listName, QWidget* parent = nullptr);

  QComboBox* Suchtext = nullptr;
  TMatchModeBox* Vergleichen = nullptr;

 protected:
  void TakeControls() override;
};

class TDruckGeburtRegister : public TDruckRegister {
 public:
  explicit TDruckGeburtRegister(QWidget* parent = nullptr) : TDruckRegister("geburtsregister", parent) {}
};

class TDruckSterbeRegister : public TDruckRegister {
 public:
  explicit TDruckSterbeRegister(QWidget* parent = nullptr) : TDruckRegister("sterberegister", parent) {}
};

class TDruckEheRegister : public TDruckRegister {
 public:
  explicit TDruckEheRegister(QWidget* parent = nullptr) : TDruckRegister("heiratsregister", parent) {}
};
