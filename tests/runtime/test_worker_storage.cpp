// Atomic writes given to a worker while the owner's thread goes on using the same folder: a read
// meets a whole file, old or new, never a part; no temporary file stays; the fault hooks count
// the writes of both threads as one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/folder_test.h"
#include "runtime/storage.h"
#include "runtime/worker.h"

namespace fs = std::filesystem;

namespace {

class WorkerStorage : public harness::FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    storage_ = std::make_unique<rt::Storage>(dir_.string());
  }
  void TearDown() override {
    storage_.reset();
    FolderTest::TearDown();
  }
  // Version k of the file: large enough that a write takes several calls.
  static std::string version(int k) { return std::string(200000, static_cast<char>('a' + k)); }

  std::unique_ptr<rt::Storage> storage_;
};

TEST_F(WorkerStorage, TheOwnerReadsAWholeFileWhileTheWorkerReplacesIt) {
  constexpr int kVersions = 12;
  ASSERT_TRUE(storage_->writeAtomic("partida1.ini", version(0)));
  rt::Worker w;
  std::vector<bool> written;
  for (int k = 1; k < kVersions; ++k)
    w.post([s = storage_.get(), k] { return s->writeAtomic("partida1.ini", version(k)); },
           [&written](bool ok) { written.push_back(ok); });
  int reads = 0;
  do {
    std::optional<std::string> got = storage_->readAll("partida1.ini");
    ASSERT_TRUE(got.has_value()) << "the file is never missing";
    ASSERT_EQ(got->size(), version(0).size());
    ASSERT_EQ(got->find_first_not_of(got->front()), std::string::npos) << "a mix of two versions";
    ++reads;
  } while (!w.idle());
  w.waitIdle();
  EXPECT_EQ(w.deliver(), kVersions - 1);
  EXPECT_EQ(written, std::vector<bool>(kVersions - 1, true));
  EXPECT_EQ(storage_->readAll("partida1.ini"), version(kVersions - 1));
  EXPECT_EQ(listing(), std::vector<std::string>{"partida1.ini"});
  EXPECT_GT(reads, 0);
}

// A stop after n changes holds for the writes of both threads together, and a failure set on
// the owner's thread strikes the worker's next write once.
TEST_F(WorkerStorage, TheFaultHooksCountTheWritesOfBothThreads) {
  constexpr int kEach = 40, kAllowed = 25;
  storage_->stopAfterChanges(kAllowed);
  std::atomic<int> workerOk{0};
  int ownerOk = 0;
  {
    rt::Worker w;
    for (int k = 0; k < kEach; ++k)
      w.post([s = storage_.get(), &workerOk]() -> std::function<void()> {
        if (s->writeAtomic("partida1.ini", "[obj_pj]\n")) ++workerOk;
        return nullptr;
      });
    for (int k = 0; k < kEach; ++k) ownerOk += storage_->writeAtomic("opciones.ini", "[x]\n");
  }
  EXPECT_EQ(workerOk + ownerOk, kAllowed);
  storage_->stopAfterChanges(-1);

  rt::Worker w;
  std::vector<bool> results;
  storage_->failNextWrite(rt::Storage::FailStep::Flush);
  for (int k = 0; k < 2; ++k)
    w.post([s = storage_.get()] { return s->writeAtomic("partida2.ini", "[obj_pj]\n"); },
           [&results](bool ok) { results.push_back(ok); });
  w.waitIdle();
  w.deliver();
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_TRUE(storage_->exists("partida2.ini"));
  for (const std::string& name : listing())
    EXPECT_EQ(name.find(rt::kTempMark), std::string::npos) << name << " stayed behind";
}

}  // namespace
