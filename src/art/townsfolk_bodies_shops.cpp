// The keepers of the money, magic and arms shops: the banker, the staffs and spells sellers,
// the carpenter and the three armourers. Each is the shared figure in its own clothes, with
// one telling detail that reads at 1x.
#include <algorithm>

#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"
#include "art/townsfolk.h"

namespace art::townsfolk {

namespace {

using namespace ramps;
using Hair = HeadLook::Hair;

// A small four-pointed star of gold on a robe.
void star(rt::Image& img, int x, int y, bool big) {
  touch(img, x, y, big ? pal::kWhite : pal::kGold[2]);
  if (!big) return;
  for (int d : {-1, 1}) {
    touch(img, x + d, y, pal::kGold[2]);
    touch(img, x, y + d, pal::kGold[2]);
  }
}

// A band of gold along the hem of a robe and up its front.
void goldTrim(rt::Image& img, const Outfit& o, bool front) {
  for (int x = 0; x < img.w; ++x) {
    if (alphaOf(img.at(x, o.hem - 1)) != 0xFF) continue;
    touch(img, x, o.hem - 1, x % 2 ? pal::kGold[1] : pal::kGold[2]);
  }
  if (front)
    for (int y = rowsOf(false).shoulder; y < o.hem - 1; ++y) {
      touch(img, 15, y, pal::kGold[2]);
      touch(img, 16, y, pal::kGold[1]);
    }
}

}  // namespace

void paintBanker(rt::Image& img) {
  const Outfit o{.shoes = kBoots,
                 .legs = kSuit,
                 .coat = kSuit,
                 .sleeves = kSuit,
                 .skin = kSkin,
                 .hem = 37,
                 .flare = 0.25,
                 .arms = Arms::Clasped,
                 .seed = 0xBA1u};
  paintFigure(img, o);
  // The white shirt front in the opening of the coat, and a dark cravat.
  for (int y = 18; y < 25; ++y) {
    int hw = std::max(1, 4 - (y - 18) / 2);
    for (int x = 16 - hw; x < 16 + hw; ++x) setPixel(img, x, y, x < 16 ? kLinen[3] : kLinen[2]);
  }
  setPixel(img, 15, 19, pal::kClothRed[0]);
  setPixel(img, 16, 19, pal::kClothRed[0]);
  setPixel(img, 15, 20, pal::kClothRed[1]);
  // The watch chain, looping from a button to the pocket, the watch at its end.
  const int chain[][2] = {{11, 24}, {12, 25}, {13, 26}, {14, 26}, {15, 26},
                          {16, 25}, {18, 24}, {19, 25}, {20, 24}};
  for (int i = 0; i < 9; ++i)
    setPixel(img, chain[i][0], chain[i][1], i % 2 ? pal::kGold[1] : pal::kGold[2]);
  setPixel(img, 17, 24, pal::kGold[2]);
  setPixel(img, 10, 24, pal::kGold[1]);
  setPixel(img, 10, 25, pal::kGold[0]);
  // Lapels, a line lighter than the coat.
  for (int y = 19; y < 25; ++y) {
    touch(img, 12 + (y - 19) / 2, y, kSuit[4]);
    touch(img, 19 - (y - 19) / 2, y, kSuit[3]);
  }
  paintHead(img,
            {.skin = kSkin,
             .hair = kGreyHair,
             .style = Hair::WhiteFringe,
             .moustache = true,
             .spectacles = true,
             .wrinkles = true},
            kHeadX, kHeadY);
}

void paintStaffsAndHats(rt::Image& img) {
  const Outfit o{.shoes = kLeather,
                 .legs = kBlue,
                 .coat = kBlue,
                 .sleeves = kBlue,
                 .skin = kSkin,
                 .hem = 43,
                 .flare = 0.35,
                 .seed = 0x3A6u};
  paintFigure(img, o);
  goldTrim(img, o, false);
  const int stars[][3] = {{11, 23, 1}, {20, 27, 1}, {13, 36, 1}, {19, 39, 0}, {17, 33, 0},
                          {8, 24, 0},  {24, 22, 0}, {10, 40, 1}, {22, 36, 0}, {14, 29, 0}};
  for (const auto& s : stars) star(img, s[0], s[1], s[2] != 0);
  // A rope sash, its knot hanging on the left.
  for (int x = 10; x < 22; ++x) touch(img, x, 30, x % 2 ? kRope[1] : kRope[2]);
  touch(img, 12, 31, kRope[1]);
  touch(img, 12, 32, kRope[2]);
  touch(img, 12, 33, kRope[1]);
}

void paintSpells(rt::Image& img) {
  const Outfit o{.shoes = kLeather,
                 .legs = kPurple,
                 .coat = kPurple,
                 .sleeves = kPurple,
                 .skin = kSkin,
                 .hem = 43,
                 .flare = 0.3,
                 .seed = 0x5E1u};
  paintFigure(img, o);
  goldTrim(img, o, true);
  // Magic runes down the front.
  for (int y : {23, 27, 34, 38}) {
    touch(img, 13, y, pal::kMagic[2]);
    touch(img, 18, y + 2, pal::kMagic[1]);
  }
  // A rolled scroll held upright in the left hand, tied with a red ribbon.
  clothBox(img, 4, 27, 5, 10, kLinen, 0x5E2u);
  for (int x = 4; x < 9; ++x) {
    setPixel(img, x, 27, kLinen[x < 6 ? 2 : 1]);
    setPixel(img, x, 36, kLinen[0]);
  }
  setPixel(img, 6, 27, kLinen[0]);  // the hollow of the roll
  for (int x = 4; x < 9; ++x) setPixel(img, x, 31, pal::kClothRed[x < 6 ? 2 : 1]);
  setPixel(img, 8, 32, pal::kClothRed[1]);
  setPixel(img, 3, 31, pal::kSkinLight[1]);  // the fingers round it
  setPixel(img, 9, 31, pal::kSkinLight[0]);
}

void paintCarpenter(rt::Image& img) {
  const Outfit o{.shoes = kLeather,
                 .legs = kWool,
                 .coat = kGreen,
                 .sleeves = kGreen,
                 .skin = kSkin,
                 .hem = 34,
                 .seed = 0xCA1u};
  paintFigure(img, o);
  paintApron(img, {.top = 23,
                   .waist = 29,
                   .bottom = 38,
                   .bibHalf = 4,
                   .skirtHalf = 5,
                   .ramp = kLeather,
                   .seed = 0xCA2u});
  // The pocket with a pencil and a folding rule.
  for (int x = 13; x < 19; ++x) setPixel(img, x, 32, kLeather[0]);
  setPixel(img, 13, 33, kLeather[0]);
  setPixel(img, 18, 33, kLeather[0]);
  setPixel(img, 14, 30, pal::kSand[2]);
  setPixel(img, 14, 31, pal::kSand[1]);
  setPixel(img, 17, 31, pal::kGold[2]);
  setPixel(img, 17, 30, pal::kGold[1]);
  // Rolled-up sleeves: the forearms bare above the hands.
  for (int x = 0; x < img.w; ++x) {
    if (x > 9 && x < 22) continue;
    for (int y = 26; y < 31; ++y) recolour(img, x, y, kGreen, kSkin);
    shiftShade(img, x, 25, kGreen, 1);  // the roll of the cuff
  }
}

void paintWeapons(rt::Image& img) {
  const Outfit o{.shoes = kBoots,
                 .legs = kDarkLeather,
                 .coat = kRed,
                 .sleeves = kTan,
                 .skin = kTan,
                 .hem = 35,
                 .shoulders = 9,
                 .arms = Arms::Bare,
                 .seed = 0xA4Au};
  paintFigure(img, o);
  // The muscles of the bare arms: a shadow under the shoulder and the elbow.
  for (int x = 0; x < img.w; ++x) {
    if (x > 7 && x < 24) continue;
    shiftShade(img, x, 23, kTan, -1);
    shiftShade(img, x, 20, kTan, 1);
  }
  // Leather bracers over the forearms.
  clothBox(img, 3, 26, 5, 5, kLeather, 0xA4Bu);
  clothBox(img, 24, 26, 5, 5, kLeather, 0xA4Cu);
  for (int x : {4, 25}) setPixel(img, x + 1, 28, pal::kGold[2]);
  // A strap across the chest and a broad belt.
  for (int y = 19; y < 30; ++y) {
    int x = 10 + (y - 19);
    touch(img, x, y, kLeather[2]);
    touch(img, x + 1, y, kLeather[1]);
  }
  paintBelt(img, o, 30, kDarkLeather, kIron);
  paintHead(
      img, {.skin = kTan, .hair = kBrownHair, .style = Hair::Bald, .stubble = true, .smile = false},
      kHeadX, kHeadY);
}

void paintArmour(rt::Image& img) {
  const Outfit o{.shoes = kBoots,
                 .legs = kWool,
                 .coat = kIron,
                 .sleeves = kIron,
                 .skin = kSkin,
                 .hem = 35,
                 .seed = 0xA2Au};
  paintFigure(img, o);
  // Rings of mail: every other pixel a shade darker, in offset rows.
  for (int y = 18; y <= 35; ++y)
    for (int x = 0; x < img.w; ++x)
      if ((x + (y / 2) % 2) % 2 == 0 && y % 2 == 0) shiftShade(img, x, y, kIron, -1);
  // The tabard over it, blue with a gold cross, belted.
  props::Cover tabard(img.w, img.h);
  tabard.rect(12, 19, 8, 18, 0);
  tabard.set(12, 36, -1);
  tabard.set(19, 36, -1);
  props::shadeCover(
      img, tabard, kBlue,
      [](int x, int y, int) {
        return 0.85 - 0.06 * (x - 12) - 0.01 * (y - 19) + ((x == 14 && y > 31) ? -0.25 : 0);
      },
      8);
  for (int y = 21; y < 28; ++y)
    setPixel(img, 15, y, pal::kGold[2]), setPixel(img, 16, y, pal::kGold[1]);
  for (int x = 13; x < 19; ++x) setPixel(img, x, 23, x < 16 ? pal::kGold[2] : pal::kGold[1]);
  paintBelt(img, o, 30, kLeather, kGold);
}

void paintHelmetsAndShields(rt::Image& img) {
  const Outfit o{.shoes = kBoots,
                 .legs = kIron,
                 .coat = kRed,
                 .sleeves = kRed,
                 .skin = kSkin,
                 .hem = 34,
                 .shoulders = 8,
                 .seed = 0xC5Eu};
  paintFigure(img, o);
  // A polished breastplate: round, a bright streak on its lit side, a ridge down the middle.
  props::Cover plate(img.w, img.h);
  plate.ellipse(16, 24, 6.6, 6.4, 0);
  plate.rect(10, 19, 12, 5, 0);
  for (int y = 29; y < 32; ++y) plate.rect(10 + (y - 29), y, 12 - 2 * (y - 29), 1, 1);
  props::Cover pauldron(img.w, img.h);
  pauldron.ellipse(8.5, 20.5, 3.6, 2.8, 0);
  pauldron.ellipse(23.5, 20.5, 3.6, 2.8, 1);
  auto shine = [](int x, int y, int) {
    double l = 0.75 - 0.07 * (x - 10) - 0.025 * (y - 18);
    if (x == 12 || x == 13) l += 0.35;
    return l;
  };
  props::shadeCover(img, plate, kIron, shine, 4);
  for (int y = 20; y < 30; ++y) touch(img, 16, y, kIron[1]);
  setPixel(img, 12, 21, pal::kWhite);
  props::shadeCover(
      img, pauldron, kIron,
      [](int x, int y, int part) { return 0.85 - 0.08 * (x - (part ? 20 : 5)) - 0.1 * (y - 18); },
      4);
  // Faulds: bands of plate over the hips.
  for (int y = 31; y < 35; y += 2) {
    int hw = coatHalfWidth(o, y);
    clothBox(img, 16 - hw, y, 2 * hw, 2, kIron, 0xC5Fu + y);
  }
}

void paintTailor(rt::Image& img) {
  const Outfit o{.shoes = kLeather,
                 .legs = kPurple,
                 .coat = kRed,
                 .sleeves = kRed,
                 .skin = kSkin,
                 .hem = 33,
                 .flare = 0.5,
                 .seed = 0x5A5u};
  paintFigure(img, o);
  // Gold buttons and trim.
  for (int y = 20; y < 31; y += 3)
    setPixel(img, 16, y, pal::kGold[2]), setPixel(img, 16, y + 1, pal::kGold[0]);
  for (int x = 9; x < 23; ++x) touch(img, x, 33, x % 2 ? pal::kGold[1] : pal::kGold[2]);
  // Slashed sleeves show gold beneath.
  for (int y : {22, 25}) {
    touch(img, 7, y, pal::kGold[2]);
    touch(img, 24, y, pal::kGold[1]);
  }
  // The measuring tape round the neck, its ends hanging down the chest.
  for (int y = 18; y < 29; ++y) {
    uint32_t c = y % 3 == 0 ? pal::kEarth[1] : pal::kSand[3];
    setPixel(img, 12, y, c);
    if (y < 26) setPixel(img, 19, y, y % 3 == 0 ? pal::kEarth[1] : pal::kSand[2]);
  }
  setPixel(img, 13, 18, pal::kSand[3]);
  setPixel(img, 18, 18, pal::kSand[2]);
  // A white collar.
  for (int x = 13; x < 19; ++x) setPixel(img, x, 18, x < 16 ? kLinen[3] : kLinen[2]);
}

}  // namespace art::townsfolk
