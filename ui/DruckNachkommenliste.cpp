/*
 * Builds the descendants list: the shared print list with the "nachkommenliste" kind.
 */
#include "ui/DruckNachkommenliste.h"

TDruckNachkommenliste::TDruckNachkommenliste(QWidget* parent) : TDruckListe("nachkommenliste", parent) {}
