// The pages of an ancestor-page run saved on a thread of their own while
// the next are built: encoding, writing and renaming a page takes about as
// long as building it, and the machine has a second core. Each page is
// saved as THtmlPage::Save saves it (whole or not at all), in the order
// given; a failure is thrown in the building thread at its next call.
#pragma once

#include <string>

#include "core/WorkBehind.h"
#include "html/HtmlPage.h"

class TAncestorPageWriter {
 public:
  TAncestorPageWriter();
  TAncestorPageWriter(const TAncestorPageWriter&) = delete;
  TAncestorPageWriter& operator=(const TAncestorPageWriter&) = delete;

  // Queues the page for path (waiting while many pages wait, so memory stays
  // bounded); pages still waiting are dropped when the run fails or ends
  // without Finish. Throws the failure of an earlier page's save.
  void Save(THtmlPage page, std::string path);
  // Returns once every queued page is saved; throws the first failure.
  void Finish() { work_.Drain(); }

 private:
  TWorkBehind work_;
};
