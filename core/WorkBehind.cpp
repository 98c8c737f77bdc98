#include "core/WorkBehind.h"

TWorkBehind::TWorkBehind(std::size_t batch, std::size_t waitingBatches)
    : batch_(batch), waitingBatches_(waitingBatches), thread_([this] { Work(); }) {}

TWorkBehind::~TWorkBehind() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    batches_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

void TWorkBehind::Post(TWork work) {
  gathering_.push_back(std::move(work));
  if (gathering_.size() >= batch_ || failed_.load(std::memory_order_relaxed)) Hand();
}

void TWorkBehind::Hand() {
  std::deque<std::vector<TWork>> done;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return failure_ || batches_.size() < waitingBatches_; });
    done.swap(done_);
    if (failure_) std::rethrow_exception(failure_);
    if (gathering_.empty()) return;
    batches_.push_back(std::move(gathering_));
    gathering_.clear();
  }
  changed_.notify_all();
}

void TWorkBehind::Drain() {
  Hand();
  std::deque<std::vector<TWork>> done;
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return failure_ || (batches_.empty() && !working_); });
  done.swap(done_);
  if (failure_) std::rethrow_exception(failure_);
}

TWorkBehind::THold::THold(TWorkBehind& behind) : behind_(behind) {
  std::unique_lock<std::mutex> lock(behind_.mutex_);
  behind_.hold_ = true;
  behind_.holdWanted_ = true;
  behind_.changed_.wait(lock, [this] { return !behind_.working_ || behind_.held_; });
}

TWorkBehind::THold::~THold() {
  {
    std::lock_guard<std::mutex> lock(behind_.mutex_);
    behind_.hold_ = false;
    behind_.holdWanted_ = false;
  }
  behind_.changed_.notify_all();
}

void TWorkBehind::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stop_ || (!hold_ && !batches_.empty()); });
    if (stop_) return;
    std::vector<TWork> batch = std::move(batches_.front());
    batches_.pop_front();
    working_ = true;
    lock.unlock();
    changed_.notify_all();
    std::exception_ptr failed;
    try {
      for (TWork& work : batch) {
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
        work();
      }
    } catch (...) {
      failed = std::current_exception();
    }
    lock.lock();
    done_.push_back(std::move(batch));
    working_ = false;
    if (failed) {
      failure_ = failed;
      failed_ = true;
      batches_.clear();
    }
    changed_.notify_all();
  }
}
