// The creation screen's controls: gold arrows, the small arrows of the skill rows, a pair of
// dice, the name field and the create button.
#include <cstdlib>

#include "art/bitmap_font.h"
#include "art/frontend_creation.h"
#include "art/frontend_painters.h"
#include "art/frontend_shapes.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::frontend {

namespace {

// A triangle filling the w x h box, its point to the right (or mirrored to the left).
Mask triangle(int w, int h, bool pointsRight) {
  Mask m(w, h);
  const double mid = (h - 1) / 2.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int along = pointsRight ? x : w - 1 - x;
      // The half-height left at this distance from the base.
      const double half = mid * (1.0 - double(along) / (w - 1));
      m.set(x, y, std::abs(y - mid) <= half + 0.35);
    }
  return m;
}

// A mask painted as metal: deep outline, lit top-left edges, shaded bottom-right edges.
void metal(rt::Image& img, const Mask& m, int ox, int oy, uint32_t light, uint32_t fill,
           uint32_t dark) {
  Mask outer = grown(m, 1);
  std::vector<uint8_t> d = depthMap(m, 2);
  for (int y = -1; y <= m.h; ++y)
    for (int x = -1; x <= m.w; ++x) {
      if (!outer.at(x + 1, y + 1) && !m.at(x, y)) continue;
      uint32_t c = pal::kUiDark[0];
      if (m.at(x, y)) {
        Facing f = d[size_t(y) * m.w + x] == 1 ? facing(d, m.w, m.h, x, y) : Facing::Flat;
        c = f == Facing::Lit ? light : f == Facing::Shaded ? dark : fill;
      }
      setPixel(img, ox + x, oy + y, c);
    }
}

void arrow(rt::Image& img, bool pointsRight, bool lit, int inset) {
  Mask t = triangle(img.w - 2 * inset, img.h - 2 * inset, pointsRight);
  if (lit)
    metal(img, t, inset, inset, pal::kUiLight[2], pal::kGold[2], pal::kGold[1]);
  else
    metal(img, t, inset, inset, pal::kGold[2], pal::kGold[1], pal::kGold[0]);
}

// One die seen from above at a slight angle: an ivory face with pips, a shaded side below.
void die(rt::Image& img, int x, int y, int size, int pips, bool lit) {
  const uint32_t face = lit ? pal::kUiLight[2] : pal::kUiLight[1];
  Mask m = roundedRect(size, size, 3);
  metal(img, m, x, y, pal::kUiLight[2], face, pal::kUiLight[0]);
  fillRect(img, x + 2, y + size, size - 4, 2, pal::kStone[1]);  // the side towards the viewer
  fillRect(img, x + 2, y + size + 2, size - 4, 1, pal::kUiDark[0]);
  auto pip = [&](int px, int py) {
    fillRect(img, x + px - 1, y + py - 1, 2, 2, pal::kClothRed[0]);
    setPixel(img, x + px - 1, y + py - 1, pal::kClothRed[1]);
  };
  const int a = size / 4 + 1, b = size / 2, c = size - size / 4 - 1;
  if (pips % 2 == 1) pip(b, b);
  if (pips >= 2) pip(a, a), pip(c, c);
  if (pips >= 4) pip(c, a), pip(a, c);
  if (pips == 6) pip(a, b), pip(c, b);
}

}  // namespace

void paintSelectorArrow(rt::Image& img, bool pointsRight, bool lit) {
  arrow(img, pointsRight, lit, 2);
}

void paintSkillArrow(rt::Image& img, bool pointsRight, bool lit) {
  arrow(img, pointsRight, lit, 1);
}

void paintDice(rt::Image& img, bool lit) {
  // A soft shadow under both, then the left die a little higher than the right.
  for (int y = img.h - 6; y < img.h; ++y)
    for (int x = 3; x < img.w - 3; ++x)
      if (insideEllipse(3, img.h - 6, img.w - 6, 6, x, y))
        setPixel(img, x, y, withAlpha(pal::kUiDark[0], 0x80));
  die(img, 3, 1, 18, 5, lit);
  die(img, 23, 4, 18, 6, lit);
}

void paintNameField(rt::Image& img, bool lit) {
  Mask m = roundedRect(img.w, img.h, 4);
  std::vector<uint8_t> d = depthMap(m, 4);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const int depth = d[size_t(y) * img.w + x];
      if (depth == 0) continue;
      Facing f = facing(d, img.w, img.h, x, y);
      uint32_t c;
      if (depth == 1 || depth == 4)
        c = pal::kUiDark[0];
      else if (depth <= 3)
        c = f == Facing::Lit      ? (lit ? pal::kUiLight[2] : pal::kGold[2])
            : f == Facing::Shaded ? pal::kGold[0]
                                  : pal::kGold[1];
      else  // the writing surface, sunk: darker at its top
        c = y < 8 && bayer4(x, y) < (8 - y) * 2 ? pal::kUiDark[0]
                                                : (lit ? pal::kUiDark[2] : pal::kUiDark[1]);
      setPixel(img, x, y, c);
    }
  // A quill at the right end tells the field is written in.
  for (int i = 0; i < 12; ++i) {
    setPixel(img, img.w - 20 + i, img.h - 8 - i, pal::kUiLight[lit ? 2 : 1]);
    setPixel(img, img.w - 19 + i, img.h - 8 - i, pal::kUiLight[0]);
  }
  setPixel(img, img.w - 21, img.h - 7, pal::kUiDark[2]);
}

void paintCreateButton(rt::Image& img, bool lit) { paintMenuButton(img, lit); }

}  // namespace art::frontend
