/*
 * Provides one shared IRunProgress whose default calls report nothing and never cancel.
 */
#include "core/RunProgress.h"

IRunProgress& UnwatchedRun() {
  static IRunProgress nobody;
  return nobody;
}
