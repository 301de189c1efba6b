// The provisions bar: five cells of counter with a leg of two more cells turning south at its
// west end, laden with bread, apples, mugs and a cheese.
#include <algorithm>
#include <cmath>

#include "art/furniture.h"
#include "art/painter.h"
#include "art/props.h"

namespace art::furniture {

namespace {

constexpr int kLegBottom = 72;
constexpr uint32_t kCheese[] = {pal::kGold[0], pal::kGold[1], pal::kSand[2], pal::kSand[3]};
constexpr uint32_t kApple[] = {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2]};
constexpr uint32_t kFoam[] = {pal::kUiLight[0], pal::kUiLight[1], pal::kUiLight[2], pal::kWhite};

enum Part { kTopFace, kMainFront, kLegFront };

void loaf(rt::Image& img, double cx, double cy) {
  blob(img, cx, cy, 6, 3.5, kBread, 8);
  for (int k = -1; k <= 1; ++k) {  // the scored crust
    setPixel(img, int(cx) + 3 * k, int(cy) - 2, pal::kSand[3]);
    setPixel(img, int(cx) + 3 * k + 1, int(cy) - 1, pal::kEarth[1]);
  }
}

void mug(rt::Image& img, int x, int bottom) {
  block(img, x, bottom - 8, 5, 1, 7, kPaleWood, 0x3065u + x, false);
  fillRect(img, x - 1, bottom - 10, 7, 2, pal::kUiLight[1]);  // a head of foam
  setPixel(img, x, bottom - 11, pal::kWhite);
  setPixel(img, x + 5, bottom - 10, pal::kUiLight[0]);
  setPixel(img, x + 5, bottom - 6, pal::kEarth[1]);
  setPixel(img, x + 6, bottom - 5, pal::kEarth[1]);
  setPixel(img, x + 5, bottom - 4, pal::kEarth[0]);
  for (int k = 0; k < 5; ++k) setPixel(img, x + k, bottom - 3, pal::kMetal[1]);
}

void cheese(rt::Image& img, double cx, int bottom) {
  // A wheel with a wedge cut out of its front right, its pale inside showing.
  block(img, int(cx) - 8, bottom - 9, 16, 4, 5, kCheese, 0xC4EEu, true);
  blob(img, cx, bottom - 7, 8, 2.5, kCheese, 6);
  for (int y = bottom - 7; y < bottom; ++y)
    for (int x = int(cx) + 2; x < int(cx) + 8; ++x)
      if (x - int(cx) - 2 < (y - bottom + 8))
        setPixel(img, x, y, y < bottom - 4 ? pal::kSand[3] : pal::kSand[2]);
  setPixel(img, int(cx) - 4, bottom - 3, pal::kGold[0]);  // holes in the rind
  setPixel(img, int(cx) - 1, bottom - 2, pal::kGold[0]);
  setPixel(img, int(cx) + 4, bottom - 2, pal::kSand[1]);
}

}  // namespace

void paintBar(rt::Image& img, Feet f) {
  const int west = f.x - 80, east = f.x + 80, legEast = f.x - 16;
  for (int x = west; x < east; ++x) {  // the shadows on the floor before the fronts
    int y = x < legEast ? f.y + kLegBottom : f.y + kCounterBottom;
    setPixel(img, x, y, withAlpha(pal::kUiDark[0], 0x68));
    if (bayer4(x, y + 1) < 9) setPixel(img, x, y + 1, withAlpha(pal::kUiDark[0], 0x40));
  }
  props::Cover c(img.w, img.h);
  c.rect(west, f.y + kCounterTop, east - west, kCounterFront - kCounterTop, kTopFace);
  c.rect(west, f.y + kCounterFront, legEast - west, kLegBottom - kCounterBottom, kTopFace);
  c.rect(legEast, f.y + kCounterFront, east - legEast, kCounterBottom - kCounterFront, kMainFront);
  c.rect(west, f.y + kLegBottom - (kCounterBottom - kCounterFront), legEast - west,
         kCounterBottom - kCounterFront, kLegFront);
  const int legFront = f.y + kLegBottom - (kCounterBottom - kCounterFront);
  props::shadeCover(
      img, c, kWood,
      [&](int x, int y, int part) {
        double g = grain(x, y, 0xBA6Bu, part == kTopFace) * 0.18;
        if (part == kTopFace) {
          bool edge =
              (x >= legEast && y == f.y + kCounterFront - 1) || (x < legEast && y == legFront - 1);
          if (edge || x == west + 1) return 0.98;
          return 0.8 - 0.002 * (x - west) + g;
        }
        int top = part == kMainFront ? f.y + kCounterFront : legFront;
        if (y == top) return 0.08;
        if ((x - west) % 8 == 0) return 0.2;  // the boards of the front
        return 0.55 - 0.002 * (x - west) - 0.006 * (y - top) + g;
      },
      5);
  // Where the leg's top meets the main front, its east edge.
  for (int y = f.y + kCounterFront; y < legFront; ++y)
    setPixel(img, legEast - 1, y, pal::kEarth[0]);
  // A brass foot rail along the fronts.
  for (int x = west + 2; x < east - 2; ++x) {
    int y = (x < legEast ? f.y + kLegBottom : f.y + kCounterBottom) - 7;
    setPixel(img, x, y, pal::kGold[2]);
    setPixel(img, x, y + 1, pal::kGold[0]);
  }
  // The wares.
  loaf(img, west + 14, f.y + 2);
  loaf(img, west + 26, f.y + 5);
  loaf(img, west + 19, f.y + 28);
  const double apples[][2] = {{-36, 2}, {-31, 4}, {-26, 2}, {-33, -1}, {-28, 0}};
  for (int i = 0; i < 5; ++i) {
    double x = f.x + apples[i][0], y = f.y + apples[i][1];
    blob(img, x, y, 2.5, 2.5, i == 3 ? kGreen : kApple, 6);
    setPixel(img, int(x), int(y - 2.5), pal::kEarth[0]);
  }
  mug(img, f.x + 6, f.y + 8);
  mug(img, f.x + 16, f.y + 5);
  mug(img, f.x + 28, f.y + 9);
  cheese(img, f.x + 54, f.y + 8);
  // A knife by the cheese, and a jug.
  line(img, f.x + 40, f.y + 9, f.x + 47, f.y + 7, pal::kMetal[3]);
  fillRect(img, f.x + 37, f.y + 9, 3, 1, pal::kEarth[1]);
  blob(img, f.x + 70.5, f.y + 1, 4.5, 5.5, kClay, 6);
  fillRect(img, f.x + 69, f.y - 7, 3, 3, pal::kEarth[2]);
  blob(img, f.x - 60, f.y + 48, 4, 2.5, kFoam, 6);  // a cloth for wiping
}

}  // namespace art::furniture
