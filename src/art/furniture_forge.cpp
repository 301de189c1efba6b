// The smithy's forge: a brick furnace built round the house's fireplace, whose fire becomes
// its mouth, with the bellows on its left and the anvil on its right.
//
// The fireplace is drawn over this picture, covering 48 left to 16 right of the origin and 32
// above to 16 below it. The furnace fills what it leaves: the hood and stack above it, the
// jambs beside it, and the corners of the fireplace's top where it shows the wall.
#include <algorithm>
#include <cmath>

#include "art/furniture.h"
#include "art/painter.h"
#include "art/props.h"

namespace art::furniture {

namespace {

constexpr uint32_t kBrick[] = {pal::kEarth[0], pal::kClothRed[0], pal::kEarth[2], pal::kEarth[3]};
constexpr uint32_t kSoot[] = {pal::kUiDark[1], pal::kUiDark[2], pal::kStone[0], pal::kStone[1]};
constexpr uint32_t kLeather[] = {pal::kEarth[0], pal::kSkinDark[0], pal::kSkinDark[1],
                                 pal::kSkinDark[2]};

// Bricks in courses over a covered area: each brick lit on its own, the mortar between them,
// blackened by soot the nearer it is to the smoke's path (`soot` gives 0 to 1 at a pixel).
template <typename Soot>
void brickwork(rt::Image& img, const props::Cover& area, Soot soot) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (!area.on(x, y)) continue;
      int course = y / 4, sy = y % 4;
      int shift = course % 2 ? 4 : 0;
      int col = (x + shift) / 8, sx = (x + shift) % 8;
      uint32_t h = hash2(col, course, 0xF0E6u);
      double l = 0.6 - 0.004 * x + ((h % 100) / 100.0 - 0.5) * 0.35;
      int i = props::litIndex(4, l, x, y, 8);
      if (sy == 0) i = std::max(1, i) - 1 + (i == 3);  // the mortar's shadow under each course
      if (sy == 3 && sx != 0) i = std::min(3, i + 1);
      if (sx == 0 && sy != 0) i = 0;
      if (!area.on(x + 1, y) || !area.on(x, y + 1))
        i = 0;
      else if (!area.on(x - 1, y) || !area.on(x, y - 1))
        i = std::max(0, i - 1);
      // Soot blackens whole bricks, more of them nearer the smoke's path.
      bool black = (hash2(col, course, 0xF0E7u) % 100) / 100.0 < soot(x - sx, y - sy);
      if (sy == 0) {
        setPixel(img, x, y, black ? pal::kUiDark[1] : pal::kStone[1]);  // the mortar
        continue;
      }
      setPixel(img, x, y, black ? kSoot[i] : kBrick[i]);
    }
}

void bellows(rt::Image& img, int x, int y) {
  // Two boards hinged at the nozzle, the leather folds between, a handle on the top board.
  props::Cover leather(img.w, img.h);
  for (int k = 0; k < 14; ++k) {
    int half = 2 + k * 5 / 13;
    leather.rect(x + 13 - k, y + 8 - half, 1, 2 * half + 1, 0);
  }
  props::shadeCover(
      img, leather, kLeather,
      [&](int px, int, int) {
        return (px - x) % 3 == 0 ? 0.2 : 0.7;  // its pleats
      },
      6);
  line(img, x - 1, y + 1, x + 13, y + 6, pal::kEarth[3]);  // the boards
  line(img, x - 1, y + 2, x + 13, y + 7, pal::kEarth[1]);
  line(img, x - 1, y + 15, x + 13, y + 10, pal::kEarth[2]);
  line(img, x - 1, y + 16, x + 13, y + 11, pal::kEarth[0]);
  line(img, x - 3, y + 1, x - 1, y + 1, pal::kEarth[2]);  // handles
  line(img, x - 3, y + 15, x - 1, y + 15, pal::kEarth[2]);
  fillRect(img, x + 13, y + 7, 5, 3, pal::kMetal[1]);  // the nozzle into the fire
  fillRect(img, x + 13, y + 9, 5, 1, pal::kMetal[0]);
  setPixel(img, x + 13, y + 7, pal::kMetal[3]);
}

void anvil(rt::Image& img, int cx, int feet) {
  props::groundShadow(img, cx, feet - 1, 20, 3);
  // The stump it is fixed to.
  block(img, cx - 10, feet - 16, 20, 4, 12, kWood, 0xA4F1u, false);
  for (int y = feet - 11; y < feet - 1; y += 3) setPixel(img, cx - 6 + (y % 5), y, pal::kEarth[0]);
  // The anvil: face, horn to the left, waist and foot.
  props::Cover c(img.w, img.h);
  c.rect(cx - 11, feet - 25, 24, 5, 0);  // the face
  for (int k = 0; k < 9; ++k)
    c.rect(cx - 12 - k, feet - 25 + k / 3, 1, 4 - k * 3 / 9, 0);  // the horn
  c.rect(cx - 6, feet - 20, 12, 3, 1);                            // the waist
  c.rect(cx - 9, feet - 17, 18, 3, 2);                            // the foot on the stump
  props::shadeCover(
      img, c, kIron,
      [&](int x, int y, int part) {
        if (part == 0 && y <= feet - 24) return 1.0;  // the polished face
        return 0.65 - 0.02 * (x - cx) - (part == 1 ? 0.2 : 0.0);
      },
      6);
  for (int x = cx - 10; x < cx + 12; ++x) setPixel(img, x, feet - 25, pal::kMetal[2]);
  setPixel(img, cx + 8, feet - 24, pal::kUiDark[0]);  // the hardy hole
  // A hammer resting on the face, and tongs leaning on the stump.
  line(img, cx - 4, feet - 27, cx + 8, feet - 28, pal::kEarth[2]);
  line(img, cx - 4, feet - 26, cx + 8, feet - 27, pal::kEarth[0]);
  fillRect(img, cx + 8, feet - 31, 4, 6, pal::kMetal[1]);
  fillRect(img, cx + 8, feet - 31, 1, 6, pal::kMetal[3]);
  fillRect(img, cx + 11, feet - 31, 1, 6, pal::kMetal[0]);
  line(img, cx + 14, feet - 1, cx + 18, feet - 22, pal::kUiDark[2]);
  line(img, cx + 16, feet - 1, cx + 18, feet - 22, pal::kMetal[0]);
}

}  // namespace

void paintForge(rt::Image& img, Feet f) {
  // The hood over the fireplace, its stack rising up the wall, and the jambs down its sides.
  props::Cover masonry(img.w, img.h);
  for (int y = f.y - 52; y < f.y - 22; ++y) {
    double t = double(y - (f.y - 52)) / 30.0;  // 0 at the stack, 1 at the hood's lip
    int left = int(std::lround(-30 - 24 * t)), right = int(std::lround(-2 + 24 * t));
    masonry.rect(f.x + left, y, right - left, 1, 0);
  }
  // The stack ends below the top of the house's back wall, under the roof.
  masonry.rect(f.x - 30, f.y - 76, 28, 24, 0);
  masonry.rect(f.x - 54, f.y - 24, 6, 38, 0);
  masonry.rect(f.x + 16, f.y - 24, 6, 38, 0);
  brickwork(img, masonry, [&](int x, int y) {
    // Soot streaks up the middle of the hood and darkens the stack's top.
    double mid = std::max(0.0, 1 - std::abs(x + 4.5 - (f.x - 16)) / 22.0);
    double low = std::clamp((y - (f.y - 60)) / 34.0, 0.0, 1.0);  // thickest over the fire
    return std::max(mid * (0.15 + 0.6 * low), (f.y - 68 - y) / 12.0);
  });
  // The stack's cap, and the lintel where the hood meets the fireplace.
  block(img, f.x - 33, f.y - 80, 34, 2, 3, kStone, 0xF0E7u, true);
  block(img, f.x - 56, f.y - 28, 80, 2, 4, kSoot, 0xF0E8u, true);
  for (int x = f.x - 54; x < f.x + 22; x += 9)
    setPixel(img, x, f.y - 25, pal::kMetal[2]);  // rivets
  // The jambs' caps of stone, and a glow of the fire on their inner faces.
  block(img, f.x - 56, f.y + 11, 10, 2, 3, kStone, 0xF0E9u, true);
  block(img, f.x + 14, f.y + 11, 10, 2, 3, kStone, 0xF0EAu, true);
  for (int y = f.y - 20; y < f.y + 10; ++y) {
    if (bayer4(f.x - 49, y) < 10) setPixel(img, f.x - 49, y, pal::kGold[1]);
    if (bayer4(f.x + 16, y) < 10) setPixel(img, f.x + 16, y, pal::kClothRed[2]);
  }
  // The floor in front of the furnace is swept dark by ash.
  for (int x = f.x - 58; x < f.x + 26; ++x)
    for (int y = f.y + 14; y < f.y + 18; ++y)
      if (bayer4(x, y) < (y < f.y + 16 ? 12 : 5))
        setPixel(img, x, y, withAlpha(pal::kUiDark[0], 0x50));
  bellows(img, f.x - 66, f.y - 6);
  anvil(img, f.x + 40, f.y + 16);
}

}  // namespace art::furniture
