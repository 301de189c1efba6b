// Measures of rendered sound, since nobody here listens: loudness as broadcast meters read it,
// the jump across a loop's seam, the size of a signal's ordinary steps, and its longest silence.
// All take mono 16-bit samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "art/synth.h"

namespace art {

// One second-order filter section, a0 normalised to 1.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

// The two stages of the K-weighting at a sample rate: the head's high shelf, then the
// low-frequency (RLB) high-pass.
struct KWeighting {
  Biquad shelf, highPass;
};
KWeighting kWeighting(int sampleRate);

// Below this a block does not count at all (the absolute gate), in LUFS.
constexpr double kAbsoluteGateLufs = -70;
// What integratedLoudness returns when every block is gated out: silence.
constexpr double kSilentLufs = -200;

// K-weighted integrated loudness in LUFS: 400 ms blocks overlapping by 75 %, an absolute gate at
// -70 LUFS and a relative gate 10 LU under the loudness of the blocks that passed it. Silence
// before the first and after the last audible sample is left out, and a sound shorter than a
// block is measured as one block of its own length, so short effects get readings comparable
// with each other (a meter would pad them with silence, and a dead tail would count).
double integratedLoudness(std::span<const int16_t> samples, int sampleRate = kSampleRate);

// |first - last|: the jump a loop makes at its seam.
int seamJump(std::span<const int16_t> samples);

// The given fraction (0..1) of the sorted sample-to-sample steps |s[i] - s[i-1]|: 0.99 is
// the 99th percentile. 0 for fewer than two samples.
int stepPercentile(std::span<const int16_t> samples, double fraction);

// No sound of the game peaks above this fraction of full scale (-1 dBFS).
constexpr double kPeakCeiling = 0.891;

// Samples under this (about -60 dBFS) count as silent.
constexpr int kSilenceLevel = 33;

// The longest run of silent samples between the first and the last sound, in seconds; a loop's
// run may go round its seam (an all-silent sound is silent throughout).
double longestSilence(std::span<const int16_t> samples, bool loops, int sampleRate = kSampleRate);

// The samples scaled to the given integrated loudness, or as near as the loudest sample allows
// without passing `peakCeiling` of full scale: the ceiling wins (silence stays silent).
std::vector<int16_t> scaledToLoudness(std::vector<int16_t> samples, double lufs,
                                      double peakCeiling);

}  // namespace art
