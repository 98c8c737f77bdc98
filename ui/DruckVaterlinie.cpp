/*
 * Builds the father line: the ancestor list base with the "vaterlinie" kind.
 */
#include "ui/DruckVaterlinie.h"

TDruckVaterlinie::TDruckVaterlinie(QWidget* parent) : TDruckVorfahrenListe("vaterlinie", parent) {}
