/*
 * Builds the empty-card window by emptying and hiding the list and its controls, so only the job
 * buttons remain.
 */
#include "ui/print/DruckKarteiLeer.h"

#include <QLabel>
#include <QPushButton>

#include "ui/widgets/SelectionListView.h"

TDruckKarteiLeer::TDruckKarteiLeer(QWidget* parent) : TDruckListe("karteikarte-leer", parent) {
  // ClearList drops the active view's person that the base constructor added.
  ClearList();
  for (QWidget* w :
       std::initializer_list<QWidget*>{SrcLabel, PersonList, DateiBtn, AusschliessenBtn, SuchergebnisBtn, AuswahlBtn})
    w->hide();
  UpdateButtons();
}

void TDruckKarteiLeer::SetJobButtons(bool enabled) {
  // one card, whatever the (hidden) list holds
  TDruckListe::SetJobButtons(true);
  DateiBtn->setEnabled(false);
}
