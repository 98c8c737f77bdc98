#include "html/AncestorPageWriter.h"

namespace {
// Pages built ahead of the saving thread at most.
constexpr std::size_t kWaitingPages = 32;
// The saving thread wakes for this many pages, not for each.
constexpr std::size_t kBatchPages = 8;
}  // namespace

TAncestorPageWriter::TAncestorPageWriter() : thread_([this] { Work(); }) {}

TAncestorPageWriter::~TAncestorPageWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    waiting_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

void TAncestorPageWriter::ThrowFailure() {
  // Once: the thread saves no more after a failure, and the run ends with it.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void TAncestorPageWriter::Save(THtmlPage page, std::string path) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.size() < kWaitingPages || failure_; });
  ThrowFailure();
  waiting_.emplace_back(std::move(page), std::move(path));
  const bool wake = waiting_.size() >= kBatchPages;
  lock.unlock();
  if (wake) changed_.notify_all();
}

void TAncestorPageWriter::Finish() {
  std::unique_lock lock(mutex_);
  flush_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return (waiting_.empty() && !busy_) || failure_; });
  flush_ = false;
  ThrowFailure();
}

void TAncestorPageWriter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Once woken, the thread saves until nothing waits.
    if (waiting_.empty())
      changed_.wait(lock, [this] { return stop_ || waiting_.size() >= kBatchPages || (flush_ && !waiting_.empty()); });
    if (stop_) return;
    std::pair<THtmlPage, std::string> next = std::move(waiting_.front());
    waiting_.pop_front();
    busy_ = true;
    lock.unlock();
    changed_.notify_all();
    std::exception_ptr failed;
    try {
      next.first.Save(next.second);
    } catch (...) {
      failed = std::current_exception();
    }
    lock.lock();
    busy_ = false;
    if (failed) {
      failure_ = failed;
      waiting_.clear();
    }
    changed_.notify_all();
  }
}
