#include "core/DisplaySettings.h"

TDisplaySettings& DisplaySettings() {
  // Never destroyed: a configuration still open at exit resets the settings
  // in its destructor, which may run after the statics of this file are gone.
  static TDisplaySettings& settings = *new TDisplaySettings;
  return settings;
}

void ResetDisplaySettings() { DisplaySettings() = TDisplaySettings{}; }
