// The regions' own grounds: the desert's dunes, the frozen woods' snowfield and the jungle's
// undergrowth. Like every ground row, what the variants share wraps around the tile and what
// makes each variant its own stays in the inner square.
#include <array>

#include "art/painter.h"
#include "art/palette.h"
#include "art/terrain_painters.h"

namespace art::terrain {

namespace {
// A few spots of a pattern inside the inner square, at places of the variant's own.
template <size_t N>
void sprinkle(const Tile& t, int n, uint32_t seed, int pad, const std::array<const char*, N>& rows,
              std::span<const uint32_t> colours) {
  for (int i = 0; i < n; ++i) {
    Spot s = innerSpot(hash2(i, t.variant, seed), pad);
    t.stamp(s.x - 1, s.y - 1, rows, colours, false);
  }
}
}  // namespace

void paintDunes(const Tile& t) {
  const uint32_t ramp[] = {pal::kSand[1], pal::kSand[2], pal::kSand[2], pal::kSand[3]};
  fillGround(t, ramp, 0xD0E5u, 16, 110, 6);
  // A dune's crest crosses every tile: the windward slope lit above it, the slip face shaded
  // below, fading down over six rows.
  // A variant bends its stretch of the crest up or down, well inside the tile, so the crests
  // of a desert wander from cell to cell.
  static constexpr int kBend[kTerrainVariants] = {0, -3, 3, -2, 2, 4};
  for (int x = 0; x < kT; ++x) {
    const int base = 13 + wave(x) + wave(2 * x + 5) / 2;
    const int bend = x >= 6 && x < 26 ? kBend[t.variant] * (x < 16 ? x - 5 : 26 - x) / 10 : 0;
    const int crest = base + bend;
    t.wrap(x, crest, pal::kSand[3]);
    for (int d = 1; d <= 6; ++d)
      if (d <= 2 || bayer4(x, crest + d) < 16 - 2 * d) t.wrap(x, crest + d, pal::kSand[1]);
    if (bayer4(x, crest + 1) < 4) t.wrap(x, crest + 1, pal::kSand[0]);
    // Wind ripples on the windward side, one every four rows, lit then shaded.
    for (int r = 1; r <= 4; ++r) {
      const int y = base + 6 + 4 * r + wave(x * 2 + 7 * r) / 2;
      if (mod(x + 9 * r, 32) > 25) continue;  // broken, so no line rings the map
      t.wrap(x, y, pal::kSand[3]);
      t.wrap(x, y + 1, pal::kSand[1]);
    }
  }
  const uint32_t grains[] = {pal::kSand[0], pal::kSand[1]};
  constexpr std::array<const char*, 2> kGrain = {"a.", ".b"};
  sprinkle(t, 2 + 2 * t.detail, 0xD0E6u, 0, kGrain, grains);
  if (t.detail >= 2) {  // a little ripple of its own, across the slope
    Spot s = innerSpot(hash2(2, t.variant, 0xD0E7u), 3);
    for (int x = -3; x <= 3; ++x) {
      t.inner(s.x + x, s.y - (x * x) / 5, pal::kSand[3]);
      t.inner(s.x + x, s.y + 1 - (x * x) / 5, pal::kSand[1]);
    }
  }
  if (t.detail == 3) {  // a sun-bleached pebble and its shadow
    Spot s = innerSpot(hash2(3, t.variant, 0xD0E8u), 3);
    constexpr std::array<const char*, 3> kPebble = {".ab.", "abbc", ".dd."};
    const uint32_t c[] = {pal::kUiLight[2], pal::kUiLight[1], pal::kUiLight[0], pal::kSand[1]};
    t.stamp(s.x - 2, s.y - 1, kPebble, c, false);
  }
}

void paintSnowfield(const Tile& t) {
  const uint32_t ramp[] = {pal::kMetal[3], pal::kMetal[3], pal::kWhite, pal::kWhite};
  fillGround(t, ramp, 0x5F1Du, 16, 120, 8);
  // Ice: a frozen pool of the variant's own, pale blue with a darker rim, its outline roughened
  // by noise; inside the inner square, so each cell that has one has it somewhere else.
  if (t.detail >= 2) {
    const Spot c = innerSpot(hash2(5, t.variant, 0x1CE4u), 7);
    const double rx = 6 + t.variant % 2, ry = 4;
    for (int y = kMargin; y < kT - kMargin; ++y)
      for (int x = kMargin; x < kT - kMargin; ++x) {
        const double dx = (x - c.x) / rx, dy = (y - c.y) / ry;
        const double r = dx * dx + dy * dy + (groundValue(x, y, 0, 0x1CE5u, 4) - 128) / 300.0;
        if (r >= 1) continue;
        uint32_t colour = r > 0.7 ? pal::kMetal[2] : pal::kMagic[2];
        if (r <= 0.7 && (x - 2 * y + 64) % 7 == 0) colour = pal::kWhite;  // a glint
        t.inner(x, y, colour);
      }
  }
  // Two drifts: a white crest over a soft blue shadow that fades away under it.
  for (int r = 0; r < 2; ++r)
    for (int x = 0; x < kT; ++x) {
      if (mod(x + 5 + 13 * r, 32) > 23) continue;
      const int y = 8 + 16 * r + wave(x + 11 * r) + (r ? wave(2 * x) / 2 : 0);
      if (t.get(x, y) == pal::kMagic[2]) continue;  // the drift stops at the ice
      t.wrap(x, y, pal::kWhite);
      t.wrap(x, y + 1, pal::kMetal[2]);
      if (bayer4(x, y + 2) < 8) t.wrap(x, y + 2, pal::kMetal[2]);
    }
  const uint32_t glint[] = {pal::kWhite, pal::kMetal[2]};
  constexpr std::array<const char*, 2> kGlint = {"a.", ".b"};
  sprinkle(t, 1 + 2 * t.detail, 0x5F1Eu, 0, kGlint, glint);
  if (t.detail >= 2) {  // a frozen shrub's twigs poking out of the snow
    Spot s = innerSpot(hash2(2, t.variant, 0x5F1Fu), 3);
    constexpr std::array<const char*, 4> kShrub = {"a.a.a", ".aba.", "..b..", ".ccc."};
    const uint32_t c[] = {pal::kEarth[1], pal::kEarth[0], pal::kMetal[2]};
    t.stamp(s.x - 2, s.y - 2, kShrub, c, false);
  }
  if (t.detail == 3) {  // a hare's tracks
    for (int i = 0; i < 4; ++i) {
      const int x = 7 + i * 5, y = 10 + (i % 2) * 3;
      t.inner(x, y, pal::kMetal[1]);
      t.inner(x + 1, y + 1, pal::kMetal[1]);
    }
  }
}

void paintJungle(const Tile& t) {
  const uint32_t ramp[] = {pal::kFoliage[0], pal::kClothGreen[0], pal::kFoliage[1],
                           pal::kClothGreen[1]};
  fillGround(t, ramp, 0x5E1Au, 8, 130, 12);
  // Dark wet earth between the plants, from a second noise.
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      const int v = widen(groundValue(x, y, t.variant, 0x5E1Bu, 8), 150);
      if (v < 70) t.wrap(x, y, v < 55 || bayer4(x, y) < 8 ? pal::kEarth[0] : pal::kEarth[1]);
    }
  // Fern fronds, shared so they straddle the tiles' edges: a lit rib with leaflets.
  constexpr std::array<const char*, 5> kFern = {"..a..", ".aba.", "a.b.a", ".aba.", "..b.."};
  const uint32_t fern[] = {pal::kFoliage[3], pal::kFoliage[2]};
  for (int i = 0; i < 2; ++i) {
    uint32_t h = hash2(i, 0, 0xFE27u);
    t.stamp(int(h % kT), int((h >> 12) % kT), kFern, fern, true);
  }
  // A root snaking across a cell of its own.
  if (t.detail >= 1) {
    const int y0 = innerSpot(hash2(4, t.variant, 0x5E1Fu), 4).y;
    for (int x = kMargin; x < kT - kMargin; ++x) {
      const int y = y0 + wave(2 * x + 3 * t.variant) / 2;
      t.inner(x, y, pal::kEarth[2]);
      t.inner(x, y + 1, pal::kEarth[0]);
    }
  }
  constexpr std::array<const char*, 3> kLeaf = {"ab.", ".b.", "..."};
  const uint32_t litter[] = {pal::kGold[0], pal::kEarth[1]};
  sprinkle(t, 1 + 2 * t.detail, 0x5E1Cu, 0, kLeaf, litter);
  for (int i = 0; i < (t.detail + 1) / 2 + 1; ++i) {  // fronds of the variant's own
    Spot s = innerSpot(hash2(1 + i, t.variant, 0x5E1Du), 3);
    t.stamp(s.x - 2, s.y - 2, kFern, fern, false);
  }
  if (t.detail == 3) {  // a bright flower in the undergrowth
    Spot s = innerSpot(hash2(3, t.variant, 0x5E1Eu), 3);
    constexpr std::array<const char*, 3> kFlower = {".a.", "aba", ".c."};
    const uint32_t c[] = {pal::kClothRed[2], pal::kGold[2], pal::kFoliage[2]};
    t.stamp(s.x - 1, s.y - 1, kFlower, c, false);
  }
}

}  // namespace art::terrain
