// The great beasts: the floating eye and the small dragon.
#include <cmath>

#include "art/creatures_monsters_kit.h"

namespace art::monsters {

namespace {

using namespace ramps;

}  // namespace

// Works in a fixed order that paintDragon repeats: make layers with part, lay the shapes down from
// back to front, call shade, then set single pixels on the finished picture. Pupils and teeth come
// last so they are neither lit nor outlined.
void paintBeholder(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  const double ph = p.phase() * kTau;
  // The hover is rounded to whole rows, so every feature measured from cy moves with the orb by
  // the same amount, while the shadow stays at row 60.
  const double cx = 24, cy = 32 + std::round(std::sin(ph) * 1.5), r = 13;
  pen.shadow(24, 60, 10, 2.6, 0x50);
  // Eyestalks writhe from the crown of the orb, behind it from the front.
  const int stalks = pen.part(kEyeOrb, Surface::Cloth, -0.05f);
  Pt tips[6];
  for (int s = 0; s < 6; ++s) {
    // Rows grow downward, so negative angles point up. The six stalks fan from -2.7 to -1.0
    // radians when seen from the front or back, and over the narrower -2.4 to -1.04 in profile.
    const double a = -2.7 + s * 0.34 * (p.side() ? 0.8 : 1) + (p.side() ? 0.3 : 0);
    // Each stalk runs 1.3 radians ahead of the one before, so they do not sway in step. The middle
    // turns by +w and the tip by -w, which bends the stalk instead of swinging it stiffly.
    const double w = std::sin(ph + s * 1.3) * 0.22;
    // The root sits at 0.7 of the radius, inside the orb, so the orb painted later covers the
    // joint.
    const Pt base{cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7};
    const Pt mid{cx + std::cos(a + w) * (r + 5), cy + std::sin(a + w) * (r + 5)};
    tips[s] = {cx + std::cos(a - w) * (r + 10), cy + std::sin(a - w) * (r + 9) - 1};
    pen.path({base, mid, tips[s]}, 2, stalks);
  }
  const int eyes = pen.part(kBone);
  for (const Pt& t : tips) pen.ellipse(t.x, t.y, 2, 2, eyes);
  const int orb = pen.part(kEyeOrb, Surface::Scale, 0.05f);
  pen.ellipse(cx, cy, r, r, orb);
  if (!p.back()) {
    const double ex = p.side() ? cx - 7 : cx, ew = p.side() ? 3.5 : 6;
    const int mouth = pen.part(kBlack);
    pen.ellipse(p.side() ? cx - 8 : cx, cy + 8, p.side() ? 3.5 : 6.5, 2.5, mouth);
    const int white = pen.part(kBone, Surface::Silk, 0.2f);
    pen.ellipse(ex, cy - 1, ew, 4.5, white);
    const int iris = pen.part(kGreen, Surface::Silk, 0.1f);
    // The gaze rests at the centre in frame 0 and drifts up to 1.2 columns either way in the
    // others. The pupil below repeats this formula and must change with it.
    const double look = p.f == 0 ? 0 : std::sin(ph) * 1.2;
    pen.ellipse(ex - (p.side() ? 1 : 0) + (p.side() ? 0 : look), cy - 1, p.side() ? 2 : 3, 3, iris);
  }
  pen.shade();
  // The tips were kept from the stalk loop so that these dots land on the same small eyes after
  // shading, from behind as well.
  for (const Pt& t : tips) pen.dot(int(t.x), int(t.y), pal::kClothRed[1]);
  if (p.back()) return;
  // In profile this is cx - 8, the same centre the iris got from cx - 7 - 1.
  const double ex = p.side() ? cx - 8 : cx + (p.f == 0 ? 0 : std::sin(ph) * 1.2);
  pen.dot(int(ex), int(cy - 1), pal::kUiDark[0]);
  pen.dot(int(ex) - 1, int(cy - 1), pal::kUiDark[0]);
  pen.dot(int(ex) - 2, int(cy - 3), pal::kUiLight[2]);
  // Teeth along the lips.
  const int mx = int(p.side() ? cx - 8 : cx);
  // Upper teeth take every second column and lower teeth the columns between: six pairs from -5 to
  // 5 facing the viewer, three from -3 to 1 in profile. Using touch drops a tooth that would fall
  // outside the painted silhouette.
  for (int dx = p.side() ? -3 : -5; dx <= (p.side() ? 2 : 5); dx += 2) {
    pen.touch(mx + dx, int(cy + 7), pal::kUiLight[1]);
    pen.touch(mx + dx + 1, int(cy + 9), pal::kUiLight[0]);
  }
}

void paintDragon(rt::Image& img, const Pose& p) {
  Pen pen(img, p);
  const double ph = p.phase() * kTau;
  const double flap = 0.5 - 0.5 * std::cos(ph);  // 0 wings up, 1 down
  const double s = p.f == 0 ? 0 : std::sin(ph);
  // The body sinks one row once the wings are at least halfway down, and stays level in frame 0.
  const int bob = p.f == 0 ? 0 : int(std::lround(flap));
  // Feet end one row above this and ignore bob, so they stay planted while the body sinks.
  constexpr double kGround = 51;
  pen.shadow(32, 52, 18, 3, 0x58);
  const int wingFar = pen.part(kDragon, Surface::Leather, -0.2f);
  const int legsFar = pen.part(kDragon, Surface::Scale, -0.2f);
  const int body = pen.part(kDragon, Surface::Scale, 0.05f, 5);
  const int belly = pen.part(kBelly, Surface::Scale, 0.1f, 5);
  const int legsNear = pen.part(kDragon, Surface::Scale, 0.f);
  const int wingNear = pen.part(kDragon, Surface::Leather, 0.05f);
  const int horns = pen.part(kHorn);
  if (p.side()) {
    const double by = 36 + bob;
    // Wing tips travel from row 6 down to row 28, still above the body centre at row 36 or 37.
    const double tipY = 6 + flap * 22;
    pen.poly({{36, by - 5}, {44, tipY}, {56, tipY + 3}, {50, by - 4}, {44, by - 2}}, wingFar);
    // Legs swing in diagonal pairs: the far front and near hind feet move by -4 * s, the far hind
    // and near front feet by +4 * s. At s = 1 the first pair is forward, to the left.
    pen.path({{28, by + 3}, {28 - 4 * s, kGround - 1}}, 4, legsFar);
    pen.path({{42, by + 3}, {42 + 4 * s, kGround - 1}}, 4.5, legsFar);
    pen.path({{44, by}, {52, by + 3}, {58, by + 6}, {62, by + 3}}, 4, body);
    pen.ellipse(35, by, 12, 7, body);
    pen.path({{26, by - 2}, {20, by - 10}, {16, by - 15}}, 5, body);
    pen.ellipse(13, by - 16, 5, 4, body);
    pen.ellipse(8, by - 14.5, 4, 2.6, body);  // the snout
    pen.ellipse(35, by + 3, 9, 3.5, belly);
    pen.path({{30, by + 3}, {30 + 4 * s, kGround - 1}}, 4.5, legsNear);
    pen.path({{40, by + 4}, {40 - 4 * s, kGround - 1}}, 5, legsNear);
    pen.path({{15, by - 19}, {19, by - 23}}, 1.6, horns);
    pen.poly({{30, by - 5}, {36, tipY - 2}, {48, tipY + 1}, {43, by - 3}, {36, by}}, wingNear);
  } else {
    const double by = 36 + bob;
    const double tipY = 6 + flap * 22;
    const bool back = p.back();
    // Facing the viewer the tail goes down before the wings and body so they overlap it; from
    // behind it is drawn after the body instead.
    if (!back) pen.path({{32, by + 6}, {42, by + 12}, {50, by + 10}}, 3.5, body);
    for (int sg : {-1, 1})
      pen.poly({{32.0 + sg * 4, by - 6},
                {32.0 + sg * 16, tipY},
                {32.0 + sg * 30, tipY + 6},
                {32.0 + sg * 20, by - 2},
                {32.0 + sg * 8, by}},
               wingFar);
    // Seen head on, a step shows as a lift of up to two rows. Opposite signs of s mean the left
    // and right feet are never raised together.
    pen.path({{26, by + 3}, {25, kGround - 1 - std::max(0.0, s) * 2}}, 5, legsFar);
    pen.path({{38, by + 3}, {39, kGround - 1 - std::max(0.0, -s) * 2}}, 5, legsFar);
    pen.ellipse(32, by, 9, 9.5, body);
    if (!back) pen.ellipse(32, by + 2, 5.5, 7, belly);
    if (back) pen.path({{32, by + 5}, {34, by + 12}, {40, kGround - 1}}, 4, body);
    pen.ellipse(32, by - 12, 5.5, 4.5, body);
    if (!back) pen.ellipse(32, by - 8.5, 3.5, 2.5, body);
    for (int sg : {-1, 1})
      pen.path({{32.0 + sg * 3, by - 15}, {32.0 + sg * 6, by - 20}}, 1.6, horns);
    pen.path({{25, by + 5}, {24, kGround - 1 - std::max(0.0, s) * 2}}, 4, legsNear);
    pen.path({{39, by + 5}, {40, kGround - 1 - std::max(0.0, -s) * 2}}, 4, legsNear);
  }
  pen.shade();
  if (p.back()) return;
  const double by = 36 + bob;
  if (p.side()) {
    pen.dot(12, int(by - 17), pal::kGold[2]);
    pen.dot(5, int(by - 15), pal::kUiDark[0]);
  } else {
    // Pixels 29 and 34 have their centres at 29.5 and 34.5, evenly placed about column 32.
    pen.dot(29, int(by - 13), pal::kGold[2]);
    pen.dot(34, int(by - 13), pal::kGold[2]);
    pen.dot(31, int(by - 8), pal::kUiDark[0]);
    pen.dot(33, int(by - 8), pal::kUiDark[0]);
  }
}

}  // namespace art::monsters
