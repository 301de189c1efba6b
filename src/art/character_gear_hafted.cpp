// The weapons on a wooden haft: the war axe, the mace, the battle axe and the halberd. Their
// edges sit on the side of v that leads the swing.
#include <cmath>

#include "art/character_gear.h"

namespace art::gear {

namespace {

void addHaft(Model& m, double u0, double u1, double r) {
  m.parts.push_back(rod(u0, u1, r, r, ramps::kWood));
  // A leather wrap where the hand holds it.
  m.parts.push_back(rod(-2.5, 2.0, r + 0.15, r + 0.15, ramps::kLeather, Finish::Round, 0.05));
  m.parts.push_back(disc(u0, 0, r + 0.35, ramps::kIron));
}

// An axe blade on side s of the haft, from u0 to u1 where it meets the haft, flaring out to
// a curved edge `reach` away.
void addAxeBlade(Model& m, double u0, double u1, double reach, double s) {
  const double mid = (u0 + u1) / 2, flare = (u1 - u0) * 0.9;
  m.parts.push_back(polygon({{u0, s * 0.6, 0},
                             {u1, s * 0.6, 0},
                             {mid + flare, s * (reach - 1.0), 0},
                             {mid + flare * 0.55, s * reach, 0},
                             {mid - flare * 0.55, s * reach, 0},
                             {mid - flare, s * (reach - 1.0), 0}},
                            ramps::kIron, 0.05));
  // The ground edge shines.
  Part edge;
  edge.chain = {{mid + flare - 0.3, s * (reach - 1.2), 0.75},
                {mid + flare * 0.5, s * (reach - 0.4), 0.75},
                {mid - flare * 0.5, s * (reach - 0.4), 0.75},
                {mid - flare + 0.3, s * (reach - 1.2), 0.75}};
  edge.ramp = ramps::kSteel;
  edge.light = 0.25;
  m.parts.push_back(edge);
}

}  // namespace

Model warAxe(int) {
  Model m;
  addHaft(m, -5.0, 16.0, 1.0);
  addAxeBlade(m, 11.5, 15.0, 7.0, 1);
  // A short beak behind the head.
  m.parts.push_back(polygon({{11.8, -0.5, 0}, {14.2, -0.5, 0}, {12.6, -3.2, 0}}, ramps::kIron));
  m.parts.push_back(disc(16.0, 0, 1.1, ramps::kIron));
  m.glints = {{13.0, 6.3, 0}};
  return m;
}

Model mace(int) {
  Model m;
  addHaft(m, -4.5, 12.0, 1.0);
  // A flanged head: a round core with six ridges standing out of it.
  const double cu = 14.5;
  m.parts.push_back(rod(11.0, 12.5, 1.4, 1.9, ramps::kIron));
  for (int k = 0; k < 6; ++k) {
    double a = k * 3.14159265 / 3.0 + 0.5;
    m.parts.push_back(disc(cu + 3.3 * std::sin(a), 3.3 * std::cos(a), 1.3, ramps::kIron));
  }
  m.parts.push_back(disc(cu, 0, 3.2, ramps::kSteel));
  m.parts.push_back(rod(cu + 2.5, cu + 5.2, 1.0, 0.2, ramps::kSteel));
  m.glints = {{cu + 1.0, -1.2, 0}};
  return m;
}

Model battleAxe(int) {
  Model m;
  addHaft(m, -8.0, 21.0, 1.05);
  addAxeBlade(m, 14.0, 19.0, 8.5, 1);
  addAxeBlade(m, 14.0, 19.0, 8.5, -1);
  // The socket binding the two blades, and a spike on top.
  m.parts.push_back(rod(13.0, 20.0, 1.6, 1.6, ramps::kIron, Finish::Round, 0.1));
  m.parts.push_back(rod(20.0, 24.5, 1.2, 0.2, ramps::kSteel, Finish::Bevel));
  m.glints = {{16.5, 7.8, 0}, {16.5, -7.8, 0}};
  return m;
}

Model halberd(int) {
  Model m;
  addHaft(m, -15.0, 24.0, 0.95);
  // A red tassel below the head.
  m.parts.push_back(polygon({{16.0, -0.6, 0}, {17.0, -0.6, 0}, {14.0, -2.8, 0}, {12.8, -2.0, 0}},
                            ramps::kRed, 0.2));
  addAxeBlade(m, 18.5, 23.0, 7.0, 1);
  m.parts.push_back(polygon({{19.0, -0.5, 0}, {21.5, -0.5, 0}, {19.5, -5.0, 0}}, ramps::kIron));
  m.parts.push_back(rod(18.0, 23.5, 1.4, 1.4, ramps::kIron, Finish::Round, 0.1));
  Part spear;
  spear.chain = {{22.5, 0, 1.5}, {27.5, 0, 1.2}, {31.5, 0, 0.15}};
  spear.ramp = ramps::kSteel;
  spear.finish = Finish::Bevel;
  m.parts.push_back(spear);
  m.glints = {{20.5, 6.3, 0}};
  return m;
}

}  // namespace art::gear
