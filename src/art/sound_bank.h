// Every sound and music track by number: mono 16-bit samples at kSampleRate, a name ("snd_…"),
// and whether it loops. Sounds are registered as recipes and rendered on first use, so that
// start-up never waits for them; a track can be let go again once nothing plays it.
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
  // A music track: long, so let go once nothing plays it (release()); effects stay made.
  bool music = false;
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
               std::function<std::vector<int16_t>()> render, bool music = false);
  void addSong(int n, std::string name, Song song);  // a music track

  // The sound, rendered if it was not yet; an unknown number gives the placeholder (and one
  // log line per unknown number). Safe to call from several threads. Whoever holds the result
  // keeps the samples alive through a release().
  std::shared_ptr<const Sound> share(int n) const;
  // The same, for a caller that never releases the sound: valid until release(n).
  const Sound* get(int n) const { return share(n).get(); }
  // Rendered already (never waits for a render in progress): an unknown number is.
  bool ready(int n) const;
  // Lets go of a rendered lazy sound's samples; the next share() renders it again. Holders of
  // the old samples keep them until they let go too.
  void release(int n) const;
  bool has(int n) const { return entries_.count(n) > 0; }
  // Length without rendering: the placeholder's for an unknown number.
  double lengthMs(int n) const;
  bool loops(int n) const;
  bool music(int n) const;
  int number(std::string_view name) const;  // -1 when unknown
  std::vector<int> numbers() const;
  // The numbers of the sounds that are no music, in order: the ones worth making ahead.
  std::vector<int> effectNumbers() const;
  const Sound& placeholder() const { return *placeholder_; }
  void setLog(rt::Log* log) { log_ = log; }
  // Renders every lazy sound now: for a loading moment or a background thread.
  void renderAll() const;

 private:
  struct Entry {
    Sound about;  // everything but the samples
    std::function<std::vector<int16_t>()> render;
    std::mutex rendering;  // held while rendering, so that one thread renders and others wait
    std::mutex state;      // guards `sound`; held only briefly
    std::shared_ptr<const Sound> sound;  // null while a lazy sound is not rendered
  };
  Entry* find(int n) const;
  void reportUnknown(int n) const;

  std::map<int, std::unique_ptr<Entry>> entries_;
  std::shared_ptr<const Sound> placeholder_;
  rt::Log* log_ = nullptr;
  std::unique_ptr<std::mutex> reportMutex_;
  mutable std::set<int> reported_;
};

// The short soft beep that stands in for any unknown sound.
std::vector<int16_t> placeholderBeep();

// The bank the game starts with: every sound number 0 to 55 (effects, ambient loops, the menu
// theme and the region music) besides the placeholder, all registered unrendered.
SoundBank makeDefaultBank();

}  // namespace art
