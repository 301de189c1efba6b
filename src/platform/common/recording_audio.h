// The headless audio backend: plays nothing, keeps every sound's state exactly as a device
// would (ends, pauses, gains and fades), and records the calls for tests and the driver.
//
// Only calls that change something are recorded: a stop, pause, resume or gain on -1, on an
// ended sound, or on a sound already in that state does nothing and leaves no record. The
// "all" operations are always recorded. Each record carries the frame stamp: the number of
// advance() calls so far.
#pragma once

#include <map>
#include <vector>

#include "platform/common/gain_fade.h"
#include "runtime/audio.h"

namespace art {
class SoundBank;
}

namespace platform {

class RecordingAudio : public rt::Audio {
 public:
  // Sound lengths come from the bank; with none every sound lasts kDefaultLengthMs.
  explicit RecordingAudio(const art::SoundBank* bank = nullptr);
  static constexpr double kDefaultLengthMs = 1000;

  rt::SoundHandle play(int sound, bool loop) override;
  void stop(rt::SoundHandle h) override;
  void stopAll() override;
  void pause(rt::SoundHandle h) override;
  void resume(rt::SoundHandle h) override;
  void pauseAll() override;
  void resumeAll() override;
  bool isPlaying(rt::SoundHandle h) const override;
  bool isPaused(rt::SoundHandle h) const override;
  void setGain(rt::SoundHandle h, double gain, double ms) override;
  double gain(rt::SoundHandle h) const override;  // 0 for -1 and ended sounds
  // Fades run on real time, paused or not; a once-played sound ends when it has played its
  // whole length, which only counts time spent unpaused.
  void advance(double ms) override;

  const std::vector<rt::AudioCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // Live handles (paused ones included), oldest first.
  std::vector<rt::SoundHandle> playing() const;
  // The sound a handle was given for, ended or not; -1 for a handle never given.
  int soundOf(rt::SoundHandle h) const;
  long long frame() const { return frame_; }

 private:
  struct Voice {
    int sound = -1;
    bool loop = false;
    bool paused = false;
    double lengthMs = kDefaultLengthMs;
    double playedMs = 0;
    GainFade fade;
  };
  Voice* live(rt::SoundHandle h);
  const Voice* live(rt::SoundHandle h) const;
  void record(rt::AudioCall::Op op, rt::SoundHandle h, int sound = -1);

  const art::SoundBank* bank_;
  std::map<rt::SoundHandle, Voice> voices_;  // live ones only
  std::vector<int> soundOfHandle_;           // index h - 1
  std::vector<rt::AudioCall> calls_;
  long long frame_ = 0;
};

}  // namespace platform
