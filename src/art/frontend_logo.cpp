// The studio logo: a shield with a beacon tower, the wordmark and a small subtitle.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/bitmap_font.h"
#include "art/frontend_painters.h"
#include "art/frontend_shapes.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::frontend {

namespace {

// Heater shield: straight sides that curve in to a point; half-width at row v of h rows.
double shieldHalf(double v, double h, double halfW) {
  double bend = 0.42 * h;
  if (v < bend) return halfW;
  double t = (v - bend) / (h - bend);
  return halfW * (1.0 - t * t);
}

// A flame tongue: a round belly at the bottom and a tip that leans by `sway` at the top.
bool inTongue(double px, double py, double cx, double tip, double base, double r, double sway) {
  double belly = base - r;
  if (py >= belly) {
    double dx = px - cx, dy = py - belly;
    return dx * dx + dy * dy <= r * r;
  }
  if (py < tip) return false;
  double v = (py - tip) / (belly - tip);
  double half = r * std::pow(v, 1.1);
  double centre = cx + sway * (1.0 - v) * (1.0 - v);
  return std::abs(px - centre) <= half;
}

// Three tongues, the middle one tallest; `grow` shrinks or swells them for the inner layers.
bool inFlame(double px, double py, double cx, double top, double base, double grow) {
  return inTongue(px, py, cx, top + 1 - grow, base, 7 + grow, -1.5) ||
         inTongue(px, py, cx - 6, top + 9 - grow, base, 4 + grow, -4) ||
         inTongue(px, py, cx + 6, top + 9 - grow, base, 4 + grow, 4);
}

void paintFlame(rt::Image& img, int cx, int top, int base) {
  struct Layer {
    double grow, lift;
    uint32_t colour;
  };
  const Layer layers[] = {{1, 0, pal::kClothRed[0]},
                          {0, 0, pal::kClothRed[2]},
                          {-2, 2, pal::kGold[1]},
                          {-4, 4, pal::kGold[2]},
                          {-5.5, 7, pal::kUiLight[2]}};
  for (const Layer& l : layers)
    for (int y = top - 2; y <= base; ++y)
      for (int x = cx - 14; x <= cx + 14; ++x)
        if (inFlame(x + 0.5, y + 0.5, cx, top + l.lift, base - l.lift / 2, l.grow))
          setPixel(img, x, y, l.colour);
}

void paintTower(rt::Image& img, int cx, int top) {
  const uint32_t edge = pal::kClothBlue[0];
  // Shaft, a plinth and a parapet, each ringed in the field's darkest blue so that the pale
  // stone stands off the shield.
  fillRect(img, cx - 9, top + 5, 18, 28, edge);
  shadedBox(img, cx - 8, top + 6, 16, 27, pal::kUiLight[1]);
  for (int row = 0; row < 4; ++row) {  // courses of stone
    int y = top + 11 + row * 5;
    fillRect(img, cx - 6, y, 12, 1, pal::kUiLight[0]);
    int joint = cx - 3 + (row % 2) * 4;
    setPixel(img, joint, y + 1, pal::kUiLight[0]);
    setPixel(img, joint, y + 2, pal::kUiLight[0]);
  }
  fillRect(img, cx - 13, top - 1, 26, 8, edge);
  shadedBox(img, cx - 12, top, 24, 6, pal::kUiLight[1]);
  for (int side : {-12, 8}) {  // merlons on both sides of the beacon
    fillRect(img, cx + side - 1, top - 6, 6, 7, edge);
    shadedBox(img, cx + side, top - 5, 4, 6, pal::kUiLight[1]);
  }
  fillRect(img, cx - 11, top + 32, 22, 5, edge);
  shadedBox(img, cx - 10, top + 32, 20, 4, pal::kStone[2]);
  // Door with a round head, and an arrow slit.
  fillRect(img, cx - 3, top + 23, 6, 9, edge);
  fillRect(img, cx - 2, top + 22, 4, 1, edge);
  fillRect(img, cx - 2, top + 24, 4, 8, pal::kUiDark[1]);
  fillRect(img, cx - 1, top + 13, 2, 5, edge);
}

void paintShield(rt::Image& img, int cx, int top, int w, int h) {
  Mask m(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      m.set(x, y, std::abs(x + 0.5 - w / 2.0) <= shieldHalf(y + 0.5, h, w / 2.0));
  std::vector<uint8_t> d = depthMap(m, 7);
  const int left = cx - w / 2;
  const Stop field[] = {{pal::kClothBlue[2], 0},
                        {pal::kClothBlue[1], 90},
                        {pal::kClothBlue[1], 170},
                        {pal::kClothBlue[0], 256}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int depth = d[size_t(y) * w + x];
      if (depth == 0) continue;
      uint32_t c;
      if (depth == 1) {
        c = pal::kUiDark[0];
      } else if (depth <= 4) {
        Facing f = facing(d, w, h, x, y);
        c = f == Facing::Lit ? pal::kGold[2] : f == Facing::Shaded ? pal::kGold[0] : pal::kGold[1];
        if (depth == 4 && f == Facing::Flat) c = pal::kGold[1];
      } else if (depth == 5) {
        c = pal::kClothBlue[0];
      } else {
        c = rampColour(field, (x + y) * 256 / (w + h), x, y);
      }
      setPixel(img, left + x, top + y, c);
    }
  }
  // The beacon's glow on the field: one shade lighter, dithered out from the flame.
  const int gx = cx, gy = top + 22;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (d[size_t(y) * w + x] < 6) continue;
      double dist = std::hypot(left + x + 0.5 - gx, top + y + 0.5 - gy);
      int strength = static_cast<int>(16 * (1.0 - dist / 30.0));
      if (strength > bayer4(x, y))
        setPixel(img, left + x, top + y, lighterInFamily(img.at(left + x, top + y)));
    }
  }
}

void paintEmblem(rt::Image& img, int cx, int top) {
  const int w = 68, h = 82;
  paintShield(img, cx, top, w, h);
  paintFlame(img, cx, top + 9, top + 32);
  paintTower(img, cx, top + 33);
  glint(img, cx - 21, top + 17, 2, pal::kUiLight[2], pal::kGold[2]);
  glint(img, cx + 20, top + 17, 2, pal::kUiLight[2], pal::kGold[2]);
}

void paintWordmark(rt::Image& img, int cx, int top) {
  const int factor = 5, pad = 3;
  Mask m = padded(enlarge(emboldened(textMask("VANTREL", 2)), factor), pad);
  const Stop fill[] = {{pal::kMetal[3], 0},
                       {pal::kMetal[3], 70},
                       {pal::kMetal[2], 130},
                       {pal::kMetal[2], 190},
                       {pal::kMetal[1], 256}};
  Lettering style{fill, pal::kUiLight[2], pal::kMetal[0], 1, pal::kClothBlue[0], 2, 0, 0};
  int ox = cx - m.w / 2;
  paintLettering(img, m, ox, top - pad, style);
}

void paintSubtitle(rt::Image& img, int cx, int top) {
  Mask m = enlarge(textMask("estudio", 2), 2);
  int ox = cx - m.w / 2;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.at(x, y)) setPixel(img, ox + x, top + y, y < 7 ? pal::kUiLight[2] : pal::kUiLight[1]);
  // Gold rules either side, each ending in a diamond.
  const int y = top + 8, gap = 10, len = 56;
  for (int side : {-1, 1}) {
    int inner = side < 0 ? ox - gap : ox + m.w + gap;
    int outer = inner + side * len;
    fillRect(img, std::min(inner, outer), y, len, 1, pal::kGold[1]);
    fillRect(img, std::min(inner, outer), y + 1, len, 1, pal::kGold[0]);
    int dx = outer;
    setPixel(img, dx, y - 2, pal::kGold[2]);
    fillRect(img, dx - 1, y - 1, 3, 1, pal::kGold[2]);
    fillRect(img, dx - 2, y, 5, 1, pal::kGold[1]);
    fillRect(img, dx - 1, y + 1, 3, 1, pal::kGold[0]);
    setPixel(img, dx, y + 2, pal::kGold[0]);
  }
}

}  // namespace

void paintLogo(rt::Image& img) {
  paintEmblem(img, kLogoW / 2, 2);
  paintWordmark(img, kLogoW / 2, 94);
  paintSubtitle(img, kLogoW / 2, 140);
}

}  // namespace art::frontend
