// The daggers and swords, from a plain knife to the dark greatsword: one hilt-and-blade
// builder dressed in different metals, lengths and guards, with a few special touches.
#include <cmath>

#include "art/character_gear.h"
#include "art/painter.h"

namespace art::gear {

namespace {

struct Blade {
  double tip, half;        // where the point is, and half the blade's width
  double grip;             // how far the grip runs below the hand
  double guard, guardR;    // half the guard's span and its thickness
  double pommel;           // the pommel's radius
  Ramp steel, hilt, wrap;  // blade, guard and pommel, grip
  double shine = 0.0;
};

void addBlade(Model& m, const Blade& b) {
  Part blade;
  blade.chain = {{1.0, 0, b.half}, {b.tip - 2.2 * b.half, 0, b.half * 0.92}, {b.tip, 0, 0.15}};
  blade.ramp = b.steel;
  blade.finish = Finish::Bevel;
  blade.light = b.shine;
  m.parts.push_back(blade);
}

void addHilt(Model& m, const Blade& b) {
  m.parts.push_back(rod(-b.grip, 1.0, 0.95, 0.95, b.wrap));
  Part guard;
  guard.chain = {{1.2, -b.guard, b.guardR}, {1.2, b.guard, b.guardR}};
  guard.ramp = b.hilt;
  m.parts.push_back(guard);
  m.parts.push_back(disc(-b.grip - b.pommel * 0.6, 0, b.pommel, b.hilt));
}

Model sword(const Blade& b) {
  Model m;
  addBlade(m, b);
  addHilt(m, b);
  return m;
}

// Little teeth along one edge of a blade, between u0 and u1, on side s (+1 or -1).
void addTeeth(Model& m, double u0, double u1, double edge, double s, Ramp ramp) {
  for (double u = u0; u + 1.6 <= u1; u += 2.0)
    m.parts.push_back(polygon(
        {{u, s * (edge - 0.4), 0}, {u + 0.5, s * (edge + 1.2), 0}, {u + 1.8, s * (edge - 0.4), 0}},
        ramp, 0.1));
}

}  // namespace

Model dagger(int) {
  return sword({9, 1.3, 2.5, 2.4, 0.85, 1.1, ramps::kIron, ramps::kIron, ramps::kLeather});
}

Model fineDagger(int) {
  Model m = sword({10.5, 1.25, 2.5, 2.6, 0.8, 1.2, ramps::kSteel, ramps::kGold, ramps::kRed, 0.08});
  m.glints = {{8.5, -0.4, 0}};
  return m;
}

Model ornateDagger(int) {
  Blade b{11, 1.45, 2.6, 3.2, 0.8, 1.6, ramps::kSteel, ramps::kGold, ramps::kPurple, 0.1};
  Model m;
  addBlade(m, b);
  m.parts.push_back(rod(-b.grip, 1.0, 0.95, 0.95, b.wrap));
  // The quillons curl up towards the point.
  Part guard;
  guard.chain = {
      {2.8, -3.4, 0.7}, {1.4, -2.2, 0.9}, {1.0, 0, 1.1}, {1.4, 2.2, 0.9}, {2.8, 3.4, 0.7}};
  guard.ramp = ramps::kGold;
  m.parts.push_back(guard);
  m.parts.push_back(disc(-3.4, 0, 1.7, ramps::kGold));
  m.parts.push_back(disc(-3.4, 0, 0.8, ramps::kRed, 0.3));  // a ruby in the pommel
  m.glints = {{9.0, -0.5, 0}, {-3.8, -0.4, 0}};
  return m;
}

Model templarDagger(int) {
  Blade b{12.5, 1.5, 2.8, 4.2, 1.0, 1.4, ramps::kSteel, ramps::kGold, ramps::kRed, 0.12};
  Model m = sword(b);
  // The cross's arms end in little knobs.
  m.parts.push_back(disc(1.2, -4.4, 1.1, ramps::kGold));
  m.parts.push_back(disc(1.2, 4.4, 1.1, ramps::kGold));
  m.glints = {{10.0, -0.5, 0}, {1.0, -4.6, 0}};
  return m;
}

Model assassinDagger(int) {
  Model m;
  Part blade;
  // A slim blade with a slight hook, teeth along its back.
  blade.chain = {{1.0, 0, 1.35}, {6.0, -0.2, 1.3}, {9.5, -0.8, 0.9}, {11.5, -1.8, 0.15}};
  blade.ramp = ramps::kBlackSteel;
  blade.finish = Finish::Bevel;
  blade.light = 0.05;
  m.parts.push_back(blade);
  addTeeth(m, 2.5, 9.0, 1.2, -1, ramps::kBlackSteel);
  m.parts.push_back(rod(-2.8, 1.0, 0.95, 0.95, ramps::kLeather, Finish::Round, -0.1));
  Part guard;
  guard.chain = {{0.4, -2.6, 0.7}, {1.2, 0, 0.9}, {2.2, 2.6, 0.7}};
  guard.ramp = ramps::kBlackSteel;
  m.parts.push_back(guard);
  m.parts.push_back(disc(-3.6, 0, 1.3, ramps::kPurple, 0.15));
  return m;
}

Model shortSword(int) {
  return sword({14.5, 1.6, 2.8, 3.4, 0.9, 1.3, ramps::kSteel, ramps::kIron, ramps::kLeather});
}

Model broadsword(int) {
  Blade b{18.5, 2.3, 3.4, 4.8, 1.0, 1.7, ramps::kSteel, ramps::kIron, ramps::kWood};
  Model m;
  addBlade(m, b);
  // The fuller: a groove down the middle of the wide blade.
  m.parts.push_back(rod(3.0, b.tip - 5.0, 0.45, 0.45, ramps::kIron, Finish::Round, 0.05));
  addHilt(m, b);
  m.parts.push_back(disc(1.2, -4.9, 1.15, ramps::kIron));
  m.parts.push_back(disc(1.2, 4.9, 1.15, ramps::kIron));
  return m;
}

Model sabre(int) {
  Model m;
  Part blade;
  // Curved back, away from the edge that leads the cut.
  blade.chain = {
      {1.0, 0, 1.55}, {6.0, -0.5, 1.55}, {11.0, -1.6, 1.45}, {15.0, -3.2, 1.1}, {18.0, -5.0, 0.15}};
  blade.ramp = ramps::kSteel;
  blade.finish = Finish::Bevel;
  m.parts.push_back(blade);
  m.parts.push_back(rod(-3.2, 1.0, 0.95, 0.95, ramps::kBlackSteel, Finish::Round, 0.15));
  // A knuckle bow sweeps from the guard round the fingers to the pommel.
  Part bow;
  bow.chain = {
      {1.2, -2.2, 0.8}, {1.2, 2.4, 0.8}, {-1.0, 3.2, 0.65}, {-3.4, 2.0, 0.65}, {-4.0, 0.6, 0.7}};
  bow.ramp = ramps::kGold;
  m.parts.push_back(bow);
  m.parts.push_back(disc(-4.0, 0, 1.2, ramps::kGold));
  m.glints = {{12.0, -2.4, 0}};
  return m;
}

Model twoHandedSword(int) {
  Blade b{25.0, 2.2, 6.5, 5.8, 1.15, 2.0, ramps::kSteel, ramps::kIron, ramps::kLeather};
  Model m;
  addBlade(m, b);
  // The ricasso: an unsharpened stretch above the guard with its own small lugs.
  m.parts.push_back(polygon({{3.0, -2.2, 0}, {4.5, -3.4, 0}, {5.0, -2.2, 0}}, ramps::kIron));
  m.parts.push_back(polygon({{3.0, 2.2, 0}, {4.5, 3.4, 0}, {5.0, 2.2, 0}}, ramps::kIron));
  addHilt(m, b);
  // Bands of the grip's binding.
  for (double u = -5.5; u < 0; u += 2.0)
    m.parts.push_back(rod(u, u + 0.4, 1.0, 1.0, ramps::kWood, Finish::Round, 0.1));
  m.parts.push_back(disc(1.2, -6.2, 1.4, ramps::kIron));
  m.parts.push_back(disc(1.2, 6.2, 1.4, ramps::kIron));
  return m;
}

Model flamingBlade(int step) {
  Blade b{19.5, 2.0, 3.2, 4.0, 1.0, 1.5, ramps::kFire, ramps::kBlackSteel, ramps::kLeather, 0.1};
  Model m;
  // Tongues of flame lick up both edges, a new shape every step.
  for (int k = 0; k < 7; ++k) {
    uint32_t hsh = hash2(k, step, 0xF1A3u);
    double u = 3.5 + k * 2.3 + (hsh & 3) * 0.3;
    double s = k % 2 ? 1.0 : -1.0;
    double reach = 2.4 + ((hsh >> 3) & 3) * 0.6;
    m.parts.push_back(polygon({{u - 1.2, s * 1.2, 0},
                               {u + 1.8 + ((hsh >> 6) & 1), s * (b.half + reach), 0},
                               {u + 1.4, s * 1.0, 0}},
                              ramps::kFire, 0.25));
  }
  addBlade(m, b);
  m.parts.push_back(rod(3.0, b.tip - 4.0, 0.5, 0.4, ramps::kFire, Finish::Round, 0.5));
  addHilt(m, b);
  m.parts.push_back(disc(1.2, 0, 0.8, ramps::kRed, 0.35));  // an ember set in the guard
  m.halos = {{9.0, 0, 8.5, pal::kGold[1], 0x60}, {16.0, 0, 6.0, pal::kClothRed[2], 0x50}};
  m.glints = {{6.0 + step * 3.0, (step % 2) ? 0.4 : -0.4, 0}};
  return m;
}

Model darkGreatsword(int step) {
  Blade b{26.5, 2.6, 6.0, 5.0, 1.1, 2.0, ramps::kBlackSteel, ramps::kPurple, ramps::kLeather};
  Model m;
  addBlade(m, b);
  addTeeth(m, 12.0, 21.0, 2.3, 1, ramps::kBlackSteel);
  addTeeth(m, 13.0, 22.0, 2.3, -1, ramps::kBlackSteel);
  // Runes glow down the blade, brightest one by one with the step.
  for (int k = 0; k < 5; ++k)
    m.parts.push_back(disc(4.0 + k * 3.6, 0, 0.62, ramps::kPurple, k == step ? 0.6 : 0.3));
  m.parts.push_back(rod(-b.grip, 1.0, 0.95, 0.95, b.wrap));
  // Horned guard swept towards the point.
  for (double s : {-1.0, 1.0}) {
    Part horn;
    horn.chain = {{1.0, 0, 1.3}, {1.6, s * 3.6, 1.0}, {3.6, s * 5.4, 0.6}, {5.6, s * 5.2, 0.2}};
    horn.ramp = ramps::kBlackSteel;
    horn.light = 0.1;
    m.parts.push_back(horn);
  }
  m.parts.push_back(disc(1.3, 0, 1.2, ramps::kPurple, 0.3));
  m.parts.push_back(disc(-b.grip - 1.2, 0, 2.0, ramps::kBlackSteel, 0.1));
  m.halos = {{14.0, 0, 7.0, pal::kClothPurple[1], 0x48}};
  return m;
}

}  // namespace art::gear
