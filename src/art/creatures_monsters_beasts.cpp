// The beasts: the bat, the snake, the giant ant, the scorpion and the two spiders.
#include <cmath>

#include "art/creatures_monsters_kit.h"
#include "art/painter.h"

namespace art::monsters {

namespace {

using namespace ramps;

// --- the bat -------------------------------------------------------------------------------

void wing(Pen& pen, double cx, double cy, double sg, double up, double span, int layer) {
  // Fingers spread from the shoulder; the membrane scalloped between their tips.
  const double tipY = cy - up;
  // The tip row follows `up` in full, but the scallops between the fingers follow it by only 0.2
  // to 0.4, so the wing bends instead of shifting as a whole. With up = 7 the outer tip is at cy -
  // 6 and the scallop beside it at cy - 0.1; with up = -3 they are at cy + 4 and cy + 2.9.
  pen.poly({{cx, cy - 1},
            {cx + sg * span * 0.5, tipY - 1},
            {cx + sg * span, tipY + 1},
            {cx + sg * span * 0.8, cy + 2 - up * 0.3},
            {cx + sg * span * 0.55, cy + 1.5 - up * 0.4},
            {cx + sg * span * 0.3, cy + 3 - up * 0.2},
            {cx, cy + 3}},
           layer);
}

}  // namespace

// There are only two poses: frame 0 holds the wings up (lift 7), and any other frame holds them
// down (lift -3) with the body one row lower. The shadow keeps its fixed row 28, so the bob reads
// as flight and not as the whole picture moving.
void paintBat(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  pen.shadow(16, 28, 5, 1.6, 0x50);
  const bool up = p.f == 0;
  const double cx = 16, cy = 13 + (up ? 0 : 1);
  const double lift = up ? 7 : -3;
  if (p.side()) {
    // In profile the parts go from far to near: the far wing, the body over its root, then the
    // near wing across the body. Keep that order when adding a part.
    const int far = pen.part(kMembrane, Surface::Leather, -0.2f);
    pen.poly({{cx + 1, cy - 1}, {cx + 4, cy - 1 - lift}, {cx + 7, cy - lift + 1}, {cx + 3, cy + 3}},
             far);
    const int body = pen.part(kBrownFur, Surface::Fur);
    pen.ellipse(cx + 0.5, cy + 1, 3, 3.5, body);
    pen.ellipse(cx - 2, cy - 2, 2.5, 2.3, body);
    pen.seg({cx - 2, cy - 5.5}, {cx - 1.5, cy - 3}, 1.3, body);
    const int near = pen.part(kMembrane, Surface::Leather, 0.05f);
    pen.poly({{cx, cy},
              {cx - 3, cy - lift},
              {cx - 8, cy - lift + 2},
              {cx - 5, cy + 2},
              {cx - 1, cy + 3}},
             near);
  } else {
    // Seen from the front or the back, both wings share one part and the body is painted after
    // them, hiding the shoulders where they start.
    const int wings = pen.part(kMembrane, Surface::Leather);
    wing(pen, cx - 1, cy, -1, lift, 13, wings);
    wing(pen, cx + 1, cy, 1, lift, 13, wings);
    const int body = pen.part(kBrownFur, Surface::Fur);
    pen.ellipse(cx, cy + 1, 3, 3.8, body);
    pen.ellipse(cx, cy - 2.5, 2.6, 2.3, body);
    pen.seg({cx - 2.2, cy - 6}, {cx - 1.6, cy - 3.5}, 1.3, body);
    pen.seg({cx + 2.2, cy - 6}, {cx + 1.6, cy - 3.5}, 1.3, body);
    const int feet = pen.part(kMembrane);
    pen.seg({cx - 1, cy + 4}, {cx - 1.5, cy + 6}, 1, feet);
    pen.seg({cx + 1, cy + 4}, {cx + 1.5, cy + 6}, 1, feet);
  }
  pen.shade();
  if (p.front()) {
    // With cx = 16 the eyes land on columns 14 and 17, which mirror each other about the edge
    // between pixels 15 and 16. That is why the offsets are -2 and +1 and not -2 and +2; the fangs
    // on 15 and 16 follow the same rule.
    pen.dot(int(cx) - 2, int(cy) - 3, pal::kClothRed[2]);
    pen.dot(int(cx) + 1, int(cy) - 3, pal::kClothRed[2]);
    pen.dot(int(cx) - 1, int(cy) - 1, pal::kUiLight[2]);  // fangs
    pen.dot(int(cx), int(cy) - 1, pal::kUiLight[2]);
  } else if (p.side()) {
    pen.dot(int(cx) - 3, int(cy) - 3, pal::kClothRed[2]);
    pen.dot(int(cx) - 4, int(cy) - 1, pal::kUiLight[2]);
  }
}

void paintSnake(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  pen.shadow(16, 27, 9, 2, 0x40);
  const double ph = p.phase() * kTau;
  const int body = pen.part(kSnake, Surface::Scale, 0, 3);
  // From the tail to the head, a wave travelling along the body.
  constexpr int kSteps = 26;
  Pt head{};
  // The loop includes both ends, so 27 overlapping ellipses make an unbroken body. In profile x
  // runs from 28 at the tail to 6 at the head; seen from behind y runs from 26 up to 10.
  for (int i = 0; i <= kSteps; ++i) {
    const double t = double(i) / kSteps;  // 0 tail, 1 head
    // The radius starts at 0.8 on the tail tip and grows to about 2.6; the min() holds it there
    // from t = 0.71 onward, so the front part of the body keeps an even thickness.
    const double r = 0.8 + 1.8 * std::sin(std::min(1.0, t * 1.4) * 1.45);
    // Subtracting ph moves each crest towards the head as the phase grows. The sway narrows from
    // about 3.5 pixels at the tail to 1.6 at the head, which keeps the head fairly steady.
    const double wave = std::sin(t * 9.0 - ph) * 3.2 * (1.1 - t * 0.6);
    Pt c;
    if (p.side())
      c = {28 - t * 22, 24 + wave * 0.35};
    else
      c = {16 + wave, p.front() ? 10 + t * 15 : 26 - t * 16};
    if (!p.side() && p.front()) c.y = 8 + t * 15;
    pen.ellipse(c.x, c.y, r, r * (p.side() ? 0.9 : 1), body);
    // The last pass leaves the centre for t = 1 here. The head, the eyes and the tongue are all
    // placed from it, so they sway along with the end of the body.
    head = c;
  }
  const int h = pen.part(kSnake, Surface::Scale, 0.05f, 3);
  if (p.side()) {
    pen.ellipse(head.x - 1.5, head.y - 0.5, 3, 2.2, h);
  } else {
    pen.ellipse(head.x, head.y + (p.front() ? 1.5 : -1.5), 2.8, 3, h);
  }
  pen.shade();
  // A band of darker scales down the back, the eyes and the forked tongue.
  if (p.side()) {
    pen.dot(int(head.x) - 2, int(head.y) - 1, pal::kGold[2]);
    // The tongue is drawn in by leaving it out of frame 1 alone, so it flicks during the walk and
    // shows in the standing pose. One pixel is the stem and two a column further on are the fork.
    if (p.f != 1) {
      pen.dot(int(head.x) - 5, int(head.y), pal::kClothRed[1]);
      pen.dot(int(head.x) - 6, int(head.y) - 1, pal::kClothRed[1]);
      pen.dot(int(head.x) - 6, int(head.y) + 1, pal::kClothRed[1]);
    }
  } else if (p.front()) {
    const int ey = int(head.y) + 1;
    pen.dot(int(head.x) - 2, ey, pal::kGold[2]);
    pen.dot(int(head.x) + 1, ey, pal::kGold[2]);
    if (p.f != 1) {
      pen.dot(int(head.x), ey + 4, pal::kClothRed[1]);
      pen.dot(int(head.x) - 1, ey + 5, pal::kClothRed[1]);
      pen.dot(int(head.x) + 1, ey + 5, pal::kClothRed[1]);
    }
  }
}

// --- the giant ant -------------------------------------------------------------------------

void paintAnt(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  const double ph = p.phase() * kTau;
  const double cx = 20, cy = p.side() ? 20 : 16;
  pen.shadow(cx, 27, p.side() ? 16 : 11, 2.5, 0x50);
  // Tripod gait: legs 0 and 2 on one side move with leg 1 on the other.
  const int legsFar = pen.part(kAnt, Surface::Plate, -0.2f);
  const int legsNear = pen.part(kAnt, Surface::Plate, 0.0f);
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 3; ++k) {
      // An even k + side gives one phase and an odd one the opposite, half a turn away, which
      // makes the two sets of three legs. Frame 0 multiplies the swing by zero, so the standing
      // pose has its feet at rest.
      const double step = std::sin(ph + ((k + side) % 2) * 3.14159) * (p.f == 0 ? 0 : 1);
      if (p.side()) {
        // The hips sit close together at x 17, 20 and 23 while the resting feet spread to 11, 19
        // and 27, so the legs fan out.
        const double hx = cx - 3 + k * 3, fx = cx - 9 + k * 8 + step * 3;
        // The foot leaves the ground only while step is positive, by at most 2 pixels; the max()
        // keeps the other half of the cycle from pushing it below row 27. The far legs stand one
        // row higher to suggest depth.
        const double lift = std::max(0.0, step) * 2;
        const int l = side ? legsNear : legsFar;
        const double sy = side ? 1 : -1;
        pen.path({{hx, cy + 1},
                  {(hx + fx) / 2 + (k == 0 ? -2 : 2), cy - 3 + sy},
                  {fx, 27 - lift - (side ? 0 : 1)}},
                 1.4, l);
      } else {
        const double sg = side ? 1 : -1;
        const double hy = cy - 1 + k * 3;
        const double fy = (p.front() ? cy - 6 + k * 8 : cy - 6 + k * 8) + step * 2;
        const int l = legsNear;
        pen.path({{cx + sg * 3, hy},
                  {cx + sg * 10, hy - 4 + k},
                  {cx + sg * (14 - (k == 1 ? 0 : 2)), fy + 4}},
                 1.5, l);
      }
    }
  const int shell = pen.part(kAnt, Surface::Plate, 0.05f);
  if (p.side()) {
    pen.ellipse(cx + 10, cy - 1, 7, 5.5, shell);  // abdomen
    pen.ellipse(cx + 2, cy, 3.5, 2.5, shell);     // waist
    pen.ellipse(cx - 3, cy - 1, 4, 3, shell);     // thorax
    pen.ellipse(cx - 10, cy - 3, 4.5, 4, shell);  // head
    pen.path({{cx - 12, cy - 6}, {cx - 14, cy - 11}, {cx - 18, cy - 12}}, 1, shell);
    pen.seg({cx - 14, cy - 1}, {cx - 16, cy + 1}, 1.5, shell);  // mandibles
  } else {
    // The sign turns the body end for end on the screen. With cy = 16, facing the viewer puts the
    // abdomen at row 8 and the head at 23; from behind the abdomen is at 24 and the head at 9,
    // without feelers or mandibles.
    const double dir = p.front() ? 1 : -1;
    pen.ellipse(cx, cy - dir * 8, 6, 6.5, shell);  // abdomen, far end
    pen.ellipse(cx, cy, 3.5, 4, shell);
    pen.ellipse(cx, cy + dir * 7, 4.5, 4, shell);  // head, near end
    if (p.front()) {
      pen.path({{cx - 2, cy + 4}, {cx - 5, cy - 1}, {cx - 7, cy - 2}}, 1, shell);
      pen.path({{cx + 2, cy + 4}, {cx + 5, cy - 1}, {cx + 7, cy - 2}}, 1, shell);
      pen.seg({cx - 2, cy + 10.5}, {cx - 1, cy + 12}, 1.5, shell);
      pen.seg({cx + 2, cy + 10.5}, {cx + 1, cy + 12}, 1.5, shell);
    }
  }
  pen.shade();
  const uint32_t eye = pal::kUiDark[0], shine = pal::kUiLight[1];
  if (p.side()) {
    pen.dot(int(cx) - 12, int(cy) - 4, eye);
    pen.dot(int(cx) - 11, int(cy) - 5, shine);
  } else if (p.front()) {
    // The extra -1 on the left mirrors pixel columns about x = 20: the left eye covers 16 and 17,
    // the right one 22 and 23.
    for (int sgn : {-1, 1}) {
      pen.dot(int(cx) + sgn * 3 - (sgn < 0 ? 1 : 0), int(cy) + 6, eye);
      pen.dot(int(cx) + sgn * 2 - (sgn < 0 ? 1 : 0), int(cy) + 6, eye);
    }
  }
}

// --- the scorpion --------------------------------------------------------------------------

void paintScorpion(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  const double ph = p.phase() * kTau;
  const double cx = 16, cy = p.side() ? 22 : 17;
  pen.shadow(cx, 27, 10, 2.2, 0x48);
  const int legs = pen.part(kSandShell, Surface::Plate, -0.1f);
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 4; ++k) {
      // Neighbouring legs on a side move in opposite phase, and so do the two legs of a pair. The
      // swing is 1.5 pixels at most, and zero in the standing pose.
      const double step = p.f == 0 ? 0 : std::sin(ph + ((k + side) % 2) * 3.14159) * 1.5;
      if (p.side()) {
        const double hx = cx - 1 + k * 2, fx = cx - 4 + k * 4 + step;
        pen.path({{hx, cy}, {hx + 1, cy - 2 + side}, {fx, 27.0 - (side ? 0 : 1)}}, 1, legs);
      } else {
        const double sg = side ? 1 : -1;
        const double hy = cy - 2 + k * 2;
        pen.path(
            {{cx + sg * 2, hy}, {cx + sg * 6, hy - 2 + step * 0.5}, {cx + sg * 8, hy + 2 + step}},
            1, legs);
      }
    }
  const int shell = pen.part(kSandShell, Surface::Plate, 0.05f);
  // This one offset moves both the end of the tail and the red stinger pixels set after shade(),
  // so the two must keep using it together. In profile it is added to y, in the other views to x.
  const double sting = p.f == 0 ? 0 : std::sin(ph) * 1.2;
  if (p.side()) {
    pen.ellipse(cx + 1, cy - 1, 6, 3, shell);
    pen.ellipse(cx - 5, cy - 1, 2.5, 2.2, shell);
    // The tail arches up and over the back to the sting.
    pen.path({{cx + 6, cy - 2}, {cx + 10, cy - 6}, {cx + 10, cy - 11}, {cx + 7, cy - 14 + sting}},
             2.2, shell);
    pen.path({{cx - 6, cy}, {cx - 9, cy - 1}, {cx - 11, cy - 1}}, 1.5, shell);
    pen.ellipse(cx - 12, cy - 1, 2.2, 1.6, shell);
  } else {
    const double d = p.front() ? 1 : -1;
    pen.ellipse(cx, cy, 4, 5.5, shell);
    pen.ellipse(cx, cy + d * 5, 3, 2.3, shell);
    for (int sg : {-1, 1}) {
      pen.path({{cx + sg * 2, cy + d * 6}, {cx + sg * 6, cy + d * 8}, {cx + sg * 6, cy + d * 10}},
               1.5, shell);
      pen.ellipse(cx + sg * 6, cy + d * 11, 2, 1.8, shell);
    }
    // The tail curls over the body, seen end on.
    pen.path({{cx, cy - d * 4}, {cx + sting, cy - d * 8}, {cx + sting, cy - 10}}, 2.2, shell);
    pen.ellipse(cx + sting, cy - 11, 1.8, 2, shell);
  }
  pen.shade();
  const uint32_t stinger = pal::kClothRed[0];
  if (p.side()) {
    pen.dot(int(cx) + 6, int(cy - 14 + sting), stinger);
    pen.dot(int(cx) + 5, int(cy - 13 + sting), stinger);
    pen.dot(int(cx) - 6, int(cy) - 2, pal::kUiDark[0]);
  } else {
    pen.dot(int(cx + sting), int(cy) - 12, stinger);
    if (p.front()) {
      pen.dot(int(cx) - 1, int(cy) + 4, pal::kUiDark[0]);
      pen.dot(int(cx) + 1, int(cy) + 4, pal::kUiDark[0]);
    }
  }
}

// --- the spiders ---------------------------------------------------------------------------

namespace {

// Both spiders fill this by position, so the order of the fields must match the braces in
// paintSpider and paintWidow.
struct SpiderLook {
  Ramp body;
  double size;  // 1 for the spider, larger for the widow
  bool hourglass;
};

void spider(rt::Image& img, const Pose& p, const SpiderLook& s) {
  Pen pen(img, p);
  const double ph = p.phase() * kTau;
  const double k = s.size;
  // The place comes from the picture's own size and nearly all the lengths are multiplied by k, so
  // one painter serves both spiders. The widow at 1.2 needs a picture with room for feet some 15 *
  // k pixels out from the centre, plus their swing.
  const double cx = img.w / 2.0, ground = img.h - 5.0;
  const double cy = ground - (p.side() ? 8 : 9) * k;
  pen.shadow(cx, ground, 13 * k, 2.8 * k, 0x50);
  const int far = pen.part(s.body, Surface::Fur, -0.2f);
  const int near = pen.part(s.body, Surface::Fur, 0.0f);
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 4; ++i) {
      const double step = p.f == 0 ? 0 : std::sin(ph + ((i + side) % 2) * 3.14159);
      if (p.side()) {
        const double hx = cx - 2 * k + i * 1.5 * k;
        const double fx = cx + (-13 + i * 8.5) * k + step * 2 * k;
        const double kneeX = cx + (-9 + i * 6) * k, kneeY = cy - 9 * k + (side ? 1 : 0);
        pen.path(
            {{hx, cy}, {kneeX, kneeY}, {fx, ground - (side ? 0 : 1) - std::max(0.0, step) * 2}},
            1.5 * k, side ? near : far);
      } else {
        const double sg = side ? 1 : -1;
        const double hy = cy + (-2 + i * 1.5) * k;
        // Seen along the body, the two middle pairs of legs reach further out: their feet stand 15
        // * k from the centre against 12 * k for the first and last pairs, which rounds the
        // stance.
        const double kneeX = cx + sg * (8 + (i == 1 || i == 2 ? 2 : 0)) * k;
        const double kneeY = cy + (-9 + i * 3) * k + step * k;
        const double fx = cx + sg * (12 + (i == 1 || i == 2 ? 3 : 0)) * k;
        const double fy = cy + (-4 + i * 4) * k + step * 1.5 * k;
        pen.path({{cx + sg * 2 * k, hy}, {kneeX, kneeY}, {fx, fy}}, 1.5 * k, near);
      }
    }
  const int body = pen.part(s.body, Surface::Fur, 0.1f);
  if (p.side()) {
    pen.ellipse(cx + 5 * k, cy - 2 * k, 7 * k, 6 * k, body);
    pen.ellipse(cx - 4 * k, cy, 4 * k, 3.2 * k, body);
  } else {
    const double d = p.front() ? 1 : -1;
    pen.ellipse(cx, cy - d * 4 * k, 7 * k, 6.5 * k, body);
    pen.ellipse(cx, cy + d * 4 * k, 4 * k, 3.5 * k, body);
  }
  pen.shade();
  const int x = int(cx), y = int(cy);
  if (s.hourglass) {
    // The red mark on the abdomen.
    const int hx = p.side() ? int(cx + 5 * k) : x,
              hy = p.side() ? int(cy - 2 * k) : int(cy - (p.front() ? 4 : -4) * k);
    for (int dy = -3; dy <= 3; ++dy) {
      // Half widths by row give 5, 3 and 1 pixels towards the middle. At dy = 0 half is -1, so the
      // inner loop draws nothing and the separate touch below fills the waist of the hourglass.
      const int half = std::abs(dy) - 1;
      for (int dx = -half; dx <= half; ++dx)
        pen.touch(hx + dx, hy + dy, dy < 0 ? pal::kClothRed[2] : pal::kClothRed[1]);
      if (dy == 0) pen.touch(hx, hy, pal::kClothRed[1]);
    }
  }
  // The mark is painted before this return because it also shows from behind; the eyes and fangs
  // do not.
  if (p.back()) return;
  const uint32_t eye = s.hourglass ? pal::kClothRed[2] : pal::kGold[2];
  if (p.side()) {
    pen.dot(int(cx - 7 * k), y - 1, eye);
    pen.dot(int(cx - 6 * k), y - 2, eye);
  } else {
    const int ey = int(cy + 4 * k);
    // The four eyes take columns x - 2 to x + 1, the inner pair one row higher. Taking 1 off the
    // positive offsets closes the gap that skipping 0 would leave.
    for (int dx : {-2, -1, 1, 2})
      pen.dot(x + dx - (dx > 0 ? 1 : 0), ey + (std::abs(dx) == 2 ? 0 : -1), eye);
    pen.dot(x - 1, ey + 2, pal::kUiLight[1]);  // fangs
    pen.dot(x, ey + 2, pal::kUiLight[1]);
  }
}

}  // namespace

void paintSpider(rt::Image& img, const Pose& p) { spider(img, p, {kSpider, 1.0, false}); }
void paintWidow(rt::Image& img, const Pose& p) { spider(img, p, {kWidow, 1.2, true}); }

}  // namespace art::monsters
