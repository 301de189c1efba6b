// The menu's sky at sunset, and the mountains against it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "art/frontend_landscape.h"
#include "art/frontend_shapes.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::frontend {

namespace {

// A cloud as a long belly with a few rounded heads on top.
bool inCloud(int cx, int cy, int w, int px, int py) {
  return insideEllipse(cx, cy, w, 10, px, py) ||
         insideEllipse(cx + w * 15 / 100, cy - 5, w * 35 / 100, 12, px, py) ||
         insideEllipse(cx + w * 40 / 100, cy - 9, w * 30 / 100, 16, px, py) ||
         insideEllipse(cx + w * 62 / 100, cy - 4, w * 26 / 100, 11, px, py);
}

// A range of mountains as triangular peaks, roughened by noise; x < px is the face that looks
// to the light.
struct Peak {
  int x, y;
  double slope;
};

struct RangeColours {
  uint32_t shaded, lit, snowShaded, snowLit;
  int snowBelow;  // peaks higher than this row wear snow
};

void paintRange(rt::Image& img, std::span<const Peak> peaks, const RangeColours& c, uint32_t seed,
                int bottom) {
  const NoiseParams rough{seed, 8, 2, 0};
  for (int x = 0; x < kW; ++x) {
    const Peak* best = nullptr;
    double top = kH;
    for (const Peak& p : peaks) {
      double y = p.y + std::abs(x - p.x) * p.slope;
      if (y < top) top = y, best = &p;
    }
    int crest = static_cast<int>(top) + (valueNoise(x, 0, rough) - 128) * 5 / 128;
    bool litFace = x < best->x;
    for (int y = std::max(0, crest); y < bottom; ++y) {
      bool snow = best->y < c.snowBelow && y < best->y + 18 &&
                  y < best->y + 12 + (valueNoise(x, y, {seed + 7, 4, 2, 0}) - 128) / 20;
      uint32_t col = snow ? (litFace ? c.snowLit : c.snowShaded) : (litFace ? c.lit : c.shaded);
      // The lit face fades into shade further down, dithered.
      if (litFace && !snow) {
        int depth = (y - crest) * 16 / 40;
        if (depth > bayer4(x, y)) col = c.shaded;
      }
      setPixel(img, x, y, col);
    }
  }
}

}  // namespace

void paintSky(rt::Image& img) {
  const Stop sky[] = {{pal::kUiDark[1], 0},        {pal::kClothBlue[0], 50},
                      {pal::kClothPurple[0], 110}, {pal::kClothPurple[1], 158},
                      {pal::kClothRed[1], 190},    {pal::kClothRed[2], 212},
                      {pal::kGold[1], 228},        {pal::kGold[2], 240}};
  const RampTable table(sky, 320);
  for (int y = 0; y < kHorizon + 4; ++y) {
    for (int x = 0; x < kW; ++x) {
      // The sun's glow lifts the sky towards the horizon's colours around it.
      float dx = float(x - kSunX), dy = float(y - kSunY) * 1.6f;
      float glow = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / 170.0f);
      int t = y + static_cast<int>(70 * glow * glow);
      img.at(x, y) = table.at(t, x, y);
    }
  }
}

void paintStars(rt::Image& img) {
  for (int y = 2; y < 130; ++y) {
    for (int x = 2; x < kW - 2; ++x) {
      uint32_t h = hash2(x, y, 0x57A25u);
      int density = 30 * (130 - y) / 130;  // per ten thousand, thinning towards the horizon
      if (static_cast<int>(h % 10000) >= density) continue;
      if ((h >> 20) % 9 == 0 && y < 100) {
        glint(img, x, y, 2, pal::kUiLight[2], pal::kMagic[1]);
      } else {
        setPixel(img, x, y, (h >> 16) % 3 ? pal::kUiLight[1] : pal::kUiLight[2]);
      }
    }
  }
}

void paintSun(rt::Image& img) {
  const int r = 15;
  for (int y = kSunY - r; y <= kSunY + r; ++y) {
    for (int x = kSunX - r; x <= kSunX + r; ++x) {
      int dx = x - kSunX, dy = y - kSunY;
      int dd = dx * dx + dy * dy;
      if (dd > r * r) continue;
      // Haze bands across its lower half, the old way of painting a setting sun.
      int band = y - kSunY;
      if (band > 2 && (band % 4 == 0 || (band > 8 && band % 4 == 1))) continue;
      setPixel(img, x, y, dd < (r - 4) * (r - 4) ? pal::kUiLight[2] : pal::kGold[2]);
    }
  }
}

void paintClouds(rt::Image& img) {
  struct Cloud {
    int x, y, w;
  };
  const Cloud clouds[] = {{24, 132, 120}, {210, 176, 70}, {404, 118, 150}, {536, 168, 60}};
  for (const Cloud& k : clouds) {
    for (int y = k.y - 12; y < k.y + 10; ++y) {
      for (int x = k.x; x < k.x + k.w; ++x) {
        if (!inCloud(k.x, k.y, k.w, x, y)) continue;
        // Lit from below by the sun near the horizon: the underside warm, the tops cool.
        bool under = !inCloud(k.x, k.y, k.w, x, y + 1);
        bool under2 = !inCloud(k.x, k.y, k.w, x, y + 3);
        bool top = !inCloud(k.x, k.y, k.w, x, y - 1);
        bool nearSun = std::abs(x - kSunX) < 160;
        uint32_t c = pal::kClothPurple[1];
        if (top) c = pal::kClothPurple[2];
        if (under2) c = nearSun ? pal::kClothRed[2] : pal::kClothRed[1];
        if (under) c = nearSun ? pal::kGold[2] : pal::kClothRed[2];
        setPixel(img, x, y, c);
      }
    }
  }
}

void paintBirds(rt::Image& img) {
  const int birds[][2] = {{196, 150}, {208, 144}, {186, 141}};
  for (const auto& b : birds) {
    setPixel(img, b[0] - 2, b[1] - 1, pal::kUiDark[1]);
    setPixel(img, b[0] - 1, b[1], pal::kUiDark[1]);
    setPixel(img, b[0], b[1] - 1, pal::kUiDark[1]);
    setPixel(img, b[0] + 1, b[1], pal::kUiDark[1]);
    setPixel(img, b[0] + 2, b[1] - 1, pal::kUiDark[1]);
  }
}

void paintMountains(rt::Image& img) {
  const Peak far[] = {{10, 170, 0.8},  {78, 156, 0.8},  {216, 168, 0.9},  {285, 140, 0.7},
                      {365, 160, 0.8}, {440, 146, 0.7}, {525, 166, 0.85}, {595, 150, 0.8}};
  paintRange(
      img, far,
      {pal::kClothPurple[0], pal::kClothPurple[1], pal::kClothPurple[1], pal::kSkinLight[2], 165},
      0xFA12u, kHorizon + 4);
  const Peak near[] = {
      {40, 206, 0.55}, {190, 214, 0.45}, {320, 202, 0.5}, {470, 190, 0.42}, {575, 208, 0.5}};
  paintRange(img, near, {pal::kUiDark[1], pal::kUiDark[2], 0, 0, 0}, 0x4EA2u, kHorizon + 4);
}

}  // namespace art::frontend
