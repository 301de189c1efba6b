#include "art/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art {

namespace {

// Echo repeats quieter than this are dropped.
constexpr double kEchoFloor = 0.01;
constexpr int kMaxEchoRepeats = 12;
// Headroom left below full scale when a mix has to be scaled down.
constexpr double kPeak = 0.98;
constexpr double kEndFadeSeconds = 0.002;
// Multiplied rather than divided by in the per-sample loops.
constexpr double kSecondsPerSample = 1.0 / kSampleRate;

class Oscillator {
 public:
  Oscillator(Wave wave, double duty, uint32_t seed)
      : wave_(wave), duty_(std::clamp(duty, 0.05, 0.95)), noise_((seed & 0x7FFFu) | 1u) {}

  // One sample at the given pitch, in -1..1.
  double next(double hz) {
    double out = 0;
    switch (wave_) {
      case Wave::Square: out = phase_ < duty_ ? 1 : -1; break;
      case Wave::Triangle: out = 4 * std::abs(phase_ - 0.5) - 1; break;
      case Wave::Saw: out = 2 * phase_ - 1; break;
      case Wave::Noise: out = (noise_ & 1u) ? 1 : -1; break;
    }
    phase_ += std::max(hz, 0.0) * kSecondsPerSample;
    while (phase_ >= 1) {
      phase_ -= 1;
      if (wave_ == Wave::Noise) stepNoise();
    }
    return out;
  }

 private:
  // A 15-bit shift register, the classic chip noise: deterministic and cheap.
  void stepNoise() {
    uint32_t bit = (noise_ ^ (noise_ >> 1)) & 1u;
    noise_ = (noise_ >> 1) | (bit << 14);
  }

  Wave wave_;
  double duty_;
  double phase_ = 0;
  uint32_t noise_;
};

double heldLevel(const Envelope& e, double t) {
  if (t < e.attack) return t / e.attack;
  t -= std::max(e.attack, 0.0);
  if (t < e.decay) return 1 - (1 - e.sustain) * t / e.decay;
  return e.sustain;
}

// The envelope's level t seconds into a note held for `gate` seconds.
double envelopeAt(const Envelope& e, double t, double gate) {
  if (t < gate) return heldLevel(e, t);
  double r = t - gate;
  if (r >= e.release) return 0;
  return heldLevel(e, gate) * (1 - r / e.release);
}

struct Voice {
  Wave wave;
  double duty;
  Envelope env;
  double volume;
  uint32_t seed;
};

size_t samplesOf(double seconds) {
  return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

// Adds one note to buf from `start`. With `wrap` the tail continues at the buffer's start
// (music loops); otherwise it stops at the buffer's end.
void addNote(std::vector<double>& buf, size_t start, double gate, double hz0, double hz1,
             const Voice& v, bool wrap) {
  size_t n = samplesOf(gate + std::max(v.env.release, 0.0));
  if (buf.empty() || n == 0) return;
  Oscillator osc(v.wave, v.duty, v.seed);
  double hz = hz0;
  double factor = (hz0 > 0 && hz1 > 0 && hz0 != hz1) ? std::pow(hz1 / hz0, 1.0 / n) : 1.0;
  // The hot loops below index raw pointers: every song of a test run goes through them, and
  // an unoptimised vector accessor (as in a sanitized test build) costs many times the maths.
  double* const out = buf.data();
  const size_t size = buf.size();
  for (size_t i = 0; i < n; ++i) {
    size_t at = start + i;
    if (at >= size) {
      if (!wrap) break;
      at %= size;
    }
    out[at] += osc.next(hz) * envelopeAt(v.env, double(i) * kSecondsPerSample, gate) * v.volume;
    hz *= factor;
  }
}

double lowPassCoefficient(double cutoffHz) {
  return 1 - std::exp(-2 * std::numbers::pi * cutoffHz / kSampleRate);
}

void lowPass(std::vector<double>& buf, double cutoffHz) {
  if (cutoffHz <= 0) return;
  double a = lowPassCoefficient(cutoffHz), y = 0;
  for (double& x : buf) x = y += a * (x - y);
}

// A loop is filtered twice round, so the filter enters the start already in the state the
// end leaves it in and the seam does not click.
void lowPassLoop(std::vector<double>& buf, double cutoffHz) {
  if (cutoffHz <= 0 || buf.empty()) return;
  double a = lowPassCoefficient(cutoffHz), y = 0;
  for (double x : buf) y += a * (x - y);
  for (double& x : buf) x = y += a * (x - y);
}

int echoRepeats(double feedback) {
  if (feedback <= 0) return 0;
  feedback = std::min(feedback, 0.9);
  return std::min(kMaxEchoRepeats,
                  static_cast<int>(std::ceil(std::log(kEchoFloor) / std::log(feedback))));
}

size_t echoTail(double echoMs, double feedback) {
  if (echoMs <= 0) return 0;
  return samplesOf(echoMs / 1000) * echoRepeats(feedback);
}

// Adds every sample of `from` into `to`, which holds at least as many.
void addInto(double* to, const std::vector<double>& from) {
  const double* const f = from.data();
  for (size_t i = 0, n = from.size(); i < n; ++i) to[i] += f[i];
}

// Echo as a feedback delay line, over a buffer that already has room for the tail.
void echo(std::vector<double>& buf, double echoMs, double feedback) {
  size_t d = samplesOf(echoMs / 1000);
  if (d == 0 || feedback <= 0) return;
  feedback = std::min(feedback, 0.9);
  double* const b = buf.data();
  for (size_t i = d, n = buf.size(); i < n; ++i) b[i] += feedback * b[i - d];
}

// The same echo on a loop: the repeats of the end land on the start.
void echoLoop(std::vector<double>& buf, double echoMs, double feedback) {
  size_t d = samplesOf(echoMs / 1000), n = buf.size();
  int repeats = echoRepeats(feedback);
  if (d == 0 || repeats == 0 || n == 0) return;
  std::vector<double> dry = buf;
  double* const b = buf.data();
  const double* const w = dry.data();
  double g = 1;
  for (int k = 1; k <= repeats; ++k) {
    g *= std::min(feedback, 0.9);
    size_t shift = (d * k) % n;
    for (size_t i = 0; i < n; ++i) b[i] += g * w[(i + n - shift) % n];
  }
}

std::vector<int16_t> toSamples(const std::vector<double>& mix) {
  double peak = 0;
  for (double x : mix) peak = std::max(peak, std::abs(x));
  double scale = peak > kPeak ? kPeak / peak : 1.0;
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    long v = std::lround(mix[i] * scale * 32767);
    out[i] = static_cast<int16_t>(std::clamp(v, -32767L, 32767L));
  }
  return out;
}

void fadeEnd(std::vector<double>& buf) {
  size_t n = std::min(buf.size(), samplesOf(kEndFadeSeconds));
  for (size_t i = 0; i < n; ++i) buf[buf.size() - 1 - i] *= double(i) / n;
}

double gateOf(const SoundParams& p) {
  return std::max(p.env.attack, 0.0) + std::max(p.env.decay, 0.0) + std::max(p.hold, 0.0);
}

Voice voiceOf(const SoundParams& p) {
  return {p.wave, p.duty, p.env, std::clamp(p.volume, 0.0, 1.0), p.seed};
}

size_t ownLength(const SoundParams& p) {
  return samplesOf(gateOf(p) + std::max(p.env.release, 0.0)) + echoTail(p.echoMs, p.echoFeedback);
}

// Rendered over its own span only: a short late layer of a long sequence costs only itself.
void addEffect(std::vector<double>& buf, const SoundParams& p) {
  size_t start = samplesOf(p.delay);
  if (start >= buf.size()) return;
  std::vector<double> own(std::min(ownLength(p), buf.size() - start), 0.0);
  addNote(own, 0, gateOf(p), p.startHz, p.endHz, voiceOf(p), false);
  lowPass(own, p.cutoffHz);
  echo(own, p.echoMs, p.echoFeedback);
  addInto(buf.data() + start, own);
}

void addLoopLayer(std::vector<double>& buf, const SoundParams& p) {
  std::vector<double> own(buf.size(), 0.0);
  addNote(own, samplesOf(p.delay) % buf.size(), gateOf(p), p.startHz, p.endHz, voiceOf(p), true);
  lowPassLoop(own, p.cutoffHz);
  echoLoop(own, p.echoMs, p.echoFeedback);
  addInto(buf.data(), own);
}

}  // namespace

size_t soundLength(const SoundParams& p) { return samplesOf(p.delay) + ownLength(p); }

size_t loopLength(double seconds) { return samplesOf(seconds); }

std::vector<int16_t> renderLoop(std::span<const SoundParams> layers, double seconds) {
  std::vector<double> mix(loopLength(seconds), 0.0);
  if (mix.empty()) return {};
  for (const auto& p : layers) addLoopLayer(mix, p);
  return toSamples(mix);
}

std::vector<int16_t> scaledToPeak(std::vector<int16_t> samples, double peak) {
  int loudest = 0;
  for (int16_t v : samples) loudest = std::max(loudest, std::abs(int(v)));
  if (loudest == 0) return samples;
  double scale = std::clamp(peak, 0.0, 1.0) * 32767 / loudest;
  for (int16_t& v : samples)
    v = static_cast<int16_t>(std::clamp(std::lround(v * scale), -32767L, 32767L));
  return samples;
}

size_t layersLength(std::span<const SoundParams> layers) {
  size_t n = 0;
  for (const auto& p : layers) n = std::max(n, soundLength(p));
  return n;
}

std::vector<int16_t> renderLayers(std::span<const SoundParams> layers) {
  std::vector<double> mix(layersLength(layers), 0.0);
  for (const auto& p : layers) addEffect(mix, p);
  fadeEnd(mix);
  return toSamples(mix);
}

std::vector<int16_t> renderSound(const SoundParams& p) { return renderLayers({&p, 1}); }

// --- music ---------------------------------------------------------------------------------

double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

int degreeSemitones(Mode mode, int degree) {
  static const std::vector<int> kScales[] = {
      {0, 2, 4, 5, 7, 9, 11},  // major
      {0, 2, 3, 5, 7, 8, 10},  // natural minor
      {0, 2, 3, 5, 7, 9, 10},  // dorian
      {0, 1, 3, 5, 7, 8, 10},  // phrygian
      {0, 2, 4, 6, 7, 9, 11},  // lydian
      {0, 2, 4, 5, 7, 9, 10},  // mixolydian
      {0, 3, 5, 7, 10},        // minor pentatonic
  };
  const auto& scale = kScales[std::clamp(static_cast<int>(mode), 0, 6)];
  int n = static_cast<int>(scale.size());
  int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
  return octave * 12 + scale[degree - octave * n];
}

namespace {

int partSteps(const Part& p) {
  int steps = 0;
  for (const Note& n : p.notes) steps += std::max(n.steps, 0);
  return steps;
}

double samplesPerStep(const Song& s) {
  return kSampleRate * 60.0 / (std::max(s.bpm, 1.0) * std::max(s.stepsPerBeat, 1));
}

void renderPart(std::vector<double>& mix, const Song& s, const Part& part, uint32_t seed) {
  int own = partSteps(part), total = songSteps(s);
  if (own == 0 || total == 0) return;
  double sps = samplesPerStep(s);
  Voice v{part.wave, part.duty, part.env, std::clamp(part.volume, 0.0, 1.0), seed};
  std::vector<double> buf(mix.size(), 0.0);
  for (int pos = 0; pos < total;) {
    for (const Note& n : part.notes) {
      if (pos >= total) break;
      if (n.degree != kRest && n.steps > 0) {
        double midi = s.rootMidi + 12 * part.octave + degreeSemitones(s.mode, n.degree);
        double gate = n.steps * sps * std::clamp(part.gate, 0.05, 1.0) / kSampleRate;
        double hz = midiToHz(midi);
        addNote(buf, static_cast<size_t>(std::llround(pos * sps)), gate, hz,
                hz * std::pow(2.0, part.slideSemitones / 12), v, s.loop);
      }
      pos += std::max(n.steps, 0);
    }
  }
  if (s.loop)
    lowPassLoop(buf, part.cutoffHz);
  else
    lowPass(buf, part.cutoffHz);
  addInto(mix.data(), buf);
}

}  // namespace

int songSteps(const Song& s) {
  if (s.loopSteps > 0) return s.loopSteps;
  int steps = 0;
  for (const Part& p : s.parts) steps = std::max(steps, partSteps(p));
  return steps;
}

size_t songLength(const Song& s) {
  size_t body = static_cast<size_t>(std::llround(songSteps(s) * samplesPerStep(s)));
  if (s.loop || body == 0) return body;
  double release = 0;
  for (const Part& p : s.parts) release = std::max(release, p.env.release);
  return body + samplesOf(release) + echoTail(s.echoMs, s.echoFeedback);
}

std::vector<int16_t> renderSong(const Song& s) {
  std::vector<double> mix(songLength(s), 0.0);
  for (size_t i = 0; i < s.parts.size(); ++i)
    renderPart(mix, s, s.parts[i], static_cast<uint32_t>(i + 1) * 0x2545u);
  if (s.loop) {
    echoLoop(mix, s.echoMs, s.echoFeedback);
  } else {
    echo(mix, s.echoMs, s.echoFeedback);
    fadeEnd(mix);
  }
  return toSamples(mix);
}

}  // namespace art
