// Heads facing the viewer: a round face lit from the top left, hair or a hood, and a few
// pixels of features that must read at 1x: two dark eyes, brows, a nose's shadow, a mouth.
#include <algorithm>
#include <cmath>

#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"
#include "art/townsfolk.h"

namespace art::townsfolk {

namespace {

// The covers and the scratch image are kS on a side, but the features below sit at literal pixels,
// so a change of size alone would not move them. Column x mirrors to 23 - x.
constexpr int kS = kTownsfolkHeadSize;
constexpr double kMidX = 12;  // symmetric about this column boundary
constexpr double kFaceY = 13.5, kFaceRx = 6.2, kFaceRy = 7.1;  // the chin on row 20

using Hair = HeadLook::Hair;

// Half a pixel is added to sample at pixel centres, so columns 11 and 12 lie equally far either
// side of the middle. At (12, 13) u is about 0.08 and v is 0, giving roughly 0.70.
double faceLight(int x, int y) {
  double u = (x + 0.5 - kMidX) / kFaceRx, v = (y + 0.5 - kFaceY) / kFaceRy;
  return 0.72 - 0.3 * u - 0.22 * v - 0.12 * std::max(0.0, u * v);
}

void paintFace(rt::Image& img, const HeadLook& h) {
  props::Cover face(kS, kS);
  face.ellipse(kMidX, kFaceY, kFaceRx, kFaceRy, 0);
  // The dome shares part 0 with the face, so one light runs over both; the ears are part 1 and get
  // a flat 0.55.
  if (h.style == Hair::Bald || h.style == Hair::WhiteFringe)
    face.ellipse(kMidX, 11.5, 6.6, 7.2, 0);  // the bare dome of the skull
  face.rect(5, 12, 1, 3, 1);                 // ears
  face.rect(18, 12, 1, 3, 1);
  props::shadeCover(
      img, face, h.skin, [](int x, int y, int part) { return part ? 0.55 : faceLight(x, y); }, 8);
  if (h.style == Hair::Bald || h.style == Hair::WhiteFringe) {
    // The highlights go on after shadeCover, which would otherwise paint over them.
    setPixel(img, 9, 7, pal::kWhite);  // the shine of the scalp
    setPixel(img, 10, 6, h.skin[h.skin.size() - 1]);
  }
}

// Row 4 is the first inside the cap, spanning columns 9 to 14; by row 10 it spans 5 to 18.
bool inHairCap(int x, int y) {
  double dx = (x + 0.5 - kMidX) / 7.3, dy = (y + 0.5 - 10.5) / 6.6;
  return dx * dx + dy * dy <= 1.0;
}

// The part number goes unused but is there to fit shadeCover's callback. y / 3 grows by one every
// three rows, which moves each streak a column to the left: columns 7, 11 and 15 on row 4 become
// 6, 10 and 14 on row 6.
double hairLight(int x, int y, int) {
  double l = 0.8 - 0.05 * (x - 5) - 0.05 * (y - 4);
  // Strands: a lighter streak every few columns, bending round the crown.
  if ((x + y / 3) % 4 == 0) l += 0.25;
  return l;
}

void paintShortHair(rt::Image& img, const HeadLook& h) {
  props::Cover hair(kS, kS);
  for (int y = 0; y < kS; ++y)
    for (int x = 0; x < kS; ++x) {
      if (!inHairCap(x, y)) continue;
      bool side = x <= 6 || x >= 17;
      // The ragged edge comes from a hash of the position, so the same pixels are chosen on every
      // repaint.
      bool fringe = y == 10 && hash2(x, y, 0x4A1Fu) % 3 == 0 && x > 6 && x < 17;
      if (y <= 9 || fringe || (side && y <= 14)) hair.set(x, y, 0);
    }
  if (h.style == Hair::Braids) {  // parted in the middle, long at the sides
    // Setting -1 takes pixels back out of the cover, so it has to follow the fill and precede the
    // shading.
    hair.set(11, 4, -1);
    hair.set(12, 5, -1);
    hair.rect(4, 10, 3, 8, 0);
    hair.rect(17, 10, 3, 8, 0);
  }
  props::shadeCover(img, hair, h.hair, hairLight, 8);
}

void paintFringeOfAnOldMan(rt::Image& img, const HeadLook& h) {
  props::Cover hair(kS, kS);
  hair.rect(4, 9, 3, 6, 0);
  hair.rect(17, 9, 3, 6, 0);
  hair.rect(5, 8, 2, 1, 0);
  hair.rect(17, 8, 2, 1, 0);
  props::shadeCover(img, hair, h.hair, hairLight, 8);
}

// Goes down before the face, which is smaller and leaves this ellipse showing as a border around
// it.
void paintHoodBack(rt::Image& img, const HeadLook& h) {
  props::Cover hood(kS, kS);
  hood.ellipse(kMidX, 12.5, 8.6, 9.5, 0);
  props::shadeCover(
      img, hood, h.hood,
      [](int x, int y, int) {
        return 0.75 - 0.06 * (x - 4) - 0.02 * y + ((x + y) % 5 == 0 ? -0.15 : 0);
      },
      8);
}

// The rim of the hood falls over the forehead, a few grey locks showing beneath it.
void paintHoodFront(rt::Image& img, const HeadLook& h) {
  props::Cover rim(kS, kS);
  for (int x = 5; x < 19; ++x) {
    double d = std::abs(x + 0.5 - kMidX);
    // The rim arches: its last row is 9 near the middle, 10 at column 7 (4.5 * 4.5 / 14 is 1.4)
    // and 12 at column 5.
    int bottom = 9 + static_cast<int>(d * d / 14.0);
    for (int y = 5; y <= bottom; ++y) rim.set(x, y, 0);
  }
  props::shadeCover(
      img, rim, h.hood, [](int x, int y, int) { return 0.95 - 0.05 * (x - 5) - 0.04 * (y - 5); },
      8);
  // The comparison adds one row for the inner pair, so columns 8 and 15 get row 11 while 7 and 16
  // stay on row 10.
  for (int x : {7, 8, 15, 16}) setPixel(img, x, 10 + (x == 8 || x == 15), h.hair[1]);
  setPixel(img, 9, 10, h.hair[2]);
}

void paintEyes(rt::Image& img, const HeadLook& h) {
  // Hair entry 0 is read for every style, so even a bald look needs a hair ramp that is not empty.
  const uint32_t dark = pal::kUiDark[1], brow = h.hair[0];
  for (int side = 0; side < 2; ++side) {
    int x = side ? 14 : 8;
    setPixel(img, x, 13, dark);
    setPixel(img, x + 1, 13, dark);
    setPixel(img, x, 14, dark);
    setPixel(img, x + 1, 14, dark);
    setPixel(img, side ? x + 1 : x, 13, pal::kUiLight[2]);  // the glint, towards the light
    // Under a hood, brows on row 11 would overwrite the grey locks at columns 8 and 15.
    if (h.style != Hair::Hood) {
      setPixel(img, x, 11, brow);
      setPixel(img, x + 1, 11, brow);
      setPixel(img, side ? x + 2 : x - 1, 12, brow);  // brows tilted up in the middle
    }
    if (h.woman) setPixel(img, side ? x + 2 : x - 1, 13, dark);  // lashes
    if (h.wrinkles) setPixel(img, side ? x + 3 : x - 2, 14, h.skin[1]);
  }
}

void paintMouth(rt::Image& img, const HeadLook& h) {
  setPixel(img, 12, 15, h.skin[1]);  // the shadow of the nose
  setPixel(img, 12, 16, h.skin[1]);
  setPixel(img, 11, 16, h.skin[h.skin.size() - 1]);
  // The moustache covers the nose pixels on row 16, leaving just the shadow on row 15. It also
  // takes precedence over the smile's mouth, though smile still brings the cheeks below.
  if (h.moustache) {  // a full moustache, curling up at its ends over a smile
    for (int x = 10; x < 14; ++x) setPixel(img, x, 16, h.hair[x < 12 ? 2 : 1]);
    for (int x = 9; x < 15; ++x) setPixel(img, x, 17, h.hair[x < 12 ? 1 : 0]);
    setPixel(img, 8, 16, h.hair[1]);
    setPixel(img, 15, 16, h.hair[0]);
    setPixel(img, 11, 18, h.skin[0]);
    setPixel(img, 12, 18, h.skin[0]);
  } else if (h.smile) {
    uint32_t lip = h.woman ? pal::kClothRed[1] : h.skin[0];
    setPixel(img, 10, 17, lip);
    for (int x = 11; x < 13; ++x) setPixel(img, x, 18, lip);
    setPixel(img, 13, 17, lip);
  } else {
    for (int x = 11; x < 13; ++x) setPixel(img, x, 18, h.skin[0]);
  }
  if (h.woman || h.smile) {  // warm cheeks
    setPixel(img, 7, 16, pal::kClothRed[2]);
    setPixel(img, 16, 16, pal::kSkinLight[0]);
  }
  // A checkerboard that skips columns 9 to 14 on rows 16 and 17, around the nose and upper lip.
  // The alpha test holds it to the drawn head, as the box is wider than the chin.
  if (h.stubble)
    for (int y = 16; y < 21; ++y)
      for (int x = 6; x < 18; ++x)
        if ((x + y) % 2 == 0 && (y > 17 || x < 9 || x > 14) && alphaOf(img.at(x, y)) == 0xFF &&
            img.at(x, y) != pal::kClothRed[0])
          setPixel(img, x, y, h.skin[y > 19 ? 0 : 1]);
}

// Each frame is four columns wide around a two-pixel eye: 7 to 10 around 8 and 9, 13 to 16 around
// 14 and 15. The corners stay open, and the bridge fills columns 11 and 12.
void paintSpectacles(rt::Image& img) {
  const uint32_t rim = pal::kGold[1];
  for (int side = 0; side < 2; ++side) {
    int x0 = side ? 13 : 7;
    for (int i = 1; i < 3; ++i) {
      setPixel(img, x0 + i, 12, rim);
      setPixel(img, x0 + i, 15, rim);
    }
    for (int y = 13; y < 15; ++y) {
      setPixel(img, x0, y, rim);
      setPixel(img, x0 + 3, y, rim);
    }
    setPixel(img, x0 + 1, 13, pal::kWhite);  // the lens catching the light
  }
  setPixel(img, 11, 13, pal::kGold[0]);
  setPixel(img, 12, 13, pal::kGold[0]);
}

// Later layers overwrite earlier ones: hair goes over the face, features over the hair, and
// spectacles last so that the rims and lens glints land on top of the eyes.
void paintHeadAt(rt::Image& img, const HeadLook& h) {
  if (h.style == Hair::Hood) paintHoodBack(img, h);
  paintFace(img, h);
  switch (h.style) {
    case Hair::Short:
    case Hair::Braids: paintShortHair(img, h); break;
    case Hair::WhiteFringe: paintFringeOfAnOldMan(img, h); break;
    case Hair::Hood: paintHoodFront(img, h); break;
    case Hair::Bald: break;
  }
  paintEyes(img, h);
  paintMouth(img, h);
  if (h.wrinkles) {
    for (int x = 10; x < 14; ++x) setPixel(img, x, 9, h.skin[1]);
    setPixel(img, 8, 17, h.skin[1]);
    setPixel(img, 15, 17, h.skin[1]);
  }
  if (h.spectacles) paintSpectacles(img);
}

}  // namespace

// The head is composed in its own image, where the fixed coordinates hold, then moved so that its
// centre lands on (cx, cy). Pixels of zero alpha are skipped, which keeps the figure visible
// around it.
void paintHead(rt::Image& img, const HeadLook& look, int cx, int cy) {
  rt::Image head(kS, kS);
  paintHeadAt(head, look);
  const int ox = cx - kTownsfolkHeadCentre, oy = cy - kTownsfolkHeadCentre;
  for (int y = 0; y < kS; ++y)
    for (int x = 0; x < kS; ++x)
      if (alphaOf(head.at(x, y))) setPixel(img, ox + x, oy + y, head.at(x, y));
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const HeadLook& merchantHead() {
  static const HeadLook look{.skin = ramps::kSkin,
                             .hair = ramps::kBrownHair,
                             .style = Hair::Short,
                             .moustache = true,
                             .wrinkles = false};
  return look;
}

}  // namespace art::townsfolk
