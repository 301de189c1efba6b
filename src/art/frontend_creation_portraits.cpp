// The nine class portraits of the creation screen: a bust of each class in its gear, against
// a backdrop in the class's colours. Frame = class number (0 archer ... 8 paladin).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/frontend_creation.h"
#include "art/frontend_shapes.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::frontend {

namespace {

constexpr int kPortraitW = creation::kPortraitW, kPortraitH = creation::kPortraitH;
constexpr int kCx = kPortraitW / 2;  // the figure stands in the middle
constexpr int kHeadX = kCx - 23, kHeadY = 48, kHeadW = 46, kHeadH = 56;

struct Look {
  uint32_t skyTop, skyBottom;  // the backdrop, top to bottom
  uint32_t cloth;              // the garment over the shoulders
  uint32_t trim;               // its edging
  uint32_t hair;
  bool darkSkin;
};

// One shade darker in the colour's family; the darkest shades deepen to the deep shadow.
uint32_t darker(uint32_t c) {
  Family f;
  int i;
  if (!findShade(c, f, i) || i == 0) return pal::kUiDark[0];
  return shade(f, i - 1);
}

// The painter's shaded ellipse, kept on the palette and painted over what is beneath: a deep
// outline, the far side one shade darker, a highlight towards the top left one shade lighter.
void oval(rt::Image& img, int x, int y, int w, int h, uint32_t fill) {
  shadedEllipse(img, x, y, w, h, {fill, pal::kUiDark[0], darker(fill), lighterInFamily(fill)},
                true);
}

// The backdrop: a dithered glow behind the head fading into the class colour.
void backdrop(rt::Image& img, const Look& l, uint32_t seed) {
  const Stop ramp[] = {{l.skyTop, 0}, {l.skyBottom, 200}, {pal::kUiDark[0], 256}};
  for (int y = 0; y < kPortraitH; ++y)
    for (int x = 0; x < kPortraitW; ++x) {
      int dx = x - kCx, dy = y - 70;
      int t = static_cast<int>(std::sqrt(double(dx * dx + dy * dy))) * 256 / 130;
      t += (valueNoise(x, y, {.seed = seed, .cell = 16, .octaves = 2}) - 128) / 6;
      img.at(x, y) = rampColour(ramp, std::clamp(t, 0, 256), x, y);
    }
}

// A thick straight stroke with a dark outline, for staffs, bows and hafts.
void stroke(rt::Image& img, int x0, int y0, int x1, int y1, int width, uint32_t fill) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i <= steps; ++i) {
      int x = x0 + (x1 - x0) * i / std::max(1, steps), y = y0 + (y1 - y0) * i / std::max(1, steps);
      int r = pass == 0 ? width / 2 + 1 : width / 2;
      uint32_t c = pass == 0 ? pal::kUiDark[0] : fill;
      for (int yy = -r; yy <= r; ++yy)
        for (int xx = -r; xx <= r; ++xx)
          if (xx * xx + yy * yy <= r * r + (pass ? 0 : 1)) setPixel(img, x + xx, y + yy, c);
      if (pass == 1 && width >= 3) setPixel(img, x - r + 1, y - r + 1, lighterInFamily(fill));
    }
}

void shoulders(rt::Image& img, const Look& l) {
  oval(img, 10, 118, kPortraitW - 20, 120, l.cloth);
  // The collar's edging around the neck.
  for (int i = -1; i <= 1; ++i)
    for (int x = kCx - 26; x <= kCx + 26; ++x) {
      int y = 122 + (x - kCx) * (x - kCx) / 60 + i;
      setPixel(img, x, y, i == 1 ? darker(l.trim) : l.trim);
    }
}

void neck(rt::Image& img, uint32_t skin, uint32_t shadow) {
  fillRect(img, kCx - 10, 96, 20, 28, pal::kUiDark[0]);
  fillRect(img, kCx - 9, 96, 18, 28, skin);
  fillRect(img, kCx - 9, 100, 18, 5, shadow);  // under the chin
}

// The face: the head's oval and its features, looking at the viewer.
void face(rt::Image& img, const Look& l, bool beard, uint32_t beardColour) {
  const uint32_t* skin = l.darkSkin ? pal::kSkinDark : pal::kSkinLight;
  neck(img, skin[1], skin[0]);
  oval(img, kHeadX, kHeadY, kHeadW, kHeadH, skin[1]);
  const int ey = kHeadY + 27;
  for (int side : {-1, 1}) {
    const int ex = kCx + side * 10;
    fillRect(img, ex - 3, ey - 5, 7, 2, darker(l.hair));  // brow
    fillRect(img, ex - 3, ey, 7, 3, pal::kUiLight[2]);    // eye white
    fillRect(img, ex - 1, ey, 3, 3, pal::kWater[0]);      // iris
    setPixel(img, ex, ey, pal::kUiDark[0]);
    fillRect(img, ex - 3, ey - 1, 7, 1, skin[0]);  // lid
  }
  line(img, kCx + 1, ey + 2, kCx + 2, ey + 11, skin[0]);  // the nose's shaded side
  fillRect(img, kCx - 2, ey + 12, 5, 1, skin[0]);
  fillRect(img, kCx - 6, ey + 18, 13, 1, pal::kClothRed[0]);  // mouth
  fillRect(img, kCx - 4, ey + 19, 9, 1, skin[2]);
  if (beard) {
    for (int y = ey + 12; y < kHeadY + kHeadH + 14; ++y)
      for (int x = kHeadX - 1; x <= kHeadX + kHeadW; ++x) {
        int dx = x - kCx, dy = y - (ey + 10);
        bool inBeard = dx * dx * 4 / 9 + dy * dy / 4 < 24 * 24 / 2 &&
                       insideEllipse(kHeadX - 2, kHeadY, kHeadW + 4, kHeadH + 22, x, y);
        bool mouth = y >= ey + 17 && y <= ey + 19 && std::abs(dx) < 6;
        if (inBeard && !mouth)
          setPixel(img, x, y, bayer4(x, y) < 5 ? darker(beardColour) : beardColour);
      }
  }
}

// Hair over the top of the head and down its sides.
void hair(rt::Image& img, const Look& l, int length) {
  for (int y = kHeadY - 4; y < kHeadY + length; ++y)
    for (int x = kHeadX - 4; x < kHeadX + kHeadW + 4; ++x) {
      bool cap = insideEllipse(kHeadX - 3, kHeadY - 4, kHeadW + 6, 40, x, y) && y < kHeadY + 20;
      bool sides = insideEllipse(kHeadX - 4, kHeadY - 2, kHeadW + 8, kHeadH + 10, x, y) &&
                   (x < kHeadX + 7 || x > kHeadX + kHeadW - 8);
      bool fringe = y < kHeadY + 20 - std::abs(x - kCx) / 4;
      if ((cap && fringe) || (sides && y < kHeadY + length)) {
        uint32_t c = (x + y) % 5 == 0   ? darker(l.hair)
                     : (x - y) % 7 == 0 ? lighterInFamily(l.hair)
                                        : l.hair;
        setPixel(img, x, y, c);
      }
    }
}

// A hood: the cloth around the face and over the forehead.
void hood(rt::Image& img, uint32_t cloth, bool back) {
  const int hx = kHeadX - 14, hy = kHeadY - 16, hw = kHeadW + 28, hh = kHeadH + 40;
  if (back) {
    oval(img, hx, hy, hw, hh, cloth);
    return;
  }
  for (int y = hy; y < hy + hh; ++y)
    for (int x = hx; x < hx + hw; ++x) {
      if (!insideEllipse(hx, hy, hw, hh, x, y)) continue;
      bool faceHole = insideEllipse(kHeadX + 3, kHeadY + 12, kHeadW - 6, kHeadH + 4, x, y);
      if (faceHole) continue;
      bool rim = insideEllipse(kHeadX + 1, kHeadY + 10, kHeadW - 2, kHeadH + 8, x, y);
      setPixel(img, x, y,
               rim ? darker(darker(cloth)) : (x < kCx - 20 ? lighterInFamily(cloth) : cloth));
    }
}

void star(rt::Image& img, int x, int y, uint32_t c) {
  setPixel(img, x, y - 1, c);
  setPixel(img, x - 1, y, c);
  setPixel(img, x, y, pal::kUiLight[2]);
  setPixel(img, x + 1, y, c);
  setPixel(img, x, y + 1, c);
}

// --- the nine classes --------------------------------------------------------------------------

void archer(rt::Image& img) {
  const Look l{pal::kFoliage[2], pal::kFoliage[0], pal::kClothGreen[1],
               pal::kEarth[2],   pal::kEarth[2],   false};
  backdrop(img, l, 11);
  // The bow across the back, its string straight.
  for (int t = 0; t <= 100; ++t) {
    double a = (t / 100.0 - 0.5) * 2.2;
    int x = 30 + static_cast<int>(std::cos(a) * 22), y = 100 + static_cast<int>(std::sin(a) * 80);
    stroke(img, x, y, x, y, 4, pal::kEarth[2]);
  }
  line(img, 38, 22, 38, 178, pal::kUiLight[0]);
  // Feathered arrows over the right shoulder.
  for (int i = 0; i < 3; ++i) {
    stroke(img, 120 + i * 7, 70 - i * 3, 112 + i * 7, 130, 2, pal::kEarth[1]);
    fillRect(img, 118 + i * 7, 62 - i * 3, 5, 9, i == 1 ? pal::kClothRed[2] : pal::kUiLight[1]);
  }
  hood(img, pal::kClothGreen[1], true);
  shoulders(img, l);
  face(img, l, false, 0);
  hood(img, pal::kClothGreen[1], false);
  // A leather strap across the chest.
  stroke(img, 48, 124, 120, 178, 5, pal::kEarth[1]);
}

void assassin(rt::Image& img) {
  const Look l{pal::kClothPurple[1], pal::kUiDark[1], pal::kUiDark[2],
               pal::kClothPurple[0], pal::kUiDark[1], false};
  backdrop(img, l, 12);
  hood(img, pal::kUiDark[2], true);
  shoulders(img, l);
  face(img, l, false, 0);
  hood(img, pal::kUiDark[2], false);
  // A mask over the lower face: only the eyes show.
  for (int y = kHeadY + 33; y < kHeadY + kHeadH + 2; ++y)
    for (int x = kHeadX; x < kHeadX + kHeadW; ++x)
      if (insideEllipse(kHeadX - 1, kHeadY, kHeadW + 2, kHeadH + 2, x, y))
        setPixel(img, x, y,
                 y == kHeadY + 33   ? pal::kUiDark[0]
                 : (x + y) % 9 == 0 ? pal::kClothPurple[0]
                                    : pal::kUiDark[1]);
  // A dagger held up before the chest.
  stroke(img, 112, 176, 112, 152, 5, pal::kEarth[1]);
  fillRect(img, 104, 148, 17, 4, pal::kGold[1]);
  for (int y = 108; y < 148; ++y) {
    int half = std::min(3, (y - 106) / 4);
    fillRect(img, 112 - half - 1, y, 2 * half + 3, 1, pal::kUiDark[0]);
    fillRect(img, 112 - half, y, half + 1, 1, pal::kMetal[3]);
    fillRect(img, 113, y, half, 1, pal::kMetal[1]);
  }
}

void bard(rt::Image& img) {
  const Look l{pal::kSand[2], pal::kClothRed[0], pal::kClothRed[1],
               pal::kGold[1], pal::kEarth[3],    false};
  backdrop(img, l, 13);
  // The lute's neck rising behind the right shoulder.
  stroke(img, 146, 12, 118, 120, 6, pal::kEarth[1]);
  fillRect(img, 140, 6, 12, 12, pal::kEarth[0]);
  hair(img, l, 50);
  shoulders(img, l);
  face(img, l, false, 0);
  hair(img, l, 20);
  // A wide cap with a long feather.
  oval(img, kHeadX - 10, kHeadY - 8, kHeadW + 20, 22, pal::kClothRed[1]);
  oval(img, kHeadX + 2, kHeadY - 18, kHeadW - 4, 22, pal::kClothRed[2]);
  for (int i = 0; i < 40; ++i) {
    int x = kCx + 10 + i, y = kHeadY - 12 - static_cast<int>(14 * std::sin(i / 40.0 * 2.6));
    stroke(img, x, y, x, y + 2, 3, i % 4 == 0 ? pal::kUiLight[0] : pal::kUiLight[2]);
  }
  // Gold buttons down the doublet.
  for (int y = 134; y < 178; y += 11) oval(img, kCx - 3, y, 7, 7, pal::kGold[2]);
}

void hunter(rt::Image& img) {
  const Look l{pal::kSand[1], pal::kEarth[0], pal::kEarth[1], pal::kEarth[0], pal::kSand[3], true};
  backdrop(img, l, 14);
  // A spear upright at the left.
  stroke(img, 24, 178, 24, 30, 4, pal::kEarth[2]);
  for (int y = 6; y < 32; ++y) {
    int half = std::min(5, (y - 4) / 3) - std::max(0, y - 26);
    fillRect(img, 24 - half - 1, y, 2 * half + 3, 1, pal::kUiDark[0]);
    fillRect(img, 24 - half, y, 2 * half + 1, 1, y < 18 ? pal::kMetal[3] : pal::kMetal[2]);
  }
  shoulders(img, l);
  // A fur collar over the shoulders.
  for (int y = 110; y < 140; ++y)
    for (int x = 20; x < kPortraitW - 20; ++x)
      if (insideEllipse(18, 108, kPortraitW - 36, 40, x, y) &&
          !insideEllipse(kCx - 24, 100, 48, 30, x, y))
        setPixel(img, x, y, bayer4(x * 3, y) < 6 ? pal::kSand[2] : pal::kSand[1]);
  face(img, l, true, pal::kEarth[0]);
  // A fur cap.
  for (int y = kHeadY - 14; y < kHeadY + 16; ++y)
    for (int x = kHeadX - 6; x < kHeadX + kHeadW + 6; ++x)
      if (insideEllipse(kHeadX - 6, kHeadY - 14, kHeadW + 12, 40, x, y) && y < kHeadY + 14)
        setPixel(img, x, y,
                 y > kHeadY + 8         ? pal::kSand[3]
                 : bayer4(x, y * 2) < 7 ? pal::kEarth[1]
                                        : pal::kEarth[2]);
}

void cleric(rt::Image& img) {
  const Look l{pal::kUiLight[2], pal::kWater[2], pal::kUiLight[1],
               pal::kGold[1],    pal::kEarth[1], false};
  backdrop(img, l, 15);
  // A halo of light behind the head.
  for (int r = 40; r >= 36; --r)
    for (int a = 0; a < 360; ++a)
      setPixel(img, kCx + static_cast<int>(r * std::cos(a * 0.01745)),
               70 + static_cast<int>(r * std::sin(a * 0.01745)),
               r == 38 ? pal::kGold[2] : pal::kUiLight[2]);
  // The mace.
  stroke(img, 136, 178, 136, 110, 4, pal::kEarth[1]);
  oval(img, 126, 94, 20, 20, pal::kMetal[2]);
  hood(img, pal::kUiLight[1], true);
  shoulders(img, l);
  face(img, l, false, 0);
  hood(img, pal::kUiLight[1], false);
  // The holy sign on the chest.
  fillRect(img, kCx - 3, 138, 7, 28, pal::kUiDark[0]);
  fillRect(img, kCx - 11, 146, 23, 7, pal::kUiDark[0]);
  fillRect(img, kCx - 2, 139, 5, 26, pal::kGold[2]);
  fillRect(img, kCx - 10, 147, 21, 5, pal::kGold[2]);
  fillRect(img, kCx + 1, 139, 2, 26, pal::kGold[1]);
}

void druid(rt::Image& img) {
  const Look l{pal::kFoliage[3], pal::kFoliage[1], pal::kClothGreen[0],
               pal::kStone[3],   pal::kFoliage[2], false};
  backdrop(img, l, 16);
  // A crooked staff with leaves at its head.
  stroke(img, 138, 178, 130, 40, 5, pal::kEarth[1]);
  stroke(img, 130, 40, 140, 24, 4, pal::kEarth[1]);
  for (int i = 0; i < 6; ++i)
    oval(img, 124 + (i % 3) * 8, 16 + (i / 3) * 10 + (i % 2) * 3, 10, 7, pal::kFoliage[2 + i % 2]);
  hair(img, l, 70);
  shoulders(img, l);
  face(img, l, true, pal::kStone[3]);
  hair(img, l, 18);
  // A crown of leaves.
  for (int i = 0; i < 7; ++i) {
    int x = kHeadX - 2 + i * 7, y = kHeadY + 2 - static_cast<int>(5 * std::sin(i / 6.0 * 3.14));
    oval(img, x, y, 10, 7, pal::kFoliage[i % 2 ? 3 : 2]);
  }
}

void warrior(rt::Image& img) {
  const Look l{pal::kClothRed[2], pal::kClothRed[0], pal::kMetal[1],
               pal::kEarth[1],    pal::kMetal[3],    false};
  backdrop(img, l, 17);
  // A sword's hilt over the left shoulder.
  stroke(img, 36, 130, 20, 40, 6, pal::kMetal[2]);
  fillRect(img, 8, 40, 28, 5, pal::kGold[1]);
  stroke(img, 20, 38, 16, 18, 4, pal::kEarth[1]);
  oval(img, 10, 8, 12, 12, pal::kGold[2]);
  shoulders(img, l);
  // Pauldrons on both shoulders.
  oval(img, 12, 118, 50, 34, pal::kMetal[2]);
  oval(img, kPortraitW - 62, 118, 50, 34, pal::kMetal[2]);
  face(img, l, true, pal::kEarth[1]);
  // A steel helmet with a nose guard.
  for (int y = kHeadY - 8; y < kHeadY + 24; ++y)
    for (int x = kHeadX - 4; x < kHeadX + kHeadW + 4; ++x)
      if (insideEllipse(kHeadX - 4, kHeadY - 8, kHeadW + 8, 52, x, y))
        setPixel(img, x, y,
                 y == kHeadY + 23 ? pal::kMetal[0]
                 : x < kCx - 10   ? pal::kMetal[3]
                 : x > kCx + 12   ? pal::kMetal[1]
                                  : pal::kMetal[2]);
  fillRect(img, kCx - 3, kHeadY + 22, 6, 18, pal::kMetal[0]);
  fillRect(img, kCx - 2, kHeadY + 22, 4, 17, pal::kMetal[2]);
  fillRect(img, kHeadX - 4, kHeadY + 22, 10, 22, pal::kMetal[1]);
  fillRect(img, kHeadX + kHeadW - 6, kHeadY + 22, 10, 22, pal::kMetal[1]);
}

void mage(rt::Image& img) {
  const Look l{pal::kMagic[1], pal::kClothBlue[0], pal::kClothBlue[1],
               pal::kStone[3], pal::kGold[2],      false};
  backdrop(img, l, 18);
  // A staff with a glowing orb.
  stroke(img, 28, 178, 28, 44, 4, pal::kEarth[1]);
  for (int y = 18; y < 50; ++y)  // the orb's glow, dithered into the backdrop
    for (int x = 12; x < 44; ++x)
      if (insideEllipse(12, 18, 32, 32, x, y) && bayer4(x, y) < 6)
        setPixel(img, x, y, pal::kMagic[2]);
  oval(img, 20, 26, 16, 16, pal::kMagic[1]);
  shoulders(img, l);
  face(img, l, true, pal::kUiLight[1]);
  // The tall pointed hat, its tip bent, and a wide brim.
  for (int y = 0; y < kHeadY + 6; ++y) {
    int half = (y + 4) * 26 / (kHeadY + 10);
    int bend = (kHeadY - y) * (kHeadY - y) / 140;
    int cx = kCx + bend;
    fillRect(img, cx - half - 1, y, 2 * half + 3, 1, pal::kUiDark[0]);
    fillRect(img, cx - half, y, half, 1, pal::kClothBlue[2]);
    fillRect(img, cx, y, half + 1, 1, pal::kClothBlue[1]);
  }
  oval(img, kHeadX - 18, kHeadY - 2, kHeadW + 36, 16, pal::kClothBlue[1]);
  for (auto [x, y] : {std::pair{kCx - 6, 30}, {kCx + 8, 14}, {kCx - 2, 44}, {kCx + 12, 38}})
    star(img, x, y, pal::kGold[2]);
  for (auto [x, y] : {std::pair{40, 150}, {120, 160}, {90, 170}}) star(img, x, y, pal::kGold[2]);
}

void paladin(rt::Image& img) {
  const Look l{pal::kGold[2], pal::kGold[0], pal::kMetal[2], pal::kGold[2], pal::kGold[2], false};
  backdrop(img, l, 19);
  hair(img, l, 40);
  shoulders(img, l);
  // Plate: a breastplate with a gold edge, and round pauldrons.
  oval(img, 40, 128, 86, 80, pal::kMetal[3]);
  oval(img, 10, 116, 52, 36, pal::kMetal[2]);
  oval(img, kPortraitW - 62, 116, 52, 36, pal::kMetal[2]);
  face(img, l, false, 0);
  hair(img, l, 16);
  // A shield with a red cross at the lower left.
  Mask shield(46, 56);
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 46; ++x)
      shield.set(x, y, y < 28 ? true : std::abs(x - 22.5) < (56 - y) * 0.85);
  std::vector<uint8_t> d = depthMap(shield, 4);
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 46; ++x) {
      int depth = d[size_t(y) * 46 + x];
      if (!depth) continue;
      bool cross = std::abs(x - 22) <= 3 || std::abs(y - 22) <= 3;
      uint32_t c = depth == 1   ? pal::kUiDark[0]
                   : depth <= 3 ? pal::kGold[2]
                   : cross      ? pal::kClothRed[1]
                                : pal::kUiLight[2];
      setPixel(img, 6 + x, 122 + y, c);
    }
}

}  // namespace

void paintClassPortrait(rt::Image& img, int classNumber) {
  using Painter = void (*)(rt::Image&);
  static constexpr Painter kPainters[] = {archer, assassin, bard, hunter, cleric,
                                          druid,  warrior,  mage, paladin};
  if (classNumber < 0 || classNumber >= int(std::size(kPainters))) return;
  kPainters[classNumber](img);
  // A dark inner edge so every portrait sits in its frame.
  for (int x = 0; x < kPortraitW; ++x)
    setPixel(img, x, 0, pal::kUiDark[0]), setPixel(img, x, kPortraitH - 1, pal::kUiDark[0]);
  for (int y = 0; y < kPortraitH; ++y)
    setPixel(img, 0, y, pal::kUiDark[0]), setPixel(img, kPortraitW - 1, y, pal::kUiDark[0]);
}

}  // namespace art::frontend
