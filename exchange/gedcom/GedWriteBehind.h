// The database writes of a large import, made on a thread of their own while
// the next records are read: reading and writing each take about half of a
// run, and the machine has a second core. The writes keep their order. Who
// needs the database itself first waits until every write before is made
// (Drain); the connection is then used by one thread at a time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TAhnenDB;

class TGedWriteBehind {
 public:
  using TWrite = std::function<void(TAhnenDB&)>;

  explicit TGedWriteBehind(TAhnenDB& db);
  // Drops the writes not made yet and waits for the one under way: reached
  // with writes left only when the run fails, and its transaction is rolled
  // back after.
  ~TGedWriteBehind();
  TGedWriteBehind(const TGedWriteBehind&) = delete;
  TGedWriteBehind& operator=(const TGedWriteBehind&) = delete;

  // Queues a write. Throws when an earlier write failed; as EDatabaseError
  // when it failed with EConvertError, which the record readers take for a
  // fault of the record they read and go on.
  void Post(TWrite write);
  // Returns when every posted write is made; throws as Post. Not while a
  // THold lives: the writes would wait for the hold, the hold for them.
  void Drain();

  // Holds the writing between two writes while it lives, so that the
  // database may be used meanwhile; the writes posted are not all made.
  class THold {
   public:
    explicit THold(TGedWriteBehind& behind);
    ~THold();
    THold(const THold&) = delete;
    THold& operator=(const THold&) = delete;

   private:
    TGedWriteBehind& behind_;
  };

 private:
  // Hands the writes gathered so far to the thread.
  void Hand();
  void Work();
  void ThrowFailure();

  TAhnenDB& db_;
  std::vector<TWrite> gathering_;  // the reading thread's, handed on in batches
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<TWrite>> batches_;
  std::deque<std::vector<TWrite>> made_;  // written, to be freed by the reading thread
  bool writing_ = false, stop_ = false;
  bool hold_ = false, held_ = false;  // a hold is wanted; the thread waits in it
  std::atomic<bool> holdWanted_ = false;  // hold_, asked without the lock before each write
  std::exception_ptr failure_;
  std::atomic<bool> failed_ = false;  // failure_ is set: asked without the lock at each Post
  std::thread thread_;
};
