// The place list ("Ortsnamenliste drucken") and the name list ("Namenliste
// drucken"): three check boxes for the fields searched, the order by name
// or by frequency, and the search; their entries are no persons, so the
// list takes no drops, has no context menu and no "Aussch&liessen".
#pragma once

#include "ui/print/DruckSucheListe.h"

class QCheckBox;
class QRadioButton;

class TDruckHaeufigkeitsListe : public TDruckSucheListe {
  Q_OBJECT

 public:
  struct TTexts {
    const char* list;    // "ortsliste", "namensliste"
    const char* search;  // the search button
    const char* listLabel;
    const char* fieldsGroup;  // "Ortsangaben suchen in"
    const char* fields[3];
    bool checked[3];
    const char* byName;  // "Ortsname", "Name"
  };
  TDruckHaeufigkeitsListe(const TTexts& texts, QWidget* parent = nullptr);

  QCheckBox* Feld[3] = {};
  QRadioButton* NachNameBtn = nullptr;
  QRadioButton* HaeufigkeitBtn = nullptr;

 protected:
  void TakeControls() override;
};

class TDruckOrtsListe : public TDruckHaeufigkeitsListe {
 public:
  explicit TDruckOrtsListe(QWidget* parent = nullptr)
      : TDruckHaeufigkeitsListe({"ortsliste",
                                 "&Ortsnamen suchen",
                                 "Gefundene Ortsnamen:",
                                 "Ortsangaben suchen in",
                                 {"Bürgerort", "Wohnort", "Alle anderen Orte (Geburt,...)"},
                                 {true, true, false},
                                 "Ortsname"},
                                parent) {}
};

class TDruckNamensListe : public TDruckHaeufigkeitsListe {
 public:
  explicit TDruckNamensListe(QWidget* parent = nullptr)
      : TDruckHaeufigkeitsListe({"namensliste",
                                 "&Namen suchen",
                                 "Gefunden Namen:",
                                 "Namen suchen in",
                                 {"Nachname", "Name durch Heirat", "Vorname"},
                                 {true, true, false},
                                 "Name"},
                                parent) {}
};
