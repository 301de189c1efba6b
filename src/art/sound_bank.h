// Every sound and music track by number: mono 16-bit samples at kSampleRate, a name ("snd_…"),
// and whether it loops. Music is registered as a recipe and rendered on first use, so that
// start-up never waits for tracks nobody has heard yet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "art/synth.h"

namespace rt {
class Log;
}

namespace art {

struct Sound {
  int number = -1;
  std::string name;
  std::vector<int16_t> samples;
  // Made to repeat seamlessly from its last sample back to its first (the loop point).
  bool loops = false;
  size_t length = 0;  // in samples; known before a lazy sound is rendered
  double lengthMs() const { return length * 1000.0 / kSampleRate; }
};

class SoundBank {
 public:
  SoundBank();
  SoundBank(SoundBank&&) noexcept;
  SoundBank& operator=(SoundBank&&) noexcept;
  ~SoundBank();

  // Registers a sound under a number, replacing whatever had it.
  void addSound(int n, std::string name, std::vector<int16_t> samples, bool loops = false);
  // Registers a sound rendered by `render` on first get(); `length` must be what it returns.
  void addLazy(int n, std::string name, size_t length, bool loops,
               std::function<std::vector<int16_t>()> render);
  void addSong(int n, std::string name, Song song);

  // The sound, rendered if it was not yet; an unknown number gives the placeholder (and one
  // log line per unknown number). Safe to call from several threads.
  const Sound* get(int n) const;
  bool has(int n) const { return entries_.count(n) > 0; }
  // Length without rendering: the placeholder's for an unknown number.
  double lengthMs(int n) const;
  bool loops(int n) const;
  int number(std::string_view name) const;  // -1 when unknown
  std::vector<int> numbers() const;
  const Sound& placeholder() const { return placeholder_; }
  void setLog(rt::Log* log) { log_ = log; }
  // Renders every lazy sound now: for a loading moment or a background thread.
  void renderAll() const;

 private:
  struct Entry {
    Sound sound;
    std::function<std::vector<int16_t>()> render;
    std::once_flag rendered;
  };
  const Entry* find(int n) const;
  void reportUnknown(int n) const;

  std::map<int, std::unique_ptr<Entry>> entries_;
  Sound placeholder_;
  rt::Log* log_ = nullptr;
  std::unique_ptr<std::mutex> reportMutex_;
  mutable std::set<int> reported_;
};

// The short soft beep that stands in for any unknown sound.
std::vector<int16_t> placeholderBeep();

// The bank the game starts with: every sound number 0 to 55 (effects, ambient loops, the menu
// theme and the region music) besides the placeholder.
SoundBank makeDefaultBank();

}  // namespace art
