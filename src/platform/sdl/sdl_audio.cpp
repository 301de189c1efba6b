/*
 * Plays sounds through SDL_mixer, with a worker thread opening the device and preparing samples so
 * that callers need not wait. A voice starts out Waiting, becomes Mixing once its samples are
 * ready and a channel is free, or becomes Silent, run by silent_, when there is no device.
 * advance() makes these moves, steps the fades, erases ended voices and releases music no longer
 * needed. The threads share asked_ and quit_ under mutex_ and device_ as an atomic; voices_,
 * chunks_, tracks_ and prepared_ have no lock and belong to the calling thread.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "art/sound_bank.h"
#include "runtime/log.h"

namespace platform {

namespace {

// Said once per run, however many backends are made (tests, restarts of the audio).
void reportSilence(const char* why) {
  static std::atomic<bool> reported = false;
  if (reported.exchange(true)) return;
  std::fprintf(stderr, "Sin audio (%s): el juego seguirá en silencio.\n", why);
}
}  // namespace

SdlAudio::SdlAudio(const art::SoundBank& bank) : bank_(bank), silent_(&bank) {}

SdlAudio::~SdlAudio() {
  {
    // Set under the mutex so that the worker cannot miss it between testing its condition and
    // going to sleep.
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  // The worker may still be opening the device or using the bank, so it must finish before
  // anything is closed. If start() never ran there is nothing to join.
  if (worker_.joinable()) worker_.join();
  if (device_.load() != Device::Open) return;
  // The mixer reads sample memory while it plays, so channels stop before the chunks are freed.
  Mix_HaltChannel(-1);
  for (auto& [sound, c] : chunks_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::start() {
  Device closed = Device::Closed;
  // Only the call that turns Closed into Opening makes a thread; further calls return here.
  if (!device_.compare_exchange_strong(closed, Device::Opening)) return;
  worker_ = std::thread([this] {
    work();
    SDL_TLSCleanup();  // SDL's data for this thread (its error text), which it did not make
  });
}

bool SdlAudio::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reportSilence(SDL_GetError());
    return false;
  }
  // No changes allowed: SDL converts for the hardware, and the mixer works in the bank's format.
  if (Mix_OpenAudioDevice(art::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    reportSilence(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The format really opened is asked for, and any difference from the bank's makes chunkFor()
  // convert.
  Mix_QuerySpec(&freq_, &format_, &channels_);
  converts_ = freq_ != art::kSampleRate || format_ != AUDIO_S16SYS || channels_ != 1;
  Mix_AllocateChannels(kChannels);
  // Sized before device_ becomes Open, because startMixing() indexes it by channel.
  generation_.assign(kChannels, 0);
  return true;
}

void SdlAudio::work() {
  if (!openDevice()) {
    device_ = Device::None;  // and nothing to make: silence needs no samples
    return;
  }
  // Publishes what openDevice() set: the calling thread uses the format and the generations only
  // after it has read Open.
  device_ = Device::Open;
  const std::vector<int> effects = bank_.effectNumbers();
  size_t next = 0;
  for (;;) {
    int sound;
    {
      std::unique_lock lock(mutex_);
      // Sleeps only when nothing is asked for and every effect has had its turn.
      wake_.wait(lock, [&] { return quit_ || !asked_.empty() || next < effects.size(); });
      if (quit_) return;
      // Asked sounds go before the remaining effects. With effects 3 and 7, and 12 asked for while
      // 3 is being made, the order is 3, 12, 7.
      if (!asked_.empty()) {
        sound = asked_.front();
        asked_.pop_front();
      } else {
        sound = effects[next++];
      }
    }
    bank_.share(sound);  // the bank keeps it; advance() starts whatever waits for it
  }
}

void SdlAudio::ask(int sound) {
  {
    std::lock_guard lock(mutex_);
    // A sound still in the queue is not queued twice.
    if (std::find(asked_.begin(), asked_.end(), sound) == asked_.end()) asked_.push_back(sound);
  }
  wake_.notify_one();
  // Only music is tracked for release; effects stay with the bank.
  if (bank_.music(sound)) tracks_.insert(sound);
}

Mix_Chunk* SdlAudio::chunkFor(int sound) {
  auto it = chunks_.find(sound);
  if (it != chunks_.end()) return it->second.chunk;
  // The entry is added before the outcome is known, so a sound that fails is not converted again
  // on the next play.
  Chunk& c = chunks_[sound];
  // The chunk will point into these samples rather than copy them, so c.sound holds on to them for
  // as long as the chunk needs them.
  c.sound = bank_.share(sound);
  const std::vector<int16_t>& samples = c.sound->samples;
  if (samples.empty()) return nullptr;
  Uint32 bytes = static_cast<Uint32>(samples.size() * sizeof(int16_t));
  if (!converts_) {
    // The mixer only reads a chunk it did not allocate.
    auto* data = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
    c.chunk = Mix_QuickLoad_RAW(data, bytes);
    return c.chunk;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, art::kSampleRate, format_,
                        static_cast<Uint8>(channels_), freq_) < 0)
    return nullptr;
  cvt.len = static_cast<int>(bytes);
  // SDL converts in place and may need more room on the way than the result takes: 1000 bytes with
  // a len_mult of 2 need a buffer of 2000.
  c.converted.resize(size_t(cvt.len) * std::max(cvt.len_mult, 1));
  std::memcpy(c.converted.data(), samples.data(), size_t(cvt.len));
  cvt.buf = c.converted.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    c.converted.clear();
    return nullptr;
  }
  // Trimmed before the chunk takes the pointer, since a later change of size could move the data.
  c.converted.resize(size_t(cvt.needed ? cvt.len_cvt : cvt.len));
  c.sound.reset();  // the converted copy is what plays
  c.chunk = Mix_QuickLoad_RAW(c.converted.data(), static_cast<Uint32>(c.converted.size()));
  return c.chunk;
}

// False means the voice is over: play() then never stores it, and advance() erases it.
bool SdlAudio::startMixing(Voice& v) {
  Mix_Chunk* chunk = chunkFor(v.sound);
  int ch = chunk ? freeChannel() : -1;
  if (ch < 0) return false;  // nothing to hear, or every channel busy: the sound is simply over
  v.where = Voice::Where::Mixing;
  v.channel = ch;
  // Marks this use of the channel. If a voice had channel 2 at generation 5 and a later one takes
  // it at 6, alive() is false for the first even though the channel is playing.
  v.generation = ++generation_[ch];
  applyGain(v);  // channels keep their volume, so set ours before the first sample
  if (Mix_PlayChannel(ch, chunk, v.loop ? -1 : 0) < 0) return false;
  // A sound paused while it waited takes its channel but stays paused until resumed.
  if (v.paused) Mix_Pause(ch);
  return true;
}

// Hands the voices over to silent_ once, so that sounds still last and end as if heard. From then
// on silent_ holds their pause state and gain, and v.paused and v.fade are no longer kept up to
// date.
void SdlAudio::goSilent() {
  if (wentSilent_) return;
  wentSilent_ = true;
  tracks_.clear();
  for (auto& [h, v] : voices_) {
    v.where = Voice::Where::Silent;
    v.silent = silent_.play(v.sound, v.loop);
    if (v.paused) silent_.pause(v.silent);
    // The present gain is set at once and the rest of the fade follows: at 0.4, heading for 1 with
    // 300 ms left, it sets 0.4 and then fades to 1 over 300 ms.
    silent_.setGain(v.silent, v.fade.gain, 0);
    if (v.fade.leftMs > 0) silent_.setGain(v.silent, v.fade.target, v.fade.leftMs);
  }
}

// Releases each tracked piece of music that is neither among the recently prepared nor used by a
// voice. advance() calls this after erasing ended voices, so a finished track can go in the same
// step.
void SdlAudio::letGoOfUnused() {
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    int sound = *it;
    bool used = std::find(prepared_.begin(), prepared_.end(), sound) != prepared_.end();
    for (const auto& [h, v] : voices_) used = used || v.sound == sound;
    if (!used) {
      // Held across the search, the erase and the ready() test, so the worker cannot take the
      // sound off the queue in between.
      std::lock_guard lock(mutex_);
      auto asked = std::find(asked_.begin(), asked_.end(), sound);
      if (asked != asked_.end()) asked_.erase(asked);
      // Not made yet, nor waiting to be: the worker is making it; let go of it next time.
      else if (!bank_.ready(sound))
        used = true;
    }
    if (used) {
      ++it;
      continue;
    }
    auto c = chunks_.find(sound);
    if (c != chunks_.end()) {
      // The chunk may point into the bank's samples, so it is freed before the bank lets go of
      // them.
      Mix_FreeChunk(c->second.chunk);
      chunks_.erase(c);
    }
    bank_.release(sound);
    it = tracks_.erase(it);
  }
}

int SdlAudio::freeChannel() const {
  // A paused channel still counts as playing, so it is never taken from its sound.
  for (int ch = 0; ch < kChannels; ++ch)
    if (!Mix_Playing(ch)) return ch;
  return -1;
}

bool SdlAudio::alive(const Voice& v) const {
  // The generation test comes in because the mixer knows only channels, and this one may since
  // have gone to another sound.
  return v.channel >= 0 && generation_[v.channel] == v.generation && Mix_Playing(v.channel);
}

SdlAudio::Voice* SdlAudio::find(rt::SoundHandle h) {
  auto it = voices_.find(h);
  return it == voices_.end() ? nullptr : &it->second;
}

const SdlAudio::Voice* SdlAudio::find(rt::SoundHandle h) const {
  auto it = voices_.find(h);
  return it == voices_.end() ? nullptr : &it->second;
}

void SdlAudio::applyGain(const Voice& v) const {
  // The mixer's full volume is 128, so a gain of 0.5 sets 64.
  Mix_Volume(v.channel, static_cast<int>(std::lround(v.fade.gain * MIX_MAX_VOLUME)));
}

void SdlAudio::drop(int sound) {
  std::string line = "sonido descartado, el audio aún no estaba listo: " + std::to_string(sound);
  if (log_)
    log_->line(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

rt::SoundHandle SdlAudio::play(int sound, bool loop) {
  // Every call uses up a handle, even when the sound is dropped or cannot start; such a handle is
  // in no table and reads as not playing.
  rt::SoundHandle h = next_++;
  Voice v;
  v.sound = sound;
  v.loop = loop;
  // Read once, so that the branches agree even if the worker changes it meanwhile. Without a
  // device the sound runs silently; when ready it starts now; otherwise it is dropped if listed in
  // dropWhenLate_, or asked for and left waiting.
  Device device = device_.load();
  if (device == Device::None) {
    goSilent();
    v.where = Voice::Where::Silent;
    v.silent = silent_.play(sound, loop);
  } else if (device == Device::Open && bank_.ready(sound)) {
    if (!startMixing(v)) return h;
  } else if (dropWhenLate_.count(sound)) {
    drop(sound);
    return h;
  } else {
    ask(sound);
  }
  voices_[h] = v;
  return h;
}

void SdlAudio::stop(rt::SoundHandle h) {
  Voice* v = find(h);
  if (!v) return;
  // Without the alive() test, stopping an ended sound could halt another one now on its channel.
  if (v->where == Voice::Where::Mixing && alive(*v)) Mix_HaltChannel(v->channel);
  if (v->where == Voice::Where::Silent) silent_.stop(v->silent);
  voices_.erase(h);
}

void SdlAudio::stopAll() {
  // The mixer is left alone until the worker has finished opening it.
  if (device_.load() == Device::Open) Mix_HaltChannel(-1);
  if (wentSilent_) silent_.stopAll();
  voices_.clear();
}

void SdlAudio::pause(rt::SoundHandle h) {
  Voice* v = find(h);
  if (!v) return;
  // Only a waiting voice uses this flag; once it is mixing, the mixer holds the pause state, and
  // isPaused() asks it there.
  if (v->where == Voice::Where::Waiting) v->paused = true;
  if (v->where == Voice::Where::Mixing && alive(*v)) Mix_Pause(v->channel);
  if (v->where == Voice::Where::Silent) silent_.pause(v->silent);
}

void SdlAudio::resume(rt::SoundHandle h) {
  Voice* v = find(h);
  if (!v) return;
  if (v->where == Voice::Where::Waiting) v->paused = false;
  if (v->where == Voice::Where::Mixing && alive(*v)) Mix_Resume(v->channel);
  if (v->where == Voice::Where::Silent) silent_.resume(v->silent);
}

void SdlAudio::pauseAll() {
  if (device_.load() == Device::Open) Mix_Pause(-1);
  if (wentSilent_) silent_.pauseAll();
  // Waiting voices have no channel for Mix_Pause to reach, so the flag carries the pause until
  // startMixing().
  for (auto& [h, v] : voices_)
    if (v.where == Voice::Where::Waiting) v.paused = true;
}

void SdlAudio::resumeAll() {
  if (device_.load() == Device::Open) Mix_Resume(-1);
  if (wentSilent_) silent_.resumeAll();
  for (auto& [h, v] : voices_)
    if (v.where == Voice::Where::Waiting) v.paused = false;
}

bool SdlAudio::isPlaying(rt::SoundHandle h) const {
  const Voice* v = find(h);
  if (!v) return false;
  switch (v->where) {
    case Voice::Where::Waiting: return true;
    case Voice::Where::Mixing: return alive(*v);
    case Voice::Where::Silent: return silent_.isPlaying(v->silent);
  }
  return false;
}

bool SdlAudio::isPaused(rt::SoundHandle h) const {
  const Voice* v = find(h);
  if (!v) return false;
  switch (v->where) {
    case Voice::Where::Waiting: return v->paused;
    case Voice::Where::Mixing: return alive(*v) && Mix_Paused(v->channel);
    case Voice::Where::Silent: return silent_.isPaused(v->silent);
  }
  return false;
}

void SdlAudio::setGain(rt::SoundHandle h, double gain, double ms) {
  Voice* v = find(h);
  if (!v) return;
  if (v->where == Voice::Where::Silent) return silent_.setGain(v->silent, gain, ms);
  if (v->where == Voice::Where::Mixing && !alive(*v)) return;
  v->fade.set(gain, ms);
  // A gain without a fade is heard at once; a fade reaches the channel in steps through advance().
  if (v->where == Voice::Where::Mixing && ms <= 0) applyGain(*v);
}

double SdlAudio::gain(rt::SoundHandle h) const {
  const Voice* v = find(h);
  if (!v) return 0.0;
  switch (v->where) {
    case Voice::Where::Waiting: return v->fade.gain;
    case Voice::Where::Mixing: return alive(*v) ? v->fade.gain : 0.0;
    case Voice::Where::Silent: return silent_.gain(v->silent);
  }
  return 0.0;
}

void SdlAudio::advance(double ms) {
  Device device = device_.load();
  // Voices left waiting when the device failed to open are moved to silent_ here.
  if (device == Device::None) goSilent();
  // Advanced before the loop, so a silent voice that ends in this step is also erased in it.
  if (wentSilent_) silent_.advance(ms);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    bool over = false;
    switch (v.where) {
      case Voice::Where::Waiting:
        // A fade runs even while the sound waits, so it starts at the gain reached by then, though
        // from its first sample.
        v.fade.advance(ms);
        if (device == Device::Open && bank_.ready(v.sound)) over = !startMixing(v);
        break;
      case Voice::Where::Mixing:
        if (!alive(v))
          over = true;
        else if (v.fade.advance(ms))
          applyGain(v);
        break;
      case Voice::Where::Silent: over = !silent_.isPlaying(v.silent); break;
    }
    it = over ? voices_.erase(it) : std::next(it);
  }
  letGoOfUnused();
}

void SdlAudio::prepare(int sound) {
  if (device_.load() == Device::None) return;
  // The newest kPreparedKept entries are kept from release. If that were two, preparing 5, 6 and 7
  // would leave 6 and 7, and 5 could go once no voice uses it.
  prepared_.push_back(sound);
  while (prepared_.size() > kPreparedKept) prepared_.pop_front();
  if (!bank_.ready(sound)) ask(sound);
}

}  // namespace platform
