// Helmets and hats, drawn by the same painters as the ones worn on the heads, and the three
// shields face on.
#include <algorithm>
#include <cmath>

#include "art/character_bodies.h"
#include "art/character_heads.h"
#include "art/items.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/material_ramps.h"
#include "data/items.h"

namespace art::items {

namespace {

// The upper half of an ellipse standing on the row `base`.
Part dome(double cx, double base, double rx, double ry, Ramp ramp, double light = 0.0) {
  std::vector<Pt> pts;
  for (int i = 0; i <= 16; ++i) {
    const double a = 3.14159265 * i / 16;
    pts.push_back({cx - rx * std::cos(a), base - ry * std::sin(a)});
  }
  return shape(std::move(pts), ramp, light);
}

// A pointed hat: a wide brim and a cone whose tip bends to one side.
void hat(Model& m, Ramp felt, Ramp band, double tall) {
  m.parts.push_back(oval({16, 24}, 13.5, 4, felt, -0.1));
  m.parts.push_back(shape(
      {{9, 24}, {23, 24}, {19, 24 - tall * 0.7}, {22, 24 - tall}, {15, 24 - tall * 0.75}}, felt));
  m.parts.push_back(shape({{9, 24}, {23, 24}, {22.3, 21}, {9.7, 21}}, band));
}

}  // namespace

void paintHeadgear(rt::Image& img, int item) {
  namespace r = gear::ramps;
  namespace it = data::item;
  Model m;
  switch (item) {
    case it::kCascoDeHierro:  // an iron kettle helm: a round crown over a wide brim, a rivetted
                              // band
      m.parts.push_back(oval({16, 21}, 13.5, 4.5, r::kIron, -0.1));
      m.parts.push_back(dome(16, 21, 9, 13, r::kIron, 0.05));
      m.parts.push_back(shape({{7, 17.5}, {25, 17.5}, {25, 20.5}, {7, 20.5}}, r::kSteel));
      break;
    case it::kCascoDeHierroCompleto:  // the closed helm: a visor slit and breaths
      m.parts.push_back(dome(16, 14, 10, 10, r::kIron));
      m.parts.push_back(shape({{6, 13}, {26, 13}, {25, 28}, {7, 28}}, r::kIron));
      m.parts.push_back(shape({{15, 5}, {17, 5}, {17, 28}, {15, 28}}, r::kSteel));
      break;
    case it::kCascoDePlata:  // silver, with cheek guards and a crest
      m.parts.push_back(capsule({16, 4}, 1.8, {24, 8}, 1.4, r::kRed));
      m.parts.push_back(dome(16, 18, 10, 11, kBright));
      m.parts.push_back(shape({{6, 17}, {11, 17}, {11, 27}, {7.5, 25}}, kBright));
      m.parts.push_back(shape({{21, 17}, {26, 17}, {24.5, 25}, {21, 27}}, kBright));
      m.parts.push_back(shape({{5.5, 16}, {26.5, 16}, {26.5, 18.5}, {5.5, 18.5}}, r::kGold));
      break;
    case it::kSombreroDePrincipiante: hat(m, r::kBlue, r::kLeather, 20); break;
    default: hat(m, r::kPurple, r::kGold, 23); break;
  }
  renderFlat(img, m);
  if (item == data::item::kCascoDeHierro)
    for (int x : {9, 13, 19, 23}) darken(img, x, 19);
  if (item == data::item::kCascoDeHierroCompleto) {
    for (int x = 9; x <= 23; ++x) setPixel(img, x, 16, pal::kUiDark[0]);
    for (int x = 10; x <= 22; x += 3)
      if (x < 14 || x > 18)
        setPixel(img, x, 22, pal::kUiDark[1]), setPixel(img, x, 24, pal::kUiDark[1]);
  }
  if (item == data::item::kSombreroDeHechicero) {
    bodies::paintEmblem(img, bodies::Emblem::Star, 15, 13, r::kGold);
    bodies::paintEmblem(img, bodies::Emblem::Moon, 17, 7, art::ramps::kLinen);
  }
}

void paintShield(rt::Image& img, int item) {
  namespace r = gear::ramps;
  Model m;
  if (item ==
      data::item::kEscudoDeTortuga) {  // a turtle's shell: plates in a ring round one in the middle
    m.parts.push_back(oval({16, 16}, 12, 11, r::kShell));
    m.parts.push_back(oval({16, 16}, 4, 3.6, r::kLeaf, 0.1));
    for (int i = 0; i < 6; ++i) {
      const double a = i * 3.14159265 / 3;
      m.parts.push_back(oval({16 + 7.5 * std::cos(a), 16 + 7 * std::sin(a)}, 2.8, 2.6, r::kLeaf));
    }
  } else if (item == data::item::kEscudoDeHierro) {  // iron, round, with a boss and rivets
    m.parts.push_back(oval({16, 16}, 12.5, 12.5, r::kIron));
    m.parts.push_back(oval({16, 16}, 9.5, 9.5, r::kSteel, 0.05));
    m.parts.push_back(ball({16, 16}, 3, r::kIron, 0.2));
    for (int i = 0; i < 8; ++i) {
      const double a = i * 3.14159265 / 4;
      m.parts.push_back(ball({16 + 11 * std::cos(a), 16 + 11 * std::sin(a)}, 0.8, r::kSteel, 0.3));
    }
  } else {  // the imperial kite: blue field, gold rim and crown
    m.parts.push_back(shape({{4, 4}, {28, 4}, {27, 17}, {16, 30}, {5, 17}}, r::kGold));
    m.parts.push_back(shape({{6, 6}, {26, 6}, {25, 17}, {16, 27.5}, {7, 17}}, r::kBlue));
    m.parts.push_back(shape({{14.5, 7}, {17.5, 7}, {17.5, 26}, {14.5, 26}}, art::ramps::kLinen));
  }
  renderFlat(img, m);
  if (item == data::item::kEscudoImperial)
    bodies::paintEmblem(img, bodies::Emblem::Crown, 16, 13, r::kGold);
}

}  // namespace art::items
