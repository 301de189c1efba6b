#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "art/sound_bank.h"

namespace platform {

namespace {

// Said once per run, however many backends are made (tests, restarts of the audio).
void reportSilence(const char* why) {
  static bool reported = false;
  if (reported) return;
  reported = true;
  std::fprintf(stderr, "Sin audio (%s): el juego seguirá en silencio.\n", why);
}
}  // namespace

SdlAudio::SdlAudio(const art::SoundBank& bank) : bank_(bank), silent_(&bank) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reportSilence(SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(art::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    reportSilence(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_QuerySpec(&freq_, &format_, &channels_);
  Mix_AllocateChannels(kChannels);
  generation_.assign(kChannels, 0);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [sound, c] : chunks_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunkFor(int sound) {
  const art::Sound* s = bank_.get(sound);
  auto it = chunks_.find(s);
  if (it != chunks_.end()) return it->second.chunk;
  Chunk& c = chunks_[s];
  if (s->samples.empty()) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, art::kSampleRate, format_,
                        static_cast<Uint8>(channels_), freq_) < 0)
    return nullptr;
  cvt.len = static_cast<int>(s->samples.size() * sizeof(int16_t));
  c.data.resize(size_t(cvt.len) * std::max(cvt.len_mult, 1));
  std::memcpy(c.data.data(), s->samples.data(), size_t(cvt.len));
  cvt.buf = c.data.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    c.data.clear();
    return nullptr;
  }
  c.data.resize(size_t(cvt.needed ? cvt.len_cvt : cvt.len));
  c.chunk = Mix_QuickLoad_RAW(c.data.data(), static_cast<Uint32>(c.data.size()));
  return c.chunk;
}

int SdlAudio::freeChannel() const {
  // A paused channel still counts as playing, so it is never taken from its sound.
  for (int ch = 0; ch < kChannels; ++ch)
    if (!Mix_Playing(ch)) return ch;
  return -1;
}

bool SdlAudio::alive(const Voice& v) const {
  return v.channel >= 0 && generation_[v.channel] == v.generation && Mix_Playing(v.channel);
}

SdlAudio::Voice* SdlAudio::live(rt::SoundHandle h) {
  auto it = voices_.find(h);
  return it != voices_.end() && alive(it->second) ? &it->second : nullptr;
}

const SdlAudio::Voice* SdlAudio::live(rt::SoundHandle h) const {
  auto it = voices_.find(h);
  return it != voices_.end() && alive(it->second) ? &it->second : nullptr;
}

void SdlAudio::applyGain(const Voice& v) const {
  Mix_Volume(v.channel, static_cast<int>(std::lround(v.fade.gain * MIX_MAX_VOLUME)));
}

rt::SoundHandle SdlAudio::play(int sound, bool loop) {
  if (!open_) return silent_.play(sound, loop);
  rt::SoundHandle h = next_++;
  Mix_Chunk* chunk = chunkFor(sound);
  int ch = chunk ? freeChannel() : -1;
  if (ch < 0) return h;  // nothing to hear, or every channel busy: the handle is simply over
  Voice v;
  v.channel = ch;
  v.generation = ++generation_[ch];
  applyGain(v);  // channels keep their volume, so set ours before the first sample
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return h;
  voices_[h] = v;
  return h;
}

void SdlAudio::stop(rt::SoundHandle h) {
  if (!open_) return silent_.stop(h);
  if (Voice* v = live(h)) Mix_HaltChannel(v->channel);
  voices_.erase(h);
}

void SdlAudio::stopAll() {
  if (!open_) return silent_.stopAll();
  Mix_HaltChannel(-1);
  voices_.clear();
}

void SdlAudio::pause(rt::SoundHandle h) {
  if (!open_) return silent_.pause(h);
  if (Voice* v = live(h)) Mix_Pause(v->channel);
}

void SdlAudio::resume(rt::SoundHandle h) {
  if (!open_) return silent_.resume(h);
  if (Voice* v = live(h)) Mix_Resume(v->channel);
}

void SdlAudio::pauseAll() {
  if (!open_) return silent_.pauseAll();
  Mix_Pause(-1);
}

void SdlAudio::resumeAll() {
  if (!open_) return silent_.resumeAll();
  Mix_Resume(-1);
}

bool SdlAudio::isPlaying(rt::SoundHandle h) const {
  if (!open_) return silent_.isPlaying(h);
  return live(h) != nullptr;
}

bool SdlAudio::isPaused(rt::SoundHandle h) const {
  if (!open_) return silent_.isPaused(h);
  const Voice* v = live(h);
  return v && Mix_Paused(v->channel);
}

void SdlAudio::setGain(rt::SoundHandle h, double gain, double ms) {
  if (!open_) return silent_.setGain(h, gain, ms);
  Voice* v = live(h);
  if (!v) return;
  v->fade.set(gain, ms);
  if (ms <= 0) applyGain(*v);
}

double SdlAudio::gain(rt::SoundHandle h) const {
  if (!open_) return silent_.gain(h);
  const Voice* v = live(h);
  return v ? v->fade.gain : 0.0;
}

void SdlAudio::advance(double ms) {
  if (!open_) return silent_.advance(ms);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!alive(v)) {
      it = voices_.erase(it);
      continue;
    }
    if (v.fade.advance(ms)) applyGain(v);
    ++it;
  }
}

}  // namespace platform
