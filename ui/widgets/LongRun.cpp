#include "ui/widgets/LongRun.h"

#include "core/Prompter.h"

namespace {
int activeRuns = 0;
}

TLongRun::TLongRun() {
  if (++activeRuns == 1) emit LongRunNotifier().ActiveChanged(true);
}
TLongRun::~TLongRun() {
  if (--activeRuns == 0) emit LongRunNotifier().ActiveChanged(false);
}
bool TLongRun::Active() { return activeRuns > 0; }

bool RefuseWhileLongRun() {
  if (!TLongRun::Active()) return false;
  ShowWarning(kLongRunBusyText);
  return true;
}

TLongRunNotifier& LongRunNotifier() {
  static TLongRunNotifier notifier;
  return notifier;
}
