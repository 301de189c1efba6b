// The birds: the crow and the eagle on the wing, and the rooster strutting on the ground.
#include <algorithm>
#include <cmath>

#include "art/creatures_beasts_kit.h"
#include "art/painter.h"

namespace art::beasts {

namespace {}  // namespace

// --- the birds of the air --------------------------------------------------------------------

namespace {

// Measurements, in pixels, and colours that let one routine draw both fliers. The painters fill it
// by position, so a field added or moved here must be moved in their lists too.
struct Bird {
  double cx, height;  // the body hovers this far above the shadow
  // The ground row; it equals the origin y of the bird's row in the kind table.
  double sole;
  double bodyR, headR, span, wingW, tail;
  Ramp body, head, wing, beak;
  int fingers;  // primary feathers spread at the wing tips
  uint32_t eye;
};

// A wing from the shoulder out to `tip`, `w` deep at the shoulder, its tip split in fingers.
void wing(Pen& pen, const Bird& b, Pt shoulder, Pt tip, double w, float shade) {
  const int l = pen.part(b.wing, Surface::Scale, shade);
  const double mx = (shoulder.x + tip.x) / 2, my = (shoulder.y + tip.y) / 2;
  pen.poly({{shoulder.x, shoulder.y - w * 0.5},
            {mx, my - w * 0.45},
            tip,
            {mx, my + w * 0.55},
            {shoulder.x, shoulder.y + w * 0.5}},
           l);
  // Fingers start at 0.72, 0.82 and 0.92 of the way to the tip and run on for another 0.18, so the
  // second ends level with the tip and a third reaches past it. The vertical offsets -0.5, 1 and
  // 2.5 fan them out.
  for (int k = 1; k <= b.fingers; ++k) {
    const double t = 0.62 + 0.1 * k;
    const Pt base{shoulder.x + (tip.x - shoulder.x) * t, shoulder.y + (tip.y - shoulder.y) * t};
    const double ox = (tip.y - shoulder.y) > 0 ? 1 : -1;
    pen.seg(base,
            {base.x + (tip.x - shoulder.x) * 0.18 + ox * 0.5,
             base.y + (tip.y - shoulder.y) * 0.18 + 1.5 * k - 2},
            1.2, l);
  }
}

// A wing seen from the side: a broad blade from the back up (or down) to its tip, trailing.
void sideWing(Pen& pen, const Bird& b, double cy, double tipY, float shade, double shift) {
  const int l = pen.part(b.wing, Surface::Scale, shade);
  const double x = b.cx + shift, mid = (cy + tipY) / 2;
  pen.poly({{x - b.bodyR * 0.7, cy - 0.5},
            {x + b.bodyR * 0.8, cy},
            {x + b.wingW * 0.9, mid},
            {x + b.wingW * 0.7, tipY},
            {x - b.bodyR * 0.3, mid}},
           l);
  for (int k = 0; k < b.fingers; ++k) {
    // Fingers are stacked from the tip back towards the body, 1.5 apart, whichever way the wing
    // points. With the crow's tip raised to 1.9 they lie at 1.9 and 3.4.
    const double fy = tipY + (tipY < cy ? 1 : -1) * (k * 1.5);
    pen.seg({x + b.wingW * 0.5, fy}, {x + b.wingW * 0.5 + 2.5, fy + (tipY < cy ? -0.5 : 0.5)}, 1.2,
            l);
  }
}

// Draws one frame of a flier from its measurements. The profile is laid out facing left, head at
// the smaller x, and returns early; the front and back views share the rest. Parts go down from
// far to near, and the eye follows the shading.
void bird(rt::Image& img, const Pose& p, const Bird& b) {
  Pen pen(img, p);
  const bool up = p.f == 0;  // wings raised on the first beat, beating down on the second
  // The body rises a pixel as the wings beat down. The shadow below is placed from the sole alone,
  // so it stays on the ground.
  const double lift = up ? 0 : -1;
  const double cy = b.sole - b.height + lift;
  pen.shadow(b.cx, b.sole - 1, b.span * (p.side() ? 0.35 : 0.5), 1.8, 0x50);
  // For the crow, the raised tip is at 14 - 12.1 = 1.9 and the lowered one at 13 + 5.5 = 18.5.
  const double tipY = up ? cy - b.span * 0.55 : cy + b.span * 0.25;
  if (p.side()) {
    // The far wing sits a pixel towards the tail and its tip stops a pixel short of the near one,
    // so it shows as a second wing behind the body.
    sideWing(pen, b, cy, tipY + (up ? 1 : -1), -0.25f, 1);  // far wing
    const int t = pen.part(b.wing, Surface::Scale, -0.05f);
    pen.poly({{b.cx + b.bodyR, cy - 1},
              {b.cx + b.bodyR + b.tail, cy - 0.5},
              {b.cx + b.bodyR + b.tail, cy + 2.5},
              {b.cx + b.bodyR, cy + 1.5}},
             t);
    const int body = pen.part(b.body, Surface::Scale, 0, 1);
    pen.ellipse(b.cx, cy, b.bodyR * 1.35, b.bodyR, body);
    const int head = pen.part(b.head, Surface::Fur, 0.1f, 1);
    const Pt h{b.cx - b.bodyR * 1.2, cy - b.bodyR * 0.6};
    pen.ellipse(h.x, h.y, b.headR, b.headR * 0.95, head);
    const int beak = pen.part(b.beak, Surface::Plate, 0.1f);
    pen.poly({{h.x - b.headR + 0.5, h.y - 1},
              {h.x - b.headR - b.headR * 0.9, h.y + 0.5},
              {h.x - b.headR + 0.5, h.y + 1.2}},
             beak);
    sideWing(pen, b, cy, tipY, 0, 0);  // near wing
    pen.shade();
    pen.dot(int(std::floor(h.x - b.headR * 0.3)), int(h.y - 0.5), b.eye);
    return;
  }
  const bool back = p.back();
  const double wy = cy - 1;
  wing(pen, b, {b.cx - 1, wy}, {b.cx - b.span * 0.5, tipY}, b.wingW, 0);
  wing(pen, b, {b.cx + 1, wy}, {b.cx + b.span * 0.5, tipY}, b.wingW, 0);
  // Facing the viewer, the tail is behind the bird: it is painted before the body and just its end
  // shows over the top. From behind it is painted after the body and hangs below.
  if (!back) {
    const int t = pen.part(b.wing, Surface::Scale, -0.2f);
    pen.poly({{b.cx - 1.5, cy - b.bodyR},
              {b.cx + 1.5, cy - b.bodyR},
              {b.cx + 2.5, cy - b.bodyR - b.tail * 0.5},
              {b.cx - 2.5, cy - b.bodyR - b.tail * 0.5}},
             t);
  }
  const int body = pen.part(b.body, Surface::Scale, 0, 1);
  pen.ellipse(b.cx, cy, b.bodyR, b.bodyR * 1.15, body);
  const Pt h{b.cx, back ? cy - b.bodyR * 0.9 : cy - b.bodyR * 0.5};
  if (back) {
    const int t = pen.part(b.wing, Surface::Scale, 0.05f);
    pen.poly({{b.cx - 1.5, cy + b.bodyR * 0.8},
              {b.cx + 1.5, cy + b.bodyR * 0.8},
              {b.cx + 2.5, cy + b.bodyR + b.tail * 0.6},
              {b.cx - 2.5, cy + b.bodyR + b.tail * 0.6}},
             t);
  }
  const int head = pen.part(b.head, Surface::Fur, 0.1f, 2);
  pen.ellipse(h.x, h.y, b.headR, b.headR, head);
  if (!back) {
    const int beak = pen.part(b.beak, Surface::Plate, 0.1f);
    pen.poly({{h.x - 1.2, h.y + 0.5}, {h.x + 1.2, h.y + 0.5}, {h.x, h.y + b.headR * 1.2}}, beak);
  }
  pen.shade();
  pen.eyes(h.x, int(h.y - 0.5), int(std::lround(b.headR)) + 1, b.eye);
}

inline constexpr uint32_t kCrowBeak[] = {pal::kUiDark[0], pal::kStone[0], pal::kStone[1]};
inline constexpr uint32_t kEagleHead[] = {pal::kStone[2], pal::kUiLight[0], pal::kUiLight[1],
                                          pal::kUiLight[2]};

}  // namespace

// The centre 14 and sole 30 match the crow's origin in the kind table; a span of 22 reaches from x
// = 3 to 25 in a picture 28 wide.
void paintCrow(rt::Image& img, const Pose& p) {
  bird(img, p,
       {14, 16, 30, 3.2, 2.4, 22, 4.5, 4, ramps::kFeather, ramps::kFeather, ramps::kFeather,
        kCrowBeak, 2, pal::kStone[2]});
}

// Centre 22 and sole 42 again match the table's origin, and the span of 34 covers x = 5 to 39 of
// 44.
void paintEagle(rt::Image& img, const Pose& p) {
  bird(img, p,
       {22, 20, 42, 4.4, 3.1, 34, 6.5, 5, ramps::kBrown, kEagleHead, ramps::kDarkBrown,
        ramps::kBeak, 3, pal::kUiDark[0]});
}

// --- the rooster -----------------------------------------------------------------------------

namespace {

inline constexpr uint32_t kRoosterBody[] = {pal::kClothRed[0], pal::kEarth[1], pal::kClothRed[1],
                                            pal::kEarth[3]};
inline constexpr uint32_t kHackle[] = {pal::kEarth[1], pal::kGold[0], pal::kGold[1], pal::kGold[2]};
inline constexpr uint32_t kTail[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kClothGreen[0],
                                     pal::kClothGreen[1]};

// The arching tail feathers: in profile they rise and fall back behind; seen from the front or
// behind they fan up over the back.
void sickles(Pen& pen, double x, double y, bool profile) {
  const int t = pen.part(kTail, Surface::Silk);
  for (int k = 0; k < 3; ++k) {
    if (profile) {
      // Each further feather is 18% shorter and rooted a pixel lower, so the arcs nest. The first
      // peaks 8 above the root; the third has length 0.64 and peaks about 3.1 above it.
      const double len = 1 - 0.18 * k;
      pen.taper({{x, y + k},
                 {x + 2 * len, y - 5 * len + k},
                 {x + 4.5 * len, y - 8 * len + k},
                 {x + 7 * len, y - 5 * len + k},
                 {x + 7.5 * len, y - 1.5 * len + k}},
                3, 1.2, t);
    } else {
      // Mirrored pairs open outwards as they get lower: the first pair ends 2 out and 8 up, the
      // third 6 out and 4 up.
      for (int sgn = -1; sgn <= 1; sgn += 2)
        pen.taper(
            {{x, y}, {x + sgn * (1 + k * 1.2), y - 5 + k}, {x + sgn * (2 + k * 2), y - 8 + k * 2}},
            2.6, 1.4, t);
    }
  }
}

}  // namespace

// Draws the rooster in profile, facing left, or from the front or back. Body, neck and head move
// with the bob while the feet keep to the ground row, so the legs take up the difference.
void paintRooster(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  pen.shift(2, 0);  // laid out on 24 columns, centred in the picture
  const double s = p.swing(), c = std::cos(p.phase() * kTau);
  const int bob = p.bob();
  // The head thrusts forward and back twice a cycle, as a walking hen's does.
  const double thrust = p.f == 0 ? 0 : std::round(std::sin(p.phase() * 2 * kTau) * 1.2);
  pen.shadow(12, 25.5, p.side() ? 6 : 5, 1.6, 0x50);
  const double cx = 12, by = 17 + bob;
  // The hip follows the body, the knee stays at y = 22 and goes half as far forward as the foot,
  // and a short bar makes the toes.
  auto leg = [&](double x, double fwd, double lift, float shade) {
    const int l = pen.part(ramps::kBeak, Surface::Plate, shade);
    pen.path({{x, by + 3}, {x + fwd * 0.5, 22}, {x + fwd, 25.5 - lift}}, 1.3, l);
    pen.seg({x + fwd - 1.5, 25.5 - lift}, {x + fwd + 1, 25.5 - lift}, 1, l);
  };
  // The two lifts use opposite halves of the cosine, so at most one foot is off the ground, by up
  // to 2 pixels. The cosine of phase 0 is 1, so without the test for frame 0 a standing bird could
  // hold a foot up.
  const double liftA = p.f == 0 ? 0 : std::max(0.0, c) * 2,
               liftB = p.f == 0 ? 0 : std::max(0.0, -c) * 2;
  if (p.side()) {
    leg(cx + 1, 2 * s, liftB, -0.2f);
    sickles(pen, cx + 3.5, by - 2, true);
    const int body = pen.part(kRoosterBody, Surface::Scale, 0, 1);
    pen.ellipse(cx + 0.5, by, 5.5, 4.3, body);
    const int wing = pen.part(kRoosterBody, Surface::Scale, -0.1f, 1);
    pen.ellipse(cx + 1.5, by, 3.5, 2.5, wing);
    leg(cx - 0.5, -2 * s, liftA, 0);
    const Pt h{cx - 4 - thrust, 8.5 + bob};
    const int hackle = pen.part(kHackle, Surface::Fur, 0, 1);
    // The neck runs from a fixed point on the body to the moving head, so it stretches with the
    // thrust and leaves no gap.
    pen.seg({cx - 2.5, by - 2}, {h.x + 0.5, h.y + 1.5}, 4.5, hackle);
    const int comb = pen.part(ramps::kComb, Surface::Cloth, 0.1f);
    for (int k = 0; k < 3; ++k)
      pen.ellipse(h.x - 1 + k * 1.3, h.y - 2.3 - (k == 1 ? 0.6 : 0), 0.9, 1.2, comb);
    pen.ellipse(h.x - 1.2, h.y + 2.3, 0.9, 1.3, comb);  // wattle
    const int head = pen.part(kRoosterBody, Surface::Fur, 0.15f, 2);
    pen.ellipse(h.x, h.y, 2.2, 2, head);
    const int beak = pen.part(ramps::kBeak, Surface::Plate, 0.1f);
    pen.poly({{h.x - 1.8, h.y - 0.6}, {h.x - 4, h.y + 0.4}, {h.x - 1.8, h.y + 1}}, beak);
    pen.shade();
    pen.dot(int(std::floor(h.x - 0.5)), int(h.y - 0.5), kEyeDark);
    return;
  }
  const bool back = p.back();
  // Seen from the front, the thrust becomes a dip of half its size; from behind it is left out.
  const Pt h{cx, 9 + bob + (back ? 0 : thrust * 0.5)};
  if (!back) {
    sickles(pen, cx, by - 3, false);
  }
  // Forward travel cannot be seen from the front or back, so the step shows through the lifts
  // alone.
  leg(cx - 2, 0, liftA, 0);
  leg(cx + 2, 0, liftB, 0);
  const int body = pen.part(kRoosterBody, Surface::Scale, 0, 1);
  pen.ellipse(cx, by, 5, 4.8, body);
  const int hackle = pen.part(kHackle, Surface::Fur, 0, 1);
  pen.ellipse(cx, by - 4, 3.6, 3, hackle);
  const int comb = pen.part(ramps::kComb, Surface::Cloth, 0.1f);
  pen.ellipse(cx, h.y - 2.6, 1.3, 1.8, comb);  // the comb, seen edge on
  pen.ellipse(cx + 0.3, h.y - 4, 0.9, 1, comb);
  if (back) {
    const int head = pen.part(kRoosterBody, Surface::Fur, 0.1f, 2);
    pen.ellipse(h.x, h.y, 2.3, 2.1, head);
    sickles(pen, cx + std::round(s), by + 1, false);  // the tail sways with each step
    pen.shade();
    return;
  }
  const int head = pen.part(kRoosterBody, Surface::Fur, 0.15f, 2);
  pen.ellipse(h.x, h.y, 2.3, 2.1, head);
  // The wattles reuse the comb's part, and so its colours and shade.
  pen.ellipse(cx - 0.8, h.y + 3, 0.9, 1.3, comb);
  pen.ellipse(cx + 0.8, h.y + 3, 0.9, 1.3, comb);
  const int beak = pen.part(ramps::kBeak, Surface::Plate, 0.1f);
  pen.poly({{h.x - 1, h.y + 0.5}, {h.x + 1, h.y + 0.5}, {h.x, h.y + 2.8}}, beak);
  pen.shade();
  pen.eyes(h.x, int(h.y - 0.5), 3, kEyeDark);
}

}  // namespace art::beasts
