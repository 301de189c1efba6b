// The four-legged animals: the rat, the wolves, the boar, the bears and the tiger, each a build
// of the walker with its own marks (the boar's tusks and bristles, the tiger's stripes).
#include <cmath>

#include "art/creatures_beasts_kit.h"
#include "art/material_ramps.h"
#include "art/painter.h"

namespace art::beasts {

namespace {

constexpr uint32_t kNose = pal::kUiDark[0];

// Dark bands over the painted fur inside an ellipse, sparing its outline: upright in
// profile, across the back seen from the front or behind.
void stripes(Pen& pen, Pt c, double rx, double ry, int period, uint32_t outline, uint32_t colour) {
  const bool side = pen.pose().side();
  for (int y = int(c.y - ry); y <= int(c.y + ry); ++y)
    for (int x = int(c.x - rx); x <= int(c.x + rx); ++x) {
      // Measured from the pixel's centre and scaled by the radii, so a squared length above 1 lies
      // outside the ellipse.
      const double dx = (x + 0.5 - c.x) / rx, dy = (y + 0.5 - c.y) / ry;
      if (dx * dx + dy * dy > 1) continue;
      const uint32_t now = pen.at(x, y);
      // The outline is recognised by its exact colour, so the caller must pass the very value the
      // fur was outlined with, and must have shaded the pen first.
      if (alphaOf(now) == 0 || now == outline) continue;
      // Whole blocks of period columns or rows shift together by 0 or 1, so the bands are uneven
      // but do not change from frame to frame.
      const int wobble = int(hash2(side ? x / period : y / period, 0, 0x71C5u) % 2);
      // The added distance from the middle line bends the bands. In profile, with no wobble and a
      // period of 4, the band at column 20 moves to column 19 once dy passes half the radius.
      const int along =
          side ? x + int(std::fabs(dy) * 2) + wobble : y + int(std::fabs(dx) * 3) + wobble;
      if (((along % period) + period) % period == 0) pen.dot(x, y, colour);
    }
}

QuadFrame walkerFrame(Pen& pen, const Quadruped& q, double shadowRx) {
  // The shadow goes straight onto the picture and so has to precede shade. Seen end on the body
  // covers less ground, hence 0.6 of the profile radius.
  pen.shadow(q.cx, q.sole - 1, pen.pose().side() ? shadowRx : shadowRx * 0.6, 2.2);
  return quadruped(pen, q);
}

}  // namespace

void paintRat(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  Quadruped q;
  q.cx = 14, q.sole = 18;
  q.length = 12, q.depth = 6.5, q.width = 9, q.leg = 2.5, q.legThick = 2, q.stride = 1.5;
  q.headR = 3.4, q.snout = 3, q.snoutR = 1.7, q.headRise = -0.5, q.ear = 2.3, q.pointedEars = false;
  q.tail = 9, q.tailThick = 1.2, q.tailLift = 0.05;
  q.fur = ramps::kGreyFur, q.belly = ramps::kPaleFur, q.feet = ramps::kPink,
  q.tailFur = ramps::kPink;
  // The frame tells where the head, snout and eyes ended up in this pose, so the marks after shade
  // follow the walk instead of using fixed positions.
  const QuadFrame qf = walkerFrame(pen, q, 6);
  pen.shade();
  quadFace(pen, qf, kEyeDark, pal::kSkinLight[1]);
  if (!p.back()) {
    // The inner ear is marked level with the top of the head. In profile the rat faces left, so
    // adding 2 moves the mark towards the back of the head.
    const int ex = int(std::floor(qf.head.x)) + (p.side() ? 2 : 0), ey = int(qf.head.y - q.headR);
    if (!p.side()) {
      pen.touch(ex - 2, ey, pal::kSkinLight[1]);
      pen.touch(ex + 2, ey, pal::kSkinLight[1]);
    } else {
      pen.touch(ex, ey, pal::kSkinLight[1]);
    }
  }
}

void paintWolf(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  // Fields left unset keep the struct's defaults, here a hump of 0 and pointed ears.
  Quadruped q;
  q.cx = 20, q.sole = 30;
  q.length = 22, q.depth = 9, q.width = 11, q.leg = 8, q.legThick = 3.2, q.stride = 3;
  q.headR = 4.2, q.snout = 5, q.snoutR = 2, q.headRise = 2.5, q.ear = 2.6;
  q.tail = 10, q.tailThick = 3, q.tailLift = 0.15;
  q.fur = ramps::kPaleFur, q.belly = ramps::kCream, q.muzzle = ramps::kCream;
  q.feet = ramps::kGreyFur;
  const QuadFrame qf = walkerFrame(pen, q, 12);
  pen.shade();
  quadFace(pen, qf, pal::kGold[2], kNose);
}

void paintWinterWolf(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  Quadruped q;
  q.cx = 26, q.sole = 36;
  q.length = 27, q.depth = 11, q.width = 14, q.leg = 10, q.legThick = 4, q.stride = 4;
  q.headR = 5.2, q.snout = 6, q.snoutR = 2.4, q.headRise = 3, q.ear = 3.2;
  q.tail = 13, q.tailThick = 4.2, q.tailLift = 0.3;
  q.fur = ramps::kFrost, q.belly = ramps::kSnow, q.muzzle = ramps::kSnow, q.feet = ramps::kFrost;
  const QuadFrame qf = walkerFrame(pen, q, 15);
  pen.shade();
  // A ridge of frost-blue hackles down its back, then eyes that glow with the cold.
  const int y0 = int(qf.body.y - qf.ry);
  // In profile the ridge marks every third column and reaches further towards the head than the
  // tail. In the other views it runs down the middle column, starting two rows below the top of
  // the trunk.
  if (p.side())
    for (int x = int(qf.body.x - qf.rx * 0.7); x < int(qf.body.x + qf.rx * 0.4); x += 3)
      pen.touch(x, y0 + 1, pal::kWater[2]);
  else
    for (int y = y0 + 2; y < int(qf.body.y + qf.ry * 0.3); y += 3)
      pen.touch(int(qf.body.x), y, pal::kWater[2]);
  if (!p.back()) {
    const int ey = int(std::lround(qf.eye.y));
    // The eyes are drawn directly rather than by quadFace, which has no argument for the glow; the
    // nose then has to be placed by hand as well.
    pen.eyes(qf.eye.x, ey, qf.eyeGap, pal::kMagic[2], true);
    // From the front half a pixel is taken off before rounding down, so a tip at exactly 26 gives
    // column 25.
    const int nx = int(std::floor(qf.snoutTip.x - (p.side() ? 0 : 0.5)));
    pen.dot(nx, int(std::lround(qf.snoutTip.y)) - (p.side() ? 0 : 1), pal::kWater[0]);
  }
}

void paintBoar(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  Quadruped q;
  q.cx = 20, q.sole = 30;
  q.length = 22, q.depth = 12, q.width = 15, q.leg = 5, q.legThick = 3.2, q.stride = 2.5;
  q.hump = 3.5, q.headR = 5.4, q.snout = 4.5, q.snoutR = 2.7, q.headRise = -1.5, q.ear = 2.6;
  q.tail = 4, q.tailThick = 1.5, q.tailLift = 0.55;
  q.fur = ramps::kDarkBrown, q.muzzle = ramps::kSnoutSkin, q.feet = ramps::kBlackShell;
  QuadFrame qf = walkerFrame(pen, q, 12);
  // Tusks curling up out of the snout.
  const int tusk = pen.part(ramps::kHorn, Surface::Plate, 0.2f, 3);
  if (p.side()) {
    // The root lies behind and below the tip of the snout. The curve dips half a pixel, then rises
    // to end one column ahead of the tip and level with it.
    const Pt root{qf.snoutTip.x + 3, qf.snoutTip.y + 2.5};
    pen.path({root, {root.x - 2.5, root.y + 0.5}, {root.x - 4, root.y - 2.5}}, 1.8, tusk);
  } else if (p.front()) {
    for (int s = -1; s <= 1; s += 2) {
      // The roots sit 2.2 pixels either side of the middle, just inside the snout's radius of 2.7,
      // and each tusk ends 3 pixels further out and 3 higher.
      const Pt root{q.cx + s * (q.snoutR - 0.5), qf.snoutTip.y};
      pen.path({root, {root.x + s * 2, root.y + 0.5}, {root.x + s * 3, root.y - 3}}, 1.8, tusk);
    }
  }
  // The tusks are shapes, so they must be on the canvas by now to be lit and outlined; the
  // bristles and face are marks and follow.
  pen.shade();
  // A bristly mane along the spine.
  const int y0 = int(qf.body.y - qf.ry - (p.side() ? q.hump : 0));
  if (p.side())
    for (int x = int(qf.body.x - qf.rx * 0.65); x < int(qf.body.x + qf.rx * 0.2); x += 2) {
      // A bristle may stand clear of the fur, so it is set with dot, and columns divisible by 4
      // stand one row higher. The earth tone beneath uses touch and stays on the body.
      pen.dot(x, y0 + (x % 4 == 0 ? 0 : 1), pal::kUiDark[1]);
      pen.touch(x + 1, y0 + 2, pal::kEarth[0]);
    }
  else
    for (int y = y0 + 1; y < int(qf.body.y + qf.ry * (p.back() ? 0.5 : 0.0)); y += 2)
      pen.touch(int(q.cx) - (y & 1), y, pal::kUiDark[1]);
  quadFace(pen, qf, pal::kClothRed[2], kNose);
  if (p.side()) {  // the flat disc at the end of the snout
    const int x = int(std::floor(qf.snoutTip.x)), y = int(std::lround(qf.snoutTip.y));
    // One dot above the tip's row and one below it; the row itself is left as quadFace made it.
    pen.dot(x, y - 1, pal::kSkinDark[2]);
    pen.dot(x, y + 1, pal::kSkinDark[2]);
  }
}

namespace {

void bear(rt::Image& img, const Pose& p, bool polar) {
  Pen pen(img, p);
  Quadruped q;
  // The two bears differ in build and ramps here and in the claw colour at the end; the rest is
  // shared.
  if (polar) {
    q.cx = 28, q.sole = 50;
    q.length = 38, q.depth = 19, q.width = 25, q.leg = 11, q.legThick = 6.5, q.stride = 4;
    q.hump = 1.5, q.headR = 6, q.snout = 6, q.snoutR = 3, q.headRise = -2, q.ear = 2.4;
    q.fur = ramps::kSnow, q.muzzle = ramps::kSnow, q.feet = ramps::kSnow;
  } else {
    q.cx = 24, q.sole = 46;
    q.length = 31, q.depth = 17, q.width = 21, q.leg = 9, q.legThick = 5.8, q.stride = 3.5;
    q.hump = 3.5, q.headR = 6.2, q.snout = 4, q.snoutR = 2.8, q.headRise = 0.5, q.ear = 2.8;
    q.fur = ramps::kBearFur, q.muzzle = ramps::kBearMuzzle, q.feet = ramps::kDarkBrown;
  }
  q.pointedEars = false;
  q.tail = 2.5, q.tailThick = 2.5, q.tailLift = 0.4;
  // The shadow grows with the trunk: a length of 31 gives a radius of 17.05 in profile, and
  // walkerFrame cuts it to 10.23 in the other views.
  const QuadFrame qf = walkerFrame(pen, q, q.length * 0.55);
  pen.shade();
  quadFace(pen, qf, kEyeDark, kNose);
  if (!p.back()) {
    // A bigger nose, and claws on the near paws seen from the front.
    const int nx = int(std::floor(qf.snoutTip.x)), ny = int(std::lround(qf.snoutTip.y));
    pen.dot(nx + (p.side() ? 1 : -1), ny - (p.side() ? 0 : 1), kNose);
    if (p.front())
      for (int s = -1; s <= 1; s += 2) {
        // The paws are 0.26 of the width from the middle. For the brown bear that is 24 ± 5.46,
        // rounded to 19 and 29. The left claws then move one column left, giving 17 to 19 and 28
        // to 30, which mirror about column 24.
        const int cx = int(std::lround(q.cx + s * q.width * 0.26));
        for (int k = -1; k <= 1; ++k)
          pen.touch(cx + k - (s < 0 ? 1 : 0), int(q.sole) - 1,
                    polar ? pal::kStone[1] : pal::kSand[2]);
      }
  }
}

}  // namespace

void paintBrownBear(rt::Image& img, const Pose& p) { bear(img, p, false); }
void paintPolarBear(rt::Image& img, const Pose& p) { bear(img, p, true); }

void paintTiger(rt::Image& img, const Pose& p) {
  const Blends& b = blends();
  Pen pen(img, p);
  Quadruped q;
  q.cx = 26, q.sole = 34;
  q.length = 28, q.depth = 10, q.width = 14, q.leg = 9, q.legThick = 4.2, q.stride = 4;
  q.headR = 5.4, q.snout = 2.5, q.snoutR = 2.8, q.headRise = 2, q.ear = 2.2, q.pointedEars = false;
  q.tail = 15, q.tailThick = 2.6, q.tailLift = 0.4;
  // These ramps point into the shared blends and copy nothing, which works because blends()
  // returns storage that outlives the pen. The full art::ramps name is needed since plain ramps
  // finds the beasts' own namespace first.
  q.fur = b.tiger, q.muzzle = art::ramps::kLinen, q.feet = b.tiger;
  const QuadFrame qf = walkerFrame(pen, q, 14);
  pen.shade();
  // Needs the shaded picture, and gets tiger[0] as the outline because the fur ramp starts with
  // it.
  stripes(pen, qf.body, qf.rx, qf.ry, 4, b.tiger[0], pal::kUiDark[1]);
  if (p.side()) {  // a pale underside, after the stripes so they stop at it
    const int y = int(qf.body.y + qf.ry) - 1;
    // A pixel is paled only if the one beneath it has the outline colour, which means it is the
    // last row of fur. The stripes spared the outline, so the test still works after them.
    for (int x = int(qf.body.x - qf.rx * 0.5); x < int(qf.body.x + qf.rx * 0.4); ++x)
      if (pen.at(x, y + 1) == b.tiger[0]) pen.touch(x, y, pal::kUiLight[0]);
  }
  if (p.side())  // two bars on the brow
    for (int k = 0; k < 2; ++k)
      pen.touch(int(qf.head.x) + k * 2, int(qf.head.y - q.headR * 0.6), pal::kUiDark[1]);
  else if (p.front()) {
    pen.touch(int(q.cx) - 1, int(qf.head.y - q.headR * 0.6), pal::kUiDark[1]);
    pen.touch(int(q.cx) + 1, int(qf.head.y - q.headR * 0.6), pal::kUiDark[1]);
    // Cheek marks at 0.8 of the head's radius, one row below its centre: 26 ± 4.32 gives columns
    // 21 and 29.
    pen.touch(int(q.cx - q.headR * 0.8), int(qf.head.y + 1), pal::kUiDark[1]);
    pen.touch(int(q.cx + q.headR * 0.8) - 1, int(qf.head.y + 1), pal::kUiDark[1]);
  }
  // The face comes last, so no stripe or brow mark can cover the eyes or nose.
  quadFace(pen, qf, pal::kFoliage[3], pal::kClothRed[0]);
}

}  // namespace art::beasts
