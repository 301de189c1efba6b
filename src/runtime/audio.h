// Audio: play once or looped giving a handle, stop, pause and resume, gain now or faded.
// Handles are never reused; -1 means none, and any call on -1 or an ended sound does nothing.
#pragma once

#include <string>
#include <vector>

namespace rt {

using SoundHandle = int;
constexpr SoundHandle kNoSound = -1;

class Audio {
 public:
  virtual ~Audio() = default;
  virtual SoundHandle play(int sound, bool loop) = 0;
  virtual void stop(SoundHandle h) = 0;
  virtual void stopAll() = 0;
  virtual void pause(SoundHandle h) = 0;
  virtual void resume(SoundHandle h) = 0;
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;                     // every paused sound
  virtual bool isPlaying(SoundHandle h) const = 0;  // started, not ended or stopped (paused counts)
  virtual bool isPaused(SoundHandle h) const = 0;
  // Gain 0..1, at once (ms 0) or faded linearly over ms of real time.
  virtual void setGain(SoundHandle h, double gain, double ms) = 0;
  virtual double gain(SoundHandle h) const = 0;
  // Called once per frame with the real time that passed, for fades and ends of sounds.
  virtual void advance(double ms) = 0;
  // A hint that `sound` is about to be played (the next room's music): a backend that makes
  // its sounds on demand may start now. Changes nothing that can be observed.
  virtual void prepare(int /*sound*/) {}
};

// What the recording backend keeps of each call, for tests and the driver.
struct AudioCall {
  enum Op { Play, Stop, StopAll, Pause, Resume, PauseAll, ResumeAll, Gain } op;
  int sound = -1;
  SoundHandle handle = kNoSound;
  bool loop = false;
  double gain = 1;
  double ms = 0;
  long long frame = 0;
};

// The sound numbers the game's one sound operation started, and the music tracks the music
// controller started, since the driver last asked. Kept only while recording (the headless
// game turns it on for the driver): the window game records nothing, so nothing grows.
struct SoundLog {
  std::vector<int> sounds;
  std::vector<int> music;
  bool recording = false;
  void sound(int n) {
    if (recording) sounds.push_back(n);
  }
  void track(int n) {
    if (recording) music.push_back(n);
  }
  void clear() {
    sounds.clear();
    music.clear();
  }
};

}  // namespace rt
