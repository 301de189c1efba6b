// The serpent folk: the medusa and her queen, a woman's body on a snake's tail with living
// snakes for hair.
#include <cmath>

#include "art/creatures_monsters_kit.h"

namespace art::monsters {

namespace {

using namespace ramps;

// Heights are measured up from `ground` in multiples of k, so one drawing serves both sizes: at k
// = 1 in a 52-row picture the ground is row 50, the waist 33, the shoulders 23 and the head's
// centre 17. Parts go down from back to front, later ones covering earlier ones.
void medusa(rt::Image& img, const Pose& p, double k, bool queen) {
  Pen pen(img, p);
  const double cx = img.w / 2.0, ground = img.h - 2.0;
  const double ph = p.phase() * kTau;
  // Rounded to a whole pixel and shared by waist, shoulders and head, so the upper body moves as
  // one piece while the tail's far end keeps to the ground. Frame 0 stands still.
  const int bob = p.f == 0 ? 0 : int(std::lround(p.beat()));
  const double waist = ground - 17 * k + bob, shoulder = ground - 27 * k + bob;
  const double headY = ground - 33 * k + bob;
  pen.shadow(cx + (p.side() ? 3 : 0), ground, 9 * k, 2.2 * k);
  // The tail, from the waist down to the ground and along it, a wave running down it.
  const int tail = pen.part(kScales, Surface::Scale, 0, 4);
  constexpr int kSteps = 30;
  // Thirty-one overlapping ellipses make one tapering tube, its radius falling from 3.6k at the
  // waist to 1k at the tip.
  for (int i = 0; i <= kSteps; ++i) {
    const double t = double(i) / kSteps;
    const double r = (3.6 - 2.6 * t) * k;
    // The factor t makes the wave nothing at the waist, so the tail stays joined there;
    // subtracting ph sends the crests towards the tip as the phase grows.
    const double wave = std::sin(t * 7 - ph) * 1.6 * k * t;
    Pt c;
    // The first two fifths drop to 2k above the ground, the height where the other two branches
    // take over. In profile the rest trails 15.6k behind her; otherwise it curls out to the right
    // and partly back.
    if (t < 0.4)
      c = {cx + wave * 0.3, waist + (ground - 2 * k - waist) * (t / 0.4)};
    else if (p.side())
      c = {cx + (t - 0.4) * 26 * k, ground - 2 * k - (t - 0.4) * 2 * k + wave * 0.5};
    else
      c = {cx + std::sin((t - 0.4) * 4.2) * 9 * k + wave * 0.3, ground - 2 * k - (t - 0.4) * 6 * k};
    pen.ellipse(c.x, c.y, r, r * 0.85, tail);
  }
  const int body = pen.part(kSnake, Surface::Cloth, 0.05f);
  const double half = (p.side() ? 2.6 : 4) * k;
  pen.poly({{cx - half, shoulder},
            {cx + half, shoulder},
            {cx + half * 0.8, waist + 1},
            {cx - half * 0.8, waist + 1}},
           body);
  // Arms at the sides, swaying as she glides.
  const int arms = pen.part(kSnake, Surface::Cloth, p.side() ? -0.1f : 0.f);
  const double sway = p.f == 0 ? 0 : std::sin(ph) * 1.5;
  if (p.side()) {
    pen.path(
        {{cx, shoulder + 1}, {cx - 1 + sway, shoulder + 5 * k}, {cx - 3 + sway, shoulder + 8 * k}},
        2 * k, arms);
  } else {
    for (int sg : {-1, 1})
      pen.path({{cx + sg * half, shoulder + 1},
                {cx + sg * (half + 1), shoulder + 5 * k},
                {cx + sg * (half + 1) + sg * sway * 0.5, shoulder + 9 * k}},
               2 * k, arms);
  }
  const int band = pen.part(kGold, Surface::Plate);
  pen.box(int(cx - half), int(shoulder + 2 * k), int(2 * half), int(2 * k), band);
  // The hair: snakes writhing out of the scalp.
  const int hair = pen.part(kScales, Surface::Scale, -0.05f);
  const double hx = p.side() ? cx - 0.5 : cx;
  // Nine angles from -3 to 3 radians, with y growing downwards. The test on sin(a) drops 0.75, 1.5
  // and 2.25, which leaves six snakes.
  for (int s = 0; s < 9; ++s) {
    const double a = -3.0 + s * 0.75;
    // The 1.7 per snake puts them out of step. The middle turns by +w and the tip by -w, so each
    // one bends instead of swinging stiffly.
    const double w = std::sin(ph * 1 + s * 1.7) * 0.25;
    const double r1 = 4.5 * k, r2 = 6.5 * k;
    const Pt base{hx + std::cos(a) * r1 * 0.8, headY + std::sin(a) * r1 * 0.9};
    const Pt mid{hx + std::cos(a + w) * r2, headY + std::sin(a + w) * r2 * 0.85};
    const Pt tip{hx + std::cos(a - w) * (r2 + 1.5 * k), headY + std::sin(a - w) * r2 + 2};
    if (std::sin(a) > 0.6) continue;  // none from the chin
    pen.path({base, mid, tip}, 2 * k, hair);
    pen.ellipse(tip.x, tip.y, 1.5 * k, 1.2 * k, hair);
  }
  // Painted after the hair to cover the snakes' roots, which start at most 3.6k across and 4.05k
  // up, inside the 4k by 4.4k head.
  const int head = pen.part(kSnake, Surface::Cloth, 0.1f);
  pen.seg({cx, headY + 3 * k}, {cx, shoulder + 1}, 2.5 * k, head);
  pen.ellipse(hx, headY, 4 * k, 4.4 * k, head);
  if (queen) {
    const int crown = pen.part(kGold, Surface::Plate);
    const double top = headY - 4.2 * k;
    pen.box(int(hx - 3.5 * k), int(top), int(7 * k), 2, crown);
    for (int i = -1; i <= 1; ++i)
      pen.seg({hx + i * 2.5 * k, top - 3}, {hx + i * 2.5 * k, top}, 1.4, crown);
  }
  pen.shade();
  if (queen) {
    pen.touch(int(hx), int(headY - 4.2 * k), pal::kClothRed[2]);  // the crown's jewel
    pen.touch(int(cx), int(shoulder + 2 * k), pal::kClothRed[2]);
  }
  if (p.back()) return;
  const int ey = int(headY);
  if (p.side())
    eyes(pen, hx - 3 * k, ey, 0, pal::kGold[2], true);
  else
    eyes(pen, hx, ey, int(3 * k), pal::kGold[2], true);
  if (!p.side()) {
    pen.touch(int(hx) - 1, int(headY + 2.5 * k), pal::kClothRed[1]);
    pen.touch(int(hx), int(headY + 2.5 * k), pal::kClothRed[1]);
  }
}

}  // namespace

void paintMedusa(rt::Image& img, const Pose& p) { medusa(img, p, 1.0, false); }
void paintMedusaQueen(rt::Image& img, const Pose& p) { medusa(img, p, 1.2, true); }

}  // namespace art::monsters
