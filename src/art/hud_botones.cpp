// The view-edge buttons: small dark plates like the other HUD panels, each with one light
// picture, so they read over any map without hiding much of it.
#include "art/hud_botones.h"

#include <cmath>

#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace {

using namespace buttons;

// A thin coloured line just inside a plate's frame: the safety's state, the help's glow.
void plateRim(rt::Image& img, int x, int y, int w, int h, uint32_t colour) {
  for (int px = x + 2; px <= x + w - 3; ++px) {
    setPixel(img, px, y + 1, colour);
    setPixel(img, px, y + h - 2, colour);
  }
  for (int py = y + 2; py <= y + h - 3; ++py) {
    setPixel(img, x + 1, py, colour);
    setPixel(img, x + w - 2, py, colour);
  }
}

// --- safety -------------------------------------------------------------------------------

// The upper half of a ring round (cx, cy) and its two legs down to `legEnd` (the right leg
// only to `rightLegEnd`, so an open lock shows its gap).
void shackle(rt::Image& img, double cx, double cy, int legEnd, int rightLegEnd) {
  constexpr double kInner = 2.5, kOuter = 5.5;
  auto paint = [&](int px, int py, double d) {
    bool edge = d < kInner + 0.9 || d > kOuter - 0.9;
    setPixel(img, px, py, edge ? pal::kMetal[0] : pal::kMetal[3]);
  };
  for (int py = static_cast<int>(cy) - 6; py <= static_cast<int>(cy); ++py)
    for (int px = static_cast<int>(cx) - 6; px <= static_cast<int>(cx) + 6; ++px) {
      double d = std::hypot(px + 0.5 - cx, py + 0.5 - cy);
      if (d >= kInner && d <= kOuter) paint(px, py, d);
    }
  const int left = static_cast<int>(cx - kOuter), right = static_cast<int>(cx + kOuter) - 2;
  for (int py = static_cast<int>(cy) + 1; py <= legEnd; ++py)
    for (int k = 0; k < 3; ++k)
      setPixel(img, left + k, py, k == 1 ? pal::kMetal[3] : pal::kMetal[0]);
  for (int py = static_cast<int>(cy) + 1; py <= rightLegEnd; ++py)
    for (int k = 0; k < 3; ++k)
      setPixel(img, right + k, py, k == 1 ? pal::kMetal[3] : pal::kMetal[0]);
}

void padlock(rt::Image& img, bool shut) {
  constexpr int kBodyX = 4, kBodyY = 9, kBodyW = 12, kBodyH = 8;
  if (shut)
    shackle(img, 10, 8, kBodyY, kBodyY);
  else  // lifted out of the body on the right
    shackle(img, 10, 6, kBodyY, 7);
  shadedBox(img, kBodyX, kBodyY, kBodyW, kBodyH, pal::kGold[1]);
  fillRect(img, 9, 11, 2, 2, pal::kUiDark[0]);  // the keyhole
  fillRect(img, 9, 13, 2, 2, pal::kEarth[0]);
}

void paintSafety(rt::SpriteBank& bank) {
  rt::Sprite& s = bank.add("spr_seguro", kSprSeguro, kSafetyW, kSafetyH, kSafetyW, kSafetyH);
  const int w = kSafetyW - kSafetyMargin, h = kSafetyH - kSafetyMargin;
  for (bool on : {false, true}) {
    rt::Image& img = s.frames.emplace_back(kSafetyW, kSafetyH);
    roundedPlate(img, 0, 0, w, h);
    plateRim(img, 0, 0, w, h, on ? pal::kClothGreen[2] : pal::kClothRed[2]);
    padlock(img, on);
  }
}

// --- help ---------------------------------------------------------------------------------

// clang-format off
constexpr const char* kQuestion[] = {
    ".XXXX.",
    "XX..XX",
    "XX..XX",
    "....XX",
    "...XX.",
    "..XX..",
    "..XX..",
    "......",
    "..XX..",
    "..XX..",
};
// clang-format on

void question(rt::Image& img, int ox, int oy, uint32_t colour) {
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 6; ++c)
      if (kQuestion[r][c] == 'X') setPixel(img, ox + c + 1, oy + r + 1, pal::kUiDark[0]);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 6; ++c)
      if (kQuestion[r][c] == 'X') setPixel(img, ox + c, oy + r, colour);
}

void paintHelp(rt::SpriteBank& bank) {
  rt::Sprite& s = bank.add("spr_ayuda", kSprAyuda, kHelpW, kHelpH, kHelpW, 0);
  for (bool lit : {false, true}) {
    rt::Image& img = s.frames.emplace_back(kHelpW, kHelpH);
    roundedPlate(img, 0, 0, kHelpW, kHelpH);
    if (lit) plateRim(img, 0, 0, kHelpW, kHelpH, pal::kGold[2]);
    question(img, 8, 6, lit ? pal::kGold[2] : pal::kUiLight[1]);
  }
}

// --- options ------------------------------------------------------------------------------

bool insideGear(int px, int py) {
  constexpr double kCx = 11, kCy = 11, kBody = 5.5, kTooth = 8.5, kHole = 2.2;
  constexpr int kTeeth = 8;
  double dx = px + 0.5 - kCx, dy = py + 0.5 - kCy;
  double d = std::hypot(dx, dy);
  if (d < kHole || d > kTooth) return false;
  if (d <= kBody) return true;
  // Within a tooth: the angle lies in the middle part of its sector.
  double sector = 2 * kPi / kTeeth;
  double a = std::atan2(dy, dx) + kPi / kTeeth / 2;
  double within = std::fmod(a + 4 * kPi, sector);
  return within < sector * 0.5;
}

void gear(rt::Image& img) {
  for (int py = 0; py < kOptionsH; ++py) {
    for (int px = 0; px < kOptionsW; ++px) {
      if (!insideGear(px, py)) continue;
      bool edge = !insideGear(px - 1, py) || !insideGear(px + 1, py) || !insideGear(px, py - 1) ||
                  !insideGear(px, py + 1);
      // On the dark plate the rim must be lighter than the plate, yet darker than the face.
      double light = (11 - px) + (11 - py);  // towards the top left
      uint32_t c = edge ? pal::kMetal[1] : light > 3 ? pal::kMetal[3] : pal::kMetal[2];
      setPixel(img, px, py, c);
    }
  }
}

void paintOptions(rt::SpriteBank& bank) {
  rt::Sprite& s = bank.add("spr_opciones", kSprOpciones, kOptionsW, kOptionsH, kOptionsW, 0);
  rt::Image& img = s.frames.emplace_back(kOptionsW, kOptionsH);
  roundedPlate(img, 0, 0, kOptionsW, kOptionsH);
  gear(img);
}

// --- pause --------------------------------------------------------------------------------

void paintPause(rt::SpriteBank& bank) {
  rt::Sprite& s = bank.add("spr_pausa", kSprPausa, kPauseW, kPauseH, kPauseW / 2, 0);
  rt::Image& img = s.frames.emplace_back(kPauseW, kPauseH);
  // The plate starts above the picture, so its top edge runs straight along the view's edge.
  roundedPlate(img, 0, -3, kPauseW, kPauseH + 3);
  for (int bx : {10, 18}) {
    fillRect(img, bx, 4, 4, 11, pal::kUiDark[0]);  // a shadow to the lower right
    fillRect(img, bx - 1, 3, 4, 11, pal::kUiLight[1]);
    line(img, bx - 1, 3, bx - 1, 13, pal::kUiLight[2]);
    line(img, bx + 2, 3, bx + 2, 13, pal::kUiLight[0]);
  }
}

}  // namespace

void paintButtonSprites(rt::SpriteBank& bank) {
  paintSafety(bank);
  paintHelp(bank);
  paintOptions(bank);
  paintPause(bank);
}

}  // namespace art
