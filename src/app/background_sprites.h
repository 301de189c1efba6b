// Paints the families of sprites that the game has not needed yet on a worker thread, after the
// first frame, so that a later room or screen finds its pictures ready instead of stopping to
// paint them. A family needed before the worker reached it is painted at once, alone, on the
// game's thread; the two never paint at the same time, so the painters need no locks.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/sprites.h"

namespace game {

class BackgroundSprites {
 public:
  // Declares every sprite in `bank` (as registerSprites does); painting on demand takes turns
  // with the worker.
  explicit BackgroundSprites(rt::SpriteBank& bank);
  ~BackgroundSprites();  // stops the worker after the family it is painting
  BackgroundSprites(const BackgroundSprites&) = delete;
  BackgroundSprites& operator=(const BackgroundSprites&) = delete;

  // Starts the worker (once).
  void start();
  // Hands the families painted since the last call to the bank; call it on the game's thread.
  void collect();
  // The worker has finished and every family it painted has been handed over.
  bool done() const;

 private:
  struct Family {
    int family;
    std::vector<rt::Sprite> sprites;
  };
  void work();

  rt::SpriteBank& bank_;
  std::recursive_mutex painting_;  // held by whichever thread paints
  mutable std::mutex handOver_;
  std::vector<Family> painted_;  // guarded by handOver_
  std::atomic<bool> stop_{false};
  std::atomic<bool> workerDone_{false};
  std::thread worker_;
};

}  // namespace game
