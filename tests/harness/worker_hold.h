// Lets a held worker go from another thread a little later, for a test about to wait on it (a
// save asked while another is under way, a quit): join the thread before the worker goes.
#pragma once

#include <chrono>
#include <thread>

#include "runtime/worker.h"

namespace harness {

inline std::thread releaseSoon(rt::Worker& w) {
  return std::thread([&w] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    w.release();
  });
}

}  // namespace harness
