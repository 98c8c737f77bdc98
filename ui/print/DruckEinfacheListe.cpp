/*
 * Builds the person list window on the "personenliste" list printer, adding nothing.
 */
#include "ui/print/DruckEinfacheListe.h"

TDruckEinfacheListe::TDruckEinfacheListe(QWidget* parent) : TDruckListe("personenliste", parent) {}
