// The worker: jobs run in order on one thread of their own, their results land only when the
// owner delivers them, waiting for idle means every job given has run, and the end finishes
// what was given.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "harness/worker_hold.h"
#include "runtime/worker.h"

namespace {

TEST(Worker, JobsRunInOrderOffTheOwnersThreadAndTheirResultsLandOnlyWhenDelivered) {
  rt::Worker w;
  w.hold();
  const std::thread::id owner = std::this_thread::get_id();
  std::vector<int> ran;  // written by the jobs only, read after waitIdle
  std::atomic<bool> offTheOwner{true};
  std::vector<int> delivered;
  for (int k = 1; k <= 3; ++k)
    w.post(
        [&, k] {
          if (std::this_thread::get_id() == owner) offTheOwner = false;
          ran.push_back(k);
          return k * 10;
        },
        [&](int result) {
          EXPECT_EQ(std::this_thread::get_id(), owner);
          delivered.push_back(result);
        });
  EXPECT_FALSE(w.idle());
  EXPECT_EQ(w.deliver(), 0) << "nothing has finished while held";
  w.release();
  w.waitIdle();
  EXPECT_TRUE(w.idle());
  EXPECT_TRUE(offTheOwner);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(delivered.empty()) << "finished results wait for the owner";
  EXPECT_EQ(w.deliver(), 3);
  EXPECT_EQ(delivered, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(w.deliver(), 0) << "each result lands once";
}

TEST(Worker, AWorkerGivenNothingIsIdleAndEndsAtOnce) {
  rt::Worker w;
  EXPECT_TRUE(w.idle());
  w.waitIdle();
  EXPECT_EQ(w.deliver(), 0);
}

// Waiting for idle waits for the jobs held back and for the job under way.
TEST(Worker, WaitingForIdleWaitsForEveryJobGiven) {
  rt::Worker w;
  std::promise<void> go;
  w.post([f = go.get_future().share()]() -> std::function<void()> {
    f.wait();
    return nullptr;
  });
  w.hold();
  std::atomic<int> done{0};
  for (int k = 0; k < 3; ++k)
    w.post([&done]() -> std::function<void()> {
      ++done;
      return nullptr;
    });
  go.set_value();
  std::thread releaser = harness::releaseSoon(w);
  w.waitIdle();
  EXPECT_EQ(done, 3);
  releaser.join();
}

// The end waits for the job under way and runs every job queued behind it, held or not.
TEST(Worker, TheEndFinishesEveryJobGiven) {
  std::atomic<int> done{0};
  std::promise<void> go;
  std::thread opener;
  {
    rt::Worker w;
    w.post([f = go.get_future().share()]() -> std::function<void()> {
      f.wait();
      return nullptr;
    });
    w.hold();
    for (int k = 0; k < 5; ++k)
      w.post([&done]() -> std::function<void()> {
        ++done;
        return nullptr;
      });
    opener = std::thread([&go] { go.set_value(); });
  }
  opener.join();
  EXPECT_EQ(done, 5);
}

TEST(Worker, AJobThatThrowsHandsNothingBackAndTheNextOneStillRuns) {
  rt::Worker w;
  std::vector<int> delivered;
  w.post([]() -> std::function<void()> { throw std::runtime_error("disk gone"); });
  w.post([] { return 7; }, [&](int v) { delivered.push_back(v); });
  w.waitIdle();
  EXPECT_EQ(w.deliver(), 1);
  EXPECT_EQ(delivered, std::vector<int>{7});
}

// A result may give the worker more work; that work's result comes with a later delivery.
TEST(Worker, AResultMayPostAgain) {
  rt::Worker w;
  std::vector<int> delivered;
  w.post([] { return 1; },
         [&](int v) {
           delivered.push_back(v);
           w.post([] { return 2; }, [&](int u) { delivered.push_back(u); });
         });
  w.waitIdle();
  EXPECT_EQ(w.deliver(), 1);
  w.waitIdle();
  EXPECT_EQ(w.deliver(), 1);
  EXPECT_EQ(delivered, (std::vector<int>{1, 2}));
}

}  // namespace
