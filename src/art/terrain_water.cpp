// Open water and its shores. The water is one calm 128 x 128 tile: a slow swell of two deep
// shades, light ripples and a few sparkles, its second frame with the ripples drifted a little.
// The shore overlays draw, from each water side in, shallows, a line of foam and a beach whose
// inner edge wanders, rounded where two water sides meet.
#include <algorithm>
#include <array>
#include <cmath>

#include "art/painter.h"
#include "art/palette.h"
#include "art/terrain_painters.h"

namespace art::terrain {

namespace {

constexpr int kW = kWaterSize;
// The shade most of the open water shows, which the shore overlays meet at rounded corners.
constexpr uint32_t kDeep = pal::kMagic[0];
constexpr uint32_t kSwell = pal::kWater[1];
constexpr uint32_t kShallow = pal::kWater[2];

void waterPixel(rt::Image& img, int x, int y, uint32_t c) {
  setPixel(img, mod(x, kW), mod(y, kW), c);
}

// A ripple: a short crest, its ends dipping, brightest in the middle.
void ripple(rt::Image& img, int x, int y, int length) {
  for (int i = 0; i < length; ++i) {
    bool end = i == 0 || i == length - 1;
    bool middle = std::abs(2 * i - (length - 1)) <= 1;
    waterPixel(img, x + i, y + (end ? 1 : 0), middle ? pal::kWater[3] : kShallow);
  }
}

}  // namespace

void paintWater(rt::Image& img, int frame) {
  const NoiseParams swell{0xA6A7u, 32, 2, kW};
  for (int y = 0; y < kW; ++y)
    for (int x = 0; x < kW; ++x) {
      int v = widen(valueNoise(x, y, swell), 150);
      setPixel(img, x, y, v + (bayer4(x, y) - 7) * 2 > 222 ? kSwell : kDeep);
    }
  // Ripples drift by a few pixels between the frames; sparkles come and go.
  const int dx = frame * 3, dy = frame;
  for (int i = 0; i < 22; ++i) {
    uint32_t h = hash2(i, 0, 0x819Eu);
    ripple(img, int(h % kW) + dx, int((h >> 8) % kW) + dy, 4 + int((h >> 20) % 5));
  }
  for (int i = 0; i < 7; ++i) {
    uint32_t h = hash2(i, frame, 0x59A4u);
    int x = int(h % kW), y = int((h >> 8) % kW);
    waterPixel(img, x, y, pal::kMagic[2]);
    if (i % 3 == 0) {
      waterPixel(img, x - 1, y, pal::kWater[3]);
      waterPixel(img, x + 1, y, pal::kWater[3]);
      waterPixel(img, x, y - 1, pal::kWater[3]);
      waterPixel(img, x, y + 1, pal::kWater[3]);
    }
  }
}

namespace {

constexpr double kCornerRadius = 12.0;
constexpr double kBeach = 9.0;  // beach width from the water's edge, before its wander

// How far a pixel of a cut lies inside the land from the nearest water side; below 0 in the
// water beyond a rounded corner, and huge when no side is water.
double shoreDistance(int mask, int x, int y) {
  const double fx = x + 0.5, fy = y + 0.5;
  // North, east, south, west: the order of the mask's bits.
  const double side[4] = {fy, kT - fx, kT - fy, fx};
  double d = 1e9;
  for (int i = 0; i < 4; ++i)
    if (mask & (1 << i)) d = std::min(d, side[i]);
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    if (!(mask & (1 << i)) || !(mask & (1 << j))) continue;
    if (side[i] < kCornerRadius && side[j] < kCornerRadius)
      d = std::min(d, kCornerRadius - std::hypot(kCornerRadius - side[i], kCornerRadius - side[j]));
  }
  return d;
}

uint32_t shorePixel(int mask, int x, int y) {
  double d = shoreDistance(mask, x, y);
  if (d > 100) return pal::kTransparent;
  // The wander of the beach and the breaks in the foam repeat over the cell, so that straight
  // shores of neighbouring cells continue into each other.
  double wander = (valueNoise(x, y, {0xBEA7u, 8, 2, kT}) - 128) / 42.0;
  int foam = valueNoise(x, y, {0xF0A3u, 4, 2, kT});
  double dither = (bayer4(x, y) - 7.5) / 16.0;
  if (d < -2.0) return kDeep;
  if (d < 1.5) return kShallow;
  if (d < 2.5) return foam > 70 ? pal::kWhite : pal::kWater[3];
  if (d < 3.5) return foam > 150 ? pal::kUiLight[2] : pal::kSand[1];
  double inner = kBeach + wander;
  if (d < 5.0 + dither) return pal::kSand[1];  // wet sand
  if (d < inner - 1.0) {
    int grain = valueNoise(x, y, {0x5A9Du, 8, 2, kT}) + int(dither * 60);
    return grain > 165                        ? pal::kSand[3]
           : (hash2(x, y, 0x6A1Eu) % 13 == 0) ? pal::kSand[1]
                                              : pal::kSand[2];
  }
  if (d < inner + dither * 1.2) return pal::kSand[1];  // the beach's ragged inner edge
  return pal::kTransparent;
}

}  // namespace

void paintCoast(rt::Image& img) {
  for (int mask = 1; mask < 16; ++mask)
    for (int y = 0; y < kT; ++y)
      for (int x = 0; x < kT; ++x) setPixel(img, mask * kT + x, y, shorePixel(mask, x, y));
}

}  // namespace art::terrain
