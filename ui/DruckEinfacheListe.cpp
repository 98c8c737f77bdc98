/*
 * Builds a simple person list: the shared print list with the "personenliste" kind.
 */
#include "ui/DruckEinfacheListe.h"

TDruckEinfacheListe::TDruckEinfacheListe(QWidget* parent) : TDruckListe("personenliste", parent) {}
