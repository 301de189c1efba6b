// The boats: a small wooden rowing boat with its rower seated in it, head and all, rocking on
// the water while the oars dip. The faction boats fly a pennant at the stern; the ghost's
// boat is pale and see-through, its rower a ghost.
#include <algorithm>
#include <cmath>

#include "art/character_bodies.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/townsfolk.h"

namespace art::bodies {

namespace {

using Point = Canvas::Point;
using namespace cloth;
constexpr int kMid = kBoatX;
constexpr uint32_t kPale[] = {pal::kWater[1], pal::kStone[2], pal::kStone[3], pal::kUiLight[1]};
constexpr uint32_t kHair[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2]};

// A straight line of exact colours: the ghost's see-through oars must not blend off the palette.
void plotLine(rt::Image& img, int x0, int y0, int x1, int y1, uint32_t colour) {
  const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= n; ++i) {
    const double t = n ? double(i) / n : 0;
    setPixel(img, int(std::lround(x0 + (x1 - x0) * t)), int(std::lround(y0 + (y1 - y0) * t)),
             colour);
  }
}

void block(rt::Image& img, int x, int y, int w, int h, uint32_t colour) {
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) setPixel(img, px, py, colour);
}

struct Style {
  Ramp hull, inside, shirt, skin;
  uint8_t alpha;
};

Style styleOf(Boat b) {
  if (b == Boat::Ghost) return {kPale, kSpirit, kSpirit, kSpirit, 0xA8};
  return {kLeather, kDarkLeather, kLinen, kSkin, 0xFF};
}

// The hull seen from the side, bow to the left: its gunwale rises to both ends.
void sideHull(Canvas& cv, const Style& s, int dy) {
  const int hull = cv.add({.ramp = s.hull, .surface = Surface::Wood, .alpha = s.alpha});
  const int inside =
      cv.add({.ramp = s.inside, .surface = Surface::Wood, .shade = -0.1f, .alpha = s.alpha});
  for (int x = 9; x < 55; ++x) {
    const double u = (x + 0.5 - 33) / 23.0;  // -1 at the bow, 1 at the stern
    const int top = 37 - int(std::lround(3 * u * u * u * u + (u < 0 ? 1.5 * u * u : 0))) + dy;
    const int bottom = 47 - int(std::lround(5 * u * u * (u < 0 ? 1.3 : 1.0))) + dy;
    if (bottom <= top) continue;
    for (int y = top; y <= bottom; ++y) cv.set(x, y, hull);
    if (std::abs(u) < 0.85) cv.set(x, top - 1, inside), cv.set(x, top - 2, inside);
  }
}

// The hull from above, bow towards the viewer (or away when `away`).
void topHull(Canvas& cv, const Style& s, int dy, bool away) {
  const int hull = cv.add({.ramp = s.hull, .surface = Surface::Wood, .alpha = s.alpha});
  const int inside =
      cv.add({.ramp = s.inside, .surface = Surface::Wood, .shade = -0.15f, .alpha = s.alpha});
  const int seat =
      cv.add({.ramp = s.hull, .surface = Surface::Wood, .shade = 0.1f, .alpha = s.alpha});
  for (int y = 18; y <= 56; ++y) {
    const double v = (y + 0.5 - 37) / 19.0;  // -1 at the top, 1 at the bottom
    const double bow = away ? -v : v;        // 1 at the bow
    const double hw = 11.5 * std::sqrt(std::max(0.0, 1 - v * v)) * (bow > 0 ? 1 - 0.35 * bow : 1);
    const int py = y + dy;
    cv.span(py, int(std::lround(kMid - hw)), int(std::lround(kMid + hw)), hull);
    if (hw > 4)
      cv.span(py, int(std::lround(kMid - hw + 2)), int(std::lround(kMid + hw - 2)), inside);
  }
  for (int y : {away ? 46 : 27, away ? 28 : 47}) cv.span(y + dy, kMid - 9, kMid + 9, seat);
}

// The rower from the waist up, arms out to the oars; dir as for the bodies.
void rower(Canvas& cv, const Style& s, int dir, int dy, double pull) {
  const bool profile = dir >= 2;
  const int torso = cv.add({.ramp = s.shirt, .alpha = s.alpha});
  const int base = (profile ? 36 : 39) + dy, top = base - 10;
  for (int y = top; y <= base; ++y) {
    const int hw = y == top ? 5 : 6;
    if (profile)
      cv.span(y, kMid - 4, kMid + 5, torso);
    else
      cv.span(y, kMid - hw, kMid + hw, torso);
  }
  for (int i = 0; i < (profile ? 1 : 2); ++i) {
    const int arm = cv.add({.ramp = s.shirt, .shade = -0.05f, .alpha = s.alpha});
    const double side = i ? 1 : -1;
    const Point shoulder = {profile ? kMid + 1.0 : kMid + side * 5.5, top + 1.0};
    const Point hand = {profile ? kMid - 5 + pull * 4 : kMid + side * (8.5 + pull),
                        top + 6.0 + pull};
    const Point pts[] = {
        shoulder, {(shoulder.x + hand.x) / 2, (shoulder.y + hand.y) / 2 + 1}, hand};
    cv.limb(pts, 3, arm);
    const int palm = cv.add({.ramp = s.skin, .shade = 0.1f, .alpha = s.alpha});
    cv.ellipse(hand.x, hand.y + 0.5, 1.8, 1.8, palm);
  }
}

// The rower's head from behind or in profile; facing the viewer it is the merchants' face.
void head(rt::Image& img, const Style& s, Boat b, int dir, int cx, int cy) {
  if (dir == 0 && b != Boat::Ghost) {
    townsfolk::paintHead(img, {.skin = townsfolk::ramps::kSkin, .hair = kHair}, cx, cy);
    return;
  }
  Canvas cv(kBoatSize, kBoatSize);
  cv.clear(dir == 3);
  const int face = cv.add({.ramp = s.skin, .alpha = s.alpha});
  const int hair = cv.add({.ramp = b == Boat::Ghost ? Ramp(kSpirit) : Ramp(kHair),
                           .surface = Surface::Fur,
                           .alpha = s.alpha});
  cv.ellipse(cx, cy + 1.5, 6.2, 7.1, face);
  if (dir == 1) {
    cv.ellipse(cx, cy + 0.5, 6.6, 7.4, hair);
  } else if (dir >= 2) {
    for (int y = cy - 7; y <= cy + 4; ++y)
      for (int x = cx - 7; x <= cx + 7; ++x) {
        const double dx = (x + 0.5 - cx) / 6.8, ddy = (y + 0.5 - cy) / 7.0;
        if (dx * dx + ddy * ddy <= 1 && (y < cy - 2 || x >= cx - 1)) cv.set(x, y, hair);
      }
  } else {
    cv.ellipse(cx, cy - 3, 6.8, 4, hair);
  }
  cv.shade(img);
  const uint32_t eye = withAlpha(pal::kUiDark[1], s.alpha);
  if (dir >= 2) {
    const int ex = cv.mapX(cx - 4);
    setPixel(img, ex, cy + 1, eye);
    setPixel(img, cv.mapX(cx - 7), cy + 3, withAlpha(s.skin[1], s.alpha));  // the nose
  } else if (dir == 0) {  // the ghost's hollow eyes
    for (int x : {cx - 4, cx - 3, cx + 2, cx + 3}) setPixel(img, x, cy + 1, eye);
  }
}

// A pennant on a pole, its tail flapping with the step.
void pennant(rt::Image& img, Boat b, int px, int bottom, int top, int step, bool left) {
  if (b != Boat::Armada && b != Boat::Legion) return;
  for (int y = top; y <= bottom; ++y)
    setPixel(img, px, y, y == top ? pal::kGold[2] : pal::kEarth[y % 3 ? 1 : 0]);
  const uint32_t field[] = {b == Boat::Armada ? pal::kClothBlue[1] : pal::kUiDark[1],
                            b == Boat::Armada ? pal::kClothBlue[2] : pal::kUiDark[2]};
  const uint32_t stripe = b == Boat::Armada ? pal::kGold[2] : pal::kClothRed[1];
  const int len = 11, flap = step % 2;
  for (int i = 0; i < len; ++i) {
    const int x = left ? px - 1 - i : px + 1 + i;
    const int h = 6 - i * 5 / len;  // narrowing to the tail
    const int y0 = top + 1 + (i > 5 ? flap : 0);
    for (int j = 0; j < h; ++j) {
      const bool edge = j == 0 || j == h - 1;
      uint32_t c = j == h / 2 ? stripe : field[edge ? 0 : 1];
      if (b == Boat::Legion && edge) c = pal::kClothRed[0];
      setPixel(img, x, y0 + j - (h - 6) / 2, c);
    }
  }
}

// Rings on the water round the hull, brighter where the oars dip.
void ripples(rt::Image& img, int x0, int x1, int y, int step) {
  for (int x = x0; x < x1; ++x)
    if ((x + step * 2) % 5 < 3) setPixel(img, x, y, withAlpha(pal::kWater[3], 0x90));
}

}  // namespace

void paintBoat(rt::Image& img, Boat b, int dir, int step) {
  static thread_local Canvas cv(kBoatSize, kBoatSize);
  static constexpr int kRock[5] = {0, 0, 1, 1, 0};
  static constexpr double kPull[5] = {0, -1.5, 0, 1.5, 0.5};
  const Style s = styleOf(b);
  const int dy = kRock[step];
  const double pull = kPull[step];
  const bool profile = dir >= 2;
  const int headY = (profile ? 18 : 21) + dy;
  // The oars first: they go into the water outside the hull.
  const uint32_t oar = withAlpha(b == Boat::Ghost ? pal::kStone[3] : pal::kEarth[2], s.alpha);
  const uint32_t blade = withAlpha(b == Boat::Ghost ? pal::kUiLight[1] : pal::kEarth[3], s.alpha);
  if (!profile) {
    for (int side : {-1, 1}) {
      const int hx = kMid + side * int(8 + pull), hy = 35 + dy + int(pull);
      const int tx = kMid + side * 27, ty = 40 + dy - int(pull * 2);
      plotLine(img, hx, hy, tx, ty, oar);
      block(img, tx - 1, ty - 1, 3, 4, blade);
    }
    ripples(img, 18, 47, 56 + dy, step);
  } else {
    ripples(img, 10, 56, 48 + dy, step);
  }
  cv.clear(dir == 3);
  if (profile) {
    sideHull(cv, s, dy);
    cv.shade(img);
    cv.clear(dir == 3);
    rower(cv, s, dir, dy, pull);
    cv.shade(img);
    // The near oar crosses the gunwale from the hands into the water.
    const int hx = cv.mapX(kMid - 5 + int(pull * 4)), tip = cv.mapX(kMid - 14 + int(pull * 5));
    plotLine(img, hx, 31 + dy, tip, 48 + dy, oar);
    block(img, tip - 1, 47 + dy, 3, 3, blade);
  } else {
    topHull(cv, s, dy, dir == 1);
    cv.shade(img);
    cv.clear(false);
    rower(cv, s, dir, dy, pull);
    cv.shade(img);
  }
  head(img, s, b, dir, kMid, headY);
  if (profile)
    pennant(img, b, cv.mapX(51), 40 + dy, 14 + dy, step, dir == 3);
  else
    pennant(img, b, dir == 1 ? kMid + 9 : kMid + 7, dir == 1 ? 52 + dy : 27 + dy,
            dir == 1 ? 30 + dy : 6 + dy, step, false);
}

}  // namespace art::bodies
