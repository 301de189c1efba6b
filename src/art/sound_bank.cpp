/*
 * Keeps sounds by number and hands them out as shared, read-only objects. An entry either gets its
 * samples when it is registered or holds a render function that share() runs on demand. Each entry
 * has two locks: one lets a single thread render at a time, the other guards the finished pointer
 * only briefly. The entry map has no lock here, so registration must not overlap with lookups from
 * other threads.
 */
#include "art/sound_bank.h"

#include "art/music_tracks.h"
#include "art/sound_effects.h"
#include "runtime/log.h"

namespace art {

std::vector<int16_t> placeholderBeep() {
  SoundParams p;
  p.wave = Wave::Triangle;
  p.startHz = p.endHz = 660;
  p.env = {0.01, 0.04, 0.5, 0.06};
  p.hold = 0.03;
  p.volume = 0.25;
  return renderSound(p);
}

// A std::mutex cannot be moved, so it sits behind a pointer to keep the bank movable.
SoundBank::SoundBank() : reportMutex_(std::make_unique<std::mutex>()) {
  auto p = std::make_shared<Sound>();
  p->name = "snd_placeholder";
  p->samples = placeholderBeep();
  p->length = p->samples.size();
  placeholder_ = std::move(p);
}

// Moving takes the report mutex along, so a moved-from bank must not be asked for sounds until it
// is assigned again.
SoundBank::SoundBank(SoundBank&&) noexcept = default;
SoundBank& SoundBank::operator=(SoundBank&&) noexcept = default;
SoundBank::~SoundBank() = default;

void SoundBank::addSound(int n, std::string name, std::vector<int16_t> samples, bool loops) {
  auto e = std::make_unique<Entry>();
  e->about.number = n;
  e->about.name = std::move(name);
  // Read before the samples are moved away below.
  e->about.length = samples.size();
  e->about.loops = loops;
  auto sound = std::make_shared<Sound>(e->about);
  sound->samples = std::move(samples);
  e->sound = std::move(sound);
  // A number registered twice keeps the later entry; sounds already shared from the earlier one
  // live on with their holders.
  entries_[n] = std::move(e);
}

// The caller states the length up front, so lengthMs() can answer without rendering.
void SoundBank::addLazy(int n, std::string name, size_t length, bool loops,
                        std::function<std::vector<int16_t>()> render, bool music) {
  auto e = std::make_unique<Entry>();
  e->about.number = n;
  e->about.name = std::move(name);
  e->about.length = length;
  e->about.loops = loops;
  e->about.music = music;
  e->render = std::move(render);
  entries_[n] = std::move(e);
}

void SoundBank::addSong(int n, std::string name, Song song) {
  // Length and loop flag are taken before the song moves into the closure.
  size_t length = songLength(song);
  bool loops = song.loop;
  addLazy(
      n, std::move(name), length, loops, [song = std::move(song)] { return renderSong(song); },
      true);
}

SoundBank::Entry* SoundBank::find(int n) const {
  auto it = entries_.find(n);
  return it == entries_.end() ? nullptr : it->second.get();
}

void SoundBank::reportUnknown(int n) const {
  // Without a log the number is not marked as reported, so it can still be logged later.
  if (!log_) return;
  std::lock_guard lock(*reportMutex_);
  if (reported_.insert(n).second) log_->line("sonido desconocido: " + std::to_string(n));
}

std::shared_ptr<const Sound> SoundBank::share(int n) const {
  Entry* e = find(n);
  if (!e) {
    reportUnknown(n);
    return placeholder_;
  }
  if (!e->render) return e->sound;  // made when registered, never let go
  // A second caller for the same sound waits here, then finds it finished in the check below
  // instead of rendering it again.
  std::lock_guard rendering(e->rendering);
  {
    std::lock_guard state(e->state);
    if (e->sound) return e->sound;
  }
  // Rendered outside the state lock, so that ready() never waits for it.
  auto sound = std::make_shared<Sound>(e->about);
  sound->samples = e->render();
  std::lock_guard state(e->state);
  e->sound = sound;
  // Returns the local pointer, so a release() right after the unlock cannot empty the caller's
  // result.
  return sound;
}

bool SoundBank::ready(int n) const {
  Entry* e = find(n);
  // An unknown number counts as ready, since share() answers it at once with the placeholder.
  if (!e) return true;
  std::lock_guard state(e->state);
  return e->sound != nullptr;
}

void SoundBank::release(int n) const {
  Entry* e = find(n);
  // Entries without a render function are kept, as their samples could not be made again.
  if (!e || !e->render) return;
  std::lock_guard state(e->state);
  e->sound.reset();
}

double SoundBank::lengthMs(int n) const {
  const Entry* e = find(n);
  return e ? e->about.lengthMs() : placeholder_->lengthMs();
}

bool SoundBank::loops(int n) const {
  const Entry* e = find(n);
  return e && e->about.loops;
}

bool SoundBank::music(int n) const {
  const Entry* e = find(n);
  return e && e->about.music;
}

int SoundBank::number(std::string_view name) const {
  for (const auto& [n, e] : entries_)
    if (e->about.name == name) return n;
  return -1;
}

std::vector<int> SoundBank::numbers() const {
  std::vector<int> out;
  for (const auto& [n, e] : entries_) out.push_back(n);
  return out;
}

std::vector<int> SoundBank::effectNumbers() const {
  std::vector<int> out;
  for (const auto& [n, e] : entries_)
    if (!e->about.music) out.push_back(n);
  return out;
}

void SoundBank::renderAll() const {
  for (const auto& [n, e] : entries_) share(n);
}

SoundBank makeDefaultBank() {
  SoundBank bank;
  // Nothing is rendered here: the audio backend makes the effects once it is running, and each
  // loop and track the first time it is asked for.
  for (const EffectRecipe& e : effectRecipes())
    bank.addLazy(e.number, e.name, effectLength(e), false, [&e] { return renderEffect(e); });
  // The closures hold references, so the recipes must outlive the bank.
  for (const AmbientLoopRecipe& l : ambientLoopRecipes())
    bank.addLazy(l.number, l.name, ambientLoopLength(l), true,
                 [&l] { return renderAmbientLoop(l); });
  for (const TrackRecipe& t : musicTracks()) {
    Song song = t.song();
    size_t length = songLength(song);
    bool loops = song.loop;
    bank.addLazy(
        t.number, t.name, length, loops, [song = std::move(song)] { return renderTrack(song); },
        true);
  }
  return bank;
}

}  // namespace art
