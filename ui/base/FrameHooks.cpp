/*
 * Returns one shared hooks object after RegisterFeaturesOnce has run.
 */
#include "ui/base/FrameHooks.h"

#include "ui/base/Registration.h"

TFrameHooks& FrameHooks() {
  static TFrameHooks hooks;
  RegisterFeaturesOnce();
  return hooks;
}
