// The ghost's head, pale and half see-through, and the small gold star of the pioneers.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/character_heads.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::heads {

namespace {

constexpr uint32_t kGhost[] = {pal::kWater[2], pal::kWater[3], pal::kMagic[2], pal::kUiLight[2]};

}  // namespace

void paintGhostHead(rt::Image& img, int dir) {
  const View v{dir};
  Layer shape(v);
  const double cx = v.profile() ? 12.6 : 12.0;
  shape.ellipse(cx, 11.3, 6.3, 7.0);
  shape.ellipse(v.profile() ? 11.2 : 12.0, 13.6, 5.4, 6.6);
  // The chin trails off in wisps.
  for (int x = 0; x < kHeadSize; ++x)
    if (hash2(x, 0, 0x6057u) % 3 != 0) shape.set(x, 20 + static_cast<int>(hash2(x, 1, 7u) % 3));
  for (int y = 0; y < kHeadSize; ++y)
    for (int x = 0; x < kHeadSize; ++x)
      if (y >= 20 && !shape.cover().on(x, y - 1)) shape.clear(v.mirrored() ? 23 - x : x, y);
  rt::Image solid(kHeadSize, kHeadSize);
  props::shadeCover(
      solid, shape.cover(), kGhost, [](int x, int y, int) { return skinLight(x, y) + 0.1; }, 8);
  // Fading towards the wisps; the rim holds a little more.
  for (int y = 0; y < kHeadSize; ++y)
    for (int x = 0; x < kHeadSize; ++x) {
      uint32_t c = solid.at(x, y);
      if (!alphaOf(c)) continue;
      int alpha = 0xB8 - std::max(0, y - 14) * 14 + (c == kGhost[0] ? 0x18 : 0);
      if (y > 18 && bayer4(x, y) < 6) alpha -= 0x30;
      setPixel(img, x, y, withAlpha(c, static_cast<uint8_t>(std::clamp(alpha, 0x30, 0xD0))));
    }
  if (dir == 1) return;
  const uint32_t hollow = withAlpha(pal::kWater[0], 0xC8);
  if (v.profile()) {
    dot(img, v, 7, 12, hollow);
    dot(img, v, 7, 13, hollow);
    dot(img, v, 8, 17, withAlpha(pal::kWater[1], 0xB0));
    return;
  }
  for (int x : {8, 9, 14, 15})
    for (int y = 12; y < 15; ++y) setPixel(img, x, y, hollow);
  // A mouth open in a long sigh.
  setPixel(img, 11, 17, withAlpha(pal::kWater[1], 0xB8));
  setPixel(img, 12, 17, withAlpha(pal::kWater[1], 0xB8));
  setPixel(img, 11, 18, hollow);
  setPixel(img, 12, 18, hollow);
}

void paintBadge(rt::Image& img) {
  // A five-pointed star: a pixel is inside when its centre falls within the star's polygon.
  constexpr double kCx = 5.0, kCy = 5.4, kOuter = 5.3, kInner = 2.5;
  double px[10], py[10];
  for (int i = 0; i < 10; ++i) {
    double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5, r = i % 2 ? kInner : kOuter;
    px[i] = kCx + r * std::cos(a);
    py[i] = kCy + r * std::sin(a);
  }
  props::Cover star(kBadgeSize, kBadgeSize);
  for (int y = 0; y < kBadgeSize; ++y)
    for (int x = 0; x < kBadgeSize; ++x) {
      double sx = x + 0.5, sy = y + 0.5;
      bool in = false;
      for (int i = 0, j = 9; i < 10; j = i++)
        if ((py[i] > sy) != (py[j] > sy) &&
            sx < (px[j] - px[i]) * (sy - py[i]) / (py[j] - py[i]) + px[i])
          in = !in;
      if (in) star.set(x, y, 0);
    }
  constexpr uint32_t kStar[] = {pal::kGold[0], pal::kGold[1], pal::kGold[2], pal::kSand[3]};
  props::shadeCover(
      img, star, kStar, [](int x, int y, int) { return 0.95 - 0.07 * x - 0.06 * y; }, 6);
  setPixel(img, 4, 3, pal::kWhite);  // the glint
}

}  // namespace art::heads
