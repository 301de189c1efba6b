// The shop counters, three cells wide, each with the wares of its trade on top. The counter
// stands one row south of the keeper: its top runs from 10 above the keeper's feet to 12
// below, its front face from there down to 40 below.
#include <algorithm>
#include <cmath>

#include "art/furniture.h"
#include "art/painter.h"
#include "art/props.h"

namespace art::furniture {

namespace {

constexpr uint32_t kGlassBall[] = {pal::kClothPurple[0], pal::kMagic[0], pal::kMagic[1],
                                   pal::kMagic[2]};
constexpr uint32_t kPaper[] = {pal::kSand[0], pal::kSand[2], pal::kSand[3], pal::kUiLight[2]};

// Recessed panels in the front face, one per cell, lit on their lower right inner edge.
void frontPanels(rt::Image& img, int x0, int cells, int y0, int y1, Ramp ramp) {
  for (int k = 0; k < cells; ++k) {
    int a = x0 + 32 * k + 5, b = x0 + 32 * k + 27;
    for (int y = y0; y < y1; ++y)
      for (int x = a; x < b; ++x) {
        uint32_t c = ramp[1];
        if (y == y0 || x == a)
          c = ramp[0];
        else if (y == y1 - 1 || x == b - 1)
          c = ramp[std::min<size_t>(3, ramp.size() - 1)];
        else if (y == y0 + 1)
          c = ramp[0];
        else if (grain(x, y, 0xFA9Eu + k, false) > 0.32)
          c = ramp[2];
        setPixel(img, x, y, c);
      }
  }
}

void counterBody(rt::Image& img, Feet f, int cells, Ramp ramp, uint32_t seed) {
  const int half = 16 * cells;
  for (int x = f.x - half; x < f.x + half; ++x) {  // its shadow on the floor in front
    setPixel(img, x, f.y + kCounterBottom, withAlpha(pal::kUiDark[0], 0x68));
    if (bayer4(x, f.y + kCounterBottom + 1) < 9)
      setPixel(img, x, f.y + kCounterBottom + 1, withAlpha(pal::kUiDark[0], 0x40));
  }
  block(img, f.x - half, f.y + kCounterTop, 2 * half, kCounterFront - kCounterTop,
        kCounterBottom - kCounterFront, ramp, seed, true);
  // A plinth along the floor.
  for (int x = f.x - half + 1; x < f.x + half - 1; ++x) {
    setPixel(img, x, f.y + kCounterBottom - 3, ramp[1]);
    setPixel(img, x, f.y + kCounterBottom - 2, ramp[0]);
  }
}

void ledger(rt::Image& img, int x, int y) {
  block(img, x, y, 14, 6, 1, kPaper, 0x1ED6u, true);
  for (int k = 0; k < 6; ++k)  // lines of figures on both pages
    for (int i = 0; i < 5; i += 2) {
      setPixel(img, x + 2 + i, y + 1 + k, pal::kEarth[1]);
      setPixel(img, x + 8 + i, y + 1 + (k + 1) % 6, pal::kEarth[1]);
    }
  for (int k = 0; k < 7; ++k) setPixel(img, x + 7, y + k, pal::kSand[0]);  // the spine
}

void coins(rt::Image& img, int x, int bottom, int n) {
  for (int i = 0; i < n; ++i) {
    int y = bottom - 2 * i;
    fillRect(img, x, y - 2, 6, 2, pal::kGold[1]);
    setPixel(img, x, y - 2, pal::kGold[2]);
    for (int k = 0; k < 6; ++k) setPixel(img, x + k, y - 1, pal::kGold[0]);
  }
}

void paintBank(rt::Image& img, Feet f) {
  counterBody(img, f, 3, kDarkWood, 0xBA4Cu);
  frontPanels(img, f.x - 48, 3, f.y + kCounterFront + 5, f.y + kCounterBottom - 6, kWood);
  for (int k = 0; k < 3; ++k)  // brass studs at the panels' corners
    for (int dy : {kCounterFront + 3, kCounterBottom - 5})
      for (int dx : {3, 28}) setPixel(img, f.x - 48 + 32 * k + dx, f.y + dy, pal::kGold[2]);
  // The brass grille along the back of the top, with a window for the keeper.
  const int base = f.y - 3, top = f.y - 22;
  for (int x = f.x - 46; x < f.x + 46; ++x) {
    setPixel(img, x, top, pal::kGold[2]);
    setPixel(img, x, top + 1, pal::kGold[0]);
    setPixel(img, x, base, pal::kGold[1]);
    setPixel(img, x, base + 1, pal::kGold[0]);
  }
  for (int x = f.x - 46; x < f.x + 46; x += 4) {
    bool window = x > f.x - 14 && x < f.x + 12;
    for (int y = top + 2; y < base; ++y) {
      if (window && y > top + 5) continue;
      setPixel(img, x, y, pal::kGold[1]);
    }
  }
  for (int x = f.x - 14; x < f.x + 14; ++x) setPixel(img, x, top + 6, pal::kGold[1]);
  ledger(img, f.x + 20, f.y + 2);
  coins(img, f.x - 30, f.y + 8, 3);
  coins(img, f.x - 22, f.y + 9, 2);
  // An inkwell with its quill.
  blob(img, f.x + 40, f.y + 4, 2.5, 2.5, kIron, 6);
  line(img, f.x + 40, f.y + 2, f.x + 44, f.y - 6, pal::kUiLight[2]);
  line(img, f.x + 41, f.y + 2, f.x + 45, f.y - 5, pal::kUiLight[0]);
}

void paintMagic(rt::Image& img, Feet f) {
  counterBody(img, f, 3, kWood, 0x3A61u);
  // The purple cloth over its top and down the front, a gold hem at the bottom.
  for (int y = f.y + kCounterTop + 1; y < f.y + kCounterBottom - 4; ++y)
    for (int x = f.x - 47; x < f.x + 47; ++x) {
      double fold = std::sin((x - f.x) * 0.26) * std::min(1.0, (y - f.y - kCounterFront) / 10.0);
      double l = y < f.y + kCounterFront ? 0.85 : 0.5 + 0.35 * fold;
      l += grain(x, y, 0x3A62u, false) * 0.1;
      int i = props::litIndex(3, l, x, y, 4);
      if (y == f.y + kCounterFront) i = 2;
      setPixel(img, x, y, kPurple[std::clamp(i - 1, 0, 2)]);
    }
  for (int x = f.x - 47; x < f.x + 47; ++x) {
    int hem = f.y + kCounterBottom - 5 + ((x / 3) % 2);
    setPixel(img, x, hem - 1, pal::kGold[2]);
    setPixel(img, x, hem, pal::kGold[0]);
  }
  for (int k = -1; k <= 1; ++k) {  // stars embroidered on the front
    int x = f.x + 32 * k, y = f.y + 24;
    setPixel(img, x, y, pal::kGold[2]);
    for (int d : {-1, 1}) {
      setPixel(img, x + d, y, pal::kGold[1]);
      setPixel(img, x, y + d, pal::kGold[1]);
    }
  }
  // The crystal ball on its stand, glowing.
  block(img, f.x - 30, f.y + 3, 10, 2, 3, kBrass, 0xC1Au, true);
  blob(img, f.x - 24.5, f.y - 4, 7, 7, kGlassBall, 10);
  setPixel(img, f.x - 27, f.y - 8, pal::kWhite);
  setPixel(img, f.x - 28, f.y - 7, pal::kMagic[2]);
  props::glow(img, f.x - 24.5, f.y - 4, 12, pal::kMagic[1], 0x48);
  candle(img, f.x + 18, f.y + 4, 8);
  candle(img, f.x + 26, f.y + 6, 5);
  candle(img, f.x + 36, f.y + 3, 10);
  // A spell book left open.
  block(img, f.x - 6, f.y + 1, 14, 5, 1, kPaper, 0x5B0Cu, true);
  for (int k = 1; k < 5; ++k) setPixel(img, f.x - 4 + k, f.y + 1 + k, pal::kClothPurple[1]);
  setPixel(img, f.x + 1, f.y + 1, pal::kClothRed[1]);
}

void paintPotions(rt::Image& img, Feet f) {
  counterBody(img, f, 3, kWood, 0x9071u);
  frontPanels(img, f.x - 48, 3, f.y + kCounterFront + 5, f.y + kCounterBottom - 6, kDarkWood);
  // A green runner along the top.
  for (int y = f.y - 6; y < f.y + 6; ++y)
    for (int x = f.x - 44; x < f.x - 4; ++x)
      setPixel(img, x, y,
               kGreen[std::clamp(props::litIndex(3, 0.6 + grain(x, y, 0x9072u) * 0.3, x, y, 4) - 1 +
                                     (y == f.y - 6),
                                 0, 2)]);
  const int spots[][4] = {{-40, 2, 4, 12}, {-34, 4, 6, 11}, {-26, 2, 3, 14}, {-21, 5, 5, 9},
                          {-14, 3, 4, 12}, {-8, 6, 3, 8},   {20, 1, 4, 13},  {27, 4, 6, 10}};
  for (int i = 0; i < 8; ++i)
    bottle(img, f.x + spots[i][0], f.y + spots[i][1], spots[i][2], spots[i][3], kPotionGlass[i % 5],
           spots[i][2] >= 6);
  // The mortar and its pestle.
  blob(img, f.x + 5.5, f.y + 2, 6, 4.5, kStone, 8);
  fillRect(img, f.x + 1, f.y - 2, 10, 1, pal::kStone[0]);
  line(img, f.x + 7, f.y - 2, f.x + 11, f.y - 9, pal::kStone[3]);
  line(img, f.x + 8, f.y - 2, f.x + 12, f.y - 9, pal::kStone[1]);
  // Dried herbs in a bundle.
  for (int i = 0; i < 5; ++i)
    line(img, f.x + 34 + i, f.y + 6, f.x + 38 + i * 2, f.y - 2, i % 2 ? kLeaf[2] : kLeaf[1]);
  fillRect(img, f.x + 35, f.y + 3, 3, 2, pal::kSand[1]);
}

// A roll of cloth lying across the top: a cylinder whose end shows the wound layers.
void clothRoll(rt::Image& img, int x, int y, int len, Ramp cloth) {
  block(img, x, y, len, 3, 4, cloth, 0x7A11u + len, true);
  blob(img, x + len + 0.5, y + 3.5, 3.5, 3.5, cloth, 6);
  setPixel(img, x + len, y + 3, cloth[0]);
  setPixel(img, x + len + 1, y + 3, cloth[2]);
}

void paintTailor(rt::Image& img, Feet f) {
  counterBody(img, f, 3, kPaleWood, 0x7A1Cu);
  frontPanels(img, f.x - 48, 3, f.y + kCounterFront + 5, f.y + kCounterBottom - 6, kWood);
  clothRoll(img, f.x - 44, f.y - 8, 22, kRed);
  clothRoll(img, f.x - 42, f.y - 1, 20, kBlue);
  clothRoll(img, f.x - 18, f.y - 6, 18, kGreen);
  clothRoll(img, f.x + 24, f.y - 7, 16, kPurple);
  // Scissors, open, and spools of thread.
  line(img, f.x + 6, f.y + 6, f.x + 14, f.y + 2, pal::kMetal[3]);
  line(img, f.x + 6, f.y + 2, f.x + 14, f.y + 6, pal::kMetal[2]);
  ellipse(img, f.x + 14, f.y + 1, 3, 3, pal::kMetal[1]);
  ellipse(img, f.x + 14, f.y + 5, 3, 3, pal::kMetal[1]);
  const Ramp spools[] = {kRed, kLinen, kGreen};
  for (int i = 0; i < 3; ++i) {
    int x = f.x + 22 + 7 * i;
    block(img, x, f.y + 1, 5, 1, 6, spools[i], 0x590u + i, false);
    fillRect(img, x, f.y + 1, 5, 1, pal::kEarth[3]);
    fillRect(img, x, f.y + 7, 5, 1, pal::kEarth[1]);
  }
  // A measuring tape trailing over the front edge.
  for (int i = 0; i < 14; ++i)
    setPixel(img, f.x - 8 + i, f.y + 9 + i / 5, i % 3 ? pal::kSand[3] : pal::kEarth[0]);
  for (int y = f.y + 12; y < f.y + 24; ++y)
    setPixel(img, f.x + 5, y, y % 3 ? pal::kSand[3] : pal::kEarth[0]);
}

void paintCarpenter(rt::Image& img, Feet f) {
  counterBody(img, f, 3, kPaleWood, 0xCA4Bu);
  frontPanels(img, f.x - 48, 3, f.y + kCounterFront + 5, f.y + kCounterBottom - 6, kWood);
  // Planks stacked on the left, the top one overhanging.
  block(img, f.x - 46, f.y - 2, 36, 3, 3, kPaleWood, 0xCA4Cu, true);
  block(img, f.x - 44, f.y - 7, 38, 3, 3, kWood, 0xCA4Du, true);
  block(img, f.x - 45, f.y - 12, 30, 3, 3, kPaleWood, 0xCA4Eu, true);
  // A saw: its toothed blade and wooden grip.
  for (int x = f.x - 2; x < f.x + 18; ++x) {
    int y = f.y + 4 + (x - f.x) / 8;
    setPixel(img, x, y, pal::kMetal[3]);
    setPixel(img, x, y + 1, pal::kMetal[1]);
    if (x % 2) setPixel(img, x, y + 2, pal::kMetal[0]);
  }
  block(img, f.x + 18, f.y + 3, 6, 1, 4, kWood, 0xCA4Fu, true);
  // A hammer.
  line(img, f.x + 30, f.y + 8, f.x + 40, f.y + 2, pal::kEarth[2]);
  block(img, f.x + 38, f.y - 1, 5, 2, 3, kIron, 0xCA50u, true);
  // Curled shavings scattered over the top and the floor.
  const int curls[][2] = {{-6, 6}, {-2, 9}, {6, 0}, {24, 8}, {-30, 7}, {44, 9}, {12, 10}};
  for (const auto& c : curls) {
    setPixel(img, f.x + c[0], f.y + c[1], pal::kSand[3]);
    setPixel(img, f.x + c[0] + 1, f.y + c[1] - 1, pal::kSand[2]);
    setPixel(img, f.x + c[0] + 2, f.y + c[1], pal::kSand[1]);
  }
}

}  // namespace

void paintCounter(rt::Image& img, Feet f, int look) {
  switch (look) {
    case 0: paintBank(img, f); break;
    case 1: paintMagic(img, f); break;
    case 2: paintPotions(img, f); break;
    case 3: paintTailor(img, f); break;
    default: paintCarpenter(img, f); break;
  }
}

}  // namespace art::furniture
