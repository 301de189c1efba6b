// The staffs: held near their middle, the foot near the ground and the head above the
// shoulder. The magic ones glow, their light pulsing with the step.
#include <cmath>

#include "art/character_gear.h"
#include "art/palette.h"

namespace art::gear {

namespace {

constexpr double kFoot = -14.0;

// A leaf hanging from (u, v), pointing along (du, dv).
void addLeaf(Model& m, double u, double v, double du, double dv) {
  Part leaf;
  leaf.chain = {{u, v, 0.6}, {u + du * 0.5, v + dv * 0.5, 1.1}, {u + du, v + dv, 0.3}};
  leaf.ramp = ramps::kLeaf;
  leaf.light = 0.1;
  m.parts.push_back(leaf);
}

}  // namespace

Model woodenStaff(int) {
  Model m;
  m.parts.push_back(rod(kFoot, 20.0, 1.0, 1.15, ramps::kWood));
  m.parts.push_back(disc(20.5, 0, 1.7, ramps::kWood, 0.05));
  m.parts.push_back(rod(-1.5, 1.5, 1.25, 1.25, ramps::kLeather));
  return m;
}

Model druidStaff(int step) {
  Model m;
  // The shaft wanders like the branch it was cut from, and curls into a hook at the top.
  Part shaft;
  for (double u = kFoot; u <= 19.0; u += 3.0)
    shaft.chain.push_back({u, 0.7 * std::sin(u * 0.55), 1.0 + 0.15 * std::cos(u * 1.3)});
  shaft.chain.push_back({21.5, -1.6, 1.2});
  shaft.chain.push_back({23.5, 0.2, 1.05});
  shaft.chain.push_back({22.6, 2.4, 0.9});
  shaft.chain.push_back({20.6, 2.1, 0.7});
  shaft.ramp = ramps::kWood;
  shaft.light = -0.05;
  m.parts.push_back(shaft);
  // Knots in the wood.
  m.parts.push_back(disc(6.0, 0.9, 0.8, ramps::kWood, -0.2));
  m.parts.push_back(disc(-6.0, -0.6, 0.7, ramps::kWood, -0.2));
  // Leaves sprout round the head; one stirs as the staff moves.
  const double stir = (step % 2) ? 0.6 : 0.0;
  addLeaf(m, 19.0, 1.2, -2.2, 3.2 + stir);
  addLeaf(m, 17.5, -1.0, -1.5, -3.4);
  addLeaf(m, 21.0, -1.4, 1.6, -3.0 - stir);
  addLeaf(m, 15.0, 0.9, -2.8, 2.4);
  m.parts.push_back(disc(22.0, 0.8, 1.0, ramps::kRed, 0.25));  // a berry in the curl
  return m;
}

Model mageStaff(int step) {
  Model m;
  m.parts.push_back(rod(kFoot, 20.0, 0.95, 1.1, ramps::kPurple, Finish::Round, 0.05));
  m.parts.push_back(disc(kFoot, 0, 1.2, ramps::kGold));
  for (double u : {-1.8, 1.8, 12.0}) m.parts.push_back(rod(u, u + 0.8, 1.3, 1.3, ramps::kGold));
  // Gold claws hold the crystal.
  for (double s : {-1.0, 1.0}) {
    Part claw;
    claw.chain = {
        {19.0, 0, 1.1}, {20.5, s * 2.3, 0.7}, {23.5, s * 2.4, 0.45}, {24.5, s * 1.5, 0.3}};
    claw.ramp = ramps::kGold;
    m.parts.push_back(claw);
  }
  m.parts.push_back(
      polygon({{19.5, 0, 0}, {22.6, -1.9, 0}, {27.0, 0, 0}, {22.6, 1.9, 0}}, ramps::kCrystal, 0.2));
  m.halos = {{23.0, 0, 6.0 + (step % 2), pal::kMagic[1], 0x70}};
  m.glints = {{22.0, -0.8, 0}};
  return m;
}

Model legendaryStaff(int step) {
  Model m;
  m.parts.push_back(rod(kFoot, 19.0, 1.0, 1.15, ramps::kString, Finish::Round, 0.1));
  m.parts.push_back(rod(kFoot - 0.5, kFoot + 2.0, 1.3, 1.2, ramps::kGold));
  for (double u = -6.0; u < 18.0; u += 6.0)
    m.parts.push_back(rod(u, u + 0.9, 1.35, 1.35, ramps::kGold, Finish::Round, 0.1));
  m.parts.push_back(rod(-1.5, 1.5, 1.3, 1.3, ramps::kBlue));
  // Wings spread under the head, and a gold ring round a shining orb.
  for (double s : {-1.0, 1.0}) {
    Part wing;
    wing.chain = {{18.0, 0, 1.3}, {19.5, s * 3.5, 1.0}, {22.5, s * 5.0, 0.6}, {25.5, s * 4.8, 0.2}};
    wing.ramp = ramps::kGold;
    m.parts.push_back(wing);
  }
  Part ring;
  for (int k = 0; k <= 12; ++k) {
    double a = k * 3.14159265 / 6.0;
    ring.chain.push_back({23.5 + 3.6 * std::cos(a), 3.6 * std::sin(a), 0.75});
  }
  ring.ramp = ramps::kGold;
  ring.light = 0.1;
  m.parts.push_back(ring);
  m.parts.push_back(disc(23.5, 0, 2.4, ramps::kCrystal, 0.35));
  m.parts.push_back(rod(27.0, 30.0, 0.9, 0.15, ramps::kGold));
  m.halos = {{23.5, 0, 10.0 + (step % 2) * 1.5, pal::kMagic[2], 0x78},
             {23.5, 0, 5.0, pal::kUiLight[2], 0x50}};
  m.glints = {{22.8, -0.9, 0}, {29.0, 0, 0}, {19.5 + step, -3.4, 0}};
  return m;
}

}  // namespace art::gear
