// Rock: the top of a cliff or a dungeon wall, a heap of boulders split by deep crevices, each
// domed and lit from the top left so the mass reads as high and impassable at a glance.
#include <algorithm>
#include <array>
#include <cmath>

#include "art/painter.h"
#include "art/palette.h"
#include "art/terrain_painters.h"

namespace art::terrain {

namespace {

struct Seed {
  int x, y;
};

// One boulder per cell of a jittered 3 x 3 grid; shared by every variant.
std::array<Seed, 9> boulderSeeds() {
  std::array<Seed, 9> seeds{};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      uint32_t h = hash2(i, j, 0xB01Du);
      seeds[j * 3 + i] = {i * kT / 3 + 2 + int(h % 7), j * kT / 3 + 2 + int((h >> 8) % 7)};
    }
  return seeds;
}

// The offset from a seed to a pixel, across the tile's wrap.
void offsetTo(const Seed& s, int x, int y, int& dx, int& dy) {
  dx = ((x - s.x + kT + kT / 2) % kT) - kT / 2;
  dy = ((y - s.y + kT + kT / 2) % kT) - kT / 2;
}

}  // namespace

void paintRock(const Tile& t) {
  // The boulders are the same in every variant: the first one paints them, the others copy it.
  if (t.variant > 0) {
    const int first = t.ox - t.variant * kT;
    for (int y = 0; y < kT; ++y)
      for (int x = 0; x < kT; ++x) t.img.at(t.ox + x, t.oy + y) = t.img.at(first + x, t.oy + y);
  }
  const auto seeds = boulderSeeds();
  for (int y = 0; y < kT && t.variant == 0; ++y)
    for (int x = 0; x < kT; ++x) {
      // The nearest boulder and how far the pixel is from the crevice to the next one.
      int best = 0, bdx = 0, bdy = 0;
      int d1 = 1 << 20, d2 = 1 << 20;
      int ndx = 0, ndy = 0;
      for (int i = 0; i < 9; ++i) {
        int dx, dy;
        offsetTo(seeds[i], x, y, dx, dy);
        int d = dx * dx + dy * dy;
        if (d < d1) {
          d2 = d1, ndx = bdx, ndy = bdy;
          d1 = d, best = i, bdx = dx, bdy = dy;
        } else if (d < d2) {
          d2 = d, ndx = dx, ndy = dy;
        }
      }
      double between = std::sqrt(double((bdx - ndx) * (bdx - ndx) + (bdy - ndy) * (bdy - ndy)));
      double toCrevice = (d2 - d1) / (2.0 * std::max(1.0, between));
      double radius = std::sqrt(double(d1)) + toCrevice;
      double u = bdx / std::max(1.0, radius), v = bdy / std::max(1.0, radius);
      double height = std::sqrt(std::max(0.0, 1.0 - u * u - v * v));
      double light = (-u - v + 1.3 * height) / 2.0;  // light from the top left, above
      light += (groundValue(x, y, 0, 0x20C4u + best, 4) - 128) / 600.0;
      light += (bayer4(x, y) - 7.5) / 60.0;
      uint32_t c = light > 0.62  ? pal::kStone[3]
                   : light > 0.3 ? pal::kStone[2]
                   : light > 0.0 ? pal::kStone[1]
                                 : pal::kStone[0];
      if (toCrevice < 0.8)
        c = pal::kUiDark[1];
      else if (toCrevice < 1.8)
        c = (u + v > 0) ? pal::kStone[0] : pal::kStone[2];
      t.wrap(x, y, c);
    }
  if (t.detail >= 1) {  // lichen on the tops
    constexpr std::array<const char*, 3> kLichen = {"ab.", "bab", ".a."};
    const uint32_t c[] = {pal::kSand[1], pal::kGold[0]};
    for (int i = 0; i < 1 + t.detail; ++i) {
      Spot s = innerSpot(hash2(i, t.variant, 0x11C4u), 1);
      t.stamp(s.x, s.y, kLichen, c, false);
    }
  }
  if (t.detail >= 2) {  // moss creeping out of a crevice
    for (int y = kMargin; y < kT - kMargin; ++y)
      for (int x = kMargin; x < kT - kMargin; ++x)
        if (t.get(x, y) == pal::kStone[0] && (hash2(x, y, 0x3055u + t.variant) % 5) < 2 &&
            x + y < 32 + t.detail * 4)
          t.inner(x, y, (x + y) % 2 ? pal::kFoliage[1] : pal::kFoliage[0]);
  }
  if (t.detail == 3) {  // a tuft clinging on
    Spot s = innerSpot(hash2(3, 3, 0x7FF7u), 3);
    constexpr std::array<const char*, 3> kTuft = {"a.a", "bab", ".b."};
    const uint32_t c[] = {pal::kFoliage[3], pal::kFoliage[1]};
    t.stamp(s.x, s.y, kTuft, c, false);
  }
}

}  // namespace art::terrain
