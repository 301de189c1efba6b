// The main menu's background: the meadow, the lake and the road, and the order in which every
// part of the landscape is painted.
#include "art/frontend_landscape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "art/frontend_painters.h"
#include "art/frontend_shapes.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::frontend {

namespace {

bool inLake(int x, int y) {
  return insideEllipse(-40, 250, 300, 30, x, y) || insideEllipse(60, 258, 220, 26, x, y);
}

// Smooth noise sampled every `step` pixels and interpolated between: the finest octave is
// still several samples wide, so it looks the same at a fraction of the cost.
class CoarseNoise {
 public:
  CoarseNoise(int w, int h, int step, const NoiseParams& p)
      : cols_(w / step + 2), step_(step), values_(size_t(cols_) * (h / step + 2)) {
    for (size_t i = 0; i < values_.size(); ++i)
      values_[i] = valueNoise(int(i % cols_) * step, int(i / cols_) * step, p);
  }
  // At (x, y) measured from the area's own corner.
  int at(int x, int y) const {
    int cx = x / step_, cy = y / step_, fx = x % step_, fy = y % step_;
    auto v = [&](int i, int j) { return values_[size_t(cy + j) * cols_ + cx + i]; };
    int top = v(0, 0) * (step_ - fx) + v(1, 0) * fx;
    int bottom = v(0, 1) * (step_ - fx) + v(1, 1) * fx;
    return (top * (step_ - fy) + bottom * fy) / (step_ * step_);
  }

 private:
  int cols_, step_;
  std::vector<int> values_;
};

void paintGround(rt::Image& img) {
  const CoarseNoise grass(kW, kH - kHorizon, 4, {0x6A55Eu, 24, 3, 0});
  const Stop shades[] = {{pal::kUiDark[1], 40}, {pal::kFoliage[0], 128}, {pal::kFoliage[1], 216}};
  const RampTable table(shades, 256);
  for (int y = kHorizon; y < kH; ++y) {
    const int far = 170 - (y - kHorizon) * 170 / (kH - kHorizon);
    for (int x = 0; x < kW; ++x) {
      // Lit far off and towards the sun in the west, darkening towards the viewer.
      int v = far + (grass.at(x, y - kHorizon) - 128) / 2 - std::abs(x - kSunX) * 40 / kW;
      img.at(x, y) = table.at(v, x, y);
    }
  }
}

void paintLake(rt::Image& img) {
  const Stop mirrored[] = {{pal::kClothRed[1], 0},
                           {pal::kClothPurple[1], 90},
                           {pal::kClothPurple[0], 180},
                           {pal::kClothBlue[0], 256}};
  for (int y = 244; y < 290; ++y) {
    for (int x = 0; x < 300; ++x) {
      if (!inLake(x, y)) continue;
      bool bank = !inLake(x, y - 1);
      int t = (y - 246) * 256 / 36;
      uint32_t c = bank ? pal::kFoliage[0] : rampColour(mirrored, t, x, y);
      setPixel(img, x, y, c);
    }
  }
  // Ripples, and the sun's road of light across the water.
  for (int i = 0; i < 40; ++i) {
    uint32_t h = hash2(i, 0, 0x1A4Eu);
    int x = static_cast<int>(h % 280), y = 250 + static_cast<int>((h >> 10) % 34);
    int len = 3 + static_cast<int>((h >> 20) % 8);
    for (int k = 0; k < len; ++k)
      if (inLake(x + k, y) && inLake(x + k, y - 1)) setPixel(img, x + k, y, pal::kClothPurple[2]);
  }
  for (int y = 247; y < 284; y += 2) {
    int half = std::max(1, 13 - (y - 247) / 3);
    int shift = static_cast<int>(hash2(y, 1, 0x5017u) % 5) - 2;
    for (int x = kSunX - half + shift; x <= kSunX + half + shift; ++x) {
      if (!inLake(x, y) || !inLake(x, y - 1) || hash2(x, y, 0x5018u) % 6 == 0) continue;
      setPixel(img, x, y, std::abs(x - kSunX - shift) * 2 < half ? pal::kGold[2] : pal::kGold[1]);
    }
  }
}

void paintRoad(rt::Image& img) {
  // From the viewer up to the castle gate, narrowing with distance.
  for (int y = kH - 1; y >= 208; --y) {
    double t = double(kH - 1 - y) / (kH - 1 - 208);
    double cx = 372 + 102 * t + 36 * std::sin(t * 3.3);
    double half = 2 + 34 * (1 - t) * (1 - t);
    int x0 = static_cast<int>(cx - half), x1 = static_cast<int>(cx + half);
    for (int x = x0; x <= x1; ++x) {
      uint32_t c = pal::kEarth[1];
      if (x == x0 || x == x1)
        c = pal::kEarth[0];
      else if (x < cx - half * 0.3 && hash2(x, y, 0x20ADu) % 4)
        c = pal::kEarth[2];
      else if (x > cx + half * 0.5)
        c = pal::kEarth[0];
      setPixel(img, x, y, c);
    }
  }
}

}  // namespace

void paintMenuBackground(rt::Image& img) {
  paintSky(img);
  paintStars(img);
  paintClouds(img);
  paintSun(img);
  paintBirds(img);
  paintMountains(img);
  paintCastle(img);
  paintGround(img);
  paintLake(img);
  paintRoad(img);
  paintForests(img);
  paintForegroundTrees(img);
}

}  // namespace art::frontend
