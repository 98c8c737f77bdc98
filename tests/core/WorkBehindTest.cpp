// Work done on a thread of its own: in order, nothing after a failure, held
// between two pieces while a hold lives, dropped when not handed over.
#include "core/WorkBehind.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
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

TEST(WorkBehindTest, AHoldWaitsForThePieceUnderWayAndLetsNoFurtherPieceBeDone) {
  std::promise<void> entered, gate;
  std::shared_future<void> open = gate.get_future().share();
  std::atomic<int> done = 0;
  TWorkBehind behind(64, 32);
  behind.Post([&] {
    entered.set_value();
    open.wait();
  });
  // A batch full: handed to the thread without waiting for it.
  for (int i = 1; i < 64; ++i) behind.Post([&done] { ++done; });
  entered.get_future().wait();
  std::promise<void> holding, release;
  auto holder = std::async(std::launch::async, [&] {
    const TWorkBehind::THold hold(behind);
    holding.set_value();
    release.get_future().wait();
  });
  auto held = holding.get_future();
  // The first piece is still under way: the hold waits for it.
  EXPECT_EQ(held.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  gate.set_value();
  held.wait();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(done, 0);
  release.set_value();
  holder.wait();
  behind.Drain();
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
