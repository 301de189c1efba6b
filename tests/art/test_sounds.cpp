// Every sound of the default bank: present, named, deterministic, unclipped, click-free at its
// ends and seams, of a sensible length, at one loudness with its kind and without long silences.
// Plus the WAV export a developer uses to listen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "art/bitmap_font.h"
#include "art/music_tracks.h"
#include "art/sound_bank.h"
#include "art/sound_effects.h"
#include "art/sound_measure.h"
#include "harness/images.h"

// Named, so that its helpers never meet another test file's in a unity batch.
namespace sounds_test {
namespace {

constexpr int kFirst = 0, kLast = 55;

bool isLoop(int n) { return n == 0 || n == 55 || (n >= 2 && n <= 22); }
bool isMusic(int n) { return n >= 1 && n <= 22; }

// The loudness bands the README gives, in LUFS: music within kMusicSpread of the tracks'
// median, effects and ambient loops between their bounds.
constexpr double kMusicSpread = 2;
struct Band {
  const char* kind;
  std::vector<int> numbers;
  double low, high;
};
const Band kBands[] = {
    {"effect",
     {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
      39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54},
     -18.5,
     -15.5},
    {"ambient loop", {0, 55}, -21.5, -19.5},
};

class Sounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank_ = new art::SoundBank(art::makeDefaultBank());
    bank_->renderAll();
  }
  static void TearDownTestSuite() {
    delete bank_;
    bank_ = nullptr;
  }
  static const art::Sound& sound(int n) { return *bank_->get(n); }
  static art::SoundBank* bank_;
};
art::SoundBank* Sounds::bank_ = nullptr;

uint64_t checksum(const std::vector<int16_t>& s) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a over the little-endian bytes
  for (int16_t v : s) {
    auto u = static_cast<uint16_t>(v);
    h = (h ^ (u & 0xFF)) * 1099511628211ull;
    h = (h ^ (u >> 8)) * 1099511628211ull;
  }
  return h;
}

int peak(const std::vector<int16_t>& s, size_t from, size_t to) {
  int m = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) m = std::max(m, std::abs(int(s[i])));
  return m;
}

double rms(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += double(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / s.size());
}

TEST_F(Sounds, EveryNumberHasItsOwnName) {
  std::set<std::string> names;
  for (int n = kFirst; n <= kLast; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(bank_->has(n));
    const std::string& name = sound(n).name;
    EXPECT_EQ(name.rfind("snd_", 0), 0u) << name;
    EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
    EXPECT_EQ(bank_->number(name), n);
  }
  EXPECT_EQ(bank_->numbers().size(), size_t(kLast - kFirst + 1));
}

TEST_F(Sounds, LoopingIsAsTheGameExpects) {
  for (int n = kFirst; n <= kLast; ++n) EXPECT_EQ(bank_->loops(n), isLoop(n)) << n;
}

TEST_F(Sounds, RenderingIsDeterministic) {
  // A second bank renders the same samples; the pinned sums catch a changed recipe or synth.
  art::SoundBank again = art::makeDefaultBank();
  for (int n : {0, 1, 20, 41, 55}) EXPECT_EQ(again.get(n)->samples, sound(n).samples) << n;
  EXPECT_EQ(checksum(sound(41).samples), 6242887359779710704ull) << "impact";
  EXPECT_EQ(checksum(sound(20).samples), 11912950303893715718ull) << "Ringville";
}

TEST_F(Sounds, RegisteredLengthIsTheRenderedLength) {
  for (int n = kFirst; n <= kLast; ++n) EXPECT_EQ(sound(n).samples.size(), sound(n).length) << n;
}

TEST_F(Sounds, LengthsFitTheirKind) {
  struct Range {
    int from, to;
    double minS, maxS;
  };
  const Range ranges[] = {
      {0, 0, 3.5, 4.5},     // rain
      {1, 1, 20, 30},       // the menu theme
      {2, 22, 15, 30},      // region music
      {23, 54, 0.05, 1.5},  // effects and open-sky sounds
      {55, 55, 5.5, 6.5},   // sea
  };
  for (const Range& r : ranges)
    for (int n = r.from; n <= r.to; ++n) {
      double s = sound(n).lengthMs() / 1000;
      EXPECT_GE(s, r.minS) << n;
      EXPECT_LE(s, r.maxS) << n;
    }
}

TEST_F(Sounds, NothingIsSilentOrClipped) {
  for (int n = kFirst; n <= kLast; ++n) {
    SCOPED_TRACE(n);
    const auto& s = sound(n).samples;
    size_t atExtreme =
        std::count_if(s.begin(), s.end(), [](int16_t v) { return std::abs(int(v)) >= 32767; });
    EXPECT_LE(atExtreme, s.size() / 10000);
    EXPECT_GT(rms(s), 300);
  }
}

TEST_F(Sounds, NoSampleReachesFullScale) {
  const int ceiling = int(std::lround(art::kPeakCeiling * 32767));
  for (int n = kFirst; n <= kLast; ++n) {
    const auto& s = sound(n).samples;
    EXPECT_LE(peak(s, 0, SIZE_MAX), ceiling) << n << " " << sound(n).name;
  }
}

TEST_F(Sounds, MusicTracksShareOneLoudness) {
  std::vector<double> lufs;
  for (int n = kFirst; n <= kLast; ++n)
    if (isMusic(n)) lufs.push_back(art::integratedLoudness(sound(n).samples));
  ASSERT_EQ(lufs.size(), 22u);
  std::vector<double> sorted = lufs;
  std::sort(sorted.begin(), sorted.end());
  double median = (sorted[10] + sorted[11]) / 2;
  EXPECT_NEAR(median, art::kMusicLoudness, 0.5);
  for (size_t i = 0; i < lufs.size(); ++i)
    EXPECT_NEAR(lufs[i], median, kMusicSpread) << sound(int(i) + 1).name;
}

TEST_F(Sounds, EffectsAndAmbientLoopsSitInTheirBands) {
  size_t counted = 0;
  for (const Band& b : kBands)
    for (int n : b.numbers) {
      double lufs = art::integratedLoudness(sound(n).samples);
      EXPECT_GE(lufs, b.low) << b.kind << " " << sound(n).name;
      EXPECT_LE(lufs, b.high) << b.kind << " " << sound(n).name;
      ++counted;
    }
  EXPECT_EQ(counted + 22, size_t(kLast - kFirst + 1)) << "a sound in no band";
  EXPECT_LT(kBands[1].high, art::kMusicLoudness) << "the loops play under the music";
  EXPECT_GT(kBands[0].high, art::kMusicLoudness) << "the effects over it";
}

TEST_F(Sounds, NoSilenceLongerThanASecond) {
  // Inside a sound, and for a loop round its seam too: a track must not drop out.
  for (int n = kFirst; n <= kLast; ++n)
    EXPECT_LE(art::longestSilence(sound(n).samples, isLoop(n)), 1.0) << sound(n).name;
}

TEST_F(Sounds, SoundsPlayedOnceStartAndEndInSilence) {
  for (int n = kFirst; n <= kLast; ++n) {
    if (isLoop(n)) continue;
    SCOPED_TRACE(n);
    const auto& s = sound(n).samples;
    ASSERT_GT(s.size(), 441u);
    EXPECT_LT(peak(s, 0, 4), 3277) << "an attack ramp, not a click";
    EXPECT_EQ(s.back(), 0);
    EXPECT_LT(peak(s, s.size() - 22, s.size()), 1000);
  }
}

TEST_F(Sounds, LoopsMeetAtTheSeamLikeAnywhereElse) {
  // The jump from the last sample to the first must be no bigger than the loop's ordinary
  // sample-to-sample steps: a click at the seam would stand far out of them.
  for (int n = kFirst; n <= kLast; ++n) {
    if (!isLoop(n)) continue;
    SCOPED_TRACE(n);
    const auto& s = sound(n).samples;
    ASSERT_GT(s.size(), 1000u);
    int usual = art::stepPercentile(s, 0.999);
    EXPECT_LE(std::abs(s.front() - s.back()), std::max(usual, 600));
    // And the stricter reading: at most twice the 99th percentile of the steps.
    EXPECT_LE(art::seamJump(s), 2 * art::stepPercentile(s, 0.99));
  }
}

TEST(SoundTracks, EveryVoiceFillsWholeBarsOfItsLoop) {
  // A part one step short would drift against the others on every repeat.
  for (const art::TrackRecipe& t : art::musicTracks()) {
    SCOPED_TRACE(t.name);
    art::Song s = t.song();
    int loop = art::songSteps(s), bar = 4 * s.stepsPerBeat;
    EXPECT_EQ(loop % bar, 0);
    for (size_t i = 0; i < s.parts.size(); ++i) {
      int steps = 0;
      for (const art::Note& n : s.parts[i].notes) steps += n.steps;
      EXPECT_GT(steps, 0) << "part " << i;
      EXPECT_EQ(loop % std::max(steps, 1), 0) << "part " << i << " has " << steps << " steps";
      EXPECT_EQ(steps % bar, 0) << "part " << i;
    }
  }
}

TEST(SoundTracks, NotesParseFromText) {
  struct Case {
    const char* text;
    std::vector<art::Note> notes;
  };
  const Case cases[] = {
      {"0:4 2 r:2 -1:8", {{0, 4}, {2, 4}, {art::kRest, 2}, {-1, 8}}},
      {"3 | 5:1", {{3, 2}, {5, 1}}},  // two steps until told otherwise; bars are decoration
      {"1:4|2:4|", {{1, 4}, {2, 4}}},
      {"x:2 4:0 4:y 7", {{7, 2}}},  // nonsense skipped, the default steps kept
      {"", {}},
  };
  for (const Case& c : cases) {
    auto got = art::parseNotes(c.text);
    ASSERT_EQ(got.size(), c.notes.size()) << c.text;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].degree, c.notes[i].degree) << c.text << " #" << i;
      EXPECT_EQ(got[i].steps, c.notes[i].steps) << c.text << " #" << i;
    }
  }
}

// --- export for listening -------------------------------------------------------------------

void put32(std::ofstream& f, uint32_t v) {
  for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xFF));
}
void put16(std::ofstream& f, uint16_t v) {
  f.put(char(v & 0xFF));
  f.put(char(v >> 8));
}

// A 44-byte RIFF header and the samples, written beside and renamed into place.
bool writeWav(const std::filesystem::path& path, const std::vector<int16_t>& samples) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    uint32_t data = uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + data);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, art::kSampleRate);
    put32(f, art::kSampleRate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, data);
    for (int16_t v : samples) put16(f, uint16_t(v));
    f.flush();
    if (!f) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

TEST(SoundExport, WritesWavs) {
  const char* dir = std::getenv("REINOS_WAV_DIR");
  if (!dir || !*dir) return;
  std::filesystem::create_directories(dir);
  art::SoundBank bank = art::makeDefaultBank();
  for (int n : bank.numbers()) {
    const art::Sound* s = bank.get(n);
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d_", n);
    auto path = std::filesystem::path(dir) / (prefix + s->name + ".wav");
    EXPECT_TRUE(writeWav(path, s->samples)) << path;
    EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * s->samples.size());
  }
}

// --- plots for review ------------------------------------------------------------------------

constexpr int kPlotW = 1200, kWaveH = 200, kSpecH = 256, kSeamW = 200, kHeadH = 40, kGap = 8;
constexpr uint32_t kBackdrop = 0xFF16161C;

void fill(rt::Image& img, int x, int y, int w, int h, uint32_t c) {
  for (int j = std::max(y, 0); j < std::min(y + h, img.h); ++j)
    for (int i = std::max(x, 0); i < std::min(x + w, img.w); ++i) img.at(i, j) = c;
}

// Our pixel lettering, `scale` times larger; letters the font lacks stay blank.
void label(rt::Image& img, const std::string& text, int x, int y, int scale, uint32_t c) {
  art::Mask m = art::textMask(text);
  for (int j = 0; j < m.h; ++j)
    for (int i = 0; i < m.w; ++i)
      if (m.at(i, j)) fill(img, x + i * scale, y + j * scale, scale, scale, c);
}

// A dark-to-bright ramp for the spectrogram, t in 0..1.
uint32_t heat(double t) {
  const double stops[][3] = {
      {0, 0, 4}, {40, 10, 100}, {150, 30, 120}, {230, 90, 40}, {252, 230, 120}};
  t = std::clamp(t, 0.0, 1.0) * 4;
  int k = std::min(int(t), 3);
  double f = t - k;
  uint32_t out = 0xFF000000;
  for (int ch = 0; ch < 3; ++ch)
    out |= uint32_t(std::lround(stops[k][ch] + (stops[k + 1][ch] - stops[k][ch]) * f))
           << (16 - 8 * ch);
  return out;
}

// Each column's smallest and largest sample (light) over its mean square (brighter), with the
// full-scale edges, the ceiling (red) and silence's level (dim) marked.
void plotWaveform(rt::Image& img, const std::vector<int16_t>& s, int x0, int y0, int w, int h) {
  fill(img, x0, y0, w, h, 0xFF20202A);
  auto yOf = [&](double v) { return y0 + int(std::lround((1 - v / 32768.0) * (h - 1) / 2)); };
  for (int x = 0; x < w; ++x) {
    img.at(x0 + x, yOf(0)) = 0xFF505060;
    img.at(x0 + x, yOf(art::kPeakCeiling * 32767)) = 0xFF803030;
    img.at(x0 + x, yOf(-art::kPeakCeiling * 32767)) = 0xFF803030;
  }
  for (int x = 0; x < w; ++x) {
    size_t from = s.size() * x / w, to = std::max(from + 1, s.size() * (x + 1) / w);
    int lo = 0, hi = 0;
    double sq = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) {
      lo = std::min(lo, int(s[i]));
      hi = std::max(hi, int(s[i]));
      sq += double(s[i]) * s[i];
    }
    double r = std::sqrt(sq / double(to - from));
    for (int y = yOf(hi); y <= yOf(lo); ++y) img.at(x0 + x, y) = 0xFF4F8FC0;
    for (int y = yOf(r); y <= yOf(-r); ++y) img.at(x0 + x, y) = 0xFFA8D8F8;
  }
}

// The last and first kSeamW / 2 samples side by side, as the loop plays them: a click shows as
// a jump at the middle line.
void plotSeam(rt::Image& img, const std::vector<int16_t>& s, int x0, int y0, int w, int h) {
  fill(img, x0, y0, w, h, 0xFF20202A);
  for (int y = y0; y < y0 + h; ++y) img.at(x0 + w / 2, y) = 0xFF505060;
  int peak = 1;
  for (int i = -w / 2; i < w / 2; ++i)
    peak = std::max(peak, std::abs(int(s[(s.size() + i) % s.size()])));
  int last = -1;
  for (int i = -w / 2; i < w / 2; ++i) {
    int v = s[(s.size() + i) % s.size()];
    int y = y0 + int(std::lround((1 - v / (peak * 1.1)) * (h - 1) / 2));
    for (int k = last < 0 ? y : std::min(last, y); k <= (last < 0 ? y : std::max(last, y)); ++k)
      img.at(x0 + i + w / 2, std::clamp(k, y0, y0 + h - 1)) = 0xFFF0F0A0;
    last = y;
  }
}

// An in-place radix-2 transform of re + i im (a power of two long), on plain arrays with a
// table of turns: this file is built unoptimised, and the plots take thousands of these.
class Fft {
 public:
  explicit Fft(size_t n) : n_(n), cos_(n / 2), sin_(n / 2) {
    for (size_t k = 0; k < n / 2; ++k) {
      cos_[k] = std::cos(2 * std::acos(-1.0) * double(k) / double(n));
      sin_[k] = -std::sin(2 * std::acos(-1.0) * double(k) / double(n));
    }
  }
  void operator()(double* re, double* im) const {
    for (size_t i = 1, j = 0; i < n_; ++i) {
      size_t bit = n_ >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) {
        std::swap(re[i], re[j]);
        std::swap(im[i], im[j]);
      }
    }
    for (size_t len = 2; len <= n_; len <<= 1) {
      size_t half = len / 2, stride = n_ / len;
      for (size_t i = 0; i < n_; i += len)
        for (size_t k = 0; k < half; ++k) {
          double c = cos_[k * stride], s = sin_[k * stride];
          double* r = re + i + k;
          double* m = im + i + k;
          double vr = r[half] * c - m[half] * s, vi = r[half] * s + m[half] * c;
          r[half] = r[0] - vr;
          m[half] = m[0] - vi;
          r[0] += vr;
          m[0] += vi;
        }
    }
  }

 private:
  size_t n_;
  std::vector<double> cos_, sin_;
};

// Hann-windowed 2048-sample spectra, 30 Hz to 20 kHz on a log scale upwards, -100 to 0 dB of
// full scale from dark to bright; every column two pixels wide.
void plotSpectrogram(rt::Image& img, const std::vector<int16_t>& s, int x0, int y0, int w, int h) {
  constexpr int kN = 2048;
  const double lowHz = 30, highHz = 20000;
  std::vector<double> window(kN);
  double sum = 0;
  for (int i = 0; i < kN; ++i)
    sum += window[i] = 0.5 - 0.5 * std::cos(2 * std::acos(-1.0) * i / kN);
  const Fft fft(kN);
  std::vector<double> re(kN), im(kN);
  // Each row's bin, worked out once.
  std::vector<int> bins(h);
  for (int y = 0; y < h; ++y) {
    double hz = lowHz * std::pow(highHz / lowHz, double(h - 1 - y) / (h - 1));
    bins[y] = std::clamp(int(std::lround(hz * kN / art::kSampleRate)), 1, kN / 2 - 1);
  }
  for (int col = 0; col < w / 2; ++col) {
    long centre = long(s.size() * (2 * col + 1) / w);
    for (int i = 0; i < kN; ++i) {
      long at = centre - kN / 2 + i;
      re[i] = at >= 0 && at < long(s.size()) ? window[i] * s[at] / 32768.0 : 0.0;
      im[i] = 0;
    }
    fft(re.data(), im.data());
    for (int y = 0; y < h; ++y) {
      int bin = bins[y];
      double power = (re[bin] * re[bin] + im[bin] * im[bin]) * 4 / (sum * sum);
      double db = 10 * std::log10(std::max(power, 1e-18));
      uint32_t c = heat((db + 100) / 100);
      img.at(x0 + 2 * col, y0 + y) = img.at(x0 + 2 * col + 1, y0 + y) = c;
    }
  }
  // Octave lines from 62.5 Hz up, so pitches can be read off.
  for (double hz = 62.5; hz < highHz; hz *= 2) {
    int y = int(std::lround((h - 1) * (1 - std::log(hz / lowHz) / std::log(highHz / lowHz))));
    for (int x = 0; x < w; x += 4) img.at(x0 + x, y0 + y) = 0xFF9090A0;
  }
}

std::string figure(double v, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// One sound's page: its name and measures, its waveform (and a loop's seam), its spectrogram.
rt::Image soundPlot(const art::Sound& s) {
  rt::Image img(kGap * 3 + kPlotW + kSeamW, kHeadH + kWaveH + kSpecH + kGap * 2, kBackdrop);
  std::string name = s.name;
  std::replace(name.begin(), name.end(), '_', ' ');
  label(img, std::to_string(s.number) + " " + name, kGap, 6, 2, 0xFFF0F0F0);
  const auto& x = s.samples;
  std::string facts = figure(s.lengthMs() / 1000, 2) + " s. loudness " +
                      figure(art::integratedLoudness(x), 1) + " LUFS. peak " +
                      figure(20 * std::log10(std::max(peak(x, 0, SIZE_MAX), 1) / 32768.0), 1) +
                      " dBFS. longest silence " + figure(art::longestSilence(x, s.loops), 2) + " s";
  if (s.loops)
    facts += ". seam jump " + std::to_string(art::seamJump(x)) + " of at most " +
             std::to_string(2 * art::stepPercentile(x, 0.99));
  label(img, facts, kGap, 26, 1, 0xFFB0B0C0);
  plotWaveform(img, x, kGap, kHeadH, kPlotW, kWaveH);
  if (s.loops) plotSeam(img, x, kGap * 2 + kPlotW, kHeadH, kSeamW, kWaveH);
  plotSpectrogram(img, x, kGap, kHeadH + kWaveH + kGap, kPlotW, kSpecH);
  return img;
}

// Every sound's loudness as a bar from -30 to -10 LUFS, its kind's band shaded behind it and its
// peak as a tick on a -30 to 0 dBFS scale to the right: the levels side by side at a glance.
rt::Image loudnessOverview(const art::SoundBank& bank) {
  constexpr int kRowH = 14, kNameW = 260, kBarW = 600, kPeakW = 300;
  const std::vector<int> numbers = bank.numbers();
  rt::Image img(kNameW + kBarW + kPeakW + 4 * kGap, kGap * 2 + kRowH * int(numbers.size() + 1),
                kBackdrop);
  auto xOf = [&](double lufs) {
    return kNameW + 2 * kGap + int(std::lround((std::clamp(lufs, -30.0, -10.0) + 30) / 20 * kBarW));
  };
  int peakX = kNameW + kBarW + 3 * kGap;
  label(img, "loudness -30 to -10 LUFS, a line every 5", kNameW + 2 * kGap, kGap, 1, 0xFFB0B0C0);
  label(img, "peak -30 to 0 dBFS", peakX, kGap, 1, 0xFFB0B0C0);
  for (size_t row = 0; row < numbers.size(); ++row) {
    const art::Sound& s = *bank.get(numbers[row]);
    int y = kGap + kRowH * int(row + 1);
    std::string name = std::to_string(s.number) + " " + s.name;
    std::replace(name.begin(), name.end(), '_', ' ');
    label(img, name, kGap, y + 3, 1, 0xFFE0E0E0);
    double low = art::kMusicLoudness - kMusicSpread, high = art::kMusicLoudness + kMusicSpread;
    for (const Band& b : kBands)
      if (std::find(b.numbers.begin(), b.numbers.end(), s.number) != b.numbers.end()) {
        low = b.low;
        high = b.high;
      }
    fill(img, xOf(low), y, xOf(high) - xOf(low), kRowH - 2, 0xFF2C3A2C);
    double lufs = art::integratedLoudness(s.samples);
    fill(img, xOf(-30), y + 3, xOf(lufs) - xOf(-30), kRowH - 8, 0xFF4F8FC0);
    for (double v = -25; v < -10.5; v += 5) fill(img, xOf(v), y, 1, kRowH - 2, 0xFF9090A0);
    fill(img, peakX, y + kRowH / 2 - 1, kPeakW, 1, 0xFF404050);
    double peakDb = 20 * std::log10(std::max(peak(s.samples, 0, SIZE_MAX), 1) / 32768.0);
    int px = peakX + int(std::lround((std::clamp(peakDb, -30.0, 0.0) + 30) / 30 * (kPeakW - 1)));
    fill(img, px - 1, y + 1, 3, kRowH - 4, 0xFFF0F0A0);
    int ceiling =
        peakX + int(std::lround((20 * std::log10(art::kPeakCeiling) + 30) / 30 * (kPeakW - 1)));
    fill(img, ceiling, y, 1, kRowH - 2, 0xFF803030);
  }
  return img;
}

// Every sound as the game plays it, as a WAV to listen to and a PNG to look at, in sounds/,
// and the levels of all of them on one sheet.
TEST(SoundPlotsReview, WavsWaveformsAndSpectrograms) {
  std::filesystem::create_directories("sounds");
  art::SoundBank bank = art::makeDefaultBank();
  for (int n : bank.numbers()) {
    const art::Sound* s = bank.get(n);
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d_", n);
    std::string base = std::string("sounds/") + prefix + s->name;
    EXPECT_TRUE(writeWav(base + ".wav", s->samples)) << base;
    EXPECT_TRUE(harness::saveAndReload(soundPlot(*s), base + ".png")) << base;
  }
  EXPECT_TRUE(harness::saveAndReload(loudnessOverview(bank), "sounds/loudness.png"));
}

}  // namespace
}  // namespace sounds_test
