// The pages of an ancestor-page run saved on a thread of their own while
// the next are built: encoding, writing and renaming a page takes about as
// long as building it, and the machine has a second core. Each page is
// saved as THtmlPage::Save saves it (whole or not at all), in the order
// given; a failure is thrown in the building thread at its next call.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "html/HtmlPage.h"

class TAncestorPageWriter {
 public:
  TAncestorPageWriter();
  // Pages still waiting are dropped: the run failed or ends without Finish.
  ~TAncestorPageWriter();
  TAncestorPageWriter(const TAncestorPageWriter&) = delete;
  TAncestorPageWriter& operator=(const TAncestorPageWriter&) = delete;

  // Queues the page for path (waiting while many pages wait, so memory stays
  // bounded). Throws the failure of an earlier page's save.
  void Save(THtmlPage page, std::string path);
  // Returns once every queued page is saved; throws the first failure.
  void Finish();

 private:
  void Work();
  void ThrowFailure();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<THtmlPage, std::string>> waiting_;
  bool busy_ = false;  // a page taken from the queue is being saved
  bool flush_ = false;  // Finish waits: every page is saved at once
  bool stop_ = false;
  std::exception_ptr failure_;
  std::thread thread_;
};
