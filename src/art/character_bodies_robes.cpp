// The naked bodies of the six figures and the robes: long to the ankles, sleeves to the
// wrists, each in its own cloth with one mark that reads at 1x (a trim, a sash, a symbol).
#include <vector>

#include "art/character_bodies.h"

namespace art::bodies {

using namespace cloth;

// One ramp fills shirt, sleeves, legs and skirt, so the figure reads as a single garment. The Look
// is returned by value, and callers such as setC and robeBodies then overwrite single fields
// without touching each other's robes.
Look robe(Ramp c, Ramp trim) {
  Look k;
  k.shirt = k.sleeves = k.legs = k.skirt = c;
  k.boots = kLeather;
  k.hem = 2;
  k.flare = 0.3f;
  k.trim = trim;
  // A trim with no colours gets no hem band: the monk passes {} and ends with 0, while a robe with
  // a real trim starts at 1 and may be widened afterwards.
  k.hemBand = trim.empty() ? 0 : 1;
  return k;
}

// The table is built on the first call and never changed after, so the returned span stays valid
// for the rest of the program.
std::span<const Entry> nakedBodies() {
  static const std::vector<Entry> table = [] {
    Look man;  // linen drawers, barefoot
    man.hips = kLinen;
    man.shorts = 3;
    // The boots field carries a skin ramp here, so a figure with another skin must replace it, as
    // the dark one does with kDusky.
    man.boots = kSkin;
    Look woman = man;
    woman.top = kLinen;
    Look dark = man;  // dark elves' underclothes are dyed
    dark.hips = kPurple;
    dark.boots = kDusky;
    Look darkWoman = dark;
    darkWoman.top = kPurple;
    // Copied from man again rather than from dark, which brings back kSkin for the feet and keeps
    // shorts at 3.
    Look small = man;
    small.hips = kWool;
    Look smallWoman = small;
    smallWoman.top = kWool;
    return std::vector<Entry>{
        {"spr_cuerpo_alto_h", builds::kTallMan, man},
        {"spr_cuerpo_alto_m", builds::kTallWoman, woman},
        {"spr_cuerpo_negro_h", builds::kDarkMan, dark},
        {"spr_cuerpo_negro_m", builds::kDarkWoman, darkWoman},
        {"spr_cuerpo_bajo_h", builds::kShortMan, small},
        {"spr_cuerpo_bajo_m", builds::kShortWoman, smallWoman},
    };
  }();
  return table;
}

std::span<const Entry> robeBodies() {
  static const std::vector<Entry> table = [] {
    Look red = robe(kRed, kGold);
    red.belt = kRope;
    Look monk = robe(kLeather, {});
    monk.belt = kRope;
    monk.collar = kLeather;  // the cowl folded on the shoulders
    monk.collarRows = 2;
    monk.folds = true;
    monk.flare = 0.2f;
    Look mage = robe(kBlue, kGold);
    mage.frontBand = 1;
    // The symbol and its ramp are set as a pair, since paintEmblem draws nothing when given an
    // empty ramp.
    mage.emblem = Emblem::Star;
    mage.emblemRamp = kGold;
    mage.collar = kBlue;
    mage.collarRows = 3;
    Look morghai = robe(kBlack, kMagic);
    // Replaces the 1 that robe() chose for a trim that isn't empty.
    morghai.hemBand = 2;
    morghai.emblem = Emblem::Eye;
    morghai.emblemRamp = kMagic;
    morghai.belt = kPurple;
    Look cross = robe(kLinen, kRed);
    cross.emblem = Emblem::Cross;
    cross.emblemRamp = kRed;
    cross.belt = kRed;
    cross.buckle = kGold;
    Look blue = robe(kSky, kLinen);
    blue.belt = kLinen;
    blue.flare = 0.25f;
    Look legend = robe(kPurple, kGold);
    legend.hemBand = 2;
    legend.frontBand = 1.5f;
    legend.collar = kGold;
    legend.collarRows = 2;
    legend.emblem = Emblem::Sun;
    legend.emblemRamp = kMagic;
    legend.cape = kGold;
    legend.capeHem = 3;
    Look druid = robe(kGreen, kHerb);
    druid.belt = kLeather;
    druid.buckle = kBronze;
    druid.emblem = Emblem::Leaf;
    druid.emblemRamp = kHerb;
    druid.sash = kLeather;
    // A look listed twice is copied into both entries and differs only in name and build: red
    // serves spr_tunica_1 on the tall man and spr_tunica_2 on the short one.
    return std::vector<Entry>{
        {"spr_tunica_1", builds::kTallMan, red},     {"spr_tunica_2", builds::kShortMan, red},
        {"spr_tunica_3", builds::kTallMan, monk},    {"spr_tunica_4", builds::kTallMan, mage},
        {"spr_tunica_5", builds::kTallMan, morghai}, {"spr_tunica_6", builds::kShortMan, morghai},
        {"spr_tunica_7", builds::kTallMan, cross},   {"spr_tunica_8", builds::kTallMan, blue},
        {"spr_tunica_9", builds::kTallMan, legend},  {"spr_tunica_10", builds::kShortMan, legend},
        {"spr_tunica_11", builds::kTallMan, druid},  {"spr_tunica_12", builds::kShortMan, druid},
    };
  }();
  return table;
}

}  // namespace art::bodies
