// The bows. In a bow's frame u points at the target and v runs along the limbs: the grip is
// at the hand, the limbs bend back towards the archer and the string joins their tips. The
// steps carry it at rest, half drawn with an arrow, fully drawn, and just loosed.
#include <cmath>

#include "art/character_gear.h"

namespace art::gear {

namespace {

struct Bow {
  double half;     // half the length along the limbs
  double depth;    // how far the tips sit behind the grip
  double recurve;  // how much the tips curl back towards the target
  double thick;    // the limbs' thickness at the grip
  Ramp wood, grip, tips;
  double draw = 6.0;  // how far the string comes back at full draw
};

// The limb's centre line at a point of its length.
double limbU(const Bow& b, double v) {
  double t = std::abs(v) / b.half;
  double u = -b.depth * t * t;
  if (t > 0.7) u += b.recurve * std::pow((t - 0.7) / 0.3, 2.0);
  return u;
}

constexpr double kDraw[4] = {0.0, 0.55, 1.0, 0.0};

Model bowModel(const Bow& b, int step) {
  Model m;
  const double draw = kDraw[step & 3] * b.draw;
  const double tipU = limbU(b, b.half) - 0.2 * draw;
  Part string;
  string.chain = {{tipU, -b.half + 0.5, 0.5}, {-draw, 0, 0.5}, {tipU, b.half - 0.5, 0.5}};
  string.ramp = ramps::kString;
  string.light = 0.3;
  m.parts.push_back(string);
  Part limbs;
  for (int k = -8; k <= 8; ++k) {
    double v = b.half * k / 8.0;
    double t = std::abs(k) / 8.0;
    // Drawing bends the limbs a little more.
    limbs.chain.push_back({limbU(b, v) - 0.2 * draw * t * t, v, b.thick * (1.0 - 0.45 * t)});
  }
  limbs.ramp = b.wood;
  m.parts.push_back(limbs);
  Part wrap;
  wrap.chain = {{0.1, -1.8, b.thick + 0.2}, {0.1, 1.8, b.thick + 0.2}};
  wrap.ramp = b.grip;
  m.parts.push_back(wrap);
  for (double s : {-1.0, 1.0})
    m.parts.push_back(
        disc(limbU(b, b.half) - 0.2 * draw, s * (b.half - 0.3), b.thick * 0.6, b.tips));
  if (step == 1 || step == 2) {
    // The arrow lies on the string and the grip, its head past the bow.
    const double tail = -draw, head = 3.0 + 0.4 * b.draw;
    m.parts.push_back(rod(tail, head, 0.5, 0.5, ramps::kPaleWood, Finish::Round, 0.2));
    m.parts.push_back(polygon(
        {{tail - 0.6, -1.4, 0}, {tail + 2.2, -0.3, 0}, {tail + 2.2, 0.3, 0}, {tail - 0.6, 1.4, 0}},
        ramps::kRed, 0.2));
    m.parts.push_back(polygon({{head - 0.5, -1.4, 0}, {head + 2.4, 0, 0}, {head - 0.5, 1.4, 0}},
                              ramps::kSteel, 0.1));
  }
  return m;
}

// Rings round the limbs at these points.
void addBands(Model& m, const Bow& b, std::initializer_list<double> at, Ramp ramp,
              double light = 0.1) {
  for (double v : at) {
    double t = std::abs(v) / b.half, u = limbU(b, v);
    double r = b.thick * (1.0 - 0.45 * t) + 0.25;
    Part band;
    band.chain = {{u, v - 0.4, r}, {u, v + 0.4, r}};
    band.ramp = ramp;
    band.light = light;
    m.parts.push_back(band);
  }
}

}  // namespace

Model simpleBow(int step) {
  return bowModel({10.0, 2.6, 0.0, 1.15, ramps::kWood, ramps::kLeather, ramps::kWood}, step);
}

Model reinforcedBow(int step) {
  Bow b{10.5, 2.6, 0.0, 1.2, ramps::kWood, ramps::kLeather, ramps::kIron};
  Model m = bowModel(b, step);
  addBands(m, b, {-7.0, -4.0, 4.0, 7.0}, ramps::kIron);
  return m;
}

Model compositeBow(int step) {
  Bow b{10.0, 2.6, 2.6, 1.25, ramps::kPaleWood, ramps::kLeather, ramps::kBlackSteel};
  Model m = bowModel(b, step);
  addBands(m, b, {-6.0, -3.2, 3.2, 6.0}, ramps::kLeather, 0.0);
  return m;
}

Model darkBow(int step) {
  Bow b{11.0, 2.4, 1.8, 1.25, ramps::kBlackSteel, ramps::kPurple, ramps::kBlackSteel, 6.5};
  Model m = bowModel(b, step);
  // Barbs jut from the back of the limbs and past the tips.
  for (double s : {-1.0, 1.0}) {
    for (double t : {0.45, 0.75}) {
      double v = s * b.half * t, u = limbU(b, v);
      m.parts.push_back(
          polygon({{u + 0.6, v - s * 0.7, 0}, {u + 2.8, v + s * 0.9, 0}, {u + 0.4, v + s * 0.6, 0}},
                  ramps::kBlackSteel, 0.15));
    }
    double tu = limbU(b, b.half);
    m.parts.push_back(polygon({{tu - 0.8, s * (b.half - 1.0), 0},
                               {tu + 1.0, s * (b.half + 2.2), 0},
                               {tu + 0.8, s * (b.half - 1.2), 0}},
                              ramps::kBlackSteel, 0.15));
  }
  m.parts.push_back(disc(0.9, 0, 0.8, ramps::kPurple, 0.45));
  return m;
}

Model markedLongbow(int step) {
  Bow b{14.0, 3.2, 0.0, 1.25, ramps::kWood, ramps::kLeather, ramps::kWood, 7.0};
  Model m = bowModel(b, step);
  addBands(m, b, {-11.0, -8.0, -5.0, 5.0, 8.0, 11.0}, ramps::kRed, 0.2);
  return m;
}

Model jewelledLongbow(int step) {
  Bow b{14.0, 3.0, 0.8, 1.25, ramps::kPaleWood, ramps::kBlue, ramps::kGold, 7.0};
  Model m = bowModel(b, step);
  addBands(m, b, {-9.5, -3.0, 3.0, 9.5}, ramps::kGold);
  for (double v : {-6.5, 6.5})
    m.parts.push_back(disc(limbU(b, v) + 0.2, v, 0.95, ramps::kCrystal, 0.3));
  m.parts.push_back(disc(0.8, 0, 1.0, ramps::kRed, 0.3));
  m.glints = {{0.6, -0.3, 0}, {limbU(b, -6.5), -6.7, 0}};
  return m;
}

Model elvenBow(int step) {
  Bow b{12.5, 2.4, 3.0, 1.15, ramps::kGreen, ramps::kString, ramps::kGold, 6.5};
  Model m = bowModel(b, step);
  // Silver leaves curl out from the grip along the limbs.
  for (double s : {-1.0, 1.0}) {
    Part leaf;
    double u = limbU(b, s * 3.0);
    leaf.chain = {{u + 0.3, s * 2.2, 0.5}, {u + 1.6, s * 3.6, 0.9}, {u + 1.8, s * 5.4, 0.25}};
    leaf.ramp = ramps::kSteel;
    leaf.light = 0.2;
    m.parts.push_back(leaf);
  }
  m.glints = {{limbU(b, 3.0) + 1.6, 3.6, 0}};
  return m;
}

}  // namespace art::gear
