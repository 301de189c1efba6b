#include "art/sound_measure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

namespace art {

namespace {

// The K-weighting's analogue shapes, brought to any sample rate by the bilinear transform; at
// 48 kHz they give the published coefficients.
constexpr double kShelfHz = 1681.974450955533;
constexpr double kShelfGainDb = 3.999843853973347;
constexpr double kShelfQ = 0.7071752369554196;
constexpr double kShelfBandExponent = 0.4996667741545416;
constexpr double kHighPassHz = 38.13547087602444;
constexpr double kHighPassQ = 0.5003270373238773;
// Brings a 1 kHz sine at full scale to -3.01 LUFS, as the meters read it.
constexpr double kLoudnessOffset = -0.691;
constexpr double kRelativeGateLu = -10;
constexpr double kBlockSeconds = 0.4;
constexpr int kHopsPerBlock = 4;  // 75 % overlap

double toLufs(double meanSquare) {
  return meanSquare > 0 ? kLoudnessOffset + 10 * std::log10(meanSquare) : kSilentLufs;
}

class Filter {
 public:
  explicit Filter(const Biquad& c) : c_(c) {}
  double next(double x) {
    double y = c_.b0 * x + c_.b1 * x1_ + c_.b2 * x2_ - c_.a1 * y1_ - c_.a2 * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  Biquad c_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The mean square of the blocks' samples that pass `gate` (LUFS), and how many did.
double gatedMean(const std::vector<double>& blocks, double gate, size_t& passed) {
  double sum = 0;
  passed = 0;
  for (double z : blocks)
    if (toLufs(z) > gate) {
      sum += z;
      ++passed;
    }
  return passed ? sum / passed : 0;
}

}  // namespace

KWeighting kWeighting(int sampleRate) {
  KWeighting w;
  double k = std::tan(std::numbers::pi * kShelfHz / sampleRate);
  double vh = std::pow(10.0, kShelfGainDb / 20);
  double vb = std::pow(vh, kShelfBandExponent);
  double a0 = 1 + k / kShelfQ + k * k;
  w.shelf = {(vh + vb * k / kShelfQ + k * k) / a0, 2 * (k * k - vh) / a0,
             (vh - vb * k / kShelfQ + k * k) / a0, 2 * (k * k - 1) / a0,
             (1 - k / kShelfQ + k * k) / a0};
  k = std::tan(std::numbers::pi * kHighPassHz / sampleRate);
  a0 = 1 + k / kHighPassQ + k * k;
  w.highPass = {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kHighPassQ + k * k) / a0};
  return w;
}

namespace {
bool audible(int16_t v) { return std::abs(int(v)) >= kSilenceLevel; }

// The samples from the first audible one to the last: empty when all are silent.
std::span<const int16_t> soundingSpan(std::span<const int16_t> samples) {
  auto first = std::find_if(samples.begin(), samples.end(), audible);
  if (first == samples.end()) return {};
  auto last = std::find_if(samples.rbegin(), samples.rend(), audible).base();
  return samples.subspan(first - samples.begin(), last - first);
}
}  // namespace

double integratedLoudness(std::span<const int16_t> whole, int sampleRate) {
  std::span<const int16_t> samples = soundingSpan(whole);
  if (samples.empty() || sampleRate <= 0) return kSilentLufs;
  KWeighting w = kWeighting(sampleRate);
  Filter shelf(w.shelf), highPass(w.highPass);
  size_t hop = std::max<size_t>(1, std::lround(kBlockSeconds * sampleRate / kHopsPerBlock));
  // Squared weighted samples summed a hop at a time; a block is kHopsPerBlock hops in a row.
  std::vector<double> hops;
  double sum = 0, all = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    double y = highPass.next(shelf.next(samples[i] / 32768.0));
    sum += y * y;
    if ((i + 1) % hop == 0) {
      hops.push_back(sum);
      all += sum;
      sum = 0;
    }
  }
  std::vector<double> blocks;
  if (hops.size() < size_t(kHopsPerBlock)) {
    blocks.push_back((all + sum) / samples.size());
  } else {
    for (size_t j = 0; j + kHopsPerBlock <= hops.size(); ++j) {
      double block = 0;
      for (int h = 0; h < kHopsPerBlock; ++h) block += hops[j + h];
      blocks.push_back(block / (hop * kHopsPerBlock));
    }
  }
  size_t passed = 0;
  double absolute = gatedMean(blocks, kAbsoluteGateLufs, passed);
  if (passed == 0) return kSilentLufs;
  double relative = toLufs(absolute) + kRelativeGateLu;
  return toLufs(gatedMean(blocks, std::max(relative, kAbsoluteGateLufs), passed));
}

int seamJump(std::span<const int16_t> samples) {
  return samples.empty() ? 0 : std::abs(samples.front() - samples.back());
}

int stepPercentile(std::span<const int16_t> samples, double fraction) {
  if (samples.size() < 2) return 0;
  // Steps are whole numbers under 65536: counted by size, any percentile is one pass.
  std::vector<uint32_t> count(65536, 0);
  for (size_t i = 1; i < samples.size(); ++i) ++count[std::abs(samples[i] - samples[i - 1])];
  size_t rank = std::lround(std::clamp(fraction, 0.0, 1.0) * (samples.size() - 2)), seen = 0;
  for (int step = 0;; ++step) {
    seen += count[step];
    if (seen > rank) return step;
  }
}

double longestSilence(std::span<const int16_t> all, bool loops, int sampleRate) {
  std::span<const int16_t> sounding = soundingSpan(all);
  if (sounding.empty()) return double(all.size()) / sampleRate;
  size_t longest = loops ? all.size() - sounding.size() : 0, run = 0;
  for (int16_t v : sounding) {
    run = audible(v) ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return double(longest) / sampleRate;
}

std::vector<int16_t> scaledToLoudness(std::vector<int16_t> samples, double lufs,
                                      double peakCeiling) {
  double now = integratedLoudness(samples);
  int loudest = 0;
  for (int16_t v : samples) loudest = std::max(loudest, std::abs(int(v)));
  if (now <= kSilentLufs || loudest == 0) return samples;
  // Where the loudest sample lands at the target, as a fraction of full scale.
  double peak = loudest / 32767.0 * std::pow(10.0, (lufs - now) / 20);
  return scaledToPeak(std::move(samples), std::min(peak, peakCeiling));
}

}  // namespace art
