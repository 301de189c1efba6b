// The pictures of the 228 items: "spr_items", frame i for item i, 32 x 32 with its origin at
// the middle of the bottom edge. They sit in the inventory bar's slots, in the trade panel and on
// the ground, so each reads as an icon on a dark plate: lit from the top left, outlined one shade
// darker, with a small translucent shadow to the bottom right.
//
// These sprites take the fixed numbers 9860 to 9879.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/character_gear.h"
#include "runtime/sprites.h"

namespace art {

constexpr int kFirstItemSprite = 9860;
constexpr int kLastItemSprite = 9879;
constexpr int kSprItems = 9860;  // "spr_items"
constexpr int kItemCount = 228;
constexpr int kItemSize = 32;

void paintItemSprites(rt::SpriteBank& bank);

// --- the painters behind paintItemSprites, one file per family ------------------------------
namespace items {

using Ramp = std::span<const uint32_t>;
using gear::Finish;
using gear::Model;
using gear::Part;

// Polished metal, from its shadow to the glint.
inline constexpr uint32_t kBright[] = {pal::kMetal[0], pal::kMetal[1], pal::kMetal[2],
                                       pal::kMetal[3], pal::kUiLight[2]};

// items_shapes.cpp: every icon is a gear model, either laid in picture coordinates or turned
// so its u axis runs from the bottom left to the top right (the weapons' inventory angle).
struct Pt {
  double x, y;
};
Part capsule(Pt a, double ra, Pt b, double rb, Ramp ramp, Finish f = Finish::Round,
             double light = 0.0);
Part chain(std::vector<gear::Node> nodes, Ramp ramp, Finish f = Finish::Round, double light = 0.0);
Part ball(Pt c, double r, Ramp ramp, double light = 0.0);
Part shape(std::vector<Pt> points, Ramp ramp, double light = 0.0);
// A filled ellipse as a polygon, lit flat from the top left.
Part oval(Pt c, double rx, double ry, Ramp ramp, double light = 0.0);
void renderFlat(rt::Image& img, const Model& m);
// u from (hx, hy) towards the top right, v towards the bottom right.
void renderDiagonal(rt::Image& img, const Model& m, double hx, double hy, double scale = 1.0);
// Darkens the painted pixels of `img` where `keep` says so, one shade within their family.
void darkenWhere(rt::Image& img, bool (*keep)(int x, int y));
void darken(rt::Image& img, int x, int y);
void lighten(rt::Image& img, int x, int y);
// Paints only over pixels that already hold paint.
void dotOnPaint(rt::Image& img, int x, int y, uint32_t colour);
// The translucent shadow cast to the bottom right on the empty pixels.
void dropShadow(rt::Image& img);
bool solid(const rt::Image& img, int x, int y);

// The families; each paints item `item` of its range on a blank picture.
void paintWeapon(rt::Image& img, int item);    // items_weapons.cpp: 0-27, 227
void paintArrow(rt::Image& img, int item);     // items_weapons.cpp: 29-32, 217
void paintGarment(rt::Image& img, int item);   // items_garments.cpp: every "ropa"
void paintHeadgear(rt::Image& img, int item);  // items_gear.cpp: 93-97
void paintShield(rt::Image& img, int item);    // items_gear.cpp: 98-100
void paintTool(rt::Image& img, int item);      // items_tools.cpp: 140, 144-147, 154-159
void paintFood(rt::Image& img, int item);      // items_food.cpp: 101-119
void paintPotion(rt::Image& img, int item);    // items_magic.cpp: 141-143, 218-221
void paintScroll(rt::Image& img, int item);    // items_magic.cpp: 120-139
void paintMaterial(rt::Image& img, int item);  // items_materials.cpp: pelts, ores, ingots

// Which family paints an item.
enum class ItemFamily {
  Weapon,
  Arrow,
  Garment,
  Headgear,
  Shield,
  Tool,
  Food,
  Potion,
  Scroll,
  Material,
  None
};
ItemFamily familyOf(int item);

// The colour family a potion's liquid takes from its name, for the painters and the tests.
Ramp potionLiquid(int item);

}  // namespace items

}  // namespace art
