// The work tools, the lute, the boat, the rune and the firewood.
#include <cmath>
#include <vector>

#include "art/items.h"
#include "art/material_ramps.h"
#include "art/painter.h"
#include "art/palette.h"
#include "data/items.h"

namespace art::items {

namespace {
namespace r = gear::ramps;
namespace it = data::item;
inline constexpr uint32_t kRuneStone[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2],
                                          pal::kStone[3]};
inline constexpr uint32_t kNet[] = {pal::kEarth[1], pal::kSand[1], pal::kSand[2]};

void lute(Model& m) {
  m.parts.push_back(gear::rod(4, 20, 1.3, 1.1, r::kWood));
  m.parts.push_back(gear::rod(19, 23, 1.8, 1.6, r::kWood));
  m.parts.push_back(gear::disc(-1, 0, 7.5, r::kPaleWood));
  m.parts.push_back(gear::disc(-1, 0, 2.0, r::kLeather, -0.4));
  m.parts.push_back(gear::rod(-6, 20, 0.3, 0.3, r::kString));
}

void boat(Model& m) {
  m.parts.push_back(shape({{2, 16}, {30, 16}, {26, 24}, {6, 24}}, r::kWood));
  m.parts.push_back(shape({{4, 16}, {28, 16}, {26, 18}, {6, 18}}, r::kPaleWood, -0.1));
  m.parts.push_back(capsule({8, 9}, 0.7, {22, 21}, 0.7, r::kPaleWood));
  m.parts.push_back(shape({{20, 19}, {25, 21}, {24, 24}, {19, 22}}, r::kPaleWood));
}

void firewood(Model& m) {
  for (auto [x, y] :
       {std::pair{9.0, 22.0}, {17.0, 22.0}, {25.0, 22.0}, {13.0, 15.0}, {21.0, 15.0}}) {
    m.parts.push_back(capsule({x - 3, y - 3}, 3.3, {x, y}, 3.3, r::kWood));
    m.parts.push_back(ball({x + 0.5, y + 0.5}, 2.3, r::kPaleWood, 0.1));
  }
}

}  // namespace

void paintTool(rt::Image& img, int item) {
  Model m;
  switch (item) {
    case it::kLaud:
      lute(m);
      renderDiagonal(img, m, 12, 20);
      return;
    case it::kBarca: boat(m); break;
    case it::kRuna:
      m.parts.push_back(oval({16, 17}, 9, 11, kRuneStone));
      m.halos.push_back({16, 17, 15, pal::kMagic[1], 0x60});
      break;
    case it::kLena: firewood(m); break;
    case it::kHachaDeTalador:  // the woodcutter's axe: a wide bit on a long haft
      m.parts.push_back(gear::rod(-8, 17, 1.1, 1.1, r::kPaleWood));
      m.parts.push_back(
          gear::polygon({{11, 0, 0}, {9, -7, 0}, {17, -8, 0}, {16, 0, 0}}, r::kSteel));
      renderDiagonal(img, m, 10, 22);
      return;
    case it::kPiqueteDeMinero:  // the pick: a curved head on a haft
      m.parts.push_back(gear::rod(-8, 15, 1.1, 1.1, r::kWood));
      m.parts.push_back(chain(
          {{14, -9, 0.5}, {16, -4, 1.3}, {16, 0, 1.6}, {16, 4, 1.3}, {14, 9, 0.5}}, r::kIron));
      renderDiagonal(img, m, 10, 22);
      return;
    case it::kCania:  // the rod, its line and a float
      m.parts.push_back(gear::rod(-8, 21, 1.4, 0.6, r::kPaleWood));
      m.parts.push_back(gear::rod(-7, -2, 1.7, 1.7, r::kLeather));
      m.parts.push_back(chain({{21, 0, 0.3}, {19, 8, 0.3}, {13, 11, 0.3}}, r::kString));
      m.parts.push_back(gear::disc(13, 11, 1.5, r::kRed));
      renderDiagonal(img, m, 9.5, 22.5);
      return;
    case it::kRed:  // the net, bunched, with its floats
      m.parts.push_back(oval({16, 17}, 12, 9, kNet));
      for (Pt p : {Pt{7, 12}, {25, 12}, {16, 9}}) m.parts.push_back(ball(p, 1.6, r::kRed));
      break;
    case it::kSerrucho:  // the saw: a toothed blade and a handle
    {
      // The blade widens from its tip to the handle; its lower edge is a row of teeth.
      std::vector<gear::Node> blade = {{2, -4.5, 0}, {22, -2.5, 0}};
      for (double u = 22; u > 3; u -= 3)
        blade.push_back({u, 1.8, 0}), blade.push_back({u - 1.5, 4.4, 0});
      blade.push_back({2, 1.8, 0});
      m.parts.push_back(gear::polygon(std::move(blade), r::kSteel));
      m.parts.push_back(gear::rod(-6, 2, 2.3, 2.3, r::kWood));
      renderDiagonal(img, m, 9, 21);
      return;
    }
    case it::kMartillo:  // the smith's hammer
      m.parts.push_back(gear::rod(-8, 14, 1.1, 1.1, r::kWood));
      m.parts.push_back(
          gear::polygon({{11, -6, 0}, {15.5, -6, 0}, {15.5, 5, 0}, {11, 5, 0}}, r::kIron));
      m.parts.push_back(
          gear::polygon({{10.5, -7.5, 0}, {16, -7.5, 0}, {16, -5, 0}, {10.5, -5, 0}}, r::kSteel));
      renderDiagonal(img, m, 10, 22);
      return;
    default:  // the sewing kit: a spool of red thread and a needle
      m.parts.push_back(shape({{11, 9}, {21, 9}, {21, 24}, {11, 24}}, r::kRed));
      m.parts.push_back(oval({16, 8}, 7, 2.5, r::kPaleWood));
      m.parts.push_back(oval({16, 25}, 7, 2.5, r::kPaleWood));
      m.parts.push_back(capsule({5, 26}, 0.6, {27, 5}, 0.5, r::kSteel));
      break;
  }
  renderFlat(img, m);
  if (item == data::item::kRuna)  // the glowing sign on the stone
    for (Pt p : {Pt{16, 12},
                 {16, 13},
                 {16, 14},
                 {16, 15},
                 {16, 16},
                 {16, 17},
                 {16, 18},
                 {16, 19},
                 {16, 20},
                 {16, 21},
                 {14, 14},
                 {18, 14},
                 {13, 15},
                 {19, 15},
                 {14, 18},
                 {18, 18}})
      dotOnPaint(img, int(p.x), int(p.y), pal::kMagic[2]);
  if (item ==
      data::item::kRed) {  // open the mesh between the cords, keeping the rim and the floats
    const rt::Image whole = img;
    for (int y = 0; y < kItemSize; ++y)
      for (int x = 0; x < kItemSize; ++x) {
        const bool rim = !solid(whole, x - 1, y) || !solid(whole, x + 1, y) ||
                         !solid(whole, x, y - 1) || !solid(whole, x, y + 1);
        const bool cord = (x + y) % 4 == 0 || (x - y + 64) % 4 == 0;
        Family f;
        int i;
        const bool rope = findShade(whole.at(x, y), f, i) && f == Family::Sand;
        if (solid(whole, x, y) && rope && !rim && !cord) setPixel(img, x, y, pal::kTransparent);
      }
  }
}

}  // namespace art::items
