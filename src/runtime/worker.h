// One worker thread that runs jobs in the order they were given, for work that must not hold up
// a frame (writing and syncing a save). What a job hands back runs on the owner's thread, and
// only when the owner asks (deliver), so the owner picks the moment its results land. A job
// works on copies: nothing the owner's thread may change is reached from it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace rt {

class Worker {
 public:
  // Runs on the worker; what it returns (possibly nothing) runs on the owner's thread.
  using Job = std::function<std::function<void()>()>;

  Worker() = default;
  // Finishes every job given so far, then stops; hand-overs not delivered are dropped.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void post(Job job);
  // Runs work() on the worker and gives its result to done(result) on the owner's thread.
  template <class Work, class Done>
  void post(Work work, Done done) {
    post([work = std::move(work), done = std::move(done)]() mutable -> std::function<void()> {
      return [done = std::move(done), result = work()]() mutable { done(std::move(result)); };
    });
  }

  // Blocks until every job given so far has run; their hand-overs still wait for deliver().
  // Never call it from a job.
  void waitIdle();
  bool idle() const;  // no job queued or running
  // Test hook: while held, no job starts (the one under way finishes), as if the disk were slow;
  // waiting for idle then waits for the release. The end runs the jobs held back all the same.
  void hold();
  void release();
  // Runs the hand-overs of the jobs finished so far, in the order the jobs were given; how many.
  int deliver();

 private:
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> queue_;                      // given, not started
  std::deque<std::function<void()>> results_;  // finished, not delivered
  bool running_ = false;                       // a job is under way
  bool held_ = false;
  bool stop_ = false;
  // Jobs given whose hand-over has not been delivered (or that hand nothing back and have not
  // run yet): while none are, a frame's wait and delivery cost no lock.
  std::atomic<int> unsettled_{0};
  std::thread thread_;  // started by the first job, so an owner that never posts costs no thread
};

}  // namespace rt
