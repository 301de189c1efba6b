// The desert's sandstone, and the floors and rocks of the mines, dungeons and temples. Each place
// takes the common row of its kind of floor (mine earth, cave slabs, paving) and the common rock,
// relit pixel by pixel through ramps of its own (the place's stone and the colour of its light),
// then strews its own marks inside the variants' inner squares: the same layouts, a different
// place.
#include <algorithm>
#include <array>

#include "art/painter.h"
#include "art/palette.h"
#include "art/terrain_painters.h"

namespace art::terrain {

namespace {

using Ramp = std::array<uint32_t, 4>;  // dark to light

// A mark strewn over the floor: a pattern in two colours, `perDetail` more of it for each step
// of the variant's detail.
struct Mark {
  std::array<const char*, 3> rows;
  uint32_t a, b;
  int perDetail;
};

struct Look {
  int floorRow;  // the common row it relights
  Ramp floor, rock;
  Mark mark;
};

constexpr int kEarth = 7, kCave = 6, kPaved = 5;
constexpr std::array<const char*, 3> kGlint = {".a.", "aba", ".a."};
constexpr std::array<const char*, 3> kStain = {"ab.", "bab", ".b."};
constexpr std::array<const char*, 3> kCrack = {"a..", ".ba", "..b"};
constexpr std::array<const char*, 3> kInlay = {"aba", "b.b", "aba"};

// In the order of data::Suelo from minaHierroI.
const Look kLooks[kLookCount] = {
    // The first iron mine: rust-brown earth under a smoky lamp.
    {kEarth,
     {pal::kEarth[0], pal::kSkinDark[0], pal::kEarth[1], pal::kSkinDark[1]},
     {pal::kUiDark[1], pal::kEarth[0], pal::kClothRed[0], pal::kSkinDark[1]},
     {kStain, pal::kClothRed[1], pal::kSkinDark[0], 1}},
    // The gold mine: ochre earth in warm light, gold glinting in it.
    {kEarth,
     {pal::kEarth[0], pal::kGold[0], pal::kEarth[2], pal::kSand[1]},
     {pal::kEarth[0], pal::kEarth[1], pal::kGold[0], pal::kSand[1]},
     {kGlint, pal::kGold[2], pal::kGold[1], 1}},
    // The first silver mine: grey shale in a cold light, silver flecks.
    {kEarth,
     {pal::kUiDark[2], pal::kStone[0], pal::kMetal[0], pal::kMetal[1]},
     {pal::kUiDark[1], pal::kStone[0], pal::kMetal[1], pal::kMetal[2]},
     {kGlint, pal::kMetal[3], pal::kMetal[2], 1}},
    // The second silver mine: deeper, a blue gloom.
    {kEarth,
     {pal::kUiDark[2], pal::kStone[0], pal::kStone[1], pal::kClothBlue[1]},
     {pal::kUiDark[0], pal::kClothBlue[0], pal::kStone[1], pal::kMetal[2]},
     {kGlint, pal::kMetal[3], pal::kClothBlue[2], 1}},
    // The second iron mine: grey with coal dust, brown ore.
    {kEarth,
     {pal::kUiDark[2], pal::kStone[0], pal::kEarth[1], pal::kStone[1]},
     {pal::kUiDark[2], pal::kEarth[0], pal::kSkinDark[0], pal::kSkinDark[1]},
     {kStain, pal::kUiDark[1], pal::kSkinDark[1], 1}},
    // Zaá Cik': old sandstone slabs in torchlight, carvings worn into them.
    {kCave,
     {pal::kEarth[1], pal::kSand[0], pal::kSand[1], pal::kSand[2]},
     {pal::kEarth[0], pal::kEarth[1], pal::kSand[0], pal::kSand[1]},
     {kInlay, pal::kEarth[1], pal::kSand[0], 1}},
    // Wurl: wet green-grey stone, moss in the joints.
    {kCave,
     {pal::kStone[0], pal::kClothGreen[0], pal::kStone[1], pal::kStone[2]},
     {pal::kUiDark[1], pal::kFoliage[0], pal::kClothGreen[0], pal::kStone[1]},
     {kStain, pal::kFoliage[1], pal::kClothGreen[0], 1}},
    // Zerök: dark basalt lit red from below, embers glowing in its cracks.
    {kCave,
     {pal::kStone[0], pal::kSkinDark[0], pal::kStone[1], pal::kClothRed[1]},
     {pal::kUiDark[2], pal::kClothRed[0], pal::kSkinDark[0], pal::kClothRed[1]},
     {kCrack, pal::kClothRed[2], pal::kGold[1], 1}},
    // The Legion's temple: dark red marble, gold set into it.
    {kPaved,
     {pal::kUiDark[1], pal::kClothRed[0], pal::kClothRed[1], pal::kSkinDark[2]},
     {pal::kUiDark[0], pal::kUiDark[2], pal::kClothRed[0], pal::kStone[0]},
     {kInlay, pal::kGold[1], pal::kGold[0], 1}},
    // The Imperial temple: white marble in daylight, blue inlay.
    {kPaved,
     {pal::kStone[2], pal::kMetal[2], pal::kUiLight[0], pal::kUiLight[1]},
     {pal::kStone[0], pal::kClothBlue[0], pal::kStone[1], pal::kMetal[1]},
     {kInlay, pal::kClothBlue[1], pal::kClothBlue[2], 1}},
};

int luma(uint32_t c) {
  return (int((c >> 16) & 0xFF) * 299 + int((c >> 8) & 0xFF) * 587 + int(c & 0xFF) * 114) / 1000;
}

// Relights a common row into `to`: each pixel's brightness, ranked among the row's own
// brightnesses, picks a shade of the ramp, so every shade of the ramp shows.
void relight(rt::Image& atlas, int from, int to, const Ramp& ramp) {
  std::array<bool, 256> seen{};
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT * kTerrainVariants; ++x)
      seen[size_t(luma(atlas.at(x, from * kT + y)))] = true;
  std::array<int, 256> rank{};
  int count = 0;
  for (int l = 0; l < 256; ++l)
    if (seen[size_t(l)]) rank[size_t(l)] = count++;
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT * kTerrainVariants; ++x) {
      const int l = luma(atlas.at(x, from * kT + y));
      const int level = std::clamp(rank[size_t(l)] * 4 / std::max(1, count), 0, 3);
      atlas.at(x, to * kT + y) = ramp[size_t(level)];
    }
}

}  // namespace

void paintLooks(rt::Image& atlas) {
  // The desert's outcrops: the common rock in sun-baked sandstone.
  relight(atlas, kBaseTerrainRows - 1, kRowArenisca,
          {pal::kUiDark[2], pal::kEarth[0], pal::kEarth[1], pal::kEarth[2]});
  for (int i = 0; i < kLookCount; ++i) {
    const Look& look = kLooks[i];
    const int floorRow = kFirstLookRow + 2 * i;
    relight(atlas, look.floorRow, floorRow, look.floor);
    relight(atlas, kBaseTerrainRows - 1, floorRow + 1, look.rock);
    const uint32_t colours[] = {look.mark.a, look.mark.b};
    for (int v = 1; v < kTerrainVariants; ++v) {
      const Tile t{atlas, v * kT, floorRow * kT, v, 0};
      const int n = look.mark.perDetail * std::min(3, v);
      for (int k = 0; k < n; ++k) {
        Spot s = innerSpot(hash2(k, v, 0x10C0u + uint32_t(i)), 1);
        t.stamp(s.x - 1, s.y - 1, look.mark.rows, colours, false);
      }
    }
  }
}

}  // namespace art::terrain
