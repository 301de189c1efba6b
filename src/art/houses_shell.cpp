// The walls of a town house, seen from the south with the roof off: the back wall's inner
// face standing tall at the top, the side walls and the front wall as tops seen from above,
// the front wall's south face with its windows, the open doorway and the entrance steps.
// Everything over the floor stays transparent but the walls' soft shadows, because the floor
// is a picture of its own laid under this one.
#include <algorithm>
#include <cmath>

#include "art/houses.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::houses {

namespace {

// The picture's pixel where a house cell begins: column i = -6..+2, row j = -5..+1.
constexpr int cellX(int i) { return kShellXOrigin + 32 * i; }
constexpr int cellY(int j) { return -kShellTop + 32 * j; }

constexpr int kBand = 18;                  // a wall's top, seen from above
constexpr int kCapH = 12;                  // the back wall's top
constexpr int kBackFloorLine = cellY(-4);  // where the back wall meets the floor
constexpr int kFrontTop = cellY(0) + 32 - kBand;
constexpr int kDoorLeft = cellX(-1), kDoorRight = cellX(1);

constexpr uint32_t kOak[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2], pal::kEarth[3]};
constexpr uint32_t kDarkWood[] = {pal::kUiDark[1], pal::kEarth[0], pal::kEarth[1], pal::kEarth[2]};
constexpr uint32_t kWeathered[] = {pal::kUiDark[1], pal::kUiDark[2], pal::kStone[0], pal::kStone[1],
                                   pal::kEarth[2]};
constexpr uint32_t kPlaster[] = {pal::kSand[0], pal::kUiLight[0], pal::kSand[2], pal::kUiLight[1],
                                 pal::kUiLight[2]};
// The same plaster turned away from the light.
constexpr uint32_t kPlasterShade[] = {pal::kEarth[1], pal::kSand[0], pal::kSand[1],
                                      pal::kUiLight[0], pal::kUiLight[1]};
constexpr uint32_t kGrey[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2], pal::kStone[3]};
constexpr uint32_t kGreyTop[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2], pal::kStone[3],
                                 pal::kMetal[2]};
constexpr uint32_t kGlass[] = {pal::kUiDark[0], pal::kWater[0], pal::kWater[1], pal::kWater[3]};
constexpr uint32_t kGreenShutter[] = {pal::kClothGreen[0], pal::kClothGreen[1],
                                      pal::kClothGreen[2]};
constexpr uint32_t kRedShutter[] = {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2]};
constexpr uint32_t kBlueShutter[] = {pal::kClothBlue[0], pal::kClothBlue[1], pal::kClothBlue[2]};
constexpr uint32_t kStepStone[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2], pal::kStone[3]};

using Ramp = std::span<const uint32_t>;

// What one kind of house is made of.
struct Look {
  Build build;
  Ramp top;      // the tops of the walls
  Ramp frame;    // beams, posts, window frames
  Ramp shutter;  // window shutters
};

Look lookOf(Build b) {
  switch (b) {
    case Build::Stone: return {b, kGreyTop, kGrey, kBlueShutter};
    case Build::Planks: return {b, kDarkWood, kDarkWood, kRedShutter};
    default: return {b, kOak, kOak, kGreenShutter};
  }
}

// --- the wall's surfaces ---------------------------------------------------------------------

void wallTop(rt::Image& img, const Look& k, Box b, bool alongX, uint32_t seed) {
  if (k.build == Build::Stone)
    blocks(img, b, k.top, alongX ? b.h : 16, alongX ? 22 : b.w, {0.8, 0.1}, seed);
  else
    beam(img, b, k.top, alongX, {0.75, 0.15}, seed);
}

// A wall's face: plaster between beams, dressed stone, or boards.
void wallFace(rt::Image& img, const Look& k, Box b, Lit lit, uint32_t seed) {
  switch (k.build) {
    case Build::Stone: blocks(img, b, kGrey, 8, 18, lit, seed); break;
    case Build::Planks: boards(img, b, kWeathered, 7, lit, seed); break;
    default:
      if (lit.light < 0.4)
        plaster(img, b, kPlasterShade, {lit.light + 0.25, lit.fall}, seed);
      else
        plaster(img, b, kPlaster, {lit.light + 0.1, lit.fall}, seed);
      break;
  }
}

void post(rt::Image& img, const Look& k, Box b, double light, uint32_t seed) {
  if (k.build == Build::Stone)
    blocks(img, b, kGreyTop, 12, b.w, {light + 0.1, 0.15}, seed);  // quoins
  else
    beam(img, b, k.frame, b.w > b.h, {light, 0.2}, seed);
}

// A diagonal brace between two corners of a panel: a beam four pixels thick, lit on its
// upper edge and outlined on its lower one.
void brace(rt::Image& img, const Look& k, int x0, int y0, int x1, int y1) {
  if (k.build != Build::Timber) return;
  const uint32_t layers[] = {k.frame[3], k.frame[2], k.frame[2], k.frame[1], k.frame[0]};
  for (int t = 0; t < 5; ++t) line(img, x0, y0 + t - 2, x1, y1 + t - 2, layers[t]);
}

// A window: frame, dark glass with a glint, a mullion cross, shutters folded open and a sill.
void window(rt::Image& img, const Look& k, int cx, int top, int w, int h, bool shutters) {
  const int x = cx - w / 2;
  if (shutters) {
    for (int side = 0; side < 2; ++side) {
      Box s{side ? x + w : x - 6, top, 6, h};
      beam(img, s, k.shutter, false, {0.75 - 0.25 * side, 0.2}, 0x5A7Eu + side);
      for (int y = top + 3; y < top + h - 2; y += 4) setPixel(img, s.x + 2, y, k.shutter[0]);
    }
  }
  post(img, k, {x, top, w, h}, 0.6, 0xF7A3u + cx);
  Box g{x + 2, top + 2, w - 4, h - 4};
  for (int y = g.y; y < g.bottom(); ++y)
    for (int px = g.x; px < g.right(); ++px) {
      double l = 0.5 - 0.5 * double(y - g.y) / g.h + (y < g.y + 2 ? -0.3 : 0);
      bool glint = (px - g.x) + (y - g.y) == 4 || (px - g.x) + (y - g.y) == 5;
      uint32_t c = kGlass[1 + ditherLevel(int(std::clamp(l, 0.0, 1.0) * 255), 2, px, y, 12)];
      setPixel(img, px, y, glint && (px - g.x) < g.w / 2 ? kGlass[3] : c);
    }
  for (int y = g.y; y < g.bottom(); ++y) setPixel(img, cx, y, k.frame[1]);
  for (int px = g.x; px < g.right(); ++px) setPixel(img, px, g.y + g.h / 2, k.frame[1]);
  post(img, k, {x - 2, top + h, w + 4, 3}, 0.85, 0x511Fu + cx);
}

// --- the parts of the house ------------------------------------------------------------------

// The inner face of the back wall, tall, seen from the south: it has to stay plain where the
// hearth and the shelves stand against it.
void backWall(rt::Image& img, const Look& k) {
  const Box face{kBand, kCapH, kShellW - 2 * kBand, kBackFloorLine - kCapH};
  wallFace(img, k, face, {0.62, 0.22}, 0xBAC0u);
  if (k.build == Build::Timber) {
    post(img, k, {face.x, face.y, face.w, 6}, 0.55, 0xBAC1u);  // top plate
    post(img, k, {face.x, 44, face.w, 5}, 0.6, 0xBAC2u);       // mid rail
    for (int x : {face.x, 82, 146, 208, face.right() - 6})
      post(img, k, {x, face.y, 6, face.h}, x < 100 ? 0.65 : 0.5, 0xBAC3u + x);
    brace(img, k, face.x + 6, 44, 82, 18);
    brace(img, k, 214, 18, face.right() - 8, 44);
  } else if (k.build == Build::Planks) {
    for (int x : {face.x, 146, face.right() - 6})
      post(img, k, {x, face.y, 6, face.h}, 0.55, 0xBAC4u + x);
  } else {
    post(img, k, {face.x, face.y, 8, face.h}, 0.7, 0xBAC5u);
    post(img, k, {face.right() - 8, face.y, 8, face.h}, 0.5, 0xBAC6u);
  }
  window(img, k, cellX(1) + 16, 22, 20, 18, k.build != Build::Stone);
  // The skirting where the wall meets the floor, and the shade it stands in.
  post(img, k, {face.x, face.bottom() - 5, face.w, 5}, 0.4, 0xBAC7u);
  for (int x = face.x; x < face.right(); ++x)
    for (int y = face.bottom() - 18; y < face.bottom() - 5; ++y)
      if (bayer4(x, y) < (y - (face.bottom() - 18)) * 3 / 4) deepen(img, x, y, 1);
}

// The side walls' tops from the back corner to the front one, with their inner faces.
void sideWalls(rt::Image& img, const Look& k) {
  const int innerH = kFrontTop - kBackFloorLine;
  wallFace(img, k, {kBand, kBackFloorLine, 32 - kBand, innerH}, {0.22, 0.1}, 0x51D0u);
  wallFace(img, k, {kShellW - 32, kBackFloorLine, 32 - kBand, innerH}, {0.7, 0.15}, 0x51D1u);
  wallTop(img, k, {0, 0, kBand, kFrontTop + kBand}, false, 0x51D2u);
  wallTop(img, k, {kShellW - kBand, 0, kBand, kFrontTop + kBand}, false, 0x51D3u);
  wallTop(img, k, {0, 0, kShellW, kCapH}, true, 0x51D4u);
}

// The front wall's top either side of the door, its inner face, and the door's jambs.
void frontWall(rt::Image& img, const Look& k) {
  const int faceH = kFrontTop - cellY(0);
  wallFace(img, k, {kBand, cellY(0), kDoorLeft - kBand, faceH}, {0.5, 0.1}, 0xF0A0u);
  wallFace(img, k, {kDoorRight, cellY(0), kShellW - kBand - kDoorRight, faceH}, {0.5, 0.1},
           0xF0A1u);
  wallTop(img, k, {0, kFrontTop, kDoorLeft, kBand}, true, 0xF0A2u);
  wallTop(img, k, {kDoorRight, kFrontTop, kShellW - kDoorRight, kBand}, true, 0xF0A3u);
  // The jambs: posts standing at the doorway's sides, seen from above.
  post(img, k, {kDoorLeft - 8, cellY(0), 8, 32}, 0.7, 0xF0A4u);
  post(img, k, {kDoorRight, cellY(0), 8, 32}, 0.5, 0xF0A5u);
  // The threshold, worn smooth, at the foot of the doorway.
  beam(img, {kDoorLeft, cellY(1) - 11, kDoorRight - kDoorLeft, 11},
       k.build == Build::Stone ? Ramp(kGreyTop) : Ramp(kOak), true, {0.8, 0.3}, 0xF0A6u);
}

// The front wall's south face below its top: beams and windows, or stone and windows.
void frontFace(rt::Image& img, const Look& k) {
  const int top = cellY(1), h = 32;
  const Box parts[] = {{cellX(-5), top, 96, h}, {cellX(1), top, 32, h}};
  for (const Box& p : parts) {
    // Stone in the shade of its own face reads apart from the sunlit steps beside it.
    const Lit lit = k.build == Build::Stone ? Lit{0.5, 0.3} : Lit{0.66, 0.25};
    wallFace(img, k, p, lit, 0xFACEu + p.x);
    if (k.build == Build::Timber) {
      post(img, k, {p.x, p.y, p.w, 4}, 0.55, 0xFAC1u + p.x);
      post(img, k, {p.x, p.bottom() - 5, p.w, 5}, 0.45, 0xFAC2u + p.x);
    }
    post(img, k, {p.x, p.y, 5, h}, 0.7, 0xFAC3u + p.x);
    post(img, k, {p.right() - 5, p.y, 5, h}, 0.45, 0xFAC4u + p.x);
  }
  window(img, k, cellX(-5) + 16, top + 8, 12, 13, true);
  window(img, k, cellX(-3) + 16, top + 8, 12, 13, true);
  window(img, k, cellX(1) + 16, top + 8, 10, 13, false);
  if (k.build == Build::Timber) {
    post(img, k, {cellX(-4) + 13, top, 6, h}, 0.6, 0xFAC5u);
    brace(img, k, cellX(-4) + 1, top + 27, cellX(-4) + 12, top + 4);
    brace(img, k, cellX(-4) + 19, top + 4, cellX(-4) + 29, top + 27);
  } else {
    // A lantern bracket between the windows.
    setPixel(img, cellX(-4) + 16, top + 10, pal::kMetal[0]);
    fillRect(img, cellX(-4) + 14, top + 11, 5, 6, pal::kGold[1]);
    fillRect(img, cellX(-4) + 15, top + 12, 3, 4, pal::kGold[2]);
  }
}

// Two broad stone steps down from the door to the street.
void entranceSteps(rt::Image& img) {
  const int x = cellX(-2), w = cellX(1) - cellX(-2), top = cellY(1);
  blocks(img, {x, top, w, 11}, kStepStone, 11, 24, {0.85, 0.1}, 0x57E0u);
  blocks(img, {x, top + 11, w, 5}, kStepStone, 5, 24, {0.35, 0.1}, 0x57E1u);
  blocks(img, {x, top + 16, w, 10}, kStepStone, 10, 20, {0.8, 0.1}, 0x57E2u);
  blocks(img, {x, top + 26, w, 6}, kStepStone, 6, 20, {0.3, 0.1}, 0x57E3u);
  // A tuft of grass in the crack at each end.
  for (int side = 0; side < 2; ++side) {
    int gx = side ? x + w - 4 : x + 2;
    setPixel(img, gx, top + 25, pal::kFoliage[3]);
    setPixel(img, gx + 1, top + 24, pal::kFoliage[2]);
    setPixel(img, gx - 1, top + 25, pal::kFoliage[1]);
  }
}

// The walls' shadows on the floor: deep along the back wall and the west wall, which stand
// between the floor and the light, and faint along the others.
void floorShadows(rt::Image& img) {
  const int interiorL = cellX(-5), interiorR = cellX(2);
  shadow(img, {interiorL, kBackFloorLine, interiorR - interiorL, 12}, 0, 0x70);
  shadow(img, {interiorL, kBackFloorLine, 10, cellY(0) - kBackFloorLine}, 1, 0x60);
  shadow(img, {interiorR - 5, kBackFloorLine, 5, cellY(0) - kBackFloorLine}, 3, 0x38);
  shadow(img, {interiorL, cellY(0) - 5, kDoorLeft - interiorL, 5}, 2, 0x38);
  shadow(img, {kDoorRight, cellY(0) - 5, interiorR - kDoorRight, 5}, 2, 0x38);
}

}  // namespace

void paintShell(rt::Image& img, Build build) {
  const Look k = lookOf(build);
  backWall(img, k);
  sideWalls(img, k);
  frontWall(img, k);
  frontFace(img, k);
  entranceSteps(img);
  floorShadows(img);
}

}  // namespace art::houses
