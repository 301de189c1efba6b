/*
 * Renders single sounds, layers, loops and songs through the synthesizer and judges the 16-bit
 * samples by their length, peak level, zero crossings and exact equality, without stored reference
 * audio. Tests of single sounds start from one base tone and change the fields they study, while
 * song tests build their own parts. Nothing is shared between tests, so they can run in any order.
 * Literal counts such as 441, 2205 and 4410 samples stand for 10, 50 and 100 ms, which ties these
 * tests to a rate of 44100.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/synth.h"

namespace {

using art::SoundParams;
using art::Wave;

SoundParams tone(Wave w) {
  SoundParams p;
  p.wave = w;
  p.startHz = 330;
  p.endHz = 660;
  p.env = {0.01, 0.05, 0.6, 0.1};
  p.hold = 0.1;
  return p;
}

// Widening to int comes first because the magnitude of -32768 does not fit in an int16_t. An empty
// buffer gives 0, the same as silence.
int peak(const std::vector<int16_t>& s) {
  int m = 0;
  for (int16_t v : s) m = std::max(m, std::abs(int(v)));
  return m;
}

struct SoundCase {
  const char* name;
  SoundParams params;
};

std::vector<SoundCase> cases() {
  SoundParams echoed = tone(Wave::Square);
  echoed.echoMs = 90;
  echoed.echoFeedback = 0.5;
  SoundParams filtered = tone(Wave::Noise);
  filtered.cutoffHz = 1200;
  filtered.startHz = filtered.endHz = 8000;
  SoundParams thin = tone(Wave::Square);
  thin.duty = 0.125;
  return {{"square", tone(Wave::Square)},
          {"triangle", tone(Wave::Triangle)},
          {"saw", tone(Wave::Saw)},
          {"noise", tone(Wave::Noise)},
          {"echo", echoed},
          {"low-pass noise", filtered},
          {"thin square", thin}};
}

TEST(Synth, EffectsAreDeterministicAudibleAndOfTheirLength) {
  for (const SoundCase& c : cases()) {
    SCOPED_TRACE(c.name);
    auto a = art::renderSound(c.params);
    auto b = art::renderSound(c.params);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.size(), art::soundLength(c.params));
    EXPECT_GT(peak(a), 3000) << "something is heard";
  }
}

TEST(Synth, LengthIsTheEnvelopePlusTheEchoTail) {
  SoundParams p = tone(Wave::Triangle);
  // 0.01 + 0.05 + 0.1 held, 0.1 released: 0.26 s.
  EXPECT_EQ(art::soundLength(p), size_t(0.26 * art::kSampleRate + 0.5));
  p.echoMs = 100;
  p.echoFeedback = 0.5;  // 0.5^7 < 1 %: seven repeats of 100 ms
  // 0.5^6 is still 1.6 %, 0.5^7 is 0.8 %, hence seven repeats. The sum is 11466 + 30870 = 42336
  // samples; adding 0.5 before the cast rounds, so a product just under a whole number does not
  // lose a sample.
  EXPECT_EQ(art::soundLength(p), size_t(0.26 * art::kSampleRate + 0.5) + 7 * 4410);
}

TEST(Synth, EnvelopeEndsInSilence) {
  for (const SoundCase& c : cases()) {
    SCOPED_TRACE(c.name);
    auto s = art::renderSound(c.params);
    // Must stop the test here on a short buffer, since the iterator arithmetic below reaches 44
    // samples back from the end.
    ASSERT_GT(s.size(), 441u);
    EXPECT_EQ(s.back(), 0);
    std::vector<int16_t> lastMs(s.end() - 44, s.end());
    EXPECT_LT(peak(lastMs), 600);
  }
}

TEST(Synth, LoudLayersAreScaledInsteadOfClipped) {
  SoundParams loud = tone(Wave::Square);
  loud.volume = 1;
  // A steady 200 Hz wave repeats every 5 ms, exactly the echo time, so each echo lands in phase
  // and adds up: with feedback 0.9 the sum approaches 1 / (1 - 0.9) = 10 times one layer.
  loud.startHz = loud.endHz = 200;
  loud.echoMs = 5;
  loud.echoFeedback = 0.9;  // builds far past full scale before the limiter
  std::vector<SoundParams> layers(3, loud);
  auto s = art::renderLayers(layers);
  int p = peak(s);
  // A sample of -32768 would give a peak of 32768 and fail here, so the scaling has to be
  // symmetric.
  EXPECT_LE(p, 32767);
  EXPECT_GT(p, 30000);
  // Clipping would flatten the tops of the wave into runs of the same extreme value.
  int atExtreme = 0;
  for (int16_t v : s) atExtreme += std::abs(int(v)) >= 32767;
  EXPECT_LT(atExtreme, 4);
}

TEST(Synth, PitchSlideMovesTheZeroCrossings) {
  SoundParams p = tone(Wave::Saw);
  p.startHz = 200;
  p.endHz = 800;
  // No decay and full sustain keep the level constant, so only the pitch changes between the two
  // windows.
  p.env = {0.001, 0, 1, 0.001};
  p.hold = 1;
  auto s = art::renderSound(p);
  auto crossings = [&](size_t from, size_t n) {
    int c = 0;
    // Zero counts as positive, so a run of silence adds no crossings. A cycle crosses twice, hence
    // the halving below.
    for (size_t i = from + 1; i < from + n; ++i) c += (s[i - 1] < 0) != (s[i] < 0);
    return c;
  };
  // A tenth of a second near the start and near the end: about 20 and 80 cycles.
  int early = crossings(441, 4410), late = crossings(s.size() - 4410 - 441, 4410);
  // The windows centre near 0.06 s and 0.94 s. A slide by equal ratios gives 200 * 4^0.06 = 217 Hz
  // and 200 * 4^0.94 = 736 Hz, so about 22 and 74 cycles in 0.1 s. The tolerances would also admit
  // a linear slide.
  EXPECT_NEAR(early / 2, 22, 3);
  EXPECT_NEAR(late / 2, 74, 5);
}

TEST(Synth, ModesMapDegreesToSemitones) {
  struct Row {
    art::Mode mode;
    int degree, semitones;
  };
  // Degrees count from 0 and wrap by the size of the scale: degree 7 of a seven-note mode is an
  // octave, but the pentatonic gets there at degree 5. Negative degrees go down, so pentatonic -1
  // is 10 - 12 = -2.
  const Row rows[] = {
      {art::Mode::Major, 0, 0},
      {art::Mode::Major, 2, 4},
      {art::Mode::Major, 7, 12},
      {art::Mode::Major, -1, -1},
      {art::Mode::Minor, 2, 3},
      {art::Mode::Dorian, 5, 9},
      {art::Mode::Phrygian, 1, 1},
      {art::Mode::Lydian, 3, 6},
      {art::Mode::Mixolydian, 6, 10},
      {art::Mode::MinorPentatonic, 5, 12},
      {art::Mode::MinorPentatonic, -1, -2},
  };
  for (const Row& r : rows)
    EXPECT_EQ(art::degreeSemitones(r.mode, r.degree), r.semitones)
        << int(r.mode) << " degree " << r.degree;
  EXPECT_NEAR(art::midiToHz(69), 440.0, 1e-9);
  EXPECT_NEAR(art::midiToHz(81), 880.0, 1e-9);
}

art::Song smallSong() {
  art::Song s;
  s.bpm = 120;
  s.echoMs = 250;
  s.echoFeedback = 0.4;
  art::Part lead;
  // Each note is a scale degree and a length in sixteenths. The lead fills 16 steps and so sets
  // the loop's length.
  lead.notes = {{0, 4}, {2, 4}, {4, 4}, {7, 4}};
  art::Part bass;
  bass.wave = Wave::Triangle;
  bass.octave = -1;
  bass.notes = {{0, 8}};  // half the lead's length: repeated to fill the loop
  art::Part hat;
  hat.wave = Wave::Noise;
  hat.octave = 4;
  hat.notes = {{art::kRest, 1}, {0, 1}};
  s.parts = {lead, bass, hat};
  return s;
}

TEST(Synth, SongIsDeterministicAndExactlyItsLoop) {
  art::Song s = smallSong();
  EXPECT_EQ(art::songSteps(s), 16);
  // 16 sixteenths at 120 bpm: two seconds.
  EXPECT_EQ(art::songLength(s), size_t(2 * art::kSampleRate));
  auto a = art::renderSong(s);
  EXPECT_EQ(a.size(), art::songLength(s));
  EXPECT_EQ(a, art::renderSong(s));
  EXPECT_LE(peak(a), 32767);
  EXPECT_GT(peak(a), 3000);
}

TEST(Synth, SongTailsWrapToTheStartOfTheLoop) {
  // A single long note at the very end of the loop: its release and echo must sound at the start,
  // where a repeat of the loop would have them.
  art::Song s;
  s.echoMs = 100;
  s.echoFeedback = 0.5;
  art::Part p;
  p.env = {0.001, 0.01, 0.8, 0.2};
  p.gate = 1;
  // Fifteen steps of rest leave the head of the loop empty, so whatever sounds there can only have
  // wrapped round from the last note.
  p.notes = {{art::kRest, 15}, {0, 1}};
  s.parts = {p};
  auto a = art::renderSong(s);
  std::vector<int16_t> head(a.begin(), a.begin() + 2205);  // the first 50 ms
  EXPECT_GT(peak(head), 1000);
}

TEST(Synth, RestsAndEmptySongsAreSilent) {
  art::Song s;
  art::Part p;
  p.notes = {{art::kRest, 8}};
  s.parts = {p};
  auto a = art::renderSong(s);
  EXPECT_EQ(a.size(), art::songLength(s));
  EXPECT_EQ(peak(a), 0);
  EXPECT_TRUE(art::renderSong(art::Song{}).empty());
}

}  // namespace

namespace {

// Covers from up to but not including to, cut off at the buffer's end. A range wholly past the end
// gives 0, so check the size before relying on a silent result.
int peakOf(const std::vector<int16_t>& s, size_t from, size_t to) {
  int m = 0;
  for (size_t i = from; i < to && i < s.size(); ++i) m = std::max(m, std::abs(int(s[i])));
  return m;
}

TEST(Synth, DelayedLayerWaitsInSilence) {
  SoundParams p = tone(Wave::Square);
  // Measured before the delay is set, so the delay's 4410 samples show up as the difference.
  size_t plain = art::soundLength(p);
  p.delay = 0.1;
  auto s = art::renderSound(p);
  EXPECT_EQ(s.size(), plain + 4410);
  EXPECT_EQ(peakOf(s, 0, 4410), 0);
  EXPECT_GT(peakOf(s, 4410, s.size()), 3000);
}

TEST(Synth, LoopLayersWrapPastTheEndToTheStart) {
  // A note started 50 ms before the end of a half-second loop, held for 100 ms: its second half
  // must sound at the start, and the two ends must meet without a jump.
  SoundParams p = tone(Wave::Triangle);
  p.startHz = p.endHz = 220;
  p.env = {0.005, 0, 1, 0.005};
  p.hold = 0.1;
  p.delay = 0.45;
  auto s = art::renderLoop({&p, 1}, 0.5);
  ASSERT_EQ(s.size(), art::loopLength(0.5));
  EXPECT_GT(peakOf(s, 0, 1500), 3000);
  // The note starts at sample 19845 of 22050 and lasts 0.11 s, so it wraps to about sample 2646.
  // This range lies between its two pieces.
  EXPECT_EQ(peakOf(s, 4410, 19000), 0);
  // At 220 Hz a triangle moves at most about 654 per sample even at full scale, so a larger step
  // would be a break in the wave.
  EXPECT_LT(std::abs(int(s.back()) - int(s.front())), 1500);
}

TEST(Synth, ScaledToPeakKeepsTheShapeAndSilence) {
  std::vector<int16_t> s = {0, 1000, -2000, 500};
  auto scaled = art::scaledToPeak(s, 0.5);
  // The peak of 2000 goes to half of 32768, a factor of 8.192, which takes 1000 to 8192. Silence
  // has no peak to scale from and must come back unchanged.
  EXPECT_EQ(scaled[2], -16384);
  EXPECT_EQ(scaled[1], 8192);
  EXPECT_EQ(scaled[0], 0);
  std::vector<int16_t> silence(10, 0);
  EXPECT_EQ(art::scaledToPeak(silence, 0.7), silence);
}

TEST(Synth, SongPlayedOnceRingsOutAndEndsSilent) {
  art::Song s;
  s.echoMs = 100;
  s.echoFeedback = 0.5;
  s.loop = false;
  art::Part p;
  p.env = {0.001, 0.01, 0.8, 0.2};
  p.gate = 1;
  p.notes = {{art::kRest, 15}, {0, 1}};
  s.parts = {p};
  s.loopSteps = 16;
  size_t body = size_t(std::llround(16 * art::kSampleRate * 60.0 / (110 * 4)));  // default bpm
  EXPECT_EQ(art::songLength(s), body + 8820 + 7 * 4410);  // release 0.2 s, seven echoes
  auto a = art::renderSong(s);
  ASSERT_EQ(a.size(), art::songLength(s));
  EXPECT_EQ(peakOf(a, 0, 2205), 0) << "nothing wraps to the start of a piece played once";
  EXPECT_GT(peakOf(a, body, body + 4000), 1000) << "the last note rings past the end";
  EXPECT_EQ(a.back(), 0);
}

TEST(Synth, PartSlideBendsEveryNote) {
  art::Song s;
  s.bpm = 60;
  art::Part p;
  p.wave = Wave::Saw;
  p.env = {0.001, 0, 1, 0.001};
  p.gate = 1;
  p.slideSemitones = 12;
  p.notes = {{0, 4}};  // one second of middle C rising to the C above
  s.parts = {p};
  auto a = art::renderSong(s);
  auto crossings = [&](size_t from) {
    int c = 0;
    for (size_t i = from + 1; i < from + 4410; ++i) c += (a[i - 1] < 0) != (a[i] < 0);
    return c / 2;
  };
  // Middle C is about 261.6 Hz. One octave up over the second gives 273 Hz near 0.06 s and 502 Hz
  // near 0.94 s, or 27 and 50 cycles per window.
  EXPECT_NEAR(crossings(441), 27, 3);
  EXPECT_NEAR(crossings(a.size() - 4410 - 441), 50, 4);
}

}  // namespace
