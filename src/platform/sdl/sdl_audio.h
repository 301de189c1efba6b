// The real audio backend over SDL_mixer. Sounds are turned into mixer chunks on first play and
// kept; each handle remembers its channel and that channel's generation, so a channel reused by
// a later sound never answers for an old handle. Gain fades are ours, stepped in advance().
//
// Without an audio device it says so once on stderr and runs silent: every call stays safe,
// handles are still given, and sounds end after their length as in the headless backend.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/common/gain_fade.h"
#include "platform/common/recording_audio.h"
#include "runtime/audio.h"

struct Mix_Chunk;

namespace art {
class SoundBank;
struct Sound;
}  // namespace art

namespace platform {

class SdlAudio : public rt::Audio {
 public:
  explicit SdlAudio(const art::SoundBank& bank);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool silent() const { return !open_; }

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

 private:
  static constexpr int kChannels = 64;
  struct Chunk {
    std::vector<uint8_t> data;  // the samples in the device's format; the chunk points here
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int channel = -1;
    uint64_t generation = 0;
    GainFade fade;
  };
  Mix_Chunk* chunkFor(int sound);
  int freeChannel() const;
  bool alive(const Voice& v) const;
  Voice* live(rt::SoundHandle h);
  const Voice* live(rt::SoundHandle h) const;
  void applyGain(const Voice& v) const;

  const art::SoundBank& bank_;
  bool open_ = false;
  int freq_ = 0, channels_ = 0;
  uint16_t format_ = 0;
  RecordingAudio silent_;  // stands in for the device when there is none
  std::map<const art::Sound*, Chunk> chunks_;
  std::vector<uint64_t> generation_;  // per channel, bumped by every play on it
  std::map<rt::SoundHandle, Voice> voices_;
  rt::SoundHandle next_ = 1;
};

}  // namespace platform
