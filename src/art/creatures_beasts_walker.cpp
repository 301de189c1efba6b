// The four-legged walker: a trunk on four legs in diagonal pairs (near front with far hind),
// a head on a neck at the front and a tail behind, seen from the side, the front and the back.
#include <algorithm>
#include <cmath>

#include "art/creatures_beasts_kit.h"

namespace art::beasts {

namespace {

struct Gait {
  double swing[2];  // pair 0: near front and far hind; pair 1 the other two
  int lift[2];
  int bob;
};

Gait gaitOf(const Pose& p, const Quadruped& q) {
  Gait g{};
  const double s = p.swing(), c = std::cos(p.phase() * kTau);
  const int most = std::max(1, int(std::lround(q.leg * 0.3)));
  g.swing[0] = s;
  g.swing[1] = -s;
  // A foot lifts while it swings forward; the standing frame keeps all four down.
  g.lift[0] = p.f == 0 ? 0 : int(std::lround(std::max(0.0, c) * most));
  g.lift[1] = p.f == 0 ? 0 : int(std::lround(std::max(0.0, -c) * most));
  g.bob = p.bob();
  return g;
}

void leg(Pen& pen, const Quadruped& q, Pt top, Pt foot, double bend, float shade) {
  const int l = pen.part(q.fur, q.surface, shade);
  const Pt knee{(top.x + foot.x) / 2 + bend, (top.y + foot.y) / 2};
  pen.path({top, knee, foot}, q.legThick, l);
  const int f = pen.part(q.feet.empty() ? q.fur : q.feet, Surface::Leather, shade);
  pen.ellipse(foot.x - (pen.pose().side() ? 0.6 : 0), foot.y - 0.3, q.legThick * 0.55 + 0.3, 1.3,
              f);
}

void ears(Pen& pen, const Quadruped& q, Pt head, bool nearOnly, float shade) {
  const int e = pen.part(q.fur, q.surface, shade);
  auto one = [&](double x) {
    const double y = head.y - q.headR * 0.75;
    if (q.pointedEars)
      pen.poly({{x - q.ear * 0.6, y + 1}, {x + q.ear * 0.6, y + 1}, {x, y - q.ear * 1.3}}, e);
    else
      pen.ellipse(x, y, q.ear * 0.7, q.ear * 0.6, e);
  };
  if (pen.pose().side()) {
    one(head.x + (nearOnly ? 0.5 : 2.2));
    return;
  }
  one(head.x - q.headR * 0.62);
  one(head.x + q.headR * 0.62);
}

void tail(Pen& pen, const Quadruped& q, Pt root, double dirX, float shade) {
  if (q.tail <= 0) return;
  const int t = pen.part(q.tailFur.empty() ? q.fur : q.tailFur, q.surface, shade);
  const double wag = 0.8 * std::sin(pen.pose().phase() * kTau);
  const double ang = (-0.9 + 1.9 * q.tailLift) * 1.2;  // from hanging down to held up
  // A hanging tail stops short of the ground.
  const double low = q.sole - 1.5;
  const Pt mid{root.x + dirX * q.tail * 0.5,
               std::min(low, root.y - std::sin(ang) * q.tail * 0.3 + 1)};
  const Pt tip{root.x + dirX * q.tail * std::cos(ang) * 0.8 + wag,
               std::min(low, root.y - std::sin(ang) * q.tail)};
  pen.taper({root, mid, tip}, q.tailThick, std::max(1.0, q.tailThick * 0.6), t);
}

// In profile the head reaches further forward than the tail back, so the figure moves back
// to centre its length on the origin, as long as the origin stays between its feet.
Quadruped balanced(Quadruped q) {
  const double rx = q.length / 2;
  const double front = rx + q.headR * 0.75 + q.snout + q.snoutR * 0.5;
  const double back = rx * 0.9 + std::max(q.tailThick, q.tail * 0.8);
  q.cx += std::clamp((front - back) / 2, -rx * 0.4, rx * 0.4);
  return q;
}

QuadFrame side(Pen& pen, const Quadruped& body, const Gait& g) {
  const Quadruped q = balanced(body);
  QuadFrame qf;
  qf.bob = g.bob;
  qf.rx = q.length / 2;
  qf.ry = q.depth / 2;
  qf.body = {q.cx, q.sole - q.leg - qf.ry + g.bob};
  const double fx = q.cx - qf.rx * 0.6, hx = q.cx + qf.rx * 0.58;
  const double top = qf.body.y + qf.ry * 0.3;
  auto legAt = [&](double x, int pair, double bend, float shade) {
    const Pt foot{x - q.stride * g.swing[pair], q.sole - 0.5 - g.lift[pair]};
    leg(pen, q, {x, top}, foot, g.lift[pair] ? bend : 0, shade);
  };
  legAt(fx + 1, 1, 1, -0.2f);   // far front
  legAt(hx + 1, 0, -1, -0.2f);  // far hind
  tail(pen, q, {q.cx + qf.rx * 0.9, qf.body.y - qf.ry * 0.4}, 1, -0.05f);
  const int group = 1;
  qf.bodyLayer = pen.part(q.fur, q.surface, 0, group);
  pen.ellipse(qf.body.x, qf.body.y, qf.rx, qf.ry, qf.bodyLayer);
  if (q.hump > 0)
    pen.ellipse(q.cx - qf.rx * 0.35, qf.body.y - qf.ry * 0.35, qf.rx * 0.5, qf.ry * 0.6 + q.hump,
                qf.bodyLayer);
  if (!q.belly.empty()) {
    const int b = pen.part(q.belly, q.surface, 0, group);
    pen.ellipse(qf.body.x - 1, qf.body.y + qf.ry * 0.5, qf.rx * 0.62, qf.ry * 0.38, b);
  }
  legAt(fx, 0, 1, 0);
  legAt(hx, 1, -1, 0);
  qf.head = {q.cx - qf.rx - q.headR * 0.2, qf.body.y - qf.ry * 0.45 - q.headRise};
  ears(pen, q, qf.head, false, -0.2f);
  // The neck is of a piece with the trunk; only the head stands out against it.
  const int neck = pen.part(q.fur, q.surface, 0, group);
  pen.seg({q.cx - qf.rx * 0.55, qf.body.y - qf.ry * 0.1}, qf.head, q.headR * 1.5, neck);
  qf.headLayer = pen.part(q.fur, q.surface, 0.05f, 2);
  pen.ellipse(qf.head.x, qf.head.y, q.headR, q.headR * 0.9, qf.headLayer);
  const Pt snout{qf.head.x - q.headR * 0.55 - q.snout * 0.5, qf.head.y + q.headR * 0.3};
  const int m = pen.part(q.muzzle.empty() ? q.fur : q.muzzle, q.surface, 0.05f, 2);
  pen.ellipse(snout.x, snout.y, q.snout * 0.5 + q.snoutR * 0.5, q.snoutR, m);
  qf.snoutTip = {snout.x - q.snout * 0.5 - q.snoutR * 0.5 + 0.5, snout.y - q.snoutR * 0.4};
  ears(pen, q, qf.head, true, 0);
  qf.eye = {qf.head.x - q.headR * 0.3, qf.head.y - q.headR * 0.25};
  return qf;
}

QuadFrame facing(Pen& pen, const Quadruped& q, const Gait& g, bool back) {
  QuadFrame qf;
  qf.bob = g.bob;
  qf.rx = q.width / 2;
  qf.ry = q.depth / 2 + q.length * 0.12;
  qf.body = {q.cx, q.sole - q.leg - qf.ry + 2 + g.bob};
  const double far = q.sole - q.length * 0.14;  // the far pair stands higher up the screen
  const double nearGap = q.width * 0.26, farGap = q.width / 2 - q.legThick * 0.55;
  // Pair 0 is the screen-left near leg and the screen-right far one.
  auto legAt = [&](double x, double sole, int pair, float shade) {
    leg(pen, q, {x, qf.body.y}, {x, sole - 0.5 - g.lift[pair]}, 0, shade);
  };
  // From the front the head hangs at the chest, over the tops of the front legs.
  qf.head = {q.cx, back ? qf.body.y - qf.ry * 0.6 - q.headRise * 0.5
                        : q.sole - q.leg - q.headR * 0.45 - q.headRise * 0.5};
  // Pricked ears stand clear of the back behind them: the head is held up to show them.
  if (!back && q.pointedEars)
    qf.head.y = std::min(qf.head.y, qf.body.y - qf.ry + q.headR * 0.75 + q.ear * 1.3 - 2);
  if (back) {
    ears(pen, q, qf.head, false, -0.1f);
    qf.headLayer = pen.part(q.fur, q.surface, -0.05f, 2);
    pen.ellipse(qf.head.x, qf.head.y, q.headR, q.headR * 0.9, qf.headLayer);
  } else if (q.tailLift > 0.6) {
    tail(pen, q, {q.cx + qf.rx * 0.3, qf.body.y - qf.ry * 0.5}, 1, -0.1f);
  }
  legAt(q.cx - farGap, far, 1, -0.25f);
  legAt(q.cx + farGap, far, 0, -0.25f);
  qf.bodyLayer = pen.part(q.fur, q.surface, 0, 1);
  pen.ellipse(qf.body.x, qf.body.y, qf.rx, qf.ry, qf.bodyLayer);
  if (q.hump > 0 && !back)
    pen.ellipse(q.cx, qf.body.y - qf.ry * 0.2, qf.rx * 0.85, qf.ry * 0.8 + q.hump * 0.5,
                qf.bodyLayer);
  if (back) {
    // The haunches round out over the hind legs.
    pen.ellipse(q.cx - nearGap, qf.body.y + qf.ry * 0.45, qf.rx * 0.45, qf.ry * 0.5, qf.bodyLayer);
    pen.ellipse(q.cx + nearGap, qf.body.y + qf.ry * 0.45, qf.rx * 0.45, qf.ry * 0.5, qf.bodyLayer);
  } else if (!q.belly.empty()) {
    const int b = pen.part(q.belly, q.surface, 0, 1);
    pen.ellipse(q.cx, qf.body.y + qf.ry * 0.35, qf.rx * 0.5, qf.ry * 0.55, b);
  }
  legAt(q.cx - nearGap, q.sole, 0, 0);
  legAt(q.cx + nearGap, q.sole, 1, 0);
  if (back) {
    tail(pen, q, {q.cx, qf.body.y + qf.ry * 0.1}, 0.3, 0);
    qf.eye = {q.cx, qf.head.y};
    qf.snoutTip = qf.head;
    return qf;
  }
  ears(pen, q, qf.head, false, -0.1f);
  qf.headLayer = pen.part(q.fur, q.surface, 0.15f, 2);
  pen.ellipse(qf.head.x, qf.head.y, q.headR, q.headR * 0.9, qf.headLayer);
  const int m = pen.part(q.muzzle.empty() ? q.fur : q.muzzle, q.surface, 0.2f, 2);
  const double sy = qf.head.y + q.headR * 0.45 + q.snout * 0.1;
  pen.ellipse(q.cx, sy, q.snoutR * 1.15, q.snoutR * 0.8 + q.snout * 0.12, m);
  qf.snoutTip = {q.cx, sy + q.snoutR * 0.4};
  qf.eye = {q.cx, qf.head.y - q.headR * 0.2};
  qf.eyeGap = std::max(3, int(std::lround(q.headR * 0.9)));
  return qf;
}

}  // namespace

QuadFrame quadruped(Pen& pen, const Quadruped& q) {
  const Gait g = gaitOf(pen.pose(), q);
  if (pen.pose().side()) return side(pen, q, g);
  return facing(pen, q, g, pen.pose().back());
}

void quadFace(Pen& pen, const QuadFrame& qf, uint32_t eye, uint32_t nose) {
  const Pose& p = pen.pose();
  if (p.back()) return;
  const int ey = int(std::lround(qf.eye.y));
  if (p.side()) {
    pen.dot(int(std::floor(qf.eye.x)), ey, eye);
    pen.dot(int(std::floor(qf.snoutTip.x)), int(std::lround(qf.snoutTip.y)), nose);
    return;
  }
  pen.eyes(qf.eye.x, ey, qf.eyeGap, eye);
  const int nx = int(std::floor(qf.snoutTip.x - 0.5)), ny = int(std::lround(qf.snoutTip.y));
  pen.dot(nx, ny - 1, nose);
  pen.dot(nx + 1, ny - 1, nose);
}

}  // namespace art::beasts
