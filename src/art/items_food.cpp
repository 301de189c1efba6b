// Food and drink: fruit, bread and cakes, meat and cheese, five fish, and four drinks in
// their vessels.
#include <cmath>

#include "art/items.h"
#include "art/material_ramps.h"
#include "art/painter.h"
#include "art/palette.h"
#include "data/items.h"

namespace art::items {

namespace {
namespace r = gear::ramps;
namespace it = data::item;
// Ramps list the shadow colour first, as kBright does. A Ramp is a span that owns no colours, so
// these arrays live at namespace scope, where they outlast any model built from them.
inline constexpr uint32_t kCrust[] = {pal::kEarth[1], pal::kSand[0], pal::kSand[1], pal::kSand[2]};
inline constexpr uint32_t kCream[] = {pal::kSand[1], pal::kUiLight[0], pal::kUiLight[1],
                                      pal::kUiLight[2]};
inline constexpr uint32_t kCheese[] = {pal::kGold[0], pal::kGold[1], pal::kGold[2], pal::kSand[3]};
inline constexpr uint32_t kMeat[] = {pal::kEarth[0], pal::kClothRed[0], pal::kClothRed[1],
                                     pal::kSkinLight[1]};
inline constexpr uint32_t kRoast[] = {pal::kEarth[0], pal::kEarth[2], pal::kGold[1], pal::kSand[2]};
inline constexpr uint32_t kBerry[] = {pal::kUiDark[1], pal::kClothPurple[0], pal::kClothPurple[1],
                                      pal::kClothPurple[2]};
inline constexpr uint32_t kGlass[] = {pal::kStone[1], pal::kStone[3], pal::kUiLight[1],
                                      pal::kUiLight[2]};
inline constexpr uint32_t kWater[] = {pal::kWater[0], pal::kWater[1], pal::kWater[2],
                                      pal::kWater[3]};
inline constexpr uint32_t kOrange[] = {pal::kEarth[1], pal::kClothRed[2], pal::kGold[1],
                                       pal::kGold[2]};
inline constexpr uint32_t kFish[] = {pal::kStone[0], pal::kStone[1], pal::kMetal[2],
                                     pal::kMetal[3]};
inline constexpr uint32_t kSalmon[] = {pal::kClothRed[0], pal::kClothRed[2], pal::kSkinLight[1],
                                       pal::kSkinLight[2]};
inline constexpr uint32_t kSea[] = {pal::kEarth[0], pal::kGold[0], pal::kGold[1], pal::kGold[2]};

// Sizes are in picture pixels around the centre (16, 16). The tail reaches 3 pixels beyond the
// body, so a length above 26 would run off the 32-pixel picture.
struct Fish {
  double length, height;
  Ramp body, fin;
  bool bill;
};

// The fish faces right. With length 20 and height 8, the body spans x 6 to 26, and the tail fans
// from its tip at (7, 16), one pixel inside the body, back to x = 3.
void fish(Model& m, const Fish& f) {
  const double x0 = 16 - f.length / 2, x1 = 16 + f.length / 2;
  m.parts.push_back(
      shape({{x0 - 3, 16 - f.height * 0.8}, {x0 + 1, 16}, {x0 - 3, 16 + f.height * 0.8}}, f.fin));
  m.parts.push_back(oval({16, 16}, f.length / 2, f.height / 2, f.body));
  // The back fin's base corners dip slightly below the top of the body, so no gap opens between
  // them.
  m.parts.push_back(shape(
      {{14, 16 - f.height / 2 + 0.5}, {18, 16 - f.height / 2 - 2.5}, {20, 16 - f.height / 2 + 0.8}},
      f.fin));
  // The bill adds 6 pixels in front, so it needs a short body: length 17 puts its tip at x = 30.5,
  // while 21 would put it at 32.5, outside the picture.
  if (f.bill) m.parts.push_back(capsule({x1 - 1, 15.5}, 1.0, {x1 + 6, 14.5}, 0.3, f.body));
}

}  // namespace

void paintFood(rt::Image& img, int item) {
  Model m;
  // The eye is a single pixel, so it has to wait until the model has been rendered.
  bool fishEye = false;
  switch (item) {
    case it::kManzana:  // apple
      m.parts.push_back(oval({16, 18}, 9, 8.5, r::kRed));
      m.parts.push_back(capsule({16, 10}, 0.7, {17, 6}, 0.6, r::kWood));
      m.parts.push_back(oval({20, 8}, 3, 1.5, r::kLeaf));
      m.glints.push_back({12, 14, 0});
      break;
    case it::kPorcionDeTarta:  // a slice of pie: crust, filling
      // The three bands share their slanted edges: the crust's upper edge is the filling's lower
      // one, and so on upwards. Move a shared corner in both shapes or a gap appears.
      m.parts.push_back(shape({{5, 22}, {27, 14}, {27, 22}, {5, 26}}, kCrust));
      m.parts.push_back(shape({{5, 20}, {27, 10}, {27, 14}, {5, 22}}, r::kRed));
      m.parts.push_back(shape({{5, 18}, {27, 7}, {27, 10}, {5, 20}}, kCrust, 0.1));
      break;
    case it::kFrutasDelBosque:  // forest berries in a leaf
      m.parts.push_back(oval({16, 20}, 12, 6, r::kLeaf));
      // Only the first point names its type, which is enough for the loop to deduce a list of Pt.
      // The height test turns just the top berry, at y = 10, red.
      for (Pt p : {Pt{11, 17}, {16, 16}, {21, 17}, {13, 13}, {19, 13}, {16, 10}})
        m.parts.push_back(ball(p, 2.8, p.y < 12 ? r::kRed : kBerry));
      break;
    case it::kPanDeTrigo:
    case it::kPanDeMaiz:  // loaves: wheat long, maize round and golden
      if (item == data::item::kPanDeTrigo)
        m.parts.push_back(oval({16, 17}, 13, 7, kCrust));
      else
        m.parts.push_back(oval({16, 17}, 10, 9, kCheese));
      break;
    case it::kPastel:  // a cake with cream and a cherry
      m.parts.push_back(shape({{5, 14}, {27, 14}, {27, 26}, {5, 26}}, kCrust));
      // Centred on the cake's top edge, the cream hides the straight line and bulges over it.
      m.parts.push_back(oval({16, 14}, 11, 4, kCream));
      m.parts.push_back(ball({16, 10}, 2.5, r::kRed));
      break;
    case it::kPollo:  // a chicken leg
      m.parts.push_back(oval({13, 14}, 8, 7, kRoast));
      // The bone starts inside the meat, so the two stay joined; the chop's bone does the same.
      m.parts.push_back(capsule({17, 18}, 1.3, {25, 26}, 1.1, kCream));
      m.parts.push_back(ball({26, 27}, 2.0, kCream));
      break;
    case it::kChuleta:  // a chop with its bone
      m.parts.push_back(oval({14, 16}, 10, 8, kMeat));
      m.parts.push_back(oval({12, 15}, 4, 3, kCream, 0.1));
      m.parts.push_back(capsule({22, 19}, 1.4, {29, 25}, 1.2, kCream));
      break;
    case it::kQuesoDeCabra:  // a wedge of goat cheese
      m.parts.push_back(shape({{4, 22}, {28, 14}, {28, 24}, {4, 26}}, kCheese));
      // The top face shares the edge from (4, 22) to (28, 14) with the front face.
      m.parts.push_back(shape({{4, 22}, {20, 9}, {28, 14}}, kCream));
      break;
    case it::kSandia:  // a slice of watermelon
      m.parts.push_back(shape({{3, 12}, {29, 12}, {24, 21}, {16, 24}, {8, 21}}, r::kGreen));
      // Flesh and rind both start at y = 12, so the cut side shows no rind, while 2.5 pixels of
      // green remain at the bottom.
      m.parts.push_back(shape({{5, 12}, {27, 12}, {23, 19}, {16, 21.5}, {9, 19}}, r::kRed));
      break;
    case it::kMerluza: fish(m, {20, 8, kFish, kFish, false}), fishEye = true; break;
    case it::kPejerrey: fish(m, {18, 7.5, kWater, kFish, false}), fishEye = true; break;
    case it::kPezEspada: fish(m, {17, 8, kWater, r::kBlue, true}), fishEye = true; break;
    case it::kSalmon: fish(m, {21, 9, kSalmon, kFish, false}), fishEye = true; break;
    case it::kCaballitoDeMar:  // a seahorse
      // Nodes are x, y and radius. The last one turns back up and left to curl the tail.
      m.parts.push_back(chain(
          {{17, 6, 3.2}, {15, 12, 3.4}, {16, 18, 3.0}, {18, 23, 2.0}, {15, 27, 1.2}, {13, 25, 0.8}},
          kSea));
      m.parts.push_back(capsule({18, 7}, 1.4, {23, 9}, 0.9, kSea));
      break;
    case it::kAgua:  // water in a glass flask
      m.parts.push_back(oval({16, 19}, 9, 9, kWater));
      // The neck runs down to y = 12, past the flask's top at y = 10, so they overlap.
      m.parts.push_back(shape({{13.5, 4}, {18.5, 4}, {18.5, 12}, {13.5, 12}}, kGlass));
      break;
    case it::kCerveza:  // a tankard of ale with its foam
      // The handle's upper end starts within the tankard's side, leaving no gap at the joint.
      m.parts.push_back(capsule({22, 12}, 1.4, {26, 20}, 1.4, r::kWood));
      m.parts.push_back(shape({{7, 10}, {23, 10}, {22, 27}, {8, 27}}, r::kWood));
      m.parts.push_back(oval({15, 10}, 9, 3, kCream, 0.1));
      break;
    case it::kVino:  // a bottle of wine
      m.parts.push_back(shape({{9, 13}, {23, 13}, {23, 28}, {9, 28}}, r::kPurple));
      m.parts.push_back(shape({{13.5, 3}, {18.5, 3}, {18.5, 13}, {13.5, 13}}, r::kPurple));
      m.parts.push_back(shape({{10, 17}, {22, 17}, {22, 23}, {10, 23}}, kCream));
      break;
    // An item without a case of its own also ends up here and is drawn as juice.
    default:  // fruit juice in a glass
      m.parts.push_back(shape({{8, 7}, {24, 7}, {22, 27}, {10, 27}}, kGlass));
      m.parts.push_back(shape({{9, 11}, {23, 11}, {21.5, 25.5}, {10.5, 25.5}}, kOrange));
      m.parts.push_back(ball({22, 8}, 2.5, r::kGreen));
      break;
  }
  // Everything below edits finished pixels, so it must follow the render.
  renderFlat(img, m);
  // One spot serves all four fish because they share a centre, and even the shortest body reaches
  // x = 24.5.
  if (fishEye) setPixel(img, 22, 15, pal::kUiDark[0]);
  if (item == data::item::kSandia)
    for (Pt p : {Pt{10, 14}, {14, 16}, {18, 16}, {22, 14}, {16, 19}})
      dotOnPaint(img, int(p.x), int(p.y), pal::kUiDark[0]);
  if (item == data::item::kPanDeTrigo)  // the baker's cuts across the loaf
    for (int c = 0; c < 3; ++c)
      for (int t = 0; t < 4; ++t) darken(img, 10 + c * 5 + t, 13 + t);
  if (item == data::item::kPanDeMaiz)
    for (int y = 11; y < 24; y += 3)
      for (int x = 8; x < 25; x += 3) darken(img, x + (y / 3) % 2, y);
  if (item == data::item::kQuesoDeCabra)
    for (Pt p : {Pt{10, 23}, {17, 21}, {24, 19}}) darken(img, int(p.x), int(p.y));
}

}  // namespace art::items
