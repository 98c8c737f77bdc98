/*
 * Builds the descendants list print window named "nachkommenliste".
 */
#include "ui/print/DruckNachkommenliste.h"

TDruckNachkommenliste::TDruckNachkommenliste(QWidget* parent) : TDruckListe("nachkommenliste", parent) {}
