// Racks and stands on one cell: the weapon rack, the fishing rods with their net, and the
// potted plant.
#include <algorithm>
#include <cmath>

#include "art/furniture.h"
#include "art/painter.h"
#include "art/props.h"

namespace art::furniture {

namespace {

// A thin pole between two points, lit on its left: two pixels wide.
void pole(rt::Image& img, int x0, int y0, int x1, int y1, uint32_t lit, uint32_t dark) {
  line(img, x0, y0, x1, y1, lit);
  line(img, x0 + 1, y0, x1 + 1, y1, dark);
}

void sword(rt::Image& img, int x, int tip, int length) {
  for (int y = tip; y < tip + length; ++y) {
    setPixel(img, x, y, pal::kMetal[3]);
    setPixel(img, x + 1, y, pal::kMetal[1]);
  }
  setPixel(img, x + 1, tip, pal::kMetal[0]);
  fillRect(img, x - 2, tip + length, 6, 1, pal::kGold[1]);  // the cross guard
  setPixel(img, x - 2, tip + length, pal::kGold[2]);
  setPixel(img, x + 3, tip + length, pal::kGold[0]);
  for (int y = tip + length + 1; y < tip + length + 5; ++y) {
    setPixel(img, x, y, pal::kEarth[2]);
    setPixel(img, x + 1, y, pal::kEarth[0]);
  }
  setPixel(img, x, tip + length + 5, pal::kGold[2]);  // pommel
  setPixel(img, x + 1, tip + length + 5, pal::kGold[0]);
}

void leaf(props::Cover& c, double x0, double y0, double angle, double len, int part) {
  const double ax = std::cos(angle), ay = std::sin(angle);
  for (int i = 0; i <= int(len * 2); ++i) {
    double t = i / (len * 2);
    double w = 2.6 * std::sin(t * 3.1416);
    // Leaves droop towards their tips.
    c.ellipse(x0 + ax * len * t, y0 + ay * len * t + 3 * t * t, std::max(0.6, w),
              std::max(0.6, w * 0.8), part);
  }
}

}  // namespace

void paintWeaponRack(rt::Image& img, Feet f) {
  floorShadow(img, f, 15, 3);
  // A spear standing tall behind the rest.
  pole(img, f.x + 7, f.y - 46, f.x + 7, f.y - 4, pal::kEarth[2], pal::kEarth[0]);
  for (int k = 0; k < 6; ++k)  // its leaf-shaped head
    for (int d = -(k < 3 ? k / 2 + 0 : (6 - k) / 2); d <= (k < 3 ? k / 2 : (6 - k) / 2); ++d)
      setPixel(img, f.x + 7 + d + (d >= 0), f.y - 52 + k, d < 0 ? pal::kMetal[3] : pal::kMetal[1]);
  setPixel(img, f.x + 7, f.y - 53, pal::kMetal[2]);
  // The frame: two uprights, a base beam and a top bar notched for the blades.
  block(img, f.x - 14, f.y - 38, 3, 1, 37, kWood, 0xA4A1u, false);
  block(img, f.x + 11, f.y - 38, 3, 1, 37, kWood, 0xA4A2u, false);
  sword(img, f.x - 8, f.y - 30, 21);
  sword(img, f.x - 3, f.y - 33, 24);
  // An axe: its haft and the broad bit on the right.
  pole(img, f.x + 3, f.y - 36, f.x + 3, f.y - 4, pal::kEarth[3], pal::kEarth[1]);
  props::Cover bit(img.w, img.h);
  bit.ellipse(f.x + 8, f.y - 32, 4, 5.5, 0);
  bit.rect(f.x + 3, f.y - 34, 4, 4, 0);
  props::shadeCover(
      img, bit, kSteel,
      [&](int x, int y, int) { return 0.9 - 0.1 * (x - f.x - 4) - 0.03 * (y - f.y + 36); }, 6);
  block(img, f.x - 14, f.y - 24, 28, 2, 2, kWood, 0xA4A3u, true);  // the bar the hilts rest on
  block(img, f.x - 15, f.y - 7, 30, 3, 4, kWood, 0xA4A4u, true);   // the base with its slots
  for (int x : {f.x - 8, f.x - 3, f.x + 3, f.x + 7}) setPixel(img, x, f.y - 6, pal::kUiDark[1]);
}

void paintFishingRods(rt::Image& img, Feet f) {
  floorShadow(img, f, 14, 3);
  // Three rods leaning out of a tub, each with its line and float.
  const int tips[][2] = {{-12, -58}, {-2, -60}, {9, -55}};
  const int feet[][2] = {{-4, -8}, {-1, -8}, {2, -8}};
  for (int i = 0; i < 3; ++i) {
    int x0 = f.x + feet[i][0], y0 = f.y + feet[i][1], x1 = f.x + tips[i][0], y1 = f.y + tips[i][1];
    line(img, x0, y0, x1, y1, i == 1 ? pal::kSand[1] : pal::kEarth[2]);
    line(img, x0 + 1, y0, (x0 + x1) / 2 + 1, (y0 + y1) / 2, pal::kEarth[1]);  // the thick butt
    setPixel(img, (x0 * 3 + x1) / 4 - 1, (y0 * 3 + y1) / 4, pal::kMetal[2]);  // the reel
    setPixel(img, (x0 * 3 + x1) / 4, (y0 * 3 + y1) / 4 + 1, pal::kMetal[0]);
    int drop = 10 + 4 * i;
    for (int y = y1 + 1; y < y1 + drop; ++y)
      setPixel(img, x1, y, withAlpha(pal::kUiLight[2], 0xA0));
    setPixel(img, x1, y1 + drop, pal::kClothRed[2]);
    setPixel(img, x1, y1 + drop + 1, pal::kWhite);
  }
  // The tub they stand in.
  block(img, f.x - 8, f.y - 12, 16, 3, 9, kWood, 0xF15Au, false);
  for (int x = f.x - 7; x < f.x + 7; ++x) setPixel(img, x, f.y - 5, pal::kMetal[1]);
  // A hand net leaning on its right, its mesh showing the tub through it.
  pole(img, f.x + 12, f.y - 2, f.x + 9, f.y - 26, pal::kEarth[3], pal::kEarth[1]);
  for (int y = f.y - 40; y <= f.y - 24; ++y)
    for (int x = f.x + 2; x <= f.x + 16; ++x) {
      double dx = (x + 0.5 - f.x - 9) / 7.0, dy = (y + 0.5 - f.y + 32) / 8.5;
      double r = dx * dx + dy * dy;
      if (r > 1.0) continue;
      if (r > 0.72)
        setPixel(img, x, y, x < f.x + 9 ? pal::kEarth[3] : pal::kEarth[1]);  // hoop
      else if ((x + y) % 3 == 0 || (x - y + 60) % 3 == 0)
        setPixel(img, x, y, pal::kSand[2]);
    }
}

void paintPlant(rt::Image& img, Feet f) {
  floorShadow(img, f, 10, 2);
  // Leaves fanning out and arching over, the back ones darker.
  props::Cover leaves(img.w, img.h);
  const double angles[] = {-2.7, -2.2, -1.85, -1.3, -0.95, -0.45, -1.6, -2.45, -0.7};
  const double lengths[] = {11, 15, 19, 18, 15, 11, 21, 13, 13};
  for (int i = 0; i < 9; ++i)
    leaf(leaves, f.x + 0.5, f.y - 12, angles[i], lengths[i], i >= 6 ? 1 : 0);
  props::shadeCover(
      img, leaves, kLeaf,
      [&](int x, int y, int part) {
        double l = 0.75 - 0.03 * (x - f.x) + 0.015 * (f.y - 12 - y) * 0.5 - (part ? 0.15 : 0);
        return l + (hash2(x, y, 0x91A7u) % 100) / 100.0 * 0.25 - 0.12;
      },
      10);
  // The terracotta pot, narrowing to its foot, with a rolled rim.
  props::Cover pot(img.w, img.h);
  for (int y = f.y - 11; y < f.y; ++y) {
    int half = 7 - (y - f.y + 11) / 4;
    pot.rect(f.x - half, y, 2 * half, 1, 0);
  }
  pot.rect(f.x - 8, f.y - 13, 16, 3, 1);
  props::shadeCover(
      img, pot, kClay,
      [&](int x, int y, int part) {
        double l = 0.8 - 0.07 * (x - f.x + 7);
        if (part == 1) l = y == f.y - 13 ? 0.95 : 0.65 - 0.04 * (x - f.x + 8);
        return l + (y == f.y - 10 ? -0.4 : 0);
      },
      6);
  fillRect(img, f.x - 6, f.y - 13, 12, 1, pal::kEarth[0]);  // the soil
  setPixel(img, f.x - 3, f.y - 13, pal::kEarth[1]);
}

}  // namespace art::furniture
