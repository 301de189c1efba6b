// The real audio backend over SDL_mixer. Each handle remembers its channel and that channel's
// generation, so a channel reused by a later sound never answers for an old handle. Gain fades
// are ours, stepped in advance().
//
// Nothing is opened or made until start(), which the game calls once its first frame is shown:
// a worker thread then opens the device and renders the effects, and renders each music track
// when it is asked for (play, or prepare ahead). A sound played before it is ready waits and
// starts when it is (paused, stopped and faded like any other), except the sounds named by
// dropWhenLate(), which are dropped with a log line. The mixer runs in the bank's own format
// (mono, 16-bit, kSampleRate), so a chunk plays the bank's samples in place: one copy of each
// sound, and a track's is let go once nothing plays it or is about to.
//
// Without an audio device it says so once on stderr and runs silent: every call stays safe,
// handles are still given, and sounds end after their length as in the headless backend.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/common/gain_fade.h"
#include "platform/common/recording_audio.h"
#include "runtime/audio.h"

struct Mix_Chunk;

namespace art {
class SoundBank;
struct Sound;
}  // namespace art
namespace rt {
class Log;
}

namespace platform {

class SdlAudio : public rt::Audio {
 public:
  explicit SdlAudio(const art::SoundBank& bank);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device and makes the sounds on the worker; later calls do nothing.
  void start();
  // Sounds that are dropped rather than played late (footsteps).
  void dropWhenLate(std::set<int> sounds) { dropWhenLate_ = std::move(sounds); }
  // Where dropped sounds are told (stderr when none).
  void setLog(rt::Log* log) { log_ = log; }
  // False until the device is open; then true for good, unless there is none.
  bool silent() const { return device_.load() != Device::Open; }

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
  double gain(rt::SoundHandle h) const override;
  void advance(double ms) override;
  void prepare(int sound) override;

 private:
  static constexpr int kChannels = 64;
  // How many prepared sounds are kept ready without being played: the next track and the one
  // asked for before it.
  static constexpr size_t kPreparedKept = 2;
  enum class Device { Closed, Opening, Open, None };
  struct Chunk {
    std::shared_ptr<const art::Sound> sound;  // keeps the samples the chunk plays
    std::vector<uint8_t> converted;  // only when the device would not take the bank's format
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    enum class Where { Waiting, Mixing, Silent } where = Where::Waiting;
    int sound = -1;
    bool loop = false;
    bool paused = false;  // while waiting
    int channel = -1;
    uint64_t generation = 0;
    rt::SoundHandle silent = rt::kNoSound;  // the stand-in's handle
    GainFade fade;
  };

  void work();
  bool openDevice();
  void ask(int sound);
  Mix_Chunk* chunkFor(int sound);
  bool startMixing(Voice& v);  // false when it could not start: the sound is over
  void goSilent();
  void letGoOfUnused();
  int freeChannel() const;
  bool alive(const Voice& v) const;
  Voice* find(rt::SoundHandle h);
  const Voice* find(rt::SoundHandle h) const;
  void applyGain(const Voice& v) const;
  void drop(int sound);

  const art::SoundBank& bank_;
  std::atomic<Device> device_{Device::Closed};
  bool wentSilent_ = false;  // the game's thread has moved its waiting sounds to silent_
  bool converts_ = false;    // the device's format is not the bank's
  int freq_ = 0, channels_ = 0;
  uint16_t format_ = 0;
  RecordingAudio silent_;  // stands in for the device when there is none
  std::map<int, Chunk> chunks_;
  std::vector<uint64_t> generation_;  // per channel, bumped by every play on it
  std::map<rt::SoundHandle, Voice> voices_;
  rt::SoundHandle next_ = 1;
  std::deque<int> prepared_;  // the latest prepare()s, newest last
  std::set<int> tracks_;      // music asked for and not let go of since
  std::set<int> dropWhenLate_;
  rt::Log* log_ = nullptr;

  // Shared with the worker.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<int> asked_;  // sounds to render first, in order
  bool quit_ = false;
  std::thread worker_;
};

}  // namespace platform
