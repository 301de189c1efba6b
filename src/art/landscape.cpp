// Painters of the region props and plaza landmarks (landscape.h). Each shape is a few covers
// shaded from the top left, as the other props are, plus a soft shadow at its feet.
#include "art/landscape.h"

#include <algorithm>
#include <cmath>

#include "art/masks.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"

namespace art {

namespace {

using props::Cover;

constexpr uint32_t kCactus[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kClothGreen[1],
                                pal::kFoliage[2], pal::kClothGreen[2]};
constexpr uint32_t kBone[] = {pal::kSand[0], pal::kSand[1], pal::kSand[2], pal::kSand[3],
                              pal::kUiLight[2]};
constexpr uint32_t kReed[] = {pal::kFoliage[0], pal::kFoliage[1], pal::kFoliage[2],
                              pal::kFoliage[3]};
constexpr uint32_t kCattail[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2]};
constexpr uint32_t kFrost[] = {pal::kStone[1], pal::kMetal[1], pal::kMetal[2], pal::kMetal[3],
                               pal::kUiLight[2]};
constexpr uint32_t kFern[] = {pal::kFoliage[0], pal::kClothGreen[0], pal::kFoliage[1],
                              pal::kFoliage[2], pal::kFoliage[3]};
constexpr uint32_t kStoneRamp[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2], pal::kStone[3],
                                   pal::kMetal[3]};
constexpr uint32_t kBronze[] = {pal::kStone[0], pal::kClothGreen[0], pal::kClothGreen[1],
                                pal::kClothGreen[2]};
constexpr uint32_t kWaterRamp[] = {pal::kWater[0], pal::kWater[1], pal::kWater[2], pal::kWater[3],
                                   pal::kMagic[2]};
constexpr uint32_t kRoof[] = {pal::kEarth[0], pal::kClothRed[0], pal::kClothRed[1],
                              pal::kClothRed[2]};

// Light falling from the top left on a part centred at (cx, cy) with half-width rx.
double sideLight(int x, double cx, double rx) {
  return 0.72 - 0.38 * std::clamp((x + 0.5 - cx) / rx, -1.0, 1.0);
}

void paintCactus(rt::Image& img) {
  props::groundShadow(img, 17, 53, 9, 2);
  Cover c(img.w, img.h);
  c.rect(12, 8, 8, 46, 0);
  c.ellipse(16, 9, 4, 4, 0);
  // The arms: out at the side, then up.
  c.rect(4, 30, 9, 5, 1);
  c.rect(4, 18, 5, 14, 1);
  c.ellipse(6.5, 18.5, 2.5, 2.5, 1);
  c.rect(19, 24, 8, 5, 2);
  c.rect(23, 14, 5, 12, 2);
  c.ellipse(25.5, 14.5, 2.5, 2.5, 2);
  props::shadeCover(img, c, kCactus, [](int x, int, int part) {
    double cx = part == 0 ? 16 : part == 1 ? 6.5 : 25.5;
    double rx = part == 0 ? 4 : 2.5;
    double l = sideLight(x, cx, rx);
    // The ribs: a darker groove every few pixels down the stem.
    if (part == 0 && (x == 14 || x == 17)) l -= 0.22;
    return l;
  });
  for (int y = 12; y < 52; y += 5)
    for (int x : {11, 20}) setPixel(img, x, y + (x & 1), kBone[3]);  // spines
  setPixel(img, 16, 5, pal::kClothRed[2]);                           // a flower at the top
  setPixel(img, 15, 5, pal::kSkinLight[2]);
}

void paintBones(rt::Image& img) {
  props::groundShadow(img, 16, 28, 13, 3);
  Cover c(img.w, img.h);
  // The ribs arch over the sand, the spine runs under them, the skull lies in front.
  for (int i = 0; i < 4; ++i) {
    int x = 13 + 4 * i;
    for (int y = 14; y <= 27; ++y) {
      double bend = std::sin((y - 14) / 13.0 * 3.14159) * 2.5;
      c.set(x + static_cast<int>(bend), y, 1);
      c.set(x + static_cast<int>(bend) + 1, y, 1);
    }
  }
  c.rect(12, 26, 18, 2, 1);
  c.ellipse(7.5, 22.5, 5.5, 4.5, 0);
  c.rect(4, 24, 7, 5, 0);
  props::shadeCover(img, c, kBone, [](int x, int y, int part) {
    double l = part == 0 ? 0.8 - 0.05 * (x - 3) - 0.03 * (y - 18) : 0.7 - 0.02 * (x - 12);
    return l;
  });
  // Eye sockets and the jaw line.
  fillRect(img, 5, 21, 2, 2, kBone[0]);
  fillRect(img, 9, 21, 2, 2, kBone[0]);
  line(img, 5, 26, 10, 26, kBone[1]);
}

void paintReeds(rt::Image& img) {
  props::groundShadow(img, 16, 45, 11, 2);
  const int stalks[][3] = {{7, 20, 0},  {10, 12, 1}, {13, 17, 0}, {16, 8, 1},
                           {19, 15, 0}, {22, 11, 1}, {25, 19, 0}};
  for (const auto& s : stalks) {
    int x = s[0], top = s[1];
    for (int y = top; y <= 45; ++y) {
      int lean = (45 - y) * (x - 16) / 60;
      uint32_t shade = kReed[1 + ((x + y) % 3 == 0 ? 0 : (x < 16 ? 1 : 2))];
      setPixel(img, x + lean, y, shade);
      if (y > 38) setPixel(img, x + lean + 1, y, kReed[0]);
    }
    if (s[2]) {  // a seed head
      int lean = (45 - top) * (x - 16) / 60;
      fillRect(img, x + lean - 1, top + 2, 3, 6, kCattail[1]);
      line(img, x + lean - 1, top + 2, x + lean - 1, top + 7, kCattail[2]);
      line(img, x + lean + 1, top + 3, x + lean + 1, top + 7, kCattail[0]);
    }
  }
  // A few blades bent over.
  line(img, 4, 44, 9, 33, kReed[2]);
  line(img, 28, 44, 24, 30, kReed[3]);
  line(img, 12, 44, 3, 37, kReed[1]);
}

void paintFrozenShrub(rt::Image& img) {
  props::groundShadow(img, 16, 29, 12, 3);
  // Bare twigs fanning up from the root, each tip under a clump of frost.
  const int twigs[][2] = {{4, 12}, {9, 6}, {16, 4}, {23, 6}, {28, 12}, {12, 10}, {20, 9}};
  Cover frost(img.w, img.h);
  for (const auto& t : twigs) {
    line(img, 16, 29, t[0], t[1], pal::kEarth[0]);
    line(img, 16, 28, (16 + t[0]) / 2, (28 + t[1]) / 2, pal::kEarth[1]);
    frost.ellipse(t[0] + 0.5, t[1] + 1.5, 3.5, 2.5, 0);
    frost.ellipse((16 + t[0]) / 2.0 + 0.5, (28 + t[1]) / 2.0 + 1, 2.5, 1.8, 1);
  }
  props::shadeCover(img, frost, kFrost, [](int x, int y, int part) {
    double l = 0.85 - 0.025 * (x - 4) - 0.015 * (y - 4) - 0.1 * part;
    return l + ((hash2(x, y, 0xF805u) % 100) / 100.0 - 0.5) * 0.3;
  });
  for (int i = 0; i < 7; ++i) setPixel(img, twigs[i][0], twigs[i][1], pal::kWhite);  // glints
}

void paintUndergrowth(rt::Image& img) {
  props::groundShadow(img, 16, 33, 13, 3);
  // Pointed leaves fanning out of one root, drawn back to front: each is a lens along its
  // direction, shaded across its width with a bright midrib.
  struct Leaf {
    double angle, length, width;
  };
  const Leaf leaves[] = {{-2.5, 17, 4.5}, {-0.6, 17, 4.5}, {-1.9, 19, 5},   {-1.2, 19, 5},
                         {-2.9, 13, 4},   {-0.2, 13, 4},   {-1.57, 15, 5.5}};
  const double rootX = 16, rootY = 32;
  Cover c(img.w, img.h);
  for (int i = 0; i < 7; ++i) {
    const Leaf& l = leaves[i];
    double ux = std::cos(l.angle), uy = std::sin(l.angle);
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        double px = x + 0.5 - rootX, py = y + 0.5 - rootY;
        double along = px * ux + py * uy, across = -px * uy + py * ux;
        if (along < 0 || along > l.length) continue;
        double t = along / l.length;
        if (std::abs(across) <= l.width * std::sin(3.14159 * std::sqrt(t))) c.set(x, y, i);
      }
  }
  props::shadeCover(img, c, kFern, [&](int x, int y, int part) {
    const Leaf& l = leaves[part];
    double ux = std::cos(l.angle), uy = std::sin(l.angle);
    double px = x + 0.5 - rootX, py = y + 0.5 - rootY;
    double across = -px * uy + py * ux;
    double v = 0.55 + 0.06 * part - 0.3 * across / l.width;
    if (std::abs(across) < 0.7) v += 0.3;  // the midrib
    return v;
  });
}

void paintFountain(rt::Image& img) {
  props::groundShadow(img, 48, 66, 44, 6);
  Cover c(img.w, img.h);
  c.ellipse(48, 48, 45, 18, 0);  // the basin's rim
  c.ellipse(48, 46, 39, 13, 1);  // its water
  c.rect(43, 18, 10, 28, 2);     // the column
  c.ellipse(48, 20, 14, 5, 3);   // the upper bowl
  props::shadeCover(img, c, kStoneRamp, [&](int x, int y, int part) {
    if (part == 1) return 0.0;
    return sideLight(x, 48, part == 2 ? 5 : 40) - (part == 0 ? 0.02 * (y - 34) : 0);
  });
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (c.at(x, y) == 1) {
        int i = 1 + (hash2(x / 3, y, 0xF0E7u) % 3) + ((x + y) % 7 == 0 ? 1 : 0);
        setPixel(img, x, y, kWaterRamp[std::min(i, 4)]);
      }
  // The jet falling from the bowl.
  for (int y = 10; y < 20; ++y) setPixel(img, 48 + (y % 2), y, kWaterRamp[4]);
  for (int x : {36, 60}) line(img, x, 22, x + (x < 48 ? -3 : 3), 42, kWaterRamp[3]);
}

void paintStatue(rt::Image& img) {
  props::groundShadow(img, 16, 85, 14, 3);
  Cover base(img.w, img.h);
  base.rect(3, 64, 26, 22, 0);  // the pedestal and its plinth
  base.rect(6, 59, 20, 6, 1);
  props::shadeCover(img, base, kStoneRamp, [](int x, int y, int part) {
    return sideLight(x, 16, 13) + (part == 0 && y < 67 ? 0.15 : 0);
  });
  line(img, 8, 74, 23, 74, pal::kStone[1]);  // an inscription
  line(img, 10, 77, 21, 77, pal::kStone[1]);
  // A robed figure weathered to bronze, a staff raised in its right hand.
  Cover fig(img.w, img.h);
  for (int y = 24; y < 59; ++y) {
    int half = 4 + (y - 24) * 6 / 35;
    for (int x = 16 - half; x <= 16 + half; ++x) fig.set(x, y, 0);
  }
  fig.ellipse(16, 25, 6, 4, 0);    // the shoulders
  fig.ellipse(16, 16, 4.5, 5, 1);  // the head
  fig.rect(23, 6, 2, 40, 2);       // the staff
  fig.ellipse(24, 6, 2.5, 2.5, 2);
  fig.rect(20, 26, 5, 4, 0);  // the arm to it
  props::shadeCover(img, fig, kBronze, [](int x, int y, int part) {
    double l = sideLight(x, part == 2 ? 24 : 16, part == 2 ? 2 : 8);
    if (part == 0 && (x == 13 || x == 18) && y > 34) l -= 0.25;  // folds of the robe
    return l;
  });
}

void paintWell(rt::Image& img) {
  props::groundShadow(img, 32, 67, 30, 4);
  Cover c(img.w, img.h);
  c.ellipse(32, 56, 26, 12, 0);  // the stone ring
  c.ellipse(32, 53, 19, 7, 1);   // the dark shaft
  c.rect(6, 18, 4, 40, 2);       // posts
  c.rect(54, 18, 4, 40, 2);
  props::shadeCover(img, c, kStoneRamp, [](int x, int y, int part) {
    if (part == 1) return 0.0;
    if (part == 2) return 0.5;
    return sideLight(x, 32, 26) + ((x / 5 + y / 3) % 2 == 0 ? 0.08 : -0.08);
  });
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (c.at(x, y) == 1) setPixel(img, x, y, y > 55 ? pal::kWater[0] : pal::kUiDark[0]);
      if (c.at(x, y) == 2) setPixel(img, x, y, props::kWood[1 + (x % 4 == 0)]);
    }
  // The roof over the posts and the bucket's rope.
  Cover roof(img.w, img.h);
  for (int y = 4; y <= 20; ++y) {
    int half = 8 + (y - 4) * 3 / 2;
    for (int x = 32 - half; x <= 32 + half; ++x) roof.set(x, y, 0);
  }
  props::shadeCover(img, roof, kRoof, [](int x, int y, int) {
    return 0.7 - 0.015 * (x - 8) + ((y % 4 == 0) ? -0.3 : 0);
  });
  line(img, 32, 21, 32, 44, props::kWood[3]);
  fillRect(img, 30, 44, 5, 4, props::kWood[2]);
}

rt::Sprite& addLandscape(rt::SpriteBank& bank, const char* name, int number, int w, int h, int xo,
                         int yo, int cells) {
  rt::Sprite& s = bank.add(name, number, w, h, xo, yo);
  cajaDeBase(s, cells);
  s.frames.emplace_back(w, h);
  return s;
}

}  // namespace

void paintLandscapeSprites(rt::SpriteBank& bank) {
  struct Entry {
    const char* name;
    int number, w, h, xo, yo, cells;
    void (*paint)(rt::Image&);
  };
  static constexpr Entry kEntries[] = {
      {"spr_cacto", kSprCacto, 32, 56, 16, 54, 1, paintCactus},
      {"spr_huesos", kSprHuesos, 32, 32, 16, 30, 1, paintBones},
      {"spr_juncos", kSprJuncos, 32, 48, 16, 46, 1, paintReeds},
      {"spr_arbusto_helado", kSprArbustoHelado, 32, 32, 16, 30, 1, paintFrozenShrub},
      {"spr_maleza", kSprMaleza, 32, 36, 16, 34, 1, paintUndergrowth},
      {"spr_fuente", kSprFuente, 96, 72, 48, 68, 3, paintFountain},
      {"spr_estatua", kSprEstatua, 32, 88, 16, 86, 1, paintStatue},
      {"spr_pozo", kSprPozo, 64, 72, 32, 68, 2, paintWell},
  };
  for (const Entry& e : kEntries)
    e.paint(addLandscape(bank, e.name, e.number, e.w, e.h, e.xo, e.yo, e.cells).frames[0]);
}

}  // namespace art
