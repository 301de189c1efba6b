// The two-legged giants of the cold lands: the shaggy yeti and the golem of ice blocks. Both
// walk on their first four frames; their later frames rear up (the yeti roars with its arms
// raised, the golem lifts its fists to stomp).
#include <algorithm>
#include <cmath>

#include "art/creatures_beasts_kit.h"
#include "art/painter.h"

namespace art::beasts {

namespace {

// How far into its rearing pose an extra frame is, 0 while walking up to 1 at the last.
double rearing(const Pose& p) {
  if (!p.extra()) return 0;
  return double(p.f - p.cycle + 1) / std::max(1, p.n - p.cycle);
}

struct Stride {
  double s, liftA, liftB;
  int bob;
};

Stride strideOf(const Pose& p) {
  const double s = p.extra() ? 0 : p.swing(), c = std::cos(p.phase() * kTau);
  const bool walking = p.f != 0 && !p.extra();
  return {s, walking ? std::round(std::max(0.0, c) * 2) : 0,
          walking ? std::round(std::max(0.0, -c) * 2) : 0, p.bob()};
}

// --- the yeti --------------------------------------------------------------------------------

constexpr double kYetiX = 24, kYetiSole = 62;

// Tufts of long hair round a limb or the trunk: short strokes hanging off its edges.
void tufts(Pen& pen, int layer, Pt from, Pt to, double reach, uint32_t seed) {
  for (int k = 0; k <= 6; ++k) {
    const double t = k / 6.0;
    const Pt a{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    const double j = (hash2(k, int(seed), 0x7E71u) % 3) * 0.6;
    pen.seg(a, {a.x + reach * (1 + j * 0.3), a.y + 2 + j}, 1.6, layer);
  }
}

void yetiArm(Pen& pen, Pt shoulder, Pt hand, double out, float shade) {
  const int a = pen.part(ramps::kSnow, Surface::Fur, shade + 0.05f);
  const Pt elbow{(shoulder.x + hand.x) / 2 + out, (shoulder.y + hand.y) / 2};
  pen.path({shoulder, elbow, hand}, 7, a);
  tufts(pen, a, shoulder, hand, out > 0 ? 2.5 : -2.5, uint32_t(shoulder.x * 7));
  tufts(pen, a, elbow, hand, out > 0 ? -1.5 : 1.5, uint32_t(shoulder.x * 5));
  const int h = pen.part(ramps::kYetiFace, Surface::Leather, shade);
  pen.ellipse(hand.x, hand.y + 1, 3, 2.6, h);
}

void yetiLeg(Pen& pen, Pt hip, Pt foot, float shade) {
  const int l = pen.part(ramps::kSnow, Surface::Fur, shade, 1);
  pen.path({hip, {(hip.x + foot.x) / 2, (hip.y + foot.y) / 2}, foot}, 9, l);
  const int f = pen.part(ramps::kYetiFace, Surface::Leather, shade);
  pen.ellipse(foot.x - (pen.pose().side() ? 1.5 : 0), foot.y, 5, 1.8, f);
}

void yetiFace(Pen& pen, Pt h, double roar) {
  const Pose& p = pen.pose();
  if (p.back()) return;
  const int face = pen.part(ramps::kYetiFace, Surface::Leather, 0.1f, 3);
  const double fx = p.side() ? h.x - 3.5 : h.x;
  pen.ellipse(fx, h.y + 2.5, p.side() ? 3.6 : 5, 4.2 + roar, face);
  const int brow = pen.part(ramps::kSnow, Surface::Fur, 0.1f, 2);
  pen.ellipse(fx + (p.side() ? 1 : 0), h.y - 1.5, p.side() ? 4 : 5.8, 2.2, brow);
}

void yetiMarks(Pen& pen, Pt h, double roar) {
  const Pose& p = pen.pose();
  if (p.back()) return;
  const int ey = int(std::lround(h.y + 1));
  const double fx = p.side() ? h.x - 4.5 : h.x;
  pen.eyes(fx, ey, 4, pal::kClothRed[1]);
  const int my = int(std::lround(h.y + 4 + roar));
  const int mw = p.side() ? 1 : 2;
  for (int x = int(fx) - mw; x <= int(fx) + mw; ++x) {
    pen.dot(x, my, pal::kUiDark[0]);
    if (roar > 0.5) pen.dot(x, my + 1, pal::kClothRed[0]);
  }
  pen.dot(int(fx) - mw, my - 1, pal::kUiLight[2]);  // fangs
  if (!p.side()) pen.dot(int(fx) + mw, my - 1, pal::kUiLight[2]);
}

}  // namespace

void paintYeti(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  const Stride st = strideOf(p);
  const double roar = rearing(p);
  const double cx = kYetiX, sole = kYetiSole - 1, bob = st.bob;
  pen.shadow(cx, kYetiSole - 1.5, p.side() ? 13 : 14, 2.8);
  const double hipY = 43 + bob, shY = 27 + bob;
  const double raise = roar * 38;  // how far the hands climb towards the sky
  if (p.side()) {
    const Pt h{cx - 5, 17 + bob - roar};
    yetiArm(pen, {cx + 1, shY}, {cx + 4 * st.s - 1, 49 + bob - raise - std::fabs(st.s)}, 2, -0.2f);
    yetiLeg(pen, {cx + 1, hipY}, {cx + 5 * st.s, sole - st.liftB}, -0.2f);
    yetiLeg(pen, {cx - 1, hipY}, {cx - 5 * st.s, sole - st.liftA}, 0);
    const int body = pen.part(ramps::kSnow, Surface::Fur, 0, 1);
    pen.ellipse(cx + 1, 35 + bob, 10, 13, body);
    pen.ellipse(cx - 1, 26 + bob, 8, 6, body);  // the hunched shoulders
    tufts(pen, body, {cx + 9, 30 + bob}, {cx + 5, 46 + bob}, 2.5, 3);
    tufts(pen, body, {cx - 7, 40 + bob}, {cx + 6, 47 + bob}, 0.3, 5);
    const int head = pen.part(ramps::kSnow, Surface::Fur, 0.1f, 2);
    pen.ellipse(h.x, h.y, 7, 7.5, head);
    yetiFace(pen, h, roar);
    yetiArm(pen, {cx - 1, shY + 1}, {cx - 4 * st.s - 3, 50 + bob - raise - std::fabs(st.s)}, 2, 0);
    pen.shade();
    yetiMarks(pen, h, roar);
    return;
  }
  const bool back = p.back();
  const Pt h{cx, 17 + bob - roar};  // hunched: the head sits low between the shoulders
  auto arms = [&] {
    for (int i = 0; i < 2; ++i) {
      const double sg = i == 0 ? -1 : 1, fwd = (i == 0 ? st.s : -st.s) * (back ? -1 : 1);
      yetiArm(pen, {cx + sg * 11, shY},
              {cx + sg * (15 + roar * 4), 49 + bob + std::round(fwd * 1.5) - raise}, sg * 2, 0);
    }
  };
  if (back) {
    const int head = pen.part(ramps::kSnow, Surface::Fur, 0.05f, 2);
    pen.ellipse(h.x, h.y, 7.5, 7.5, head);
  }
  yetiLeg(pen, {cx - 6, hipY}, {cx - 6, sole - st.liftA}, 0);
  yetiLeg(pen, {cx + 6, hipY}, {cx + 6, sole - st.liftB}, 0);
  const int body = pen.part(ramps::kSnow, Surface::Fur, 0, 1);
  pen.ellipse(cx, 34 + bob, 13, 13.5, body);
  pen.ellipse(cx, 26 + bob, 12, 6, body);
  tufts(pen, body, {cx - 12, 38 + bob}, {cx + 10, 46 + bob}, 0.4, 9);
  tufts(pen, body, {cx - 12, 27 + bob}, {cx - 13, 42 + bob}, -2.5, 11);  // shaggy flanks
  tufts(pen, body, {cx + 12, 27 + bob}, {cx + 13, 42 + bob}, 2.5, 12);
  if (!back) {
    const int head = pen.part(ramps::kSnow, Surface::Fur, 0.1f, 2);
    pen.ellipse(h.x, h.y, 7.5, 7.5, head);
    yetiFace(pen, h, roar);
  } else {
    // The long hair of its back hangs in a greyer mane from the nape.
    const int mane = pen.part(ramps::kFrost, Surface::Fur, 0.1f, 1);
    pen.taper({{cx, 22 + bob}, {cx, 32 + bob}, {cx + 0.5, 42 + bob}}, 9, 4, mane);
    tufts(pen, mane, {cx - 4, 24 + bob}, {cx - 2, 40 + bob}, -1.2, 21);
    tufts(pen, mane, {cx + 4, 24 + bob}, {cx + 2, 40 + bob}, 1.2, 22);
  }
  arms();
  pen.shade();
  yetiMarks(pen, h, roar);
}

// --- the ice golem ---------------------------------------------------------------------------

namespace {

constexpr double kGolemX = 28, kGolemSole = 61;

// One crystal block, a quad with its corners given clockwise from the top left.
int block(Pen& pen, Pt a, Pt b, Pt c, Pt d, Ramp ramp, float shade = 0) {
  const int l = pen.part(ramp, Surface::Silk, shade);
  pen.poly({a, b, c, d}, l);
  return l;
}

int rect(Pen& pen, double x, double y, double w, double h, Ramp ramp, float shade = 0) {
  return block(pen, {x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, ramp, shade);
}

// A shard of ice jutting up from (x, y).
void shard(Pen& pen, double x, double y, double h, double lean, float shade = 0.2f) {
  const int l = pen.part(ramps::kIce, Surface::Plate, shade);
  pen.poly({{x - 2, y}, {x + 2, y}, {x + lean, y - h}}, l);
}

void golemLeg(Pen& pen, double x, double top, double footX, double lift, float shade) {
  const double sole = kGolemSole - lift;
  block(pen, {x - 4.5, top}, {x + 4.5, top}, {footX + 4, sole - 6}, {footX - 4, sole - 6},
        ramps::kDeepIce, shade);
  rect(pen, footX - 5.5, sole - 6, 11, 6, ramps::kIce, shade);
}

void golemArm(Pen& pen, double x, double shY, double handY, double handX, float shade) {
  rect(pen, x - 4, shY, 8, 10, ramps::kDeepIce, shade);
  block(pen, {x - 4, shY + 9}, {x + 4, shY + 9}, {handX + 5, handY - 2}, {handX - 5, handY - 2},
        ramps::kDeepIce, shade);
  rect(pen, handX - 6, handY - 3, 12, 9, ramps::kIce, shade + 0.1f);  // the fist
}

// Bright facet edges on the blocks, only over paint.
void glints(Pen& pen, uint32_t seed) {
  for (int k = 0; k < 14; ++k) {
    const int x = 6 + int(hash2(k, 1, seed) % 44), y = 8 + int(hash2(k, 2, seed) % 50);
    const uint32_t c = pen.at(x, y);
    if (alphaOf(c) != 0xFF || c == pal::kClothBlue[0] || c == pal::kWater[0]) continue;
    pen.touch(x, y, pal::kUiLight[2]);
    pen.touch(x + 1, y - 1, pal::kMagic[2]);
  }
}

}  // namespace

void paintIceGolem(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  const Stride st = strideOf(p);
  const double lift = rearing(p) * 16;  // the fists go up for the stomp
  const double cx = kGolemX, bob = st.bob;
  pen.shadow(cx, kGolemSole, p.side() ? 16 : 19, 3);
  const double hipY = 42 + bob, shY = 21 + bob;
  if (p.side()) {
    golemArm(pen, cx + 3, shY, 50 + bob - lift, cx + 3 + 4 * st.s, -0.25f);
    golemLeg(pen, cx + 2, hipY, cx + 2 + 5 * st.s, st.liftB, -0.25f);
    golemLeg(pen, cx - 1, hipY, cx - 1 - 5 * st.s, st.liftA, 0);
    block(pen, {cx - 12, 19 + bob}, {cx + 13, 17 + bob}, {cx + 11, 45 + bob}, {cx - 9, 45 + bob},
          ramps::kIce);
    rect(pen, cx - 9, shY - 2, 14, 10, ramps::kIce, 0.05f);   // the shoulder
    rect(pen, cx - 15, 11 + bob, 10, 10, ramps::kIce, 0.1f);  // the head, thrust forward
    shard(pen, cx + 2, 18 + bob, 9, 3);
    shard(pen, cx + 8, 18 + bob, 7, 4, 0);
    golemArm(pen, cx - 2, shY + 1, 51 + bob - lift, cx - 2 - 4 * st.s, 0);
    pen.shade();
    glints(pen, 0x1CE0u + uint32_t(p.f));
    pen.dot(int(cx - 13), int(15 + bob), pal::kMagic[2]);
    pen.blend(int(cx - 14), int(15 + bob), withAlpha(pal::kMagic[1], 0x90));
    return;
  }
  const bool back = p.back();
  golemLeg(pen, cx - 8, hipY, cx - 8, st.liftA, 0);
  golemLeg(pen, cx + 8, hipY, cx + 8, st.liftB, 0);
  if (back) rect(pen, cx - 6, 11 + bob, 12, 9, ramps::kDeepIce, 0);  // sunk between the shoulders
  block(pen, {cx - 15, 19 + bob}, {cx + 15, 19 + bob}, {cx + 11, 46 + bob}, {cx - 11, 46 + bob},
        ramps::kIce);
  rect(pen, cx - 7, 40 + bob, 14, 6, ramps::kDeepIce, 0.1f);  // the belt of old ice
  if (back) {                                                 // shards grown out of its back
    shard(pen, cx - 6, 30 + bob, 10, -2, 0.1f);
    shard(pen, cx + 6, 30 + bob, 10, 2, 0.1f);
    shard(pen, cx, 38 + bob, 8, 0, 0.1f);
  }
  for (int i = 0; i < 2; ++i) {
    const double sg = i == 0 ? -1 : 1, fwd = (i == 0 ? st.s : -st.s) * (back ? -1 : 1);
    shard(pen, cx + sg * 16, 19 + bob, 9 + 2 * i, sg * 2);
    golemArm(pen, cx + sg * 18, shY, 50 + bob + std::round(fwd * 2) - lift, cx + sg * 19, 0);
  }
  if (!back) rect(pen, cx - 6, 9 + bob, 12, 11, ramps::kIce, 0.15f);
  pen.shade();
  glints(pen, 0x1CE0u + uint32_t(p.f) + uint32_t(p.dir) * 7);
  if (back) {  // a ridge of shards down the spine
    for (int y = int(22 + bob); y < int(42 + bob); y += 4) {
      pen.touch(int(cx), y, pal::kMagic[2]);
      pen.touch(int(cx) - 1, y + 1, pal::kWater[0]);
      pen.touch(int(cx) + 1, y + 1, pal::kWater[0]);
      pen.touch(int(cx), y + 2, pal::kWater[0]);
    }
  }
  // Facets of the chest: the crystal splits into planes that catch the light.
  for (int k = 0; k <= 11 && !back; ++k) {
    pen.blend(int(cx) - 12 + k, int(21 + bob) + k * 3 / 4, withAlpha(pal::kMagic[2], 0x90));
    pen.blend(int(cx) + 12 - k, int(21 + bob) + k * 3 / 4, withAlpha(pal::kWater[0], 0x70));
  }
  if (!back) {
    for (int s = -1; s <= 1; s += 2) {
      const int ex = int(cx) + s * 3 - (s > 0 ? 1 : 0), ey = int(14 + bob);
      pen.dot(ex, ey, pal::kMagic[2]);
      pen.dot(ex + (s > 0 ? 1 : -1), ey, pal::kMagic[1]);
    }
    // The heart of the golem, a cold light through the chest.
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (std::abs(dx) + std::abs(dy) <= 2)
          pen.blend(int(cx) + dx, int(30 + bob) + dy,
                    withAlpha(pal::kMagic[2], std::abs(dx) + std::abs(dy) == 0 ? 0xFF : 0x80));
  }
}

}  // namespace art::beasts
