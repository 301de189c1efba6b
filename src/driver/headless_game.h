// The real game, headless: a fixed seed and clock, a storage folder (a fresh temporary one
// unless given), recorded audio and no window. The scripted driver and the tests run on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace art {
class SoundBank;
}
namespace platform {
class HeadlessPlatform;
class RecordingAudio;
class TempFolder;
}  // namespace platform

namespace driver {

struct GameOptions {
  uint64_t seed = 1;
  long long clock = 1767268800;  // 2026-01-01T12:00:00
  std::string storageDir;        // empty: a fresh temporary folder, removed at the end
  int displayW = 1000, displayH = 600;
  // Every sprite painted before the game starts, as it was before sprites were painted at
  // their first look-up; only to compare the two.
  bool spritesPaintedAtStart = false;
};

class HeadlessGame {
 public:
  explicit HeadlessGame(const GameOptions& options = {});
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Runs n frames, stopping early when the game ends the program.
  void frames(int n);
  // Called after each frame that frames() runs (the driver shows the new log lines there).
  void setAfterFrame(std::function<void()> f) { afterFrame_ = std::move(f); }
  bool ended() const;

  rt::Runtime& runtime() { return *runtime_; }
  platform::HeadlessPlatform& platform() { return *platform_; }
  platform::RecordingAudio& audio();
  const std::string& storageDir() const { return storageDir_; }

 private:
  std::unique_ptr<platform::TempFolder> temp_;  // declared first: removed last
  std::string storageDir_;
  std::unique_ptr<platform::HeadlessPlatform> platform_;
  std::unique_ptr<rt::Storage> storage_;
  std::unique_ptr<rt::KindRegistry> kinds_;
  std::unique_ptr<rt::SpriteBank> sprites_;
  std::unique_ptr<rt::Runtime> runtime_;
  std::function<void()> afterFrame_;
};

}  // namespace driver
