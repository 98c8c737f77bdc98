// Work handed to a thread of its own while the caller goes on with the next:
// on a machine with a second core, a run whose making and storing take about
// as long as each other takes half the time. The work is done in the order
// given, handed over in batches (a wake-up of the other thread per batch, not
// per piece), with a bound on the batches waiting so that memory stays flat.
// A failure is thrown in the caller at its next call, and nothing after it is
// done. What the work captured is freed by the caller's thread, which made
// it: a free into another thread's memory pool waits for that pool's lock.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TWorkBehind {
 public:
  using TWork = std::function<void()>;

  TWorkBehind(std::size_t batch, std::size_t waitingBatches);
  // Drops the work not done yet and waits for the piece under way: reached
  // with work left only when the run fails or ends without Drain.
  ~TWorkBehind();
  TWorkBehind(const TWorkBehind&) = delete;
  TWorkBehind& operator=(const TWorkBehind&) = delete;

  // Queues a piece of work. Throws when an earlier piece failed.
  void Post(TWork work);
  // Returns when every piece posted is done; throws as Post. Not while a
  // THold lives: the work would wait for the hold, the hold for the work.
  void Drain();

  // Holds the work between two pieces while it lives, so that what they use
  // may be used meanwhile; the pieces posted are not all done.
  class THold {
   public:
    explicit THold(TWorkBehind& behind);
    ~THold();
    THold(const THold&) = delete;
    THold& operator=(const THold&) = delete;

   private:
    TWorkBehind& behind_;
  };

 private:
  // Hands the pieces gathered so far to the thread.
  void Hand();
  void Work();

  const std::size_t batch_, waitingBatches_;
  std::vector<TWork> gathering_;  // the caller's, handed on in batches
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<TWork>> batches_;
  std::deque<std::vector<TWork>> done_;  // to be freed by the caller's thread
  bool working_ = false, stop_ = false;
  bool hold_ = false, held_ = false;      // a hold is wanted; the thread waits in it
  std::atomic<bool> holdWanted_ = false;  // hold_, asked without the lock before each piece
  std::exception_ptr failure_;
  std::atomic<bool> failed_ = false;  // failure_ is set: asked without the lock at each Post
  std::thread thread_;
};
