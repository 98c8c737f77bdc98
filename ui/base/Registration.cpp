#include "ui/base/Registration.h"

// The list of the features' registrations, kept with the main window
// (ui/desk/DeskCommandList.cpp): the one place that names them all.
void RegisterCommandFiles();

void RegisterFeaturesOnce() {
  // A flag, not a static initialiser: the registrations themselves call
  // the registries, which call this again.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCommandFiles();
}
