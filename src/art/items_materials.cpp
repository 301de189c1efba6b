// What is gathered and smelted: pelts and scales, heaps of ore, and ingots.
#include "art/items.h"
#include "art/material_ramps.h"
#include "art/painter.h"
#include "art/palette.h"
#include "data/items.h"

namespace art::items {

namespace {
namespace r = gear::ramps;
inline constexpr uint32_t kGrey[] = {pal::kStone[0], pal::kStone[1], pal::kStone[2],
                                     pal::kStone[3]};
inline constexpr uint32_t kBrown[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2],
                                      pal::kEarth[3]};
inline constexpr uint32_t kPolar[] = {pal::kStone[3], pal::kUiLight[0], pal::kUiLight[1],
                                      pal::kUiLight[2]};
inline constexpr uint32_t kFrost[] = {pal::kWater[1], pal::kMetal[1], pal::kMetal[2],
                                      pal::kMetal[3]};
inline constexpr uint32_t kDragon[] = {pal::kUiDark[1], pal::kMagic[0], pal::kWater[1],
                                       pal::kMagic[1]};
inline constexpr uint32_t kRock[] = {pal::kUiDark[1], pal::kStone[0], pal::kStone[1],
                                     pal::kStone[2]};
inline constexpr uint32_t kSilver[] = {pal::kStone[1], pal::kMetal[1], pal::kMetal[2],
                                       pal::kMetal[3], pal::kUiLight[2]};

// k counts from the iron item of its group: 0 is iron, 1 silver, and every other value, a negative
// one included, gives gold. Each arm is wrapped in Ramp so that the conditional has a single type.
Ramp metalFor(int k) { return k == 0 ? Ramp(r::kIron) : k == 1 ? Ramp(kSilver) : Ramp(r::kGold); }

// One outline serves every pelt, mirrored about x = 16, so only the ramp tells two hides apart.
void pelt(Model& m, Ramp fur) {
  m.parts.push_back(shape({{8, 6},
                           {24, 6},
                           {28, 3},
                           {27, 10},
                           {24, 14},
                           {25, 24},
                           {29, 29},
                           {22, 27},
                           {16, 29},
                           {10, 27},
                           {3, 29},
                           {7, 24},
                           {8, 14},
                           {5, 10},
                           {4, 3}},
                          fur));
}

}  // namespace

// The type in the item's row picks the branch, and each branch renders its own model. What is
// neither gathered nor ore falls through to the ingot.
void paintMaterial(rt::Image& img, int item) {
  Model m;
  namespace it = data::item;
  const data::TipoItem tipo = data::filaItem(item).tipo;
  if (tipo == data::TipoItem::Recogible && item != it::kEscamasDeOzgarth) {
    // Frost is the fallback: a gathered item not named below gets it.
    Ramp fur = kFrost;
    if (item == it::kPielDeLobo) fur = kGrey;
    if (item == it::kPielDeOsoPardo) fur = kBrown;
    if (item == it::kPielDeOsoPolar) fur = kPolar;
    pelt(m, fur);
    renderFlat(img, m);
    // This must follow the render, as darken only touches solid pixels. One pixel in seven matches
    // along a row, two columns further left on each row down: x = 12 and 19 at y = 8, then 10, 17
    // and 24 at y = 9.
    for (int y = 8; y < 27; ++y)
      for (int x = 6; x < 26; ++x)
        if ((x * 5 + y * 3) % 7 == 0) darken(img, x, y);
    return;
  }
  if (item == it::kEscamasDeOzgarth) {  // scales, overlapping in rows
    // Rows hold 3, 2 and 3 scales. The middle one shifts by half the 7 pixel pitch, to x = 13 and
    // 20, between its neighbours' 9.5, 16.5 and 23.5.
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3 - (row == 1); ++col)
        m.parts.push_back(
            oval({9.5 + col * 7 + (row == 1) * 3.5, 9.0 + row * 7}, 4.5, 4.5, kDragon, 0.05 * col));
    renderFlat(img, m);
    return;
  }
  if (tipo == data::TipoItem::Mineral) {  // ore: rock with glinting veins
    // Relies on the ore ids running iron, silver, gold without a gap.
    const Ramp metal = metalFor(item - it::kMineralDeHierro);
    for (auto [c, rad] : {std::pair{Pt{11, 20}, 7.0}, {Pt{21, 21}, 6.5}, {Pt{16, 12}, 6.5}})
      m.parts.push_back(oval(c, rad, rad * 0.85, kRock));
    // Two flecks to each rock, centred inside its oval.
    for (Pt p : {Pt{9, 18}, Pt{13, 22}, Pt{20, 19}, Pt{23, 23}, Pt{15, 10}, Pt{18, 13}})
      m.parts.push_back(ball(p, 1.3, metal, 0.2));
    renderFlat(img, m);
    return;
  }
  // Ingots: a cast bar, its top face lit.
  const Ramp metal = metalFor(item - it::kLingoteDeHierro);
  m.parts.push_back(shape({{3, 18}, {24, 13}, {29, 17}, {29, 22}, {8, 27}, {3, 23}}, metal, -0.15));
  // Lies just inside the bar's outline, leaving the darker metal as an edge.
  m.parts.push_back(shape({{5, 18}, {24, 13.5}, {28, 17}, {8, 22}}, metal, 0.25));
  m.glints.push_back({12, 18, 0});
  renderFlat(img, m);
}

}  // namespace art::items
