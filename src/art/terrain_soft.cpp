// The soft grounds: grass, forest floor, sand, snow and swamp mud. Each is a field of noise
// shades with small scattered details; variant 0 is the calm one most cells show, the higher
// variants carry more and rarer details.
#include <array>

#include "art/painter.h"
#include "art/palette.h"
#include "art/terrain_painters.h"

namespace art::terrain {

namespace {

using Rows = std::array<const char*, 3>;

// A blade tuft: two lit tips over a shaded root, so grass reads as standing up.
constexpr Rows kTuft = {"a.a", "bab", ".b."};
constexpr Rows kSmallTuft = {".a.", "ab.", ".b."};
constexpr std::array<const char*, 3> kFlower = {".a.", "aba", ".c."};

// Scatters n copies of a pattern: shared ones anywhere (they wrap), the variant's own inside.
template <size_t N>
void scatter(const Tile& t, int n, uint32_t seed, const std::array<const char*, N>& rows,
             std::span<const uint32_t> colours, bool shared) {
  for (int i = 0; i < n; ++i) {
    uint32_t h = hash2(i, shared ? 0 : t.variant, seed);
    if (shared)
      t.stamp(static_cast<int>(h % kT), static_cast<int>((h >> 12) % kT), rows, colours, true);
    else {
      Spot s = innerSpot(h, 0);
      t.stamp(s.x - 1, s.y - 1, rows, colours, false);
    }
  }
}

// A filled ellipse with a rim one shade darker (bottom right) and lighter (top left).
void blob(const Tile& t, int x, int y, int w, int h, uint32_t fill, uint32_t dark, uint32_t light,
          bool shared) {
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) {
      if (!insideEllipse(x, y, w, h, px, py)) continue;
      uint32_t c = fill;
      if (!insideEllipse(x, y, w, h, px + 1, py + 1))
        c = dark;
      else if (!insideEllipse(x, y, w, h, px - 1, py - 1))
        c = light;
      if (shared)
        t.wrap(px, py, c);
      else
        t.inner(px, py, c);
    }
}

}  // namespace

void paintGrass(const Tile& t) {
  const uint32_t ramp[] = {pal::kFoliage[1], pal::kFoliage[2], pal::kFoliage[2], pal::kFoliage[2],
                           pal::kFoliage[3]};
  fillGround(t, ramp, 0x6A55u, 8, 150, 10);
  const uint32_t blade[] = {pal::kFoliage[3], pal::kFoliage[1]};
  scatter(t, 6, 0x7F75u, kTuft, blade, true);
  scatter(t, 2 + t.detail * 2, 0x7F76u, kSmallTuft, blade, false);
  if (t.detail < 2) return;
  const uint32_t petals[][3] = {{pal::kUiLight[2], pal::kGold[2], pal::kFoliage[1]},
                                {pal::kGold[2], pal::kGold[0], pal::kFoliage[1]},
                                {pal::kClothRed[2], pal::kGold[2], pal::kFoliage[1]},
                                {pal::kMagic[2], pal::kUiLight[2], pal::kFoliage[1]}};
  for (int i = 0; i < (t.detail == 3 ? 5 : 2); ++i) {
    Spot s = innerSpot(hash2(i, t.variant, 0xF10Eu), 1);
    const uint32_t* c = petals[(hash2(i, t.variant, 0xC010u) >> 4) % 4];
    t.stamp(s.x - 1, s.y - 1, kFlower, std::span(c, 3), false);
  }
}

void paintForest(const Tile& t) {
  const uint32_t ramp[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kFoliage[1], pal::kFoliage[2]};
  fillGround(t, ramp, 0xF0E5u, 8, 125, 10);
  // Patches of bare soil between the leaves, from a second, coarser noise.
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      int v = widen(groundValue(x, y, t.variant, 0x5011u, 4), 150);
      if (v > 195) t.wrap(x, y, (v > 210 || bayer4(x, y) < 6) ? pal::kEarth[1] : pal::kEarth[0]);
    }
  const uint32_t litter[][2] = {{pal::kEarth[2], pal::kEarth[1]},
                                {pal::kGold[1], pal::kGold[0]},
                                {pal::kFoliage[2], pal::kFoliage[0]},
                                {pal::kClothRed[0], pal::kEarth[0]}};
  constexpr Rows kLeaf = {"ab.", ".b.", "..."};
  constexpr Rows kLeaf2 = {".a.", "ab.", "..."};
  for (int i = 0; i < 14; ++i) {
    uint32_t h = hash2(i, 0, 0x1EAFu);
    const uint32_t* c = litter[(h >> 24) % 4];
    t.stamp(int(h % kT), int((h >> 12) % kT), (i % 2) ? kLeaf : kLeaf2, std::span(c, 2), true);
  }
  for (int i = 0; i < 2 + 2 * t.detail; ++i) {
    uint32_t h = hash2(i, t.variant, 0x1EB0u);
    Spot s = innerSpot(h, 0);
    const uint32_t* c = litter[(h >> 24) % 3];
    t.stamp(s.x, s.y, kLeaf, std::span(c, 2), false);
  }
  if (t.detail >= 1) {  // a fallen twig
    Spot s = innerSpot(hash2(1, t.variant, 0x7816u), 3);
    for (int i = 0; i < 6; ++i) {
      t.inner(s.x - 3 + i, s.y - i / 2, pal::kEarth[2]);
      t.inner(s.x - 3 + i, s.y - i / 2 + 1, pal::kEarth[0]);
    }
    t.inner(s.x, s.y - 3, pal::kEarth[2]);
  }
  if (t.detail == 3) {  // a toadstool
    Spot s = innerSpot(hash2(3, 3, 0x70ADu), 4);
    constexpr std::array<const char*, 5> kToadstool = {".aaa.", "abaca", "ddddd", "..e..", "..e.."};
    const uint32_t c[] = {pal::kClothRed[2], pal::kUiLight[2], pal::kClothRed[1], pal::kClothRed[0],
                          pal::kUiLight[0]};
    t.stamp(s.x - 2, s.y - 2, kToadstool, c, false);
  }
}

void paintSand(const Tile& t) {
  const uint32_t ramp[] = {pal::kSand[1], pal::kSand[2], pal::kSand[2], pal::kSand[3]};
  fillGround(t, ramp, 0x5A9Du, 16, 120, 8);
  // Wind ripples: a shaded trough under a lit crest, shared so they run across the tiles.
  for (int r = 0; r < 2; ++r) {
    int y0 = 7 + r * 16;
    for (int x = 0; x < kT; ++x) {
      if (((x + 5 + r * 11) % 32) > 22) continue;  // broken, so the lines do not ring the map
      int y = y0 + wave(x + r * 9) / 2 + (r ? wave(x * 2) / 2 : 0);
      t.wrap(x, y, pal::kSand[3]);
      t.wrap(x, y + 1, pal::kSand[1]);
    }
  }
  const uint32_t grains[] = {pal::kSand[0]};
  constexpr std::array<const char*, 1> kGrain = {"a"};
  scatter(t, 8, 0x64A1u, kGrain, grains, true);
  scatter(t, 3 + 3 * t.detail, 0x64A2u, kGrain, grains, false);
  if (t.detail >= 1) {  // a little ripple of its own
    Spot s = innerSpot(hash2(1, t.variant, 0x61B1u), 3);
    for (int x = -3; x <= 3; ++x) {
      t.inner(s.x + x, s.y + (x * x) / 6, pal::kSand[3]);
      t.inner(s.x + x, s.y + 1 + (x * x) / 6, pal::kSand[1]);
    }
  }
  if (t.detail >= 2) {  // a pebble
    Spot s = innerSpot(hash2(2, t.variant, 0x9EB1u), 2);
    blob(t, s.x, s.y, 4, 3, pal::kStone[2], pal::kStone[1], pal::kStone[3], false);
  }
  if (t.detail == 3) {  // a shell
    Spot s = innerSpot(hash2(0, 3, 0x5E11u), 3);
    constexpr std::array<const char*, 3> kShell = {".aa.", "abab", ".cc."};
    const uint32_t c[] = {pal::kSkinLight[2], pal::kSkinLight[1], pal::kSkinLight[0]};
    t.stamp(s.x, s.y, kShell, c, false);
  }
}

void paintSnow(const Tile& t) {
  const uint32_t ramp[] = {pal::kMetal[2], pal::kMetal[3], pal::kMetal[3], pal::kWhite};
  fillGround(t, ramp, 0x5A0Bu, 16, 130, 8);
  // Drifts: a soft blue shadow under a white crest, like the ripples of sand.
  for (int x = 0; x < kT; ++x) {
    if (((x + 7) % 32) > 20) continue;
    int y = 20 + wave(x + 5);
    t.wrap(x, y, pal::kWhite);
    t.wrap(x, y + 1, pal::kMetal[2]);
    if (x % 3 == 0) t.wrap(x, y + 2, pal::kMetal[2]);
  }
  const uint32_t glint[] = {pal::kWhite, pal::kMetal[2]};
  constexpr std::array<const char*, 2> kGlint = {"a.", ".b"};
  scatter(t, 5, 0x5A1Cu, kGlint, glint, true);
  scatter(t, 3 * t.detail, 0x5A1Du, kGlint, glint, false);
  if (t.detail >= 1) {  // a dry stalk poking through
    Spot s = innerSpot(hash2(1, t.variant, 0x57A1u), 2);
    constexpr std::array<const char*, 4> kStalk = {"a.a", ".b.", "ab.", ".b."};
    const uint32_t c[] = {pal::kSand[1], pal::kSand[0]};
    t.stamp(s.x, s.y, kStalk, c, false);
  }
  if (t.detail >= 2) {  // a stone under a cap of snow
    Spot s = innerSpot(hash2(2, t.variant, 0x5A2Du), 4);
    blob(t, s.x - 3, s.y - 2, 7, 5, pal::kStone[1], pal::kStone[0], pal::kStone[2], false);
    for (int x = s.x - 2; x <= s.x + 2; ++x) t.inner(x, s.y - 2, pal::kWhite);
    t.inner(s.x - 1, s.y - 1, pal::kMetal[3]);
    t.inner(s.x, s.y - 1, pal::kWhite);
  }
  if (t.detail == 3) {  // a line of little tracks
    for (int i = 0; i < 4; ++i) {
      int x = 7 + i * 5, y = 9 + (i % 2) * 2;
      t.inner(x, y, pal::kMetal[1]);
      t.inner(x + 1, y, pal::kMetal[2]);
    }
  }
}

void paintSwamp(const Tile& t) {
  const uint32_t ramp[] = {pal::kEarth[0], pal::kEarth[1], pal::kFoliage[1], pal::kFoliage[1]};
  fillGround(t, ramp, 0x5A4Bu, 8, 120, 12);
  // Murky pools from the low end of a coarse noise: dark water with a lit far rim.
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      int v = widen(groundValue(x, y, t.variant, 0x9001u, 8), 150);
      if (v >= 90) continue;
      int above = widen(groundValue(x, y - 1, t.variant, 0x9001u, 8), 150);
      uint32_t c = above >= 90 ? pal::kEarth[0] : v < 65 ? pal::kClothGreen[0] : pal::kFoliage[0];
      if (v < 50 && ((x + y * 3) % 11) == 0) c = pal::kWater[1];  // a glint of sky
      t.wrap(x, y, c);
    }
  const uint32_t reed[] = {pal::kFoliage[3], pal::kFoliage[2], pal::kEarth[1]};
  constexpr std::array<const char*, 5> kReeds = {"c..", "c.a", "b.b", "bab", ".b."};
  scatter(t, 3, 0x4EEDu, kReeds, reed, true);
  scatter(t, t.detail, 0x4EEEu, kReeds, reed, false);
  if (t.detail >= 2) {  // a bubble
    Spot s = innerSpot(hash2(2, t.variant, 0xB0B1u), 2);
    constexpr std::array<const char*, 3> kBubble = {".a.", "a.b", ".b."};
    const uint32_t c[] = {pal::kFoliage[2], pal::kFoliage[0]};
    t.stamp(s.x, s.y, kBubble, c, false);
  }
  if (t.detail == 3) {  // a lily pad with its flower
    Spot s = innerSpot(hash2(3, 3, 0x7111u), 4);
    blob(t, s.x - 3, s.y - 2, 7, 5, pal::kClothGreen[2], pal::kClothGreen[0], pal::kFoliage[3],
         false);
    t.inner(s.x, s.y, pal::kEarth[0]);
    t.inner(s.x - 1, s.y - 1, pal::kUiLight[2]);
    t.inner(s.x, s.y - 1, pal::kClothRed[2]);
  }
}

}  // namespace art::terrain
