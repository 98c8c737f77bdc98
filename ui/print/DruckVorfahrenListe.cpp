/*
 * The public constructor uses "vorfahrenliste"; derived windows pass their own list name through.
 */
#include "ui/print/DruckVorfahrenListe.h"

TDruckVorfahrenListe::TDruckVorfahrenListe(QWidget* parent) : TDruckVorfahrenListe("vorfahrenliste", parent) {}

TDruckVorfahrenListe::TDruckVorfahrenListe(const std::string& listName, QWidget* parent)
    : TDruckListe(listName, parent) {}
