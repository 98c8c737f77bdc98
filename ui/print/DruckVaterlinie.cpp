/*
 * Builds the father-line window as an ancestors list named "vaterlinie".
 */
#include "ui/print/DruckVaterlinie.h"

TDruckVaterlinie::TDruckVaterlinie(QWidget* parent) : TDruckVorfahrenListe("vaterlinie", parent) {}
