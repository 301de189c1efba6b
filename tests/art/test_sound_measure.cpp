// The sound measures on small made-up signals whose right readings are known: the loudness
// meter against the broadcast figures, the seam, the steps and the silences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "art/sound_measure.h"

// Named, so that its helpers never meet another test file's in a unity batch.
namespace sound_measure_test {
namespace {

using Samples = std::vector<int16_t>;

// `seconds` of a sine of peak `amplitude` (of full scale), from phase 0.
Samples sine(double hz, double amplitude, double seconds, int rate = art::kSampleRate) {
  Samples out(size_t(std::lround(seconds * rate)));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] =
        int16_t(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * i / rate)));
  return out;
}

Samples silence(double seconds) { return Samples(size_t(std::lround(seconds * art::kSampleRate))); }

Samples join(std::initializer_list<Samples> parts) {
  Samples out;
  for (const Samples& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

double dB(double amplitude) { return 20 * std::log10(amplitude); }

TEST(SoundMeasure, KWeightingAt48kHzIsThePublishedFilter) {
  art::KWeighting w = art::kWeighting(48000);
  const double shelf[] = {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
                          0.73248077421585};
  const double highPass[] = {1, -2, 1, -1.99004745483398, 0.99007225036621};
  const art::Biquad* got[] = {&w.shelf, &w.highPass};
  const double* want[] = {shelf, highPass};
  for (int s = 0; s < 2; ++s) {
    const art::Biquad& b = *got[s];
    const double values[] = {b.b0, b.b1, b.b2, b.a1, b.a2};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(values[i], want[s][i], 1e-8) << s << " " << i;
  }
}

TEST(SoundMeasure, A1kHzSineReadsItsLevelLessThreeDecibels) {
  // A meter's calibration: a 1 kHz sine peaking at full scale reads -3.01 LUFS, at any rate.
  for (int rate : {44100, 48000})
    for (double amplitude : {1.0, 0.1, 0.01}) {
      double lufs = art::integratedLoudness(sine(1000, amplitude, 3, rate), rate);
      EXPECT_NEAR(lufs, dB(amplitude) - 3.01, 0.05) << rate << " Hz, " << amplitude;
    }
}

TEST(SoundMeasure, KWeightingLiftsTheHighsAndCutsTheLowestBass) {
  double mid = art::integratedLoudness(sine(1000, 0.2, 2));
  double high = art::integratedLoudness(sine(8000, 0.2, 2));
  double low = art::integratedLoudness(sine(25, 0.2, 2));
  EXPECT_NEAR(high - mid, 3.3, 0.5);  // the shelf's +4 dB, less the 0.7 it already gives 1 kHz
  EXPECT_LT(low - mid, -3);
}

TEST(SoundMeasure, GatesLeaveOutSilenceAndFarQuieterStretches) {
  const Samples loud = sine(1000, 0.3, 2);
  const double alone = art::integratedLoudness(loud);
  struct Case {
    const char* what;
    Samples samples;
    double expected;  // dB from the loud stretch alone
    double tolerance;
  };
  const Case cases[] = {
      // The absolute gate: the silent middle is not averaged in; of the 40 blocks left, the
      // three at each edge are partly over it.
      {"silence between", join({loud, silence(3), loud}), 10 * std::log10(37 / 40.0), 0.05},
      // The relative gate: 20 dB down is left out, though it lasts three times as long (the
      // blocks over the change stay in); counted, it would bring the reading 6 dB down.
      {"far quieter", join({loud, sine(1000, 0.03, 6)}), 10 * std::log10(18.515 / 20), 0.05},
      // 6 dB down is within 10 LU, so it counts: the power mean of the two.
      {"a little quieter", join({loud, sine(1000, 0.15, 2)}), 10 * std::log10(1.25 / 2), 0.1},
      // Leading and trailing silence never count.
      {"silence around", join({silence(2), loud, silence(5)}), 0, 0.05},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(art::integratedLoudness(c.samples) - alone, c.expected, c.tolerance) << c.what;
}

TEST(SoundMeasure, ShortAndSilentSounds) {
  // Shorter than a block: one block of its own length, so a 60 ms blip reads like a long tone.
  EXPECT_NEAR(art::integratedLoudness(sine(1000, 0.1, 0.06)), dB(0.1) - 3.01, 0.2);
  EXPECT_NEAR(art::integratedLoudness(join({sine(1000, 0.1, 0.06), silence(0.5)})), dB(0.1) - 3.01,
              0.2);
  EXPECT_EQ(art::integratedLoudness(silence(1)), art::kSilentLufs);
  EXPECT_EQ(art::integratedLoudness({}), art::kSilentLufs);
  EXPECT_EQ(art::integratedLoudness(sine(1000, 0.0003, 1)), art::kSilentLufs) << "under -60 dBFS";
}

TEST(SoundMeasure, SeamsOfWholeAndCutCycles) {
  // 441 Hz is 100 samples a cycle: whole cycles meet at the seam like any other two samples.
  struct Case {
    const char* what;
    double amplitude;
    int samples;
    bool clicks;
  };
  const Case cases[] = {
      {"whole cycles", 0.5, 44100, false},
      {"half a cycle, the seam at a crossing", 0.5, 22050, false},
      {"cut at the crest", 0.5, 22025, true},
      {"cut a tenth of a cycle on", 0.5, 22010, true},
      {"a quiet cut", 0.05, 22025, true},
  };
  for (const Case& c : cases) {
    Samples s = sine(441, c.amplitude, c.samples / double(art::kSampleRate));
    ASSERT_EQ(s.size(), size_t(c.samples));
    int jump = art::seamJump(s), usual = art::stepPercentile(s, 0.99);
    EXPECT_EQ(jump > 2 * usual, c.clicks) << c.what << ": jump " << jump << ", p99 " << usual;
  }
}

TEST(SoundMeasure, StepPercentiles) {
  Samples ramp;  // steps 1, 2, ..., 100
  int v = 0;
  for (int step = 0; step <= 100; ++step) ramp.push_back(int16_t(v += step));
  EXPECT_EQ(art::stepPercentile(ramp, 0), 1);
  EXPECT_EQ(art::stepPercentile(ramp, 0.5), 51);  // index 49.5 of 0..99, rounded up
  EXPECT_EQ(art::stepPercentile(ramp, 0.99), 99);
  EXPECT_EQ(art::stepPercentile(ramp, 1), 100);
  EXPECT_EQ(art::stepPercentile(Samples{5}, 0.99), 0);
  EXPECT_EQ(art::seamJump(Samples{-300, 7, 200}), 500);
}

TEST(SoundMeasure, LongestSilenceInsideAndRoundTheSeam) {
  const Samples tone = sine(1000, 0.2, 0.5), hush = sine(1000, 40 / 32767.0, 2);
  struct Case {
    const char* what;
    Samples samples;
    double once, looped;  // seconds
  };
  const Case cases[] = {
      {"a gap inside", join({tone, silence(1.5), tone}), 1.5, 1.5},
      {"gaps at both ends", join({silence(0.6), tone, silence(0.7)}), 0, 1.3},
      {"the longer gap wins", join({silence(0.2), tone, silence(0.9), tone}), 0.9, 0.9},
      {"quiet, not silent", join({tone, hush, tone}), 0, 0},
      {"all silent", silence(2), 2, 2},
  };
  for (const Case& c : cases) {
    // A sine crosses zero inside a tone: a sample or two under the level, never a second.
    EXPECT_NEAR(art::longestSilence(c.samples, false), c.once, 0.002) << c.what;
    EXPECT_NEAR(art::longestSilence(c.samples, true), c.looped, 0.002) << c.what;
  }
}

TEST(SoundMeasure, ScaledToLoudnessUnlessThePeakWouldPassTheCeiling) {
  struct Case {
    const char* what;
    Samples samples;
    double target, ceiling;
    double lufs, peak;  // expected; peak of full scale
  };
  // A lone click with a long faint tone reads quiet but peaks high: its ceiling comes first.
  Samples click = join({sine(1000, 0.02, 1), sine(3000, 0.9, 0.002), sine(1000, 0.02, 1)});
  const Case cases[] = {
      {"louder", sine(1000, 0.05, 2), -14, 0.9, -14, 0.281},
      {"quieter", sine(1000, 0.8, 2), -20, 0.9, -20, 0.141},
      {"held by the ceiling", click, -14, 0.5, 0, 0.5},
  };
  for (const Case& c : cases) {
    Samples got = art::scaledToLoudness(c.samples, c.target, c.ceiling);
    int peak = 0;
    for (int16_t s : got) peak = std::max(peak, std::abs(int(s)));
    EXPECT_NEAR(peak / 32767.0, c.peak, 0.003) << c.what;
    if (c.lufs != 0) {
      EXPECT_NEAR(art::integratedLoudness(got), c.lufs, 0.05) << c.what;
    }
  }
  EXPECT_EQ(art::scaledToLoudness(silence(1), -14, 0.9), silence(1));
}

}  // namespace
}  // namespace sound_measure_test
