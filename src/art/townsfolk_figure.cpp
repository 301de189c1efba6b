// The figure every shopkeeper is dressed on: a shadow, shoes, legs, a coat and two arms, each
// piece its own outlined shape so they read apart at 1x, lit from the top left like the props.
#include <algorithm>
#include <cmath>

#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"
#include "art/townsfolk.h"

namespace art::townsfolk {

namespace {

constexpr int kMid = kTownsfolkBodyX;  // the figure is symmetric about this column boundary

double weave(int x, int y, uint32_t seed) {
  return (valueNoise(x, y, {seed, 4, 2, 0, 16}) / 255.0 - 0.5) * 0.22;
}

// A round body part lit from the top left: bright on the left of its width, darker down.
double roundLight(int x, int y, double centre, double half, int top, int height, uint32_t seed) {
  double u = (x + 0.5 - centre) / std::max(1.0, half);
  double v = double(y - top) / std::max(1, height);
  return 0.7 - 0.32 * u - 0.18 * v + weave(x, y, seed);
}

void paintShoes(rt::Image& img, const Outfit& o, const Rows& r) {
  props::Cover c(img.w, img.h);
  const int inner = 1, outer = o.shortBody ? 7 : 6;
  for (int side = 0; side < 2; ++side) {
    for (int y = r.ankle; y <= r.sole; ++y) {
      int x0 = kMid - outer, x1 = kMid - inner;  // left shoe, [x0, x1)
      if (y == r.ankle) ++x0, --x1;              // rounded toe caps
      if (side) std::swap(x0, x1), x0 = 2 * kMid - x0, x1 = 2 * kMid - x1;
      c.rect(x0, y, x1 - x0, 1, side);
    }
  }
  props::shadeCover(
      img, c, o.shoes,
      [&](int x, int y, int part) {
        double centre = part ? kMid + 3.5 : kMid - 3.5;
        return roundLight(x, y, centre, 3, r.ankle, 3, o.seed + 7) + (y == r.ankle ? 0.2 : 0);
      },
      8);
}

void paintLegs(rt::Image& img, const Outfit& o, const Rows& r) {
  props::Cover c(img.w, img.h);
  const int outer = o.shortBody ? 6 : 5;
  c.rect(kMid - outer, r.crotch - 2, outer - 1, r.ankle - r.crotch + 2, 0);
  c.rect(kMid + 1, r.crotch - 2, outer - 1, r.ankle - r.crotch + 2, 1);
  props::shadeCover(
      img, c, o.legs,
      [&](int x, int y, int part) {
        double centre = part ? kMid + 3 : kMid - 3;
        return roundLight(x, y, centre, 2.5, r.crotch, r.ankle - r.crotch, o.seed + 3);
      },
      8);
}

void paintCoat(rt::Image& img, const Outfit& o, const Rows& r) {
  props::Cover c(img.w, img.h);
  for (int y = r.shoulder - 1; y <= o.hem; ++y) {
    int hw = coatHalfWidth(o, y);
    c.rect(kMid - hw, y, 2 * hw, 1, 0);
  }
  // A long coat parts a little between the feet, so it does not read as a bell.
  if (o.hem >= r.ankle) c.set(kMid - 1, o.hem, -1), c.set(kMid, o.hem, -1);
  props::shadeCover(
      img, c, o.coat,
      [&](int x, int y, int) {
        double l =
            roundLight(x, y, kMid, coatHalfWidth(o, y), r.shoulder, o.hem - r.shoulder, o.seed);
        // Folds hang from the waist down, a dark crease every few pixels.
        if (y > r.waist + 1 && (x + 2 * (y > r.crotch)) % 5 == 0) l -= 0.22;
        return l;
      },
      10);
}

void paintArmsAtSides(rt::Image& img, const Outfit& o, const Rows& r) {
  props::Cover sleeve(img.w, img.h), hand(img.w, img.h);
  const int s = o.shoulders, thick = o.arms == Arms::Bare && s > 7 ? 5 : 4;
  for (int y = r.shoulder; y <= r.waist; ++y) {
    int out = y > r.waist - 4 ? 1 : 0;  // the forearms hang a little away from the hips
    int x0 = kMid - s - 2 - out;
    int w = y == r.shoulder ? thick - 1 : thick;
    sleeve.rect(x0 + (y == r.shoulder), y, w, 1, 0);
    sleeve.rect(2 * kMid - x0 - w - (y == r.shoulder), y, w, 1, 1);
  }
  double hx = kMid - s - 2.5 + thick / 2.0;
  hand.ellipse(hx, r.waist + 2.5, 2.1, 2.2, 0);
  hand.ellipse(2 * kMid - hx, r.waist + 2.5, 2.1, 2.2, 1);
  props::shadeCover(
      img, sleeve, o.sleeves,
      [&](int x, int y, int part) {
        double centre = part ? 2 * kMid - hx : hx;
        return roundLight(x, y, centre, thick / 2.0, r.shoulder, r.waist - r.shoulder, o.seed + 5) +
               (part ? -0.08 : 0.05);
      },
      8);
  props::shadeCover(
      img, hand, o.skin,
      [&](int x, int y, int) { return 0.85 - 0.15 * (y - r.waist) - 0.05 * (x % 2); }, 6);
}

// The forearms cross in front, hands folded at the waist.
void paintArmsClasped(rt::Image& img, const Outfit& o, const Rows& r) {
  props::Cover sleeve(img.w, img.h), hand(img.w, img.h);
  const int s = o.shoulders, bend = r.waist - 5;
  for (int y = r.shoulder; y <= r.waist - 1; ++y) {
    int x0 = kMid - s - 2;
    if (y > bend) x0 += (y - bend) * 2;
    int w = y > bend ? 5 : 4;
    sleeve.rect(x0, y, w, 1, 0);
    sleeve.rect(2 * kMid - x0 - w, y, w, 1, 1);
  }
  hand.ellipse(kMid, r.waist - 0.5, 3.2, 2.0, 0);
  props::shadeCover(
      img, sleeve, o.sleeves,
      [&](int x, int y, int part) {
        return roundLight(x, y, part ? kMid + s : kMid - s, 2, r.shoulder, r.waist - r.shoulder,
                          o.seed + 5);
      },
      8);
  props::shadeCover(
      img, hand, o.skin,
      [&](int x, int y, int) { return 0.9 - 0.04 * (x - kMid + 3) - 0.1 * (y - r.waist + 2); }, 6);
}

}  // namespace

Rows rowsOf(bool shortBody) {
  if (shortBody) return {kSmallNeckRow, 28, 35, 39, 42, 45};
  return {kTallNeckRow, 19, 30, 35, 42, 45};
}

int coatHalfWidth(const Outfit& o, int y) {
  const Rows r = rowsOf(o.shortBody);
  if (y < r.shoulder) return 4;  // the collar round the neck
  if (y == r.shoulder) return o.shoulders - 1;
  if (y <= r.waist - 3) return o.shoulders;
  int hw = o.shoulders - 1;
  if (y > r.waist) hw += static_cast<int>(std::floor(o.flare * (y - r.waist)));
  return std::min(hw, 13);
}

void paintFigure(rt::Image& img, const Outfit& o) {
  const Rows r = rowsOf(o.shortBody);
  props::groundShadow(img, kMid, r.sole, o.shortBody ? 10 : 9, 2);
  paintShoes(img, o, r);
  paintLegs(img, o, r);
  // The neck, under the collar; a head drawn over covers all but its base.
  props::Cover neck(img.w, img.h);
  neck.rect(kMid - 2, r.neck, 4, r.shoulder - r.neck + 1, 0);
  props::shadeCover(
      img, neck, o.skin, [](int x, int, int) { return 0.55 - 0.08 * (x % 4); }, 4);
  paintCoat(img, o, r);
  if (o.arms == Arms::Clasped)
    paintArmsClasped(img, o, r);
  else
    paintArmsAtSides(img, o, r);
}

void clothBox(rt::Image& img, int x, int y, int w, int h, Ramp ramp, uint32_t seed) {
  props::Cover c(img.w, img.h);
  c.rect(x, y, w, h, 0);
  props::shadeCover(
      img, c, ramp,
      [&](int px, int py, int) { return roundLight(px, py, x + w / 2.0, w / 2.0, y, h, seed); }, 8);
}

void paintApron(rt::Image& img, const Apron& a) {
  props::Cover c(img.w, img.h);
  for (int y = a.top; y <= a.bottom; ++y) {
    int hw = y < a.waist ? a.bibHalf : a.skirtHalf + (y - a.waist) / 6;
    c.rect(kMid - hw, y, 2 * hw, 1, 0);
  }
  if (a.top < a.waist)
    for (int y = a.top - 4; y < a.top; ++y) {  // straps, up to the collar
      c.set(kMid - a.bibHalf, y, 1);
      c.set(kMid + a.bibHalf - 1, y, 1);
    }
  props::shadeCover(
      img, c, a.ramp,
      [&](int x, int y, int part) {
        double l = roundLight(x, y, kMid, a.skirtHalf, a.top, a.bottom - a.top, a.seed);
        if (y > a.waist + 1 && x % 4 == 1) l -= 0.15;  // the cloth hangs in folds
        return part ? l - 0.2 : l + 0.1;
      },
      10);
}

void paintBelt(rt::Image& img, const Outfit& o, int y, Ramp strap, Ramp buckle) {
  int hw = coatHalfWidth(o, y);
  clothBox(img, kMid - hw, y, 2 * hw, 2, strap, o.seed + 11);
  clothBox(img, kMid - 2, y - 1, 4, 4, buckle, o.seed + 12);
  setPixel(img, kMid - 1, y, strap[1]);  // the hole of the buckle
  setPixel(img, kMid, y + 1, strap[1]);
}

void shiftShade(rt::Image& img, int x, int y, Ramp ramp, int delta) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return;
  for (size_t i = 0; i < ramp.size(); ++i)
    if (img.at(x, y) == ramp[i]) {
      int j = std::clamp(static_cast<int>(i) + delta, 0, static_cast<int>(ramp.size()) - 1);
      setPixel(img, x, y, ramp[j]);
      return;
    }
}

void recolour(rt::Image& img, int x, int y, Ramp from, Ramp to) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h || to.empty()) return;
  for (size_t i = 0; i < from.size(); ++i)
    if (img.at(x, y) == from[i]) {
      setPixel(img, x, y, to[std::min(i, to.size() - 1)]);
      return;
    }
}

void touch(rt::Image& img, int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return;
  if (alphaOf(img.at(x, y)) == 0xFF) setPixel(img, x, y, colour);
}

}  // namespace art::townsfolk
