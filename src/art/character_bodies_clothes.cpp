// Everyday clothes and dresses: the commoners' shirts and trousers, the trades' working
// clothes, the winter furs and the ladies' gowns.
#include <vector>

#include "art/character_bodies.h"

namespace art::bodies {

using namespace cloth;

// Only shirt, sleeves, legs, boots, belt and buckle get values here, and the rest keeps Look's
// defaults, so callers change just what differs. Sleeves are a separate ramp from the shirt, which
// lets a look shorten or drop them.
Look clothes(Ramp shirt, Ramp legs, Ramp boots) {
  Look k;
  k.shirt = k.sleeves = shirt;
  k.legs = legs;
  k.boots = boots;
  // One row of boot shaft is drawn above the ankle; at 0 addFoot leaves the shaft out and draws
  // only the shoe.
  k.bootRows = 1;
  k.belt = kDarkLeather;
  k.buckle = kBronze;
  return k;
}

namespace {

// A woman's dress: a bodice and a skirt falling from the waist.
Look dress(Ramp bodice, Ramp skirt, int hem, float flare) {
  // No belt, trim or shaft height is chosen here, so a dress that wants one must set it
  // afterwards.
  Look k;
  k.shirt = k.sleeves = bodice;
  k.skirt = skirt;
  k.legs = kSkin;
  k.boots = kLeather;
  // The hem counts rows up from the sole, so a larger number means a shorter skirt: 2 nearly
  // reaches the ground, 8 stops well above it. Flare is the pixels gained per row on each side, so
  // 0.25 widens the skirt by one pixel every four rows.
  k.hem = hem;
  k.flare = flare;
  return k;
}

// A coat lined with fur at the collar and hem, over trousers and high boots.
Look winter(Ramp coat) {
  Look k = clothes(coat, kWool, kBoots);
  // The skirt repeats the shirt's ramp, and addTorso and addSkirt share an outline group, so the
  // two read as one long coat with no line at the waist.
  k.skirt = coat;
  k.hem = 6;
  k.flare = 0.15f;
  // The trim colours the two hem rows and also gives the long sleeves a cuff, because addArm reads
  // the same field.
  k.trim = kLinen;
  k.hemBand = 2;
  k.collar = kLinen;
  // Only the collar gets the fur texture; a hem band changes the ramp but keeps the skirt's own
  // surface.
  k.collarSurface = Surface::Fur;
  k.collarRows = 3;
  k.bootRows = 3;
  k.gloves = kDarkLeather;
  return k;
}

// Each look is finished before it is copied into the entries, and some serve two entries with
// different builds (peasant, miner, bride, witch), so editing one of those changes both bodies.
std::vector<Entry> makeClothesTable() {
  Look common1 = clothes(kLinen, kLeather, kBoots);
  Look common2 = clothes(kGreen, kWool, kLeather);
  common2.belt = kLeather;
  Look common3 = clothes(kRed, kBlue, kBoots);
  common3.shortSleeves = true;
  Look commonWoman = dress(kLinen, kRed, 4, 0.25f);
  commonWoman.shortSleeves = true;
  commonWoman.belt = kLeather;
  Look commonSmall = clothes(kRed, kLeather, kBoots);
  Look commonSmallWoman = dress(kLinen, kGreen, 3, 0.25f);
  commonSmallWoman.top = kGreen;                 // a laced bodice
  Look clan = clothes(kLinen, kSkin, kLeather);  // a kilt to the knees, a plaid over the chest
  clan.skirt = kGreen;
  clan.hem = 8;
  clan.flare = 0.1f;
  clan.trim = kRed;
  clan.hemBand = 1;
  clan.sash = kRed;
  clan.bootRows = 3;
  Look blueDress = dress(kBlue, kBlue, 2, 0.35f);
  blueDress.shortSleeves = true;
  blueDress.trim = kLinen;
  blueDress.hemBand = 1;
  blueDress.belt = kLinen;
  Look beggar = clothes(kStraw, kSkin, kSkin);  // rags over bare shins and feet
  // Fur noise is far stronger than the cloth weave (0.6 against 0.22), which makes the plain straw
  // ramp look ragged.
  beggar.shirtSurface = beggar.sleeveSurface = Surface::Fur;
  beggar.shortSleeves = true;
  beggar.skirt = kStraw;
  beggar.skirtSurface = Surface::Fur;
  beggar.hem = 7;
  beggar.flare = 0.1f;
  beggar.belt = kRope;
  // Clears the bronze buckle that clothes() put in, which details() would otherwise paint on the
  // rope.
  beggar.buckle = {};
  beggar.bootRows = 0;
  Look bishop = robe(kLinen, kGold);
  bishop.frontBand = 1;
  bishop.cape = kPurple;
  bishop.capeHem = 3;
  bishop.emblem = Emblem::Cross;
  bishop.emblemRamp = kGold;
  Look peasant = clothes(kStraw, kLeather, kLeather);
  peasant.skirt = kStraw;
  peasant.hem = 9;
  peasant.belt = kRope;
  peasant.buckle = {};
  peasant.shortSleeves = true;
  Look carpenter = clothes(kGreen, kWool, kLeather);
  // In front and back views a half width of 4 gives eight columns down to the waist and ten below
  // it. In profile the width is ignored and a narrow strip is drawn at the front.
  carpenter.tabard = kLeather;  // the apron
  carpenter.tabardHem = 6;
  carpenter.tabardHalf = 4;
  Look miner = clothes(kWool, kDarkLeather, kBoots);
  miner.bootRows = 3;
  miner.bracers = kLeather;
  miner.gloves = kLeather;
  miner.collar = kRed;  // a neckerchief against the dust
  miner.collarRows = 2;
  miner.shortSleeves = true;
  Look blackDress = dress(kBlack, kBlack, 2, 0.3f);
  blackDress.trim = kPurple;
  blackDress.hemBand = 1;
  blackDress.belt = kPurple;
  Look indulgent = dress(kRed, kRed, 2, 0.4f);
  indulgent.top = kGold;
  indulgent.trim = kGold;
  indulgent.hemBand = 2;
  indulgent.collar = kGold;
  indulgent.collarRows = 1;
  indulgent.shirtSurface = indulgent.skirtSurface = Surface::Silk;
  Look estuary = dress(kSky, kSky, 3, 0.3f);
  estuary.shortSleeves = true;
  estuary.trim = kStraw;
  estuary.hemBand = 2;
  estuary.sash = kStraw;
  Look whiteLady = dress(kLinen, kLinen, 2, 0.35f);
  whiteLady.shirtSurface = whiteLady.sleeveSurface = whiteLady.skirtSurface = Surface::Silk;
  whiteLady.trim = kIron;
  whiteLady.hemBand = 1;
  whiteLady.collar = kIron;
  whiteLady.collarRows = 2;
  Look bride = dress(kLinen, kLinen, 2, 0.5f);  // sleeveless, the skirt wide
  // With no sleeve ramp addArm paints the whole arm as skin, and the gloves colour only the hands.
  bride.sleeves = {};
  bride.skirtSurface = Surface::Silk;
  bride.belt = kRose;
  bride.trim = kRose;
  bride.hemBand = 1;
  bride.gloves = kLinen;
  Look witch = dress(kBlack, kPurple, 2, 0.35f);
  witch.trim = kGreen;
  witch.hemBand = 2;
  witch.belt = kGreen;
  witch.emblem = Emblem::Moon;
  witch.emblemRamp = kMagic;
  witch.boots = kBlack;
  Look winterMan = winter(kLeather);
  Look winterWoman = winter(kRed);
  Look winterSmall = winter(kBlue);
  Look commonDark = dress(kPurple, kBlack, 4, 0.25f);
  commonDark.trim = kPurple;
  commonDark.hemBand = 1;
  commonDark.belt = kDarkLeather;
  using namespace builds;
  return {
      {"spr_ropa_1", kTallMan, common1},        {"spr_ropa_2", kTallMan, common2},
      {"spr_ropa_3", kTallMan, common3},        {"spr_ropa_4", kTallWoman, commonWoman},
      {"spr_ropa_5", kShortMan, commonSmall},   {"spr_ropa_6", kShortWoman, commonSmallWoman},
      {"spr_ropa_7", kTallMan, clan},           {"spr_ropa_8", kTallWoman, blueDress},
      {"spr_ropa_9", kTallMan, beggar},         {"spr_ropa_10", kShortMan, bishop},
      {"spr_ropa_11", kTallMan, peasant},       {"spr_ropa_12", kShortMan, peasant},
      {"spr_ropa_13", kTallMan, carpenter},     {"spr_ropa_14", kTallMan, miner},
      {"spr_ropa_15", kShortMan, miner},        {"spr_ropa_16", kShortWoman, blackDress},
      {"spr_ropa_17", kTallWoman, indulgent},   {"spr_ropa_18", kTallWoman, estuary},
      {"spr_ropa_19", kTallWoman, whiteLady},   {"spr_ropa_20", kTallWoman, bride},
      {"spr_ropa_21", kDarkWoman, bride},       {"spr_ropa_22", kTallWoman, witch},
      {"spr_ropa_23", kDarkWoman, witch},       {"spr_ropa_24", kTallMan, winterMan},
      {"spr_ropa_25", kTallWoman, winterWoman}, {"spr_ropa_26", kShortMan, winterSmall},
      {"spr_ropa_27", kDarkWoman, commonDark},
  };
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned span
// stays valid and later calls cost nothing. The language makes that first build safe between
// threads.
std::span<const Entry> clothesBodies() {
  static const std::vector<Entry> table = makeClothesTable();
  return table;
}

}  // namespace art::bodies
