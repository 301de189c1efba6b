#include "runtime/worker.h"

namespace rt {

Worker::~Worker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void Worker::post(Job job) {
  {
    std::lock_guard lock(mutex_);
    ++unsettled_;
    queue_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void Worker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || (!held_ && !queue_.empty()); });
    if (queue_.empty()) return;  // stopping, and every job has run
    Job job = std::move(queue_.front());
    queue_.pop_front();
    running_ = true;
    lock.unlock();
    std::function<void()> result;
    try {
      result = job();
    } catch (...) {
      // A job that throws hands nothing back; the worker carries on with the next one.
    }
    job = nullptr;  // its copies go here, off the lock
    lock.lock();
    running_ = false;
    if (result)
      results_.push_back(std::move(result));
    else
      --unsettled_;
    if (queue_.empty()) idle_.notify_all();
  }
}

void Worker::waitIdle() {
  if (unsettled_ == 0) return;
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return queue_.empty() && !running_; });
}

bool Worker::idle() const {
  std::lock_guard lock(mutex_);
  return queue_.empty() && !running_;
}

void Worker::hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

void Worker::release() {
  {
    std::lock_guard lock(mutex_);
    held_ = false;
  }
  wake_.notify_one();
}

int Worker::deliver() {
  if (unsettled_ == 0) return 0;
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    if (results_.empty()) return 0;
    ready.swap(results_);
    unsettled_ -= static_cast<int>(ready.size());
  }
  // Outside the lock: a hand-over may give the worker a new job.
  for (std::function<void()>& r : ready) r();
  return static_cast<int>(ready.size());
}

}  // namespace rt
