/*
 * Keeps a table of live voices and a log of calls, with no sound output. A voice enters voices_ in
 * play() and leaves it through stop(), stopAll() or, when played once, through advance() at its
 * end, so being in the table is what counts as playing, paused or not. The handle-to-sound list
 * outlives the voices, which is how soundOf() can still answer for ended ones.
 */
#include "platform/common/recording_audio.h"

#include <algorithm>

#include "art/sound_bank.h"

namespace platform {

RecordingAudio::RecordingAudio(const art::SoundBank* bank) : bank_(bank) {}

RecordingAudio::Voice* RecordingAudio::live(rt::SoundHandle h) {
  auto it = voices_.find(h);
  return it == voices_.end() ? nullptr : &it->second;
}

const RecordingAudio::Voice* RecordingAudio::live(rt::SoundHandle h) const {
  auto it = voices_.find(h);
  return it == voices_.end() ? nullptr : &it->second;
}

// Loop and gain are read from the live voice, so callers must record after adding a voice and
// before erasing it.
void RecordingAudio::record(rt::AudioCall::Op op, rt::SoundHandle h, int sound) {
  rt::AudioCall c{op};
  c.handle = h;
  c.sound = sound;
  c.frame = frame_;
  if (const Voice* v = live(h)) {
    c.loop = v->loop;
    c.gain = v->fade.gain;
  }
  calls_.push_back(c);
}

rt::SoundHandle RecordingAudio::play(int sound, bool loop) {
  soundOfHandle_.push_back(sound);
  // The size after the push is the handle: the first play gives 1 and sits at index 0. Handles are
  // not reused.
  rt::SoundHandle h = static_cast<rt::SoundHandle>(soundOfHandle_.size());
  Voice v;
  v.sound = sound;
  v.loop = loop;
  v.lengthMs = bank_ ? bank_->lengthMs(sound) : kDefaultLengthMs;
  voices_[h] = v;
  record(rt::AudioCall::Play, h, sound);
  return h;
}

void RecordingAudio::stop(rt::SoundHandle h) {
  if (!live(h)) return;
  record(rt::AudioCall::Stop, h, soundOf(h));
  voices_.erase(h);
}

void RecordingAudio::stopAll() {
  record(rt::AudioCall::StopAll, rt::kNoSound);
  voices_.clear();
}

void RecordingAudio::pause(rt::SoundHandle h) {
  Voice* v = live(h);
  if (!v || v->paused) return;
  v->paused = true;
  record(rt::AudioCall::Pause, h, v->sound);
}

void RecordingAudio::resume(rt::SoundHandle h) {
  Voice* v = live(h);
  if (!v || !v->paused) return;
  v->paused = false;
  record(rt::AudioCall::Resume, h, v->sound);
}

void RecordingAudio::pauseAll() {
  for (auto& [h, v] : voices_) v.paused = true;
  record(rt::AudioCall::PauseAll, rt::kNoSound);
}

void RecordingAudio::resumeAll() {
  for (auto& [h, v] : voices_) v.paused = false;
  record(rt::AudioCall::ResumeAll, rt::kNoSound);
}

bool RecordingAudio::isPlaying(rt::SoundHandle h) const { return live(h) != nullptr; }

bool RecordingAudio::isPaused(rt::SoundHandle h) const {
  const Voice* v = live(h);
  return v && v->paused;
}

void RecordingAudio::setGain(rt::SoundHandle h, double gain, double ms) {
  Voice* v = live(h);
  if (!v) return;
  gain = v->fade.set(gain, ms);
  // Filled in here because record() takes no ms and would log v->fade.gain rather than the value
  // set() returned.
  rt::AudioCall c{rt::AudioCall::Gain};
  c.handle = h;
  c.sound = v->sound;
  c.loop = v->loop;
  c.gain = gain;
  c.ms = std::max(ms, 0.0);
  c.frame = frame_;
  calls_.push_back(c);
}

double RecordingAudio::gain(rt::SoundHandle h) const {
  const Voice* v = live(h);
  return v ? v->fade.gain : 0.0;
}

void RecordingAudio::advance(double ms) {
  ++frame_;
  // A step of no time still counts as a frame.
  if (ms <= 0) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    v.fade.advance(ms);
    if (!v.paused) v.playedMs += ms;
    // The epsilon ends a sound whose steps add up to just under its length through rounding. A
    // 1000 ms sound advanced by 400 ms ends on the third call, at 1200.
    if (!v.loop && v.playedMs >= v.lengthMs - kTimeEpsilonMs)
      it = voices_.erase(it);
    else
      ++it;
  }
}

std::vector<rt::SoundHandle> RecordingAudio::playing() const {
  std::vector<rt::SoundHandle> out;
  for (const auto& [h, v] : voices_) out.push_back(h);
  return out;
}

int RecordingAudio::soundOf(rt::SoundHandle h) const {
  if (h < 1 || h > static_cast<int>(soundOfHandle_.size())) return -1;
  return soundOfHandle_[h - 1];
}

}  // namespace platform
