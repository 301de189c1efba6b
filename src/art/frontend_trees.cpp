// The menu's pines: the distant forests, and the tall trees that frame the picture.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "art/frontend_landscape.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::frontend {

namespace {

struct PineColours {
  uint32_t body, lit, dark;
};

// A pine of drooping tiers, each wider than the one above and casting a shadow on it; the
// left side of every tier catches the light.
void pine(rt::Image& img, int cx, int base, int height, const PineColours& c) {
  const int trunk = std::max(2, height / 10);
  const int crown = height - trunk;
  const int tiers = std::clamp(crown / 14, 2, 8);
  const int maxHalf = std::max(3, height / 4);
  const int top = base - height;
  const int w = 2 * maxHalf + 1;
  fillRect(img, cx - std::max(1, height / 40), base - trunk - 2, std::max(2, height / 20),
           trunk + 2, c.dark);
  // Which tier covers each pixel of the crown, the upper tiers hanging over the lower ones.
  std::vector<int8_t> tierOf(size_t(w) * crown, -1);
  const uint32_t seed = hash2(cx, base, 0x9178u);
  for (int k = tiers - 1; k >= 0; --k) {
    int y0 = k * crown / (tiers + 1), y1 = (k + 1) * crown / tiers;
    double wide = maxHalf * (0.3 + 0.7 * (k + 1) / tiers);
    for (int x = -maxHalf; x <= maxHalf; ++x) {
      // The branch tips droop: the outer part of the tier's bottom edge hangs lower.
      int tooth = static_cast<int>(hash2(x, k, seed) % 3);
      int hang = static_cast<int>(3 * std::abs(x) / std::max(1.0, wide));
      int last = std::min(y1 - 1, y1 - 4 + hang - tooth);
      for (int y = y0; y <= last; ++y) {
        double v = double(y - y0) / std::max(1, y1 - y0 - 1);
        if (std::abs(x) > wide * (0.2 + 0.8 * v)) continue;
        tierOf[size_t(y) * w + x + maxHalf] = static_cast<int8_t>(k);
      }
    }
  }
  for (int y = 0; y < crown; ++y) {
    // The row's edges, to light the left of it and shade the right.
    int left = maxHalf, right = -maxHalf;
    for (int x = -maxHalf; x <= maxHalf; ++x)
      if (tierOf[size_t(y) * w + x + maxHalf] >= 0) left = std::min(left, x), right = x;
    for (int x = left; x <= right; ++x) {
      int k = tierOf[size_t(y) * w + x + maxHalf];
      if (k < 0) continue;
      int above = y > 0 ? tierOf[size_t(y - 1) * w + x + maxHalf] : -1;
      int above2 = y > 1 ? tierOf[size_t(y - 2) * w + x + maxHalf] : -1;
      int span = std::max(1, right - left);
      int u = (x - left) * 16 / span;  // 0 at the left edge, 16 at the right
      uint32_t col = c.body;
      if (u < 4 || (u < 7 && bayer4(cx + x, y) < 7 - u)) col = c.lit;
      if (u > 11 || (u > 8 && bayer4(cx + x, y) < u - 8)) col = c.dark;
      if ((above >= 0 && above < k) || (above2 >= 0 && above2 < k && x % 2 == 0)) col = c.dark;
      setPixel(img, cx + x, top + y, col);
    }
  }
}

void paintTreeLine(rt::Image& img, int y, int from, int to, int minH, int maxH, uint32_t seed,
                   const PineColours& c) {
  for (int x = from; x < to;) {
    uint32_t h = hash2(x, y, seed);
    int height = minH + static_cast<int>(h % (maxH - minH + 1));
    pine(img, x, y + static_cast<int>((h >> 12) % 3), height, c);
    x += std::max(2, height / 5) + static_cast<int>((h >> 8) % 3);
  }
}

}  // namespace

void paintForests(rt::Image& img) {
  const PineColours distant{pal::kFoliage[0], pal::kFoliage[0], pal::kUiDark[1]};
  fillRect(img, 236, kHorizon + 2, kW - 236, 5, pal::kUiDark[1]);
  paintTreeLine(img, kHorizon + 6, 238, 600, 12, 22, 0x7EE1u, distant);
  paintTreeLine(img, kHorizon + 4, 0, 60, 10, 16, 0x7EE2u, distant);
  const PineColours mid{pal::kFoliage[0], pal::kFoliage[1], pal::kUiDark[1]};
  paintTreeLine(img, 296, 190, 300, 30, 54, 0x3ED1u, mid);
  paintTreeLine(img, 290, 486, 556, 30, 50, 0x3ED2u, mid);
}

void paintForegroundTrees(rt::Image& img) {
  const PineColours near{pal::kUiDark[1], pal::kFoliage[0], pal::kUiDark[0]};
  pine(img, 18, kH + 6, 250, near);
  pine(img, 70, kH + 10, 170, near);
  pine(img, 586, kH + 6, 240, near);
  pine(img, 536, kH + 12, 150, near);
  // Shrubs along the bottom edge frame the menu's corner buttons.
  for (int x = 0; x < kW; x += 2) {
    int top = kH - 14 + (valueNoise(x, 0, {0xB05Eu, 16, 2, 0}) - 128) * 10 / 128;
    for (int y = top; y < kH; ++y) {
      setPixel(img, x, y, y == top ? pal::kFoliage[0] : pal::kUiDark[1]);
      setPixel(img, x + 1, y, pal::kUiDark[1]);
    }
  }
}

}  // namespace art::frontend
