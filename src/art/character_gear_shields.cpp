// The shields on the left arm: seen face-on facing down, from behind (their strapped back,
// narrowed as the arm turns it) facing up, and nearly edge-on, face forward, to the sides.
#include <cmath>
#include <iterator>
#include <utility>

#include "art/character_gear.h"
#include "art/painter.h"

namespace art::gear {

namespace {

enum Layer { kBack, kFace, kRim, kDevice, kBoss, kLayers };

enum class Shape { Oval, Round, Kite };

struct Look {
  Shape shape;
  double hw, hh, drop;  // half width and height, and how far below the hand the middle sits
  Ramp ramps[kLayers];
};

// Shell, round iron, imperial kite; the back layer is what the arm sees.
const Look kLooks[kShieldCount] = {
    {Shape::Oval,
     6.0,
     7.5,
     0.5,
     {ramps::kPaleWood, ramps::kShell, ramps::kWood, ramps::kShell, ramps::kShell}},
    {Shape::Round,
     6.5,
     6.5,
     0.0,
     {ramps::kWood, ramps::kIron, ramps::kSteel, ramps::kIron, ramps::kSteel}},
    {Shape::Kite,
     6.0,
     9.0,
     2.5,
     {ramps::kWood, ramps::kBlue, ramps::kGold, ramps::kGold, ramps::kGold}},
};

bool inside(Shape s, double x, double y) {
  if (s != Shape::Kite) return x * x + y * y <= 1.0;
  if (y > 1.0 || y < -1.0) return false;
  if (y < -0.35) {
    double t = (y + 0.35) / 0.65;
    return std::abs(x) <= std::sqrt(std::max(0.0, 1.0 - t * t * t * t));
  }
  return std::abs(x) <= (1.0 - y) / 1.35;
}

// The plates of the shell: the nearest centre wins, with a dark seam where two meet.
struct Scute {
  double x, y;
};
constexpr Scute kScutes[] = {{0, -0.5},     {0, 0.02},    {0, 0.52},  {-0.56, -0.28},
                             {0.56, -0.28}, {-0.56, 0.3}, {0.56, 0.3}};

double shellLight(double x, double y) {
  double best = 9, second = 9;
  Scute near{0, 0};
  for (const Scute& s : kScutes) {
    double d = std::hypot(x - s.x, (y - s.y) * 1.15);
    if (d < best)
      second = best, best = d, near = s;
    else if (d < second)
      second = d;
  }
  if (second - best < 0.09) return 0.12;
  // Each plate a low dome of its own.
  return 0.78 - 0.9 * best - 0.25 * ((x - near.x) + (y - near.y));
}

// The face and its decoration: the layer and the light of a point inside the shield.
std::pair<int, double> facePoint(int index, const Look& k, double x, double y) {
  double dome = 0.62 - 0.26 * (x + y);
  bool rim = !inside(k.shape, x / 0.8, index == 2 ? (y + 0.04) / 0.82 : y / 0.8);
  switch (index) {
    case 0:
      if (rim) {
        // The small plates round the shell's margin, a dark notch between each two.
        bool notch = std::fmod(std::atan2(y, x) + 7.0, 0.7) < 0.12;
        return {kRim, 0.55 - 0.3 * (x + y) - (notch ? 0.4 : 0.0)};
      }
      return {kFace, shellLight(x, y)};
    case 1: {
      double r = std::hypot(x, y);
      if (r < 0.34) return {kBoss, 0.95 - 1.4 * (x + y)};
      if (rim) {
        // Rivets round the rim catch the light.
        double a = std::atan2(y, x) / (2 * 3.14159265) * 10.0;
        bool rivet = std::abs(a - std::round(a)) < 0.12 && r > 0.86 && r < 0.96;
        return {kRim, rivet ? 1.0 : dome - 0.05};
      }
      if (r > 0.38 && r < 0.47) return {kDevice, 0.2};  // the ring round the boss
      return {kFace, dome};
    }
    default: {
      if (rim) return {kRim, dome + 0.05};
      // A gold cross with a round boss where its arms meet.
      bool upright = std::abs(x) < 0.15 && y > -0.62 && y < 0.55;
      bool bar = std::abs(y + 0.18) < 0.13 && std::abs(x) < 0.5;
      if (std::hypot(x, (y + 0.18)) < 0.27) return {kBoss, 0.9 - 0.8 * (x + y)};
      if (upright || bar) return {kDevice, 0.75 - 0.3 * (x + y)};
      return {kFace, dome};
    }
  }
}

// The back: planks (or the shell's pale underside) crossed by the arm's leather strap.
std::pair<int, double> backPoint(const Look& k, double x, double y) {
  if (!inside(k.shape, x / 0.82, y / 0.86)) return {kRim, 0.45 - 0.3 * (x + y)};
  if (std::abs(y + 0.05) < 0.16) return {kDevice, 0.35};
  double plank = std::fmod(x + 3.0, 0.5);
  return {kBack, (plank < 0.12 ? 0.15 : 0.5) - 0.2 * (x + y)};
}

constexpr int kBob[kGearSteps] = {0, -1, 0, 1};

}  // namespace

void paintShield(rt::Image& img, int index, int direction, int step) {
  const Look& k = kLooks[index];
  Plan plan(img.w, img.h);
  plan.ramps.assign(std::begin(k.ramps), std::end(k.ramps));
  // The back view shows the strap's leather, the rim in the face's rim colours.
  if (direction == 1) plan.ramps[kDevice] = ramps::kLeather;
  const HandPoint hand = kShieldHand[direction];
  const double cx = kGearOriginX + hand.dx + 0.5;
  const double cy = kGearOriginY + hand.dy + 0.5 + k.drop + kBob[step & 3];
  const bool side = direction >= 2;
  const double narrow = side ? 0.42 : direction == 1 ? 0.6 : 1.0;
  // Side-on, the shield's thickness shows behind its face.
  const double back = side ? (direction == 2 ? 1.6 : -1.6) : 0.0;
  const int x0 = int(cx - k.hw - 3), x1 = int(cx + k.hw + 3);
  const int y0 = int(cy - k.hh - 2), y1 = int(cy + k.hh + 2);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double fy = (y + 0.5 - cy) / k.hh;
      const double fx = (x + 0.5 - cx) / (k.hw * narrow);
      if (direction == 1) {
        if (!inside(k.shape, fx, fy)) continue;
        auto [layer, light] = backPoint(k, fx, fy);
        plan.set(x, y, layer, light);
        continue;
      }
      if (inside(k.shape, fx, fy)) {
        // Seen from the side the face is squeezed, so its decoration is read from a wider
        // stretch of it.
        auto [layer, light] = facePoint(index, k, fx, fy);
        plan.set(x, y, layer, light + (side ? 0.05 : 0.0));
      } else if (side && inside(k.shape, (x + 0.5 - cx - back) / (k.hw * narrow), fy)) {
        plan.set(x, y, kBack, 0.3);
      }
    }
  paintPlan(img, plan);
  if (index > 0 && direction != 1) {
    // The boss, or the cross's centre, catches the light.
    int gx = int(std::floor(cx - (direction == 0 ? 1.0 : 0.3)));
    int gy = int(std::floor(cy - (index == 2 ? 0.18 * k.hh + 1.0 : 1.0)));
    if (plan.at(gx, gy) == kBoss) setPixel(img, gx, gy, pal::kWhite);
  }
}

}  // namespace art::gear
