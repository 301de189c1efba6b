// Potions in round flasks, their liquid the colour of their name, and the spell scrolls:
// parchment rolled at both ends, sealed in the colour of the spell's family, each with its own
// lines of writing.
#include "art/items.h"
#include "art/material_ramps.h"
#include "art/painter.h"
#include "art/palette.h"
#include "data/hechizos_tabla.h"
#include "data/items.h"

namespace art::items {

namespace {
namespace r = gear::ramps;
inline constexpr uint32_t kYellow[] = {pal::kGold[0], pal::kGold[1], pal::kGold[2]};
inline constexpr uint32_t kBlack[] = {pal::kUiDark[0], pal::kUiDark[1], pal::kUiDark[2]};
inline constexpr uint32_t kWhite[] = {pal::kUiLight[0], pal::kUiLight[1], pal::kUiLight[2]};
inline constexpr uint32_t kRedLiquid[] = {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2]};
inline constexpr uint32_t kBlueLiquid[] = {pal::kClothBlue[0], pal::kClothBlue[1],
                                           pal::kClothBlue[2]};
inline constexpr uint32_t kVioletLiquid[] = {pal::kClothPurple[0], pal::kClothPurple[1],
                                             pal::kClothPurple[2]};
inline constexpr uint32_t kGreenLiquid[] = {pal::kClothGreen[0], pal::kClothGreen[1],
                                            pal::kClothGreen[2]};
inline constexpr uint32_t kPotionNeck[] = {pal::kStone[1], pal::kStone[2], pal::kStone[3]};
inline constexpr uint32_t kParchment[] = {pal::kSand[0], pal::kSand[1], pal::kSand[2],
                                          pal::kSand[3]};

// The seal tells the family: healing green, concealment silver, harm red, binding violet,
// summoning gold.
Ramp sealFor(int spell) {
  if (spell <= 3) return r::kGreen;
  if (spell == 4) return r::kSteel;
  if (spell <= 11) return r::kRed;
  if (spell <= 13) return r::kPurple;
  return r::kGold;
}

}  // namespace

Ramp potionLiquid(int item) {
  switch (item) {
    case data::item::kPocionRoja: return kRedLiquid;
    case data::item::kPocionAzul: return kBlueLiquid;
    case data::item::kPocionVioleta: return kVioletLiquid;
    case data::item::kPocionAmarilla: return kYellow;
    case data::item::kPocionVerde: return kGreenLiquid;
    case data::item::kPocionNegra: return kBlack;
    case data::item::kPocionBlanca: return kWhite;
    default: return {};
  }
}

void paintPotion(rt::Image& img, int item) {
  Model m;
  m.parts.push_back(shape({{13, 5}, {19, 5}, {19, 13}, {13, 13}}, kPotionNeck));
  m.parts.push_back(shape({{13.5, 2}, {18.5, 2}, {18.5, 6}, {13.5, 6}}, r::kWood));
  m.parts.push_back(oval({16, 20}, 10, 9.5, potionLiquid(item)));
  m.glints.push_back({11, 15, 0});
  m.glints.push_back({12, 14, 0});
  renderFlat(img, m);
  // The glass shows above the liquid's surface.
  for (int x = 9; x <= 23; ++x) dotOnPaint(img, x, 13, pal::kStone[2]);
}

void paintScroll(rt::Image& img, int item) {
  const int spell = item - data::kPrimerPergamino;
  Model m;
  m.parts.push_back(shape({{7, 7}, {25, 7}, {25, 25}, {7, 25}}, kParchment));
  m.parts.push_back(capsule({5, 7}, 2.4, {27, 7}, 2.4, kParchment, Finish::Round, 0.1));
  m.parts.push_back(capsule({5, 25}, 2.4, {27, 25}, 2.4, kParchment));
  m.parts.push_back(shape({{20, 22}, {22, 22}, {23, 30}, {21, 28}, {19, 30}}, sealFor(spell)));
  m.parts.push_back(ball({21, 22}, 3.2, sealFor(spell), 0.1));
  renderFlat(img, m);
  // Its own writing: a line's length and breaks from the spell's number.
  for (int row = 0; row < 5; ++row) {
    const uint32_t h = hash32(uint32_t(spell * 7 + row + 1));
    const int len = 7 + int(h % 9), gap = 2 + int((h >> 5) % 5);
    const int y = 11 + row * 2;
    if (row >= 4 && len > 9) continue;
    for (int x = 9; x < 9 + len && x < 24; ++x)
      if (x != 9 + gap && !(row >= 3 && x > 16)) dotOnPaint(img, x, y, pal::kEarth[1]);
  }
}

}  // namespace art::items
