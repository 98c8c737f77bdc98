// Work done on a thread of its own: in order, nothing after a failure, held
// between two pieces while a hold lives, dropped when not handed over.
#include "core/WorkBehind.h"

#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(WorkBehindTest, DoesTheWorkInOrderAndNothingAfterAFailure) {
  std::vector<std::string> done;
  {
    TWorkBehind behind(64, 32);
    for (int i = 0; i < 200; ++i) behind.Post([&done, i] { done.push_back(std::to_string(i)); });
    behind.Drain();
    ASSERT_EQ(done.size(), 200u);
    EXPECT_EQ(done.front(), "0");
    EXPECT_EQ(done.back(), "199");
    behind.Post([] { throw std::runtime_error("kaputt"); });
    behind.Post([&done] { done.push_back("after"); });
    EXPECT_THROW(behind.Drain(), std::runtime_error);
    // Thrown again at every later call: the run ends with it.
    EXPECT_THROW(behind.Post([] {}), std::runtime_error);
  }
  EXPECT_EQ(done.size(), 200u);
}

// The id of the calling thread, as /proc/self/task names it.
pid_t ThreadId() { return ::gettid(); }

// Returns once the thread sleeps ("S" in /proc/self/task/<id>/stat). Where
// a thread has nothing left to do but wait, this is how a test learns that
// it has got there, without waiting for time and hoping.
void UntilAsleep(const std::atomic<pid_t>& thread) {
  while (thread == 0) std::this_thread::yield();
  for (;;) {
    std::ifstream in("/proc/self/task/" + std::to_string(thread) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // "<id> (<name>) <state> ...": the name may hold blanks and brackets.
    const std::size_t name = stat.rfind(')');
    if (name != std::string::npos && name + 2 < stat.size() && stat[name + 2] == 'S') return;
    std::this_thread::yield();
  }
}

// The holder asks for the hold while the first piece waits at a gate, and
// the gate opens only once the holder sleeps in its asking; the pieces note
// whether a hold lived while they ran. A hold that does not wait for the
// piece under way, or lets further pieces run, fails here on every run.
TEST(WorkBehindTest, AHoldWaitsForThePieceUnderWayAndLetsNoFurtherPieceBeDone) {
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  std::atomic<pid_t> worker = 0, holder = 0;
  std::atomic<bool> holding = false;
  std::atomic<int> done = 0, doneInHold = 0;
  TWorkBehind behind(64, 32);
  behind.Post([&] {
    worker = ThreadId();
    open.wait();
    if (holding) ++doneInHold;
  });
  // A batch full: handed to the thread without waiting for it.
  for (int i = 1; i < 64; ++i)
    behind.Post([&] {
      if (holding) ++doneInHold;
      ++done;
    });
  while (worker == 0) std::this_thread::yield();

  std::promise<void> granted, release;
  auto holderRun = std::async(std::launch::async, [&] {
    holder = ThreadId();
    const TWorkBehind::THold hold(behind);
    holding = true;
    granted.set_value();
    release.get_future().wait();
    holding = false;
  });
  // The first piece is under way: the hold waits for it.
  UntilAsleep(holder);
  gate.set_value();
  granted.get_future().wait();
  // Granted between the first piece and the second, and the thread sleeps
  // there while the hold lives.
  EXPECT_EQ(done, 0);
  UntilAsleep(worker);
  EXPECT_EQ(done, 0);
  release.set_value();
  holderRun.wait();
  behind.Drain();
  EXPECT_EQ(doneInHold, 0);
  EXPECT_EQ(done, 63);
}

TEST(WorkBehindTest, WorkNotHandedOverIsDroppedWhenTheRunEnds) {
  std::atomic<int> done = 0;
  {
    TWorkBehind behind(64, 32);
    // Fewer than a batch: gathered, never handed to the thread.
    for (int i = 0; i < 10; ++i) behind.Post([&done] { ++done; });
  }
  EXPECT_EQ(done, 0);
}

}  // namespace
