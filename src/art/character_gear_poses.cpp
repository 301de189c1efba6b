// How each kind of weapon is held in the sixteen frames. Facing right mirrors facing left.
// The struck frame also plays while walking, so the arcs stay moderate, the long weapons'
// most of all (they would leave the picture); bows are carried at the side and raised to draw.
#include <cmath>
#include <numbers>

#include "art/character_gear.h"

namespace art::gear {

namespace {

struct Hold {
  int dx, dy;      // the hand, from the feet
  double angle;    // where u points, degrees clockwise from straight up
  double shorten;  // u foreshortened when the weapon points at or away from the viewer
  double cant;     // v turned from square to u (a bow leant over as it is drawn)
};

// [direction down, up, left][step]
constexpr Hold kShort[3][4] = {
    {{-9, -15, -25, 1, 0}, {-9, -19, -8, 1, 0}, {-7, -15, 65, 0.8, 0}, {-5, -13, 110, 0.85, 0}},
    {{9, -15, 6, 1, 0}, {10, -20, 18, 1, 0}, {8, -25, -8, 0.8, 0}, {7, -16, -60, 0.9, 0}},
    {{-5, -14, -35, 1, 0}, {-3, -19, 10, 1, 0}, {-7, -16, -80, 1, 0}, {-7, -13, -125, 1, 0}},
};
constexpr Hold kLong[3][4] = {
    {{-9, -15, -15, 1, 0}, {-9, -18, -5, 1, 0}, {-7, -15, 45, 0.8, 0}, {-5, -13, 80, 0.85, 0}},
    {{9, -15, 4, 1, 0}, {10, -19, 12, 1, 0}, {8, -21, -10, 0.85, 0}, {7, -16, -45, 0.9, 0}},
    {{-5, -14, -20, 1, 0}, {-3, -18, 5, 1, 0}, {-4, -15, -50, 1, 0}, {-4, -13, -65, 0.85, 0}},
};
constexpr Hold kStaff[3][4] = {
    {{-9, -15, -4, 1, 0}, {-9, -18, 2, 1, 0}, {-8, -16, -24, 0.9, 0}, {-9, -15, -14, 1, 0}},
    {{9, -15, 4, 1, 0}, {9, -18, 0, 1, 0}, {8, -17, -18, 0.9, 0}, {8, -16, -8, 1, 0}},
    {{-5, -14, -8, 1, 0}, {-4, -18, 0, 1, 0}, {-7, -16, -35, 1, 0}, {-6, -15, -20, 1, 0}},
};
// A bow's u is its aim: at rest it points ahead of the hand with the limbs upright. Aimed at
// or away from the viewer it is held out level, leant a little, so its curve still shows.
constexpr Hold kBow[3][4] = {
    {{-9, -15, -90, 1, 0},
     {-7, -17, 180, 0.6, -15},
     {-7, -18, 180, 0.6, -15},
     {-7, -16, 180, 0.6, -12}},
    {{9, -15, 90, 1, 0}, {9, -25, 0, 0.6, 15}, {9, -26, 0, 0.6, 15}, {9, -25, 0, 0.6, 12}},
    {{-5, -14, -90, 1, 0}, {-8, -18, -90, 1, 0}, {-9, -18, -90, 1, 0}, {-9, -17, -84, 1, 0}},
};

// Which way v points: the edge of an axe or a sabre leads the swing, which turns clockwise
// facing down and the other way facing up or left.
constexpr double kEdge[3] = {1, -1, -1};

}  // namespace

Pose weaponPose(Kind kind, int direction, int step) {
  const bool mirror = direction == 3;
  const int d = mirror ? 2 : direction;
  const auto& table = kind == Kind::Short   ? kShort
                      : kind == Kind::Long  ? kLong
                      : kind == Kind::Staff ? kStaff
                                            : kBow;
  const Hold& h = table[d][step & 3];
  const double a = h.angle * std::numbers::pi / 180.0;
  const double c = (h.angle + h.cant) * std::numbers::pi / 180.0;
  const double m = mirror ? -1.0 : 1.0;
  Pose p;
  p.hx = kGearOriginX + m * h.dx + 0.5;
  p.hy = kGearOriginY + h.dy + 0.5;
  p.ux = m * std::sin(a) * h.shorten;
  p.uy = -std::cos(a) * h.shorten;
  p.vx = m * kEdge[d] * std::cos(c);
  p.vy = kEdge[d] * std::sin(c);
  return p;
}

// Facing up the weapon is in front of the body: the back, the head and the raised arm hide
// it, all but the fist's pommel and what rises past the shoulder.
bool hiddenFacingUp(int x, int y) {
  const int dx = x - kGearOriginX, dy = y - kGearOriginY;
  if (dy >= -28 && dy <= -1 && dx >= -7 && dx <= 6) return true;   // back and legs
  if (dy >= -28 && dy <= -18 && dx >= 5 && dx <= 8) return true;   // the weapon arm
  if (dy >= -47 && dy <= -29 && dx >= -6 && dx <= 5) return true;  // neck and head
  return false;
}

}  // namespace art::gear
