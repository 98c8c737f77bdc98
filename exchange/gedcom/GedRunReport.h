// How a GEDCOM import or export reports: the long-run report (progress, the
// record being processed as its status, pending events, cancel) and the
// run's message list. The window implements it, ovtool prints, tests record.
#pragma once

#include <string>

#include "core/RunProgress.h"

class IGedRunReport : public IRunProgress {
 public:
  // One line of the message list (`Memo`).
  virtual void AddMessage(const std::string& text) = 0;
};
