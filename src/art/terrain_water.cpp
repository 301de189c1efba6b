// Open water and its shores. The water is one calm 128 x 128 tile: a slow swell of two deep
// shades, light ripples and a few sparkles, its second frame with the ripples drifted a little.
// The shore overlays draw, from each water side in, a beach whose inner edge wanders, rounded
// where two water sides meet; the beach spills on over the water cells beside it, along a
// wavy line of wet sand, foam and shallows, rounded at the corners.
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
constexpr double kBeach = 7.0;  // beach width from the water's edge, before its wander

// How far a pixel of a cut lies inside the land from the nearest water side, measured round the
// corners where two water sides meet; huge when no side is water.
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
  // Beyond the rounded inner edge the corner stays beach: the water's edge is the spill's.
  return std::max(d, 0.0);
}

// A beach pixel: mostly dry grains, a few wet ones.
uint32_t beachPixel(int x, int y) {
  const double dither = (bayer4(x, y) - 7.5) / 16.0;
  const int grain = valueNoise(x, y, {0x5A9Du, 8, 2, kT}) + int(dither * 60);
  return grain > 165                        ? pal::kSand[3]
         : (hash2(x, y, 0x6A1Eu) % 13 == 0) ? pal::kSand[1]
                                            : pal::kSand[2];
}

// The land cell's part of the beach: sand from the water side in, up to an inner edge that
// wanders and rounds off where two water sides meet. The water's edge itself lies beyond the
// cell, in the spill over the water (see paintShoreSpills).
uint32_t shorePixel(int mask, int x, int y) {
  double d = shoreDistance(mask, x, y);
  if (d > 100) return pal::kTransparent;
  // The wander repeats over the cell, so that straight shores of neighbouring cells continue
  // into each other.
  const double wander = (valueNoise(x, y, {0xBEA7u, 16, 2, kT}) - 128) / 24.0;
  const double dither = (bayer4(x, y) - 7.5) / 16.0;
  const double inner = kBeach + wander;
  if (d < inner - 1.0) return beachPixel(x, y);
  if (d < inner + dither * 1.2) return pal::kSand[1];  // the beach's ragged inner edge
  return pal::kTransparent;
}

// The spill of a beach over a water cell, by how far a pixel lies inside it from the water's
// edge: wet sand, a line of foam, then the shallows; transparent beyond.
uint32_t spillPixel(double fromWater, int x, int y) {
  if (fromWater < 0) return pal::kTransparent;
  const int foam = valueNoise(x, y, {0xF0A3u, 4, 2, kT});
  if (fromWater < 1.5) return kShallow;
  if (fromWater < 2.5) return foam > 70 ? pal::kWhite : pal::kWater[3];
  if (fromWater < 3.5) return foam > 150 ? pal::kUiLight[2] : pal::kSand[1];
  return beachPixel(x, y);
}

constexpr double kTwoPi = 6.28318530717958647692;
constexpr double kSpillDepth = 8.0;  // at a cell's corners, where every wave meets the next
constexpr double kFillet = 7.0;      // the rounding of a bay's inner corner

// How far the beach reaches over the water from an edge, at t pixels along it, for a wave
// variant and a side (north, east, south, west). Every wave is kSpillDepth at the cell's
// corners, so the neighbouring cells' spills and the corners' join whatever their variants.
double spillReach(double t, int variant, int side) {
  const double u = kTwoPi * t / kT;
  const uint32_t h = hash2(variant, side, 0xC05Au);
  const double a = 2.0 + (h % 16) / 10.0, b = 0.5 + ((h >> 4) % 16) / 20.0;
  const double signA = (h >> 9) & 1 ? 1 : -1, signB = (h >> 10) & 1 ? 1 : -1;
  return kSpillDepth + signA * a * std::sin(u) + signB * b * std::sin(2 * u);
}

}  // namespace

void paintShoreSpills(rt::Image& img) {
  constexpr int kQ = kTransitionQuarter;
  // Each variant's waves along its four sides, worked out once for every kind.
  std::array<std::array<std::array<double, kT>, 4>, kShoreVariants> reaches{};
  for (int v = 0; v < kShoreVariants; ++v)
    for (int side = 0; side < 4; ++side)
      for (int i = 0; i < kT; ++i)
        reaches[size_t(v)][size_t(side)][size_t(i)] = spillReach(i + 0.5, v, side);
  for (int v = 0; v < kShoreVariants; ++v)
    for (int kind = 0; kind < 4; ++kind)
      for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
          const bool right = x >= kQ, bottom = y >= kQ;
          // Distances in from the quarter's two outer edges, to the pixel's middle.
          const double inY = bottom ? kT - 0.5 - y : y + 0.5;
          const double inX = right ? kT - 0.5 - x : x + 0.5;
          const auto& wave = reaches[size_t(v)];
          const double alongV = wave[bottom ? 2 : 0][size_t(x)] - inY;
          const double alongB = wave[right ? 1 : 3][size_t(y)] - inX;
          double e = -1;  // how far inside the spill from the water's edge
          if (kind == 0) e = alongV;
          if (kind == 1) e = alongB;
          if (kind == 2) {
            // A bay's inner corner: both edges' spills, and a rounded fillet between them.
            e = std::max(alongV, alongB);
            const double c = kSpillDepth + kFillet;
            if (inX < c && inY < c) e = std::max(e, std::hypot(c - inX, c - inY) - kFillet);
          }
          if (kind == 3) e = kSpillDepth - std::hypot(inX, inY);
          const double dither = (bayer4(x, y) - 7.5) / 16.0;
          setPixel(img, kind * kT + x, v * kT + y, spillPixel(e + dither * 0.4, x, y));
        }
}

void paintCoast(rt::Image& img) {
  for (int mask = 1; mask < 16; ++mask)
    for (int y = 0; y < kT; ++y)
      for (int x = 0; x < kT; ++x) setPixel(img, mask * kT + x, y, shorePixel(mask, x, y));
}

}  // namespace art::terrain
