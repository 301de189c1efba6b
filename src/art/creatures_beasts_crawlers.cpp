// The animals that crawl: the ant on its six legs and the giant turtle under its shell.
#include <algorithm>
#include <cmath>

#include "art/creatures_beasts_kit.h"
#include "art/painter.h"

namespace art::beasts {

namespace {

// --- the ant ----------------------------------------------------------------------------------

void antLegs(Pen& pen, Pt root, const Pt feet[3], double swing, int dirX) {
  for (int k = 0; k < 3; ++k) {
    // Legs 0 and 2 step one way while leg 1 steps the other. The step moves the foot along x in
    // profile and along y in the other views.
    const double s = (k % 2 == 0 ? swing : -swing) * 1.5;  // a tripod gait
    const int l = pen.part(ramps::kBlackShell, Surface::Plate, -0.1f);
    const Pt foot{feet[k].x + (pen.pose().side() ? -s : 0),
                  feet[k].y + (pen.pose().side() ? 0 : s)};
    // The knee sits 1.5 rows above the higher end, so the leg bends upwards. A root at (9, 10) and
    // a foot at (5, 14) with dirX 1 put it at (7.5, 8.5).
    const Pt knee{(root.x + foot.x) / 2 + dirX * 0.5, std::min(root.y, foot.y) - 1.5};
    pen.path({root, knee, foot}, 1, l);
  }
}

}  // namespace

void paintAnt(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  const double s = p.swing();
  pen.shadow(10, 13.5, p.side() ? 7 : 4.5, 1.6, 0x50);
  const int shell = 1;
  if (p.side()) {
    const Pt feet[3] = {{5, 14}, {9, 14}, {13, 14}};
    antLegs(pen, {9, 10}, feet, s, 1);
    const int g = pen.part(ramps::kBlackShell, Surface::Silk, 0, shell);
    pen.ellipse(14.5, 9.5, 3.8, 2.9, g);
    const int t = pen.part(ramps::kBlackShell, Surface::Silk, 0, shell);
    pen.ellipse(9.5, 10, 2.3, 1.6, t);
    const int h = pen.part(ramps::kBlackShell, Surface::Silk, 0.1f, shell);
    // The head drops half a pixel on frame 1, and the antenna tip reaches one column further
    // forward on frame 2.
    pen.ellipse(5.5, 9 + (p.f == 1 ? 0.5 : 0), 2.4, 2.1, h);
    const int a = pen.part(ramps::kBlackShell, Surface::Plate);
    pen.path({{5, 7.5}, {4, 5}, {p.f == 2 ? 1.0 : 2.0, 4.5}}, 1, a);
    pen.shade();
    pen.dot(4, 8, pal::kClothRed[1]);
    return;
  }
  const bool back = p.back();
  // Rows grow downwards, so an ant walking away has its head at the top. The feet lists flip with
  // it, which keeps index 0 at the head end in both views.
  const double headY = back ? 4.5 : 11, gasterY = back ? 10.5 : 5.5;
  const Pt feetL[3] = {{4, back ? 7.0 : 13.0}, {3.5, 10}, {4, back ? 13.0 : 7.0}};
  const Pt feetR[3] = {{16, back ? 7.0 : 13.0}, {16.5, 10}, {16, back ? 13.0 : 7.0}};
  antLegs(pen, {9, 9}, feetL, s, -1);
  // The negated swing makes the middle right leg move with the first and last left legs; the same
  // sign on both sides would move the legs in level pairs.
  antLegs(pen, {11, 9}, feetR, -s, 1);
  const int a = pen.part(ramps::kBlackShell, Surface::Plate);
  const double twitch = p.f == 1 ? 1 : 0;
  if (back) {
    pen.path({{9.5, 3.5}, {8, 1.5}, {6.5 - twitch, 1}}, 1, a);
    pen.path({{10.5, 3.5}, {12, 1.5}, {13.5, 1 + twitch}}, 1, a);
  }
  const int hd = pen.part(ramps::kBlackShell, Surface::Silk, 0.1f, shell);
  // From behind the head is the farthest part, so it is laid down before the gaster and thorax;
  // from the front it comes after them.
  if (back) pen.ellipse(10, headY, 2.4, 2.1, hd);
  const int g = pen.part(ramps::kBlackShell, Surface::Silk, 0, shell);
  pen.ellipse(10, gasterY, 3.3, 3.3, g);
  const int t = pen.part(ramps::kBlackShell, Surface::Silk, 0, shell);
  pen.ellipse(10, 8.5, 1.8, 2, t);
  if (!back) {
    const int h = pen.part(ramps::kBlackShell, Surface::Silk, 0.1f, shell);
    pen.ellipse(10, headY, 2.5, 2.2, h);
    pen.path({{9, 12.5}, {7.5, 14}, {6.5 - twitch, 14}}, 1, a);
    pen.path({{11, 12.5}, {12.5, 14}, {13.5 + twitch, 14}}, 1, a);
  }
  pen.shade();
  if (!back) pen.eyes(10, int(headY), 3, pal::kClothRed[1]);
}

// --- the giant turtle ------------------------------------------------------------------------

void paintTurtle(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  pen.shift(2, 0);  // laid out on 44 columns, centred in the picture
  const double s = p.swing(), c = std::cos(p.phase() * kTau);
  // The two lifts take opposite signs of the cosine, so at most one pair of legs is off the
  // ground. A cosine of 1 gives round(1.5), a lift of 2 pixels; 0.5 gives round(0.75), a lift of
  // 1. Frame 0 keeps both pairs down.
  const double liftA = p.f == 0 ? 0 : std::round(std::max(0.0, c) * 1.5);
  const double liftB = p.f == 0 ? 0 : std::round(std::max(0.0, -c) * 1.5);
  const double reach = p.f == 0 ? 0 : std::round(s * 1.5);  // the neck stretches as it walks
  const double sb = p.bob();                                // the shell rocks on the slow steps
  pen.shadow(22, 29, p.side() ? 17 : 14, 2.5);
  auto leg = [&](Pt top, double fwdX, double fwdY, double lift, float shade) {
    const int l = pen.part(ramps::kOlive, Surface::Scale, shade);
    // The foot is placed from row 29.5 and not from the top of the leg, so legs that start at
    // different heights still share a ground line.
    const Pt foot{top.x + fwdX, 29.5 - lift + fwdY};
    pen.path({top, foot}, 5.5, l);
    pen.ellipse(foot.x, foot.y - 0.5, 3, 1.5, l);
  };
  if (p.side()) {
    // The far legs come before the shell and are darker than the near ones. The far front leg
    // shares liftB with the near hind leg, and the other diagonal shares liftA.
    leg({13, 22}, -3 * s + 1, 0, liftB, -0.2f);
    leg({31, 22}, 3 * s + 1, 0, liftA, -0.2f);
    const int tail = pen.part(ramps::kOlive, Surface::Scale, -0.1f);
    pen.taper({{36, 22}, {40, 24}}, 3, 1.5, tail);
    const int neck = pen.part(ramps::kOlive, Surface::Scale, 0);
    // The end of the neck, the head, the eye and the beak are all placed from h, so the stretch
    // and the nod move them together.
    const Pt h{5 - reach, (liftA > 0 ? 19.0 : 18.0) + sb};
    pen.taper({{11, 22}, {7.5 - reach * 0.5, 20}, h}, 5.5, 4.5, neck);
    const int shell = pen.part(ramps::kShell, Surface::Scale, 0, 1);
    for (int y = 8; y <= 23; ++y) {
      // Half an ellipse on top of row 23: no width at row 8, the full 16 at the bottom. At row 11
      // t is 0.2 and half is 9.6, so the span runs from 12 to 32.
      const double t = (y - 8) / 15.0, half = 16 * std::sqrt(std::max(0.0, 1 - (1 - t) * (1 - t)));
      pen.span(y + int(sb), int(std::lround(22 - half)), int(std::lround(22 + half)), shell);
    }
    const int rim = pen.part(ramps::kOlive, Surface::Plate, 0.1f, 1);
    for (int y = 23; y <= 25; ++y) pen.span(y + int(sb), 6 + (y - 23), 38 - (y - 23), rim);
    leg({14, 24}, -3 * s, 0, liftA, 0);
    leg({30, 24}, 3 * s, 0, liftB, 0);
    const int head = pen.part(ramps::kOlive, Surface::Scale, 0.1f, 2);
    pen.ellipse(h.x, h.y, 3.6, 3, head);
    pen.shade();
    // The shell's plates, then a beady eye and the line of the beak.
    for (int x = 12; x <= 32; x += 7)
      for (int y = 10; y < 23; ++y)
        if (std::abs(x - 22) * 0.5 + y > 12 && (y % 7 != 0 || x == 22))
          pen.touch(x + (y > 17 ? (x < 22 ? -1 : 1) : 0), y, pal::kFoliage[0]);
    for (int x = 8; x <= 36; ++x) pen.touch(x, 17 + int(sb), pal::kFoliage[0]);
    pen.dot(int(h.x) - 1, int(h.y) - 1, pal::kUiDark[0]);
    pen.dot(int(h.x) - 3, int(h.y) + 1, pal::kEarth[0]);
    return;
  }
  const bool back = p.back();
  const double farY = back ? 22 : 20;
  leg({11, farY}, 0, -4, back ? liftA : liftB, -0.25f);
  leg({33, farY}, 0, -4, back ? liftB : liftA, -0.25f);
  const int shell = pen.part(ramps::kShell, Surface::Scale, 0, 1);
  pen.ellipse(22, 17 + sb, 15.5, 10, shell);
  const int rim = pen.part(ramps::kOlive, Surface::Plate, 0.1f, 1);
  for (int y = 23; y <= 26; ++y) {
    // The rim follows the lower curve of an ellipse centred on row 22, so it narrows from columns
    // 7 to 37 on row 23 to columns 15 to 29 on row 26.
    const double half = 15.5 * std::sqrt(std::max(0.0, 1 - ((y - 22) / 4.5) * ((y - 22) / 4.5)));
    pen.span(y + int(sb), int(std::lround(22 - half)), int(std::lround(22 + half)), rim);
  }
  leg({12, 25}, 0, 0, back ? liftB : liftA, 0);
  leg({32, 25}, 0, 0, back ? liftA : liftB, 0);
  const int head = pen.part(ramps::kOlive, Surface::Scale, 0.1f, 2);
  if (back) {
    pen.taper({{22, 25}, {22, 28}}, 3, 1.5, head);
  } else {
    // A negative reach counts as 0, so from the front the head only ever moves down from row 24.
    // The eyes below repeat the same clamp to stay on it.
    pen.ellipse(22, 24 + std::max(0.0, reach), 3.8, 3.2, head);
  }
  pen.shade();
  if (back) {  // from behind the plates fan out from the tail
    // Each k is one seam, leaning further out as t climbs. Integer division truncates towards
    // zero, so left and right mirror: at t 13 the outer seams are 11 columns either side of 22.
    for (int k = -2; k <= 2; ++k)
      for (int t = 2; t < 14; ++t)
        pen.touch(22 + k * t * 6 / 14, 24 + int(sb) - t, pal::kFoliage[0]);
    return;
  }
  for (int x = 7; x <= 37; ++x) pen.touch(x, 17 + (std::abs(x - 22) > 8 ? 1 : 0), pal::kFoliage[0]);
  for (int y = 9; y < 23; ++y) {
    pen.touch(16 - (y > 17 ? 1 : 0), y, pal::kFoliage[0]);
    pen.touch(28 + (y > 17 ? 1 : 0), y, pal::kFoliage[0]);
  }
  if (!back) pen.eyes(22, int(24 + std::max(0.0, reach)) - 1, 3, pal::kUiDark[0]);
}

}  // namespace art::beasts
