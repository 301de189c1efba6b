// The keepers of the cloth, food and trade shops: the robe maker, the small races' tailor,
// the cook, the tavern keeper, the herbalist, the smith and the fisherman.
#include <algorithm>

#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"
#include "art/townsfolk.h"

namespace art::townsfolk {

namespace {

using namespace ramps;
using Hair = HeadLook::Hair;

// The patches of the small tailor's coat, each its own cloth.
constexpr Ramp kPatches[] = {kRed, kBlue, kGold, kGreen, kPurple, kOilskin};

// A braid hanging from (x, top) to `bottom`: strands crossing every other row, a ribbon tie.
void braid(rt::Image& img, int x, int top, int bottom, Ramp hair) {
  for (int y = top; y <= bottom; ++y) {
    bool cross = y % 2 == 0;
    setPixel(img, x, y, hair[cross ? 2 : 1]);
    setPixel(img, x + 1, y, hair[cross ? 1 : 2]);
    setPixel(img, x + 2, y, hair[0]);
    setPixel(img, x - 1, y, hair[0]);
  }
  for (int i = -1; i < 3; ++i) setPixel(img, x + i, bottom - 1, pal::kClothGreen[i < 1 ? 2 : 1]);
  setPixel(img, x, bottom + 1, hair[1]);
  setPixel(img, x + 1, bottom + 1, hair[0]);
}

}  // namespace

void paintRobes(rt::Image& img) {
  const Outfit o{.shoes = kLeather,
                 .legs = kGreen,
                 .coat = kGreen,
                 .sleeves = kGreen,
                 .skin = kSkin,
                 .hem = 43,
                 .flare = 0.3,
                 .seed = 0x70Bu};
  paintFigure(img, o);
  // A white panel down the front, widening to the hem, and white cuffs and collar.
  props::Cover panel(img.w, img.h);
  for (int y = 19; y <= 42; ++y) {
    int hw = 2 + (y - 19) / 8;
    panel.rect(16 - hw, y, 2 * hw, 1, 0);
  }
  props::shadeCover(
      img, panel, kLinen,
      [](int x, int y, int) {
        return 0.9 - 0.1 * (x - 14) - 0.005 * (y - 19) + (x == 16 && y > 31 ? -0.3 : 0);
      },
      8);
  for (int x = 12; x < 20; ++x) setPixel(img, x, 18, x < 16 ? kLinen[3] : kLinen[2]);
  for (int x = 0; x < img.w; ++x) {
    if (x > 9 && x < 22) continue;
    for (int y = 29; y < 31; ++y) recolour(img, x, y, kGreen, kLinen);
  }
  // A green sash knotted on the hip.
  for (int x = 10; x < 22; ++x) touch(img, x, 29, x % 3 ? pal::kFoliage[2] : pal::kFoliage[1]);
  setPixel(img, 19, 30, pal::kFoliage[2]);
  setPixel(img, 19, 31, pal::kFoliage[1]);
  setPixel(img, 20, 32, pal::kFoliage[1]);
}

void paintSmallTailor(rt::Image& img) {
  const Outfit o{.shoes = kLeather,
                 .legs = kDarkLeather,
                 .coat = kRed,
                 .sleeves = kRed,
                 .skin = kSkin,
                 .hem = 39,
                 .flare = 0.4,
                 .shoulders = 8,
                 .shortBody = true,
                 .seed = 0x5B1u};
  paintFigure(img, o);
  // Patchwork: the coat cut into squares of every cloth, stitched with a light thread.
  const Rows r = rowsOf(true);
  for (int y = r.shoulder - 1; y <= o.hem; ++y)
    for (int x = 0; x < img.w; ++x) {
      int px = (x + 2) / 4, py = (y + 2 * px) / 4;
      Ramp to = kPatches[(px * 2 + py) % std::size(kPatches)];
      recolour(img, x, y, kRed, to.size() == 5 ? to.subspan(1) : to);
    }
  // A pincushion on the wrist and a pair of shears on the belt.
  paintBelt(img, o, 34, kLeather, kGold);
  setPixel(img, 7, 33, pal::kClothRed[2]);
  setPixel(img, 8, 33, pal::kClothRed[1]);
  setPixel(img, 7, 32, pal::kMetal[3]);
  setPixel(img, 9, 32, pal::kMetal[3]);
  setPixel(img, 20, 36, pal::kMetal[3]);
  setPixel(img, 21, 37, pal::kMetal[2]);
  setPixel(img, 19, 37, pal::kMetal[2]);
}

void paintFood(rt::Image& img) {
  const Outfit o{.shoes = kDarkLeather,
                 .legs = kDarkLeather,
                 .coat = kLeather,
                 .sleeves = kLeather,
                 .skin = kSkin,
                 .hem = 34,
                 .flare = 0,
                 .shoulders = 8,
                 .seed = 0xF00u};
  paintFigure(img, o);
  paintApron(img, {.top = 22,
                   .waist = 29,
                   .bottom = 40,
                   .bibHalf = 5,
                   .skirtHalf = 6,
                   .ramp = kLinen,
                   .seed = 0xF01u});
  // A few stains of the kitchen, and a towel over the shoulder.
  setPixel(img, 18, 34, pal::kSand[1]);
  setPixel(img, 12, 37, pal::kSand[1]);
  setPixel(img, 13, 37, pal::kSand[0]);
  clothBox(img, 21, 18, 4, 11, kLinen, 0xF02u);
  for (int y = 20; y < 28; y += 3) setPixel(img, 22, y, pal::kClothRed[1]);
  for (int y = 21; y < 28; y += 3) setPixel(img, 23, y, pal::kClothRed[1]);
}

void paintTavern(rt::Image& img) {
  const Outfit o{.shoes = kLeather,
                 .legs = kBlue,
                 .coat = kBlue,
                 .sleeves = kLinen,
                 .skin = kSkin,
                 .hem = 43,
                 .flare = 0.45,
                 .shoulders = 6,
                 .seed = 0xBEEu};
  paintFigure(img, o);
  // A white blouse above a laced red bodice.
  props::Cover bodice(img.w, img.h);
  for (int y = 18; y < 31; ++y) {
    int hw = y < 22 ? 5 : (y < 27 ? 5 : 4);
    bodice.rect(16 - hw, y, 2 * hw, 1, y < 22 ? 0 : 1);
  }
  props::shadeCover(
      img, bodice, kLinen,
      [](int x, int y, int) { return 0.9 - 0.08 * (x - 11) - 0.02 * (y - 18); }, 8);
  props::Cover red(img.w, img.h);
  for (int y = 22; y < 31; ++y) red.rect(y < 27 ? 11 : 12, y, y < 27 ? 10 : 8, 1, 0);
  props::shadeCover(
      img, red, kRed, [](int x, int y, int) { return 0.85 - 0.06 * (x - 11) - 0.01 * (y - 22); },
      8);
  for (int y = 23; y < 30; y += 2) {  // the lacing
    setPixel(img, 15, y, pal::kUiLight[1]);
    setPixel(img, 16, y + 1, pal::kUiLight[0]);
  }
  paintApron(img, {.top = 31,
                   .waist = 31,
                   .bottom = 41,
                   .bibHalf = 5,
                   .skirtHalf = 5,
                   .ramp = kLinen,
                   .seed = 0xBEFu});
  const HeadLook head{.skin = kSkin, .hair = kAuburn, .style = Hair::Braids, .woman = true};
  paintHead(img, head, kHeadX, kHeadY);
  braid(img, 8, 17, 28, kAuburn);
  braid(img, 22, 17, 27, kAuburn);
}

void paintPotions(rt::Image& img) {
  const Outfit o{.shoes = kLeather,
                 .legs = kLeather,
                 .coat = kLeather,
                 .sleeves = kHerb,
                 .skin = kSkin,
                 .hem = 43,
                 .flare = 0.3,
                 .shoulders = 6,
                 .arms = Arms::Clasped,
                 .seed = 0x9071u};
  paintFigure(img, o);
  // A mantle of the hood's cloth over the shoulders.
  props::Cover mantle(img.w, img.h);
  for (int y = 17; y < 26; ++y) {
    int hw = std::min(9, 5 + (y - 17));
    mantle.rect(16 - hw, y, 2 * hw, 1, 0);
  }
  props::shadeCover(
      img, mantle, kGreen,
      [](int x, int y, int) {
        return 0.8 - 0.04 * (x - 7) - 0.03 * (y - 17) + (x % 4 == 0 ? -0.15 : 0);
      },
      8);
  // Pouches of herbs on the belt, a sprig sticking out of one.
  paintBelt(img, o, 31, kDarkLeather, kIron);
  clothBox(img, 8, 32, 4, 4, kDarkLeather, 0x9072u);
  clothBox(img, 20, 32, 4, 4, kDarkLeather, 0x9073u);
  setPixel(img, 21, 31, pal::kFoliage[3]);
  setPixel(img, 22, 30, pal::kFoliage[2]);
  // A potion held in both hands: a round bottle glowing through the glass, a cork on top.
  props::Cover bottle(img.w, img.h);
  bottle.ellipse(16, 27.5, 2.6, 2.6, 0);
  bottle.rect(15, 24, 2, 2, 1);
  constexpr uint32_t kGlass[] = {pal::kWater[0], pal::kMagic[0], pal::kMagic[1], pal::kMagic[2]};
  props::shadeCover(
      img, bottle, kGlass,
      [](int x, int y, int part) { return part ? 0.9 : 0.85 - 0.1 * (x - 14) - 0.05 * (y - 25); },
      6);
  setPixel(img, 15, 24, pal::kEarth[2]);
  setPixel(img, 16, 24, pal::kEarth[1]);
  setPixel(img, 15, 26, pal::kWhite);
  paintHead(img,
            {.skin = kSkin,
             .hair = kGreyHair,
             .style = Hair::Hood,
             .hood = kGreen,
             .wrinkles = true,
             .woman = true},
            kHeadX, kHeadY);
}

namespace {

// A smith at the forge: a bib apron from chest to knee over his shirt, and a hammer hanging from
// the belt with its head up. What he wears and his metal set one smith apart from the other.
struct Herrero {
  Ramp coat, sleeves, apron, metal;
  Arms arms;
  uint32_t seed;
};

Outfit figuraDeHerrero(rt::Image& img, const Herrero& h) {
  const Outfit o{.shoes = kBoots,
                 .legs = kWool,
                 .coat = h.coat,
                 .sleeves = h.sleeves,
                 .skin = kSkin,
                 .hem = 34,
                 .shoulders = 8,
                 .arms = h.arms,
                 .seed = h.seed};
  paintFigure(img, o);
  paintApron(img, {.top = 21,
                   .waist = 29,
                   .bottom = 40,
                   .bibHalf = 5,
                   .skirtHalf = 6,
                   .ramp = h.apron,
                   .seed = h.seed + 1});
  return o;
}

void martilloAlCinto(rt::Image& img, const Outfit& o, const Herrero& h) {
  paintBelt(img, o, 30, kLeather, h.metal);
  clothBox(img, 20, 31, 2, 7, kLeather, h.seed + 3);
  clothBox(img, 18, 28, 6, 3, h.metal, h.seed + 4);
}

}  // namespace

void paintSmith(rt::Image& img) {
  const Herrero h{kWool, kSkin, kDarkLeather, kIron, Arms::Bare, 0x5317u};
  const Outfit o = figuraDeHerrero(img, h);
  // Soot on the apron and the arms, thickest low down where the sparks fall.
  for (int y = 20; y < 42; ++y)
    for (int x = 0; x < img.w; ++x) {
      uint32_t hh = hash2(x, y, 0x5319u) % 100;
      if (hh < static_cast<uint32_t>(y - 20) / 2) shiftShade(img, x, y, kDarkLeather, -1);
      if (hh < 6) shiftShade(img, x, y, kSkin, -1);
    }
  martilloAlCinto(img, o, h);
}

// The master of the forge: a red shirt under a clean apron trimmed in gold, a gold chain of his
// guild across the bib and a hammer with a gilded head.
void paintMasterSmith(rt::Image& img) {
  const Herrero h{kRed, kRed, kLeather, kGold, Arms::Sides, 0x5321u};
  const Outfit o = figuraDeHerrero(img, h);
  clothBox(img, 11, 21, 10, 1, kGold, 0x5325u);
  for (int k = 0; k < 5; ++k)
    clothBox(img, 12 + 2 * k, 23 + (k < 3 ? k : 4 - k), 1, 1, kGold, 0x5326u);
  martilloAlCinto(img, o, h);
}

void paintFisherman(rt::Image& img) {
  const Outfit o{.shoes = kBoots,
                 .legs = kBoots,
                 .coat = kOilskin,
                 .sleeves = kOilskin,
                 .skin = kSkin,
                 .hem = 38,
                 .flare = 0.25,
                 .seed = 0xF15u};
  paintFigure(img, o);
  // A high collar, wooden toggles down the front.
  for (int x = 12; x < 20; ++x) setPixel(img, x, 18, x < 16 ? kOilskin[4] : kOilskin[3]);
  for (int y = 21; y < 37; y += 4) {
    setPixel(img, 15, y, pal::kEarth[1]);
    setPixel(img, 16, y, pal::kEarth[0]);
  }
  for (int y = 19; y < 38; ++y) touch(img, 17, y, kOilskin[1]);
  // A fish held by the tail in the right hand, hanging head down.
  props::Cover fish(img.w, img.h);
  fish.ellipse(24, 38, 1.8, 4.2, 0);
  fish.rect(23, 33, 2, 1, 1);
  fish.rect(22, 34, 4, 1, 1);
  constexpr uint32_t kScales[] = {pal::kWater[0], pal::kMetal[1], pal::kMetal[2], pal::kMetal[3]};
  props::shadeCover(
      img, fish, kScales,
      [](int x, int y, int) { return 0.85 - 0.25 * (x - 22) - 0.02 * (y - 34); }, 6);
  setPixel(img, 24, 40, pal::kUiDark[1]);  // its eye
  setPixel(img, 23, 37, pal::kWater[3]);
}

}  // namespace art::townsfolk
