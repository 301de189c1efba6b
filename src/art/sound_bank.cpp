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

SoundBank::SoundBank() : reportMutex_(std::make_unique<std::mutex>()) {
  placeholder_.name = "snd_placeholder";
  placeholder_.samples = placeholderBeep();
  placeholder_.length = placeholder_.samples.size();
}

SoundBank::SoundBank(SoundBank&&) noexcept = default;
SoundBank& SoundBank::operator=(SoundBank&&) noexcept = default;
SoundBank::~SoundBank() = default;

void SoundBank::addSound(int n, std::string name, std::vector<int16_t> samples, bool loops) {
  auto e = std::make_unique<Entry>();
  e->sound.number = n;
  e->sound.name = std::move(name);
  e->sound.length = samples.size();
  e->sound.samples = std::move(samples);
  e->sound.loops = loops;
  entries_[n] = std::move(e);
}

void SoundBank::addLazy(int n, std::string name, size_t length, bool loops,
                        std::function<std::vector<int16_t>()> render) {
  auto e = std::make_unique<Entry>();
  e->sound.number = n;
  e->sound.name = std::move(name);
  e->sound.length = length;
  e->sound.loops = loops;
  e->render = std::move(render);
  entries_[n] = std::move(e);
}

void SoundBank::addSong(int n, std::string name, Song song) {
  size_t length = songLength(song);
  bool loops = song.loop;
  addLazy(n, std::move(name), length, loops, [song = std::move(song)] { return renderSong(song); });
}

const SoundBank::Entry* SoundBank::find(int n) const {
  auto it = entries_.find(n);
  return it == entries_.end() ? nullptr : it->second.get();
}

void SoundBank::reportUnknown(int n) const {
  if (!log_) return;
  std::lock_guard lock(*reportMutex_);
  if (reported_.insert(n).second) log_->line("sonido desconocido: " + std::to_string(n));
}

const Sound* SoundBank::get(int n) const {
  const Entry* e = find(n);
  if (!e) {
    reportUnknown(n);
    return &placeholder_;
  }
  if (e->render) {
    // The entry is ours to fill once; call_once makes the samples visible to every caller.
    auto* entry = const_cast<Entry*>(e);
    // `length` is left as registered: other threads may be reading it for timing.
    std::call_once(entry->rendered, [entry] { entry->sound.samples = entry->render(); });
  }
  return &e->sound;
}

double SoundBank::lengthMs(int n) const {
  const Entry* e = find(n);
  return e ? e->sound.lengthMs() : placeholder_.lengthMs();
}

bool SoundBank::loops(int n) const {
  const Entry* e = find(n);
  return e && e->sound.loops;
}

int SoundBank::number(std::string_view name) const {
  for (const auto& [n, e] : entries_)
    if (e->sound.name == name) return n;
  return -1;
}

std::vector<int> SoundBank::numbers() const {
  std::vector<int> out;
  for (const auto& [n, e] : entries_) out.push_back(n);
  return out;
}

void SoundBank::renderAll() const {
  for (const auto& [n, e] : entries_) get(n);
}

SoundBank makeDefaultBank() {
  SoundBank bank;
  // Effects are short and cheap: made now, so the first blow never waits.
  for (const EffectRecipe& e : effectRecipes()) bank.addSound(e.number, e.name, renderEffect(e));
  // Loops and music take longer: each is made the first time it is asked for.
  for (const AmbientLoopRecipe& l : ambientLoopRecipes())
    bank.addLazy(l.number, l.name, ambientLoopLength(l), true,
                 [&l] { return renderAmbientLoop(l); });
  for (const TrackRecipe& t : musicTracks()) {
    Song song = t.song();
    size_t length = songLength(song);
    bool loops = song.loop;
    bank.addLazy(t.number, t.name, length, loops,
                 [song = std::move(song)] { return scaledToPeak(renderSong(song), kMusicPeak); });
  }
  return bank;
}

}  // namespace art
