#include "exchange/gedcom/GedWriteBehind.h"

#include "core/Errors.h"
#include "db/Sqlite.h"

namespace {
// A handover costs a wake-up of the other thread: one per batch, not per write.
constexpr std::size_t kBatch = 64;
// At most this many batches wait, so that a slow disk does not pile up the
// persons of a large file in memory.
constexpr std::size_t kWaiting = 32;
}  // namespace

TGedWriteBehind::TGedWriteBehind(TAhnenDB& db) : db_(db), thread_([this] { Work(); }) {}

TGedWriteBehind::~TGedWriteBehind() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    batches_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

void TGedWriteBehind::ThrowFailure() {
  try {
    std::rethrow_exception(failure_);
  } catch (const EConvertError& e) {
    throw EDatabaseError(e.what());
  }
}

void TGedWriteBehind::Post(TWrite write) {
  gathering_.push_back(std::move(write));
  if (gathering_.size() >= kBatch || failed_.load(std::memory_order_relaxed)) Hand();
}

void TGedWriteBehind::Hand() {
  std::deque<std::vector<TWrite>> made;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return failure_ || batches_.size() < kWaiting; });
    made.swap(made_);
    if (failure_) ThrowFailure();
    if (gathering_.empty()) return;
    batches_.push_back(std::move(gathering_));
    gathering_.clear();
  }
  changed_.notify_all();
}

void TGedWriteBehind::Drain() {
  Hand();
  std::deque<std::vector<TWrite>> made;
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return failure_ || (batches_.empty() && !writing_); });
  made.swap(made_);
  if (failure_) ThrowFailure();
}

TGedWriteBehind::THold::THold(TGedWriteBehind& behind) : behind_(behind) {
  std::unique_lock<std::mutex> lock(behind_.mutex_);
  behind_.hold_ = true;
  behind_.holdWanted_ = true;
  behind_.changed_.wait(lock, [this] { return !behind_.writing_ || behind_.held_; });
}

TGedWriteBehind::THold::~THold() {
  {
    std::lock_guard<std::mutex> lock(behind_.mutex_);
    behind_.hold_ = false;
    behind_.holdWanted_ = false;
  }
  behind_.changed_.notify_all();
}

void TGedWriteBehind::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stop_ || (!hold_ && !batches_.empty()); });
    if (stop_) return;
    std::vector<TWrite> batch = std::move(batches_.front());
    batches_.pop_front();
    writing_ = true;
    lock.unlock();
    changed_.notify_all();
    std::exception_ptr failed;
    try {
      for (TWrite& write : batch) {
        if (holdWanted_.load(std::memory_order_relaxed)) {
          lock.lock();
          held_ = true;
          changed_.notify_all();
          changed_.wait(lock, [this] { return stop_ || !hold_; });
          held_ = false;
          const bool stopped = stop_;
          lock.unlock();
          if (stopped) break;
        }
        write(db_);
      }
    } catch (...) {
      failed = std::current_exception();
    }
    lock.lock();
    // Freed by the reading thread, which made them: a free into another
    // thread's memory pool waits for that pool's lock.
    made_.push_back(std::move(batch));
    writing_ = false;
    if (failed) {
      // Nothing after a failed write is made: the run ends with the next Post.
      failure_ = failed;
      failed_ = true;
      batches_.clear();
    }
    changed_.notify_all();
  }
}
