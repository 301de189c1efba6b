// The hard grounds: paved stone, cave floor, mine earth and rock. Paving and slabs follow a
// fixed layout that repeats over the tile, so their joints run on across cells instead of
// outlining each one; the variants only wear, crack or dirty the stones inside.
#include <algorithm>
#include <array>

#include "art/painter.h"
#include "art/palette.h"
#include "art/terrain_painters.h"

namespace art::terrain {

namespace {

// A course of stones across the tile: its first row, height, offset and stone widths (which
// add up to the tile's width).
struct Course {
  int y, h, offset;
  std::array<int, 4> widths;
};

// Where a pixel falls in a layout: which stone, and where inside it.
struct InStone {
  int course, index;
  int sx, sy, w, h;
  // Whether the whole stone lies in the inner square, where a variant may change it.
  bool inner(int x, int y) const {
    int x0 = x - sx, y0 = y - sy;
    return x0 >= kMargin && y0 >= kMargin && x0 + w <= kT - kMargin && y0 + h <= kT - kMargin;
  }
};

// A stone's fill with its lit and shaded rims.
struct StoneShades {
  uint32_t fill, light, dark;
};

template <size_t N>
InStone locate(const std::array<Course, N>& courses, int x, int y) {
  for (size_t c = 0; c < N; ++c) {
    const Course& k = courses[c];
    int ly = mod(y - k.y, kT);
    if (ly >= k.h) continue;
    int lx = mod(x - k.offset, kT);
    int start = 0;
    for (int i = 0; i < 4; ++i) {
      int w = k.widths[i];
      if (w > 0 && lx < start + w) return {int(c), i, lx - start, ly, w, k.h};
      start += w;
    }
  }
  return {0, 0, 0, 0, 1, 1};
}

// Paints a layout of stones lit from the top left, each with its shades from `pick(stone, x, y)`,
// and a one-pixel joint of `joint` at its right and bottom (rounded off at the corners).
template <size_t N, typename Pick>
void paintStones(const Tile& t, const std::array<Course, N>& courses, uint32_t joint, uint32_t seed,
                 Pick pick) {
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      InStone s = locate(courses, x, y);
      int right = s.w - 2, bottom = s.h - 2;  // the stone's last lit row and column
      bool gap = s.sx > right || s.sy > bottom;
      bool corner = (s.sx == 0 || s.sx == right) && (s.sy == 0 || s.sy == bottom);
      if (gap || corner) {
        t.wrap(x, y, joint);
        continue;
      }
      StoneShades k = pick(s, x, y);
      uint32_t c = k.fill;
      if (s.sx == 0 || s.sy == 0)
        c = k.light;
      else if (s.sx == right || s.sy == bottom)
        c = k.dark;
      else if ((groundValue(x, y, 0, seed, 4) > 180) && bayer4(x, y) < 6)
        c = k.dark;  // the grain of the stone
      t.wrap(x, y, c);
    }
}

void crack(const Tile& t, Spot s, int length, uint32_t c) {
  for (int i = 0; i < length; ++i) t.inner(s.x + i, s.y + ((i * 5 + 1) / 3) % 2 + i / 3, c);
}

}  // namespace

void paintPaved(const Tile& t) {
  static constexpr std::array<Course, 4> kCourses = {{{2, 8, 0, {9, 7, 8, 8}},
                                                      {10, 8, 5, {8, 9, 7, 8}},
                                                      {18, 8, 2, {7, 8, 9, 8}},
                                                      {26, 8, 6, {8, 8, 7, 9}}}};
  constexpr StoneShades kGrey = {pal::kStone[2], pal::kStone[3], pal::kStone[1]};
  constexpr StoneShades kDark = {pal::kStone[1], pal::kStone[2], pal::kStone[0]};
  constexpr StoneShades kNew = {pal::kStone[3], pal::kMetal[3], pal::kStone[2]};
  paintStones(t, kCourses, pal::kStone[0], 0x9A7Eu, [&](const InStone& s, int x, int y) {
    // A variant swaps the shade of a stone of its inner square: one worn, one newly laid.
    if (t.variant > 0 && s.inner(x, y) && hash2(s.course, s.index, 0x5A7u + t.variant) % 2 == 0)
      return t.variant % 2 ? kNew : kDark;
    return hash2(s.course, s.index, 0xC0BBu) % 3 == 0 ? kDark : kGrey;
  });
  if (t.detail >= 1) crack(t, innerSpot(hash2(1, t.variant, 0xC4A1u), 2), 4, pal::kStone[0]);
  if (t.detail >= 2) {  // moss in the joints
    for (int y = kMargin; y < kT - kMargin; ++y)
      for (int x = kMargin; x < kT - kMargin; ++x)
        if (t.get(x, y) == pal::kStone[0] && (hash2(x, y, 0x3055u + t.variant) & 3) == 0)
          t.inner(x, y, pal::kFoliage[1]);
  }
  if (t.detail == 3) {  // a weed between the stones
    Spot s = innerSpot(hash2(3, 3, 0x3EEDu), 3);
    constexpr std::array<const char*, 3> kWeed = {"a.a", "bab", ".b."};
    const uint32_t c[] = {pal::kFoliage[3], pal::kFoliage[1]};
    t.stamp(s.x, s.y, kWeed, c, false);
  }
}

void paintCave(const Tile& t) {
  static constexpr std::array<Course, 2> kSlabs = {
      {{5, 16, 5, {14, 18, 0, 0}}, {21, 16, 10, {11, 10, 11, 0}}}};
  constexpr StoneShades kSlab = {pal::kStone[1], pal::kStone[2], pal::kStone[0]};
  constexpr StoneShades kDarkSlab = {pal::kStone[0], pal::kStone[1], pal::kUiDark[2]};
  paintStones(t, kSlabs, pal::kUiDark[2], 0xCA7Eu, [&](const InStone& s, int x, int y) {
    uint32_t h = hash2(s.course, s.index, 0x51ABu) + (s.inner(x, y) ? t.variant : 0);
    return h % 3 == 0 ? kDarkSlab : kSlab;
  });
  // Dust dithered into the lower half of each slab, so slabs are not flat plates.
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      int v = groundValue(x, y, t.variant, 0xD057u, 8);
      uint32_t p = t.get(x, y);
      if (p == pal::kStone[1] && v > 150 + bayer4(x, y) * 4) t.wrap(x, y, pal::kStone[0]);
    }
  const uint32_t rubble[] = {pal::kStone[2], pal::kStone[0]};
  constexpr std::array<const char*, 2> kPebble = {"a.", ".b"};
  for (int i = 0; i < 2 * t.detail; ++i) {
    Spot s = innerSpot(hash2(i, t.variant, 0x9EB2u), 0);
    t.stamp(s.x, s.y, kPebble, rubble, false);
  }
  crack(t, innerSpot(hash2(2, t.variant, 0xC4A2u), 3), t.detail * 3, pal::kUiDark[2]);
  if (t.detail == 3) {  // an old bone
    Spot s = innerSpot(hash2(3, 3, 0xB0EEu), 4);
    constexpr std::array<const char*, 3> kBone = {"a...a", ".bbb.", "a...a"};
    const uint32_t c[] = {pal::kUiLight[1], pal::kUiLight[0]};
    t.stamp(s.x - 2, s.y - 1, kBone, c, false);
  }
}

void paintMine(const Tile& t) {
  const uint32_t ramp[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[1], pal::kEarth[2]};
  fillGround(t, ramp, 0x313Eu, 8, 125, 3);
  const uint32_t gravel[] = {pal::kStone[2], pal::kStone[1], pal::kEarth[0]};
  constexpr std::array<const char*, 2> kStone = {"ab", "bc"};
  constexpr std::array<const char*, 1> kChip = {"a"};
  for (int i = 0; i < 7; ++i) {
    uint32_t h = hash2(i, 0, 0x6EA7u);
    t.stamp(int(h % kT), int((h >> 12) % kT), kStone, gravel, true);
  }
  const uint32_t coal[] = {pal::kUiDark[1]};
  for (int i = 0; i < 6; ++i) {
    uint32_t h = hash2(i, 0, 0xC0A1u);
    t.stamp(int(h % kT), int((h >> 12) % kT), kChip, coal, true);
  }
  for (int i = 0; i < 3 * t.detail; ++i) {
    Spot s = innerSpot(hash2(i, t.variant, 0x6EA8u), 0);
    t.stamp(s.x, s.y, kStone, gravel, false);
  }
  if (t.detail == 3) {  // a lump of rock fallen from the roof
    Spot s = innerSpot(hash2(3, 3, 0x10A9u), 5);
    constexpr std::array<const char*, 5> kLump = {".aab.", "aabbc", "abbbc", "bbbcc", ".ccc."};
    const uint32_t c[] = {pal::kStone[3], pal::kStone[2], pal::kStone[1]};
    t.stamp(s.x - 2, s.y - 2, kLump, c, false);
    for (int x = s.x - 1; x <= s.x + 2; ++x) t.inner(x, s.y + 3, pal::kEarth[0]);  // its shadow
  }
}

}  // namespace art::terrain
