// The furniture of temples and graveyards: the cross, the pew, the altar and the organ.
#include <algorithm>
#include <cmath>

#include "art/furniture.h"
#include "art/painter.h"
#include "art/props.h"

namespace art::furniture {

namespace {

constexpr uint32_t kPipe[] = {pal::kStone[0], pal::kMetal[0], pal::kMetal[1], pal::kMetal[2],
                              pal::kMetal[3]};
constexpr uint32_t kAltarCloth[] = {pal::kUiLight[0], pal::kUiLight[1], pal::kUiLight[2],
                                    pal::kWhite};

double stoneNoise(int x, int y, uint32_t seed) {
  return (valueNoise(x, y, {seed, 4, 2, 0, 16}) / 255.0 - 0.5) * 0.25;
}

}  // namespace

void paintCross(rt::Image& img, Feet f) {
  floorShadow(img, f, 12, 3);
  block(img, f.x - 11, f.y - 9, 22, 3, 6, kStone, 0xC405u, true);  // a two-step plinth
  block(img, f.x - 8, f.y - 13, 16, 2, 3, kStone, 0xC406u, true);
  enum Part { kShaft, kArms };
  props::Cover c(img.w, img.h);
  c.rect(f.x - 3, f.y - 40, 6, 27, kShaft);
  c.rect(f.x - 10, f.y - 33, 20, 6, kArms);
  props::shadeCover(
      img, c, kStone,
      [&](int x, int y, int part) {
        double l = 0.72 - 0.09 * (x - (part == kShaft ? f.x - 3 : f.x - 10)) *
                              (part == kShaft ? 1.0 : 0.25);
        if (part == kArms && y == f.y - 33) l = 0.98;  // the lit top of the arms
        if (part == kShaft && y == f.y - 40) l = 0.98;
        if (part == kShaft && c.at(x, y - 1) == kArms) l -= 0.35;  // under the arms
        return l + stoneNoise(x, y, 0xC407u);
      },
      6);
  // A carved ring where the arms cross, and moss creeping up the plinth.
  for (int d = -2; d <= 2; ++d) {
    setPixel(img, f.x + d, f.y - 32, pal::kStone[1]);
    setPixel(img, f.x + d, f.y - 28, pal::kStone[1]);
  }
  const int moss[][2] = {{-10, -2}, {-9, -3}, {-8, -2}, {8, -2}, {9, -1}, {-7, -10}};
  for (const auto& m : moss)
    setPixel(img, f.x + m[0], f.y + m[1], (m[0] + m[1]) % 2 ? pal::kFoliage[1] : pal::kFoliage[2]);
}

void paintPew(rt::Image& img, Feet f) {
  // The shade under the seat, then the back of the backrest with its book ledge.
  for (int y = f.y - 8; y < f.y + 2; ++y)
    for (int x = f.x - 46; x < f.x + 46; ++x)
      if (y < f.y || bayer4(x, y) < 8)
        setPixel(img, x, y, withAlpha(pal::kUiDark[0], y < f.y ? 0x68 : 0x40));
  block(img, f.x - 45, f.y - 27, 90, 3, 17, kWood, 0xBE4Cu, true);
  for (int k = 0; k < 6; ++k) {  // its panels
    int x0 = f.x - 42 + 14 * k + (k >= 3 ? 2 : 0);
    for (int y = f.y - 21; y < f.y - 14; ++y)
      for (int x = x0; x < x0 + 12; ++x)
        setPixel(img, x, y,
                 y == f.y - 21 || x == x0          ? pal::kEarth[0]
                 : (x == x0 + 11 || y == f.y - 15) ? pal::kEarth[2]
                                                   : pal::kEarth[1]);
  }
  block(img, f.x - 44, f.y - 13, 88, 2, 2, kWood, 0xBE4Du, true);  // the ledge for hymn books
  books(img, f.x - 30, f.x - 22, f.y - 12, 5, 0xB00Fu, true);
  books(img, f.x + 14, f.x + 20, f.y - 12, 5, 0xB01Fu, true);
  // A rail low between the legs.
  for (int x = f.x - 44; x < f.x + 44; ++x) {
    setPixel(img, x, f.y - 5, pal::kEarth[2]);
    setPixel(img, x, f.y - 4, pal::kEarth[0]);
  }
  // The end boards, higher than the back and rounded at the top.
  for (int side : {-48, 43}) {
    block(img, f.x + side, f.y - 31, 5, 2, 29, kDarkWood, 0xBE4Eu + side, false);
    setPixel(img, f.x + side, f.y - 31, pal::kTransparent);
    setPixel(img, f.x + side + 4, f.y - 31, pal::kTransparent);
    setPixel(img, f.x + side + 1, f.y - 24, pal::kEarth[2]);  // a carved cross
    setPixel(img, f.x + side + 1, f.y - 22, pal::kEarth[2]);
    setPixel(img, f.x + side + 2, f.y - 23, pal::kEarth[2]);
    setPixel(img, f.x + side + 1, f.y - 23, pal::kEarth[3]);
  }
}

void paintAltar(rt::Image& img, Feet f) {
  floorShadow(img, f, 32, 3);
  block(img, f.x - 31, f.y - 4, 62, 1, 3, kStone, 0xA17Au, true);  // the step it stands on
  block(img, f.x - 29, f.y - 26, 58, 8, 14, kStone, 0xA17Bu, true);
  // Carved arches along the front.
  for (int k = 0; k < 4; ++k) {
    int x0 = f.x - 26 + 14 * k;
    for (int y = f.y - 14; y < f.y - 6; ++y)
      for (int x = x0; x < x0 + 10; ++x) {
        bool arch = y > f.y - 12 || std::hypot(x + 0.5 - x0 - 5, (y + 0.5 - f.y + 12) * 1.2) < 5;
        if (arch) setPixel(img, x, y, x == x0 || y <= f.y - 12 ? pal::kStone[0] : pal::kStone[1]);
      }
  }
  // The white cloth over the top, falling down the front in a red-edged runner.
  for (int y = f.y - 25; y < f.y - 18; ++y)
    for (int x = f.x - 27; x < f.x + 27; ++x)
      setPixel(img, x, y,
               kAltarCloth[std::clamp(
                   props::litIndex(4, 0.85 - 0.004 * (x - f.x), x, y, 8) - (y == f.y - 19), 0, 3)]);
  for (int y = f.y - 18; y < f.y - 6; ++y)
    for (int x = f.x - 9; x < f.x + 9; ++x) {
      uint32_t c = x <= f.x - 8 || x >= f.x + 7 ? pal::kClothRed[1]
                                                : kAltarCloth[1 + (x < f.x) - (y == f.y - 18)];
      setPixel(img, x, y, c);
    }
  for (int x = f.x - 9; x < f.x + 9; ++x)
    setPixel(img, x, f.y - 6, x % 2 ? pal::kGold[1] : pal::kGold[0]);  // fringe
  for (int y = f.y - 16; y < f.y - 9; ++y)
    setPixel(img, f.x - 1, y, pal::kGold[1]);  // a cross on it
  for (int x = f.x - 3; x < f.x + 2; ++x) setPixel(img, x, f.y - 14, pal::kGold[1]);
  setPixel(img, f.x - 1, f.y - 16, pal::kGold[2]);
  // Candles at the ends, a chalice and an open book in between.
  candle(img, f.x - 22, f.y - 20, 10);
  candle(img, f.x - 15, f.y - 21, 6);
  candle(img, f.x + 15, f.y - 21, 6);
  candle(img, f.x + 22, f.y - 20, 10);
  blob(img, f.x + 5.5, f.y - 27, 3, 2, kBrass, 6);
  fillRect(img, f.x + 5, f.y - 25, 1, 3, pal::kGold[1]);
  fillRect(img, f.x + 3, f.y - 22, 5, 1, pal::kGold[0]);
  block(img, f.x - 9, f.y - 24, 10, 4, 1, kAltarCloth, 0xB00Bu, true);
  setPixel(img, f.x - 4, f.y - 23, pal::kUiLight[0]);
  setPixel(img, f.x - 4, f.y - 22, pal::kUiLight[0]);
}

void paintOrgan(rt::Image& img, Feet f) {
  floorShadow(img, f, 32, 3);
  // The case behind the pipes, with towers at both sides.
  block(img, f.x - 28, f.y - 74, 56, 2, 46, kDarkWood, 0x0A61u, false);
  for (int side : {-32, 24}) {
    block(img, f.x + side, f.y - 84, 8, 3, 56, kWood, 0x0A62u + side, false);
    for (int k = 0; k < 4; ++k)  // a pointed cap
      for (int x = f.x + side + k; x < f.x + side + 8 - k; ++x)
        setPixel(img, x, f.y - 85 - k,
                 k == 3 ? pal::kGold[2] : pal::kEarth[2 + (x < f.x + side + 4)]);
  }
  // The pipes, tallest in the middle, each with its mouth.
  for (int i = 0; i < 9; ++i) {
    int x0 = f.x - 23 + 5 * i, d = std::abs(i - 4);
    int top = f.y - 84 + d * d + 2 * d, bottom = f.y - 32;
    props::Cover pipe(img.w, img.h);
    pipe.rect(x0, top, 5, bottom - top, 0);
    props::shadeCover(
        img, pipe, kPipe,
        [&](int x, int y, int) {
          return (y == top ? 1.0 : 0.95 - 0.2 * (x - x0)) +
                 (y > bottom - 12 && y < bottom - 8 ? -0.1 : 0);
        },
        4);
    fillRect(img, x0 + 1, bottom - 12, 3, 2, pal::kUiDark[1]);  // the mouth
    setPixel(img, x0 + 2, bottom - 10, pal::kMetal[0]);
  }
  // The console: a chest of wood with the keyboard and the music stand.
  block(img, f.x - 30, f.y - 32, 60, 4, 28, kWood, 0x0A63u, true);
  block(img, f.x - 24, f.y - 24, 48, 2, 3, kDarkWood, 0x0A64u, true);
  for (int x = f.x - 22; x < f.x + 22; ++x) {  // the keys
    setPixel(img, x, f.y - 21, (x - f.x) % 3 == 0 ? pal::kUiLight[0] : pal::kWhite);
    setPixel(img, x, f.y - 20, pal::kUiLight[1]);
    if ((x - f.x + 30) % 7 == 2 || (x - f.x + 30) % 7 == 4)
      setPixel(img, x, f.y - 21, pal::kUiDark[1]);
  }
  for (int x = f.x - 22; x < f.x + 22; ++x) setPixel(img, x, f.y - 19, pal::kEarth[0]);
  block(img, f.x - 10, f.y - 30, 20, 1, 5, kPaleWood, 0x0A65u, true);  // the music
  for (int k = 0; k < 3; ++k)
    for (int x = f.x - 8; x < f.x + 8; x += 2) setPixel(img, x, f.y - 28 + k, pal::kEarth[1]);
  // Recessed panels on its front, and the pedals below.
  for (int k = 0; k < 2; ++k)
    for (int y = f.y - 15; y < f.y - 5; ++y)
      for (int x = f.x - 26 + 28 * k; x < f.x - 2 + 28 * k; ++x) {
        bool edge = y == f.y - 15 || x == f.x - 26 + 28 * k;
        if (x >= f.x - 2 && k == 0) continue;
        setPixel(img, x, y, edge ? pal::kEarth[0] : (x + y) % 5 ? pal::kEarth[1] : pal::kEarth[2]);
      }
  for (int x = f.x - 20; x < f.x + 20; x += 3) setPixel(img, x, f.y - 2, pal::kEarth[3]);
  candle(img, f.x - 27, f.y - 32, 5);
  candle(img, f.x + 27, f.y - 32, 5);
}

}  // namespace art::furniture
