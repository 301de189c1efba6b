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

#include "art/music_tracks.h"
#include "art/sound_bank.h"
#include "art/sound_effects.h"
#include "art/sound_measure.h"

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

}  // namespace
