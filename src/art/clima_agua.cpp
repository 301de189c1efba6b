// The animated water: a calm deep sea with broad soft swells (wider than the still water's, so
// the tiling does not show while the layer drifts), ripples that slide and breathe from stage
// to stage and sparkles that come and go. Its main shade is the still water's, so the shore
// overlays meet it the same way.
#include <algorithm>
#include <cmath>

#include "art/clima.h"
#include "art/clima_painters.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::clima {

namespace {

constexpr int kW = kAguaAnimadaSize;
constexpr uint32_t kDeep = pal::kMagic[0];

uint32_t mix(uint32_t a, uint32_t b, double t) {
  auto ch = [&](int shift) {
    double va = (a >> shift) & 0xFF, vb = (b >> shift) & 0xFF;
    return static_cast<uint32_t>(std::lround(va + (vb - va) * t)) << shift;
  };
  return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

int wrap(int v) { return ((v % kW) + kW) % kW; }

void put(rt::Image& img, int x, int y, uint32_t c) { setPixel(img, wrap(x), wrap(y), c); }

// A ripple crest: short, its ends dipping, its middle lit.
void crest(rt::Image& img, int x, int y, int length, uint32_t edge, uint32_t top) {
  for (int i = 0; i < length; ++i) {
    bool end = i == 0 || i == length - 1;
    bool middle = std::abs(2 * i - (length - 1)) <= 1;
    put(img, x + i, y + (end ? 1 : 0), middle ? top : edge);
  }
}

}  // namespace

void paintAnimatedWater(rt::Image& img, int phase) {
  const uint32_t shades[] = {kDeep, mix(kDeep, pal::kWater[1], 0.45),
                             mix(kDeep, pal::kWater[1], 0.8)};
  const NoiseParams swell{0x5EA5u, 64, 3, kW, 16};
  for (int y = 0; y < kW; ++y)
    for (int x = 0; x < kW; ++x) {
      double t = std::clamp((valueNoise(x, y, swell) - 105) / 100.0, 0.0, 1.0);
      setPixel(img, x, y, shades[ditherLevel(static_cast<int>(t * t * 255), 3, x, y)]);
    }
  // Each ripple slides east a little from stage to stage and grows or shrinks by a pixel; one
  // in five rests in any stage, so the surface glitters rather than marches.
  const uint32_t edge = mix(kDeep, pal::kWater[2], 0.6), top = pal::kWater[3];
  for (int i = 0; i < 70; ++i) {
    uint32_t h = hash2(i, 0, 0x3C11u);
    if (hash2(i, phase, 0x77A1u) % 5 == 0) continue;
    int length = 4 + int((h >> 20) % 4) + ((phase + i) % 2);
    crest(img, int(h % kW) + 2 * phase, int((h >> 8) % kW), length, edge, top);
  }
  for (int i = 0; i < 14; ++i) {
    uint32_t h = hash2(i, phase, 0xB1E5u);
    int x = int(h % kW), y = int((h >> 8) % kW);
    put(img, x, y, pal::kMagic[2]);
    if (i % 3 == 0)
      for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        put(img, x + dx, y + dy, top);
  }
}

}  // namespace art::clima
