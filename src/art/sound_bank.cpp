#include "art/sound_bank.h"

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
  addLazy(n, std::move(name), length, true, [song = std::move(song)] { return renderSong(song); });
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

namespace {

std::vector<int16_t> demoBlow() {
  // A soft thump under a short filtered crack: a blow that lands.
  SoundParams thump;
  thump.wave = Wave::Triangle;
  thump.startHz = 180;
  thump.endHz = 55;
  thump.env = {0.001, 0.09, 0.0, 0.04};
  thump.hold = 0;
  thump.volume = 0.9;
  SoundParams crack;
  crack.wave = Wave::Noise;
  crack.startHz = 9000;
  crack.endHz = 1500;
  crack.env = {0.0005, 0.05, 0.0, 0.03};
  crack.hold = 0;
  crack.volume = 0.5;
  crack.cutoffHz = 2600;
  crack.seed = 0x2F1;
  const SoundParams layers[] = {thump, crack};
  return renderLayers(layers);
}

Song demoTune() {
  // A bright major tune for a town: lead, bass and a light hat, four bars of sixteen steps.
  Song s;
  s.bpm = 120;
  s.mode = Mode::Major;
  s.rootMidi = 60;
  s.echoMs = 180;
  s.echoFeedback = 0.25;
  Part lead;
  lead.wave = Wave::Square;
  lead.duty = 0.25;
  lead.env = {0.005, 0.08, 0.55, 0.06};
  lead.volume = 0.22;
  lead.cutoffHz = 5000;
  lead.octave = 1;
  lead.notes = {{0, 2}, {2, 2}, {4, 2}, {7, 2}, {6, 2}, {4, 2}, {5, 4}, {3, 2},    {4, 2},
                {5, 2}, {7, 2}, {8, 4}, {7, 4}, {4, 2}, {5, 2}, {4, 2}, {2, 2},    {3, 2},
                {1, 2}, {2, 4}, {0, 2}, {1, 2}, {2, 2}, {4, 2}, {0, 6}, {kRest, 2}};
  Part bass;
  bass.wave = Wave::Triangle;
  bass.env = {0.004, 0.1, 0.7, 0.05};
  bass.volume = 0.45;
  bass.octave = -1;
  bass.notes = {{0, 4}, {4, 4}, {0, 4}, {4, 4}, {3, 4}, {0, 4}, {3, 4}, {4, 4},
                {5, 4}, {2, 4}, {3, 4}, {4, 4}, {0, 4}, {4, 4}, {0, 8}};
  Part hat;
  hat.wave = Wave::Noise;
  hat.env = {0.001, 0.03, 0.0, 0.01};
  hat.volume = 0.12;
  hat.octave = 4;
  hat.gate = 0.3;
  hat.notes = {{kRest, 2}, {7, 2}};
  s.parts = {lead, bass, hat};
  return s;
}

}  // namespace

SoundBank makeDefaultBank() {
  SoundBank bank;
  bank.addSound(0, "snd_demo_golpe", demoBlow());
  bank.addSong(1, "snd_demo_tema", demoTune());
  return bank;
}

}  // namespace art
