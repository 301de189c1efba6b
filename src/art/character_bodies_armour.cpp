// The armours: leather, chain mail, plate in its colours and grades, the hunters' and
// the trades' harness, and the dragon-scale suits. Metal is shaded with its shine and lames
// so it reads apart from cloth at 1x.
#include <vector>

#include "art/character_bodies.h"

namespace art::bodies {

using namespace cloth;

// One metal ramp goes to every piece, so a caller recolours a whole suit with one argument and
// then overrides single parts. Ramps are views, not copies, so the colours passed in must outlive
// the returned look.
Look plate(Ramp metal) {
  Look k;
  k.shirt = k.sleeves = k.legs = k.skirt = k.pauldrons = k.gloves = k.boots = metal;
  k.shirtSurface = k.sleeveSurface = k.legSurface = k.skirtSurface = k.bootSurface = Surface::Plate;
  k.bootRows = 2;
  // Rows count up from the soles at picture row 45, so 8 puts the edge of the tassets near row 37
  // on tall and short builds alike.
  k.hem = 8;
  k.flare = 0.1f;
  k.folds = false;
  k.pauldronSize = 3.2f;
  k.collar = metal;
  k.collarSurface = Surface::Plate;
  k.collarRows = 2;
  return k;
}

// Builds on `clothes` and then overrides it, so the assignments have to follow that call. The
// skirt takes the same rings as the shirt, which makes the two read as one long garment.
Look mail(Ramp rings) {
  Look k = clothes(rings, kLeather, kBoots);
  k.shirtSurface = k.sleeveSurface = k.skirtSurface = Surface::Mail;
  k.skirt = rings;
  k.hem = 7;
  k.flare = 0.12f;
  k.folds = false;
  k.bootRows = 2;
  k.belt = kLeather;
  k.buckle = kIron;
  k.collar = rings;
  k.collarSurface = Surface::Mail;
  k.collarRows = 2;
  return k;
}

namespace {

// `hide` covers the torso and skirt while `dark` goes to the trousers, bracers, belt and
// shoulders. Passing one ramp for both gives a suit of a single colour.
Look leather(Ramp hide, Ramp dark) {
  Look k = clothes(hide, dark, kBoots);
  k.shirtSurface = k.sleeveSurface = k.skirtSurface = Surface::Leather;
  k.shortSleeves = true;
  k.bracers = dark;
  k.skirt = hide;
  k.hem = 8;
  k.flare = 0.1f;
  k.folds = false;
  k.bootRows = 3;
  k.belt = dark;
  k.buckle = kGold;
  k.pauldrons = dark;
  k.pauldronSurface = Surface::Leather;
  k.pauldronSize = 2.2f;
  return k;
}

Look hunter(Ramp green, Ramp cloak) {
  Look k = leather(green, kLeather);
  // An empty ramp removes the piece, so the size and surface left over from `leather` need no
  // reset.
  k.pauldrons = {};
  k.cape = cloak;
  k.capeHem = 9;
  k.sash = kLeather;  // the quiver's strap
  return k;
}

// Starts from `mail` for its cut and collar, then replaces the ring surface on all four pieces;
// one left out would still be shaded as mail.
Look scales(Ramp hide, Ramp trim) {
  Look k = mail(hide);
  k.shirtSurface = k.sleeveSurface = k.skirtSurface = k.collarSurface = Surface::Scale;
  k.pauldrons = hide;
  k.pauldronSurface = Surface::Scale;
  k.pauldronSize = 3.4f;
  k.trim = trim;
  k.hemBand = 1;
  k.gloves = trim;
  k.legs = kDarkLeather;
  k.bootRows = 3;
  k.boots = hide;
  k.bootSurface = Surface::Scale;
  return k;
}

// Looks are built first and then paired with figures. Each is a value, so changing one after its
// helper returns leaves the others as they were.
std::vector<Entry> makeArmourTable() {
  const Look hide = leather(kLeather, kDarkLeather);
  const Look rings = mail(kIron);
  Look shadows = leather(kBlack, kBlack);
  shadows.trim = kPurple;
  // `hemBand` starts at 0, so a trim colour is paired with a row count wherever a suit here gets
  // an edge from `leather`, `mail` or `plate`.
  shadows.hemBand = 1;
  shadows.cape = kPurple;
  shadows.capeHem = 5;
  shadows.buckle = kIron;
  const Look steel = plate(kIron);
  Look bluePlate = plate(kBluePlate);
  bluePlate.trim = kLinen;
  bluePlate.hemBand = 1;
  Look redPlate = plate(kRedPlate);
  redPlate.trim = kGold;
  redPlate.hemBand = 1;
  const Look huntsman = hunter(kGreen, kHerb);
  Look smith = clothes(kRed, kWool, kBoots);
  smith.shirt = kIron;
  smith.shirtSurface = Surface::Plate;
  smith.sleeves = kDarkLeather;
  smith.shortSleeves = true;
  smith.bracers = kIron;
  smith.gloves = kDarkLeather;
  smith.tabard = kDarkLeather;  // the smith's apron
  // Smaller hems hang lower: 5 rows above the soles instead of the default 10 gives a long apron,
  // and a half width of 4 instead of 3 a broader one.
  smith.tabardHem = 5;
  smith.tabardHalf = 4;
  smith.pauldrons = kIron;
  smith.pauldronSize = 2.6f;
  Look swamp = scales(kSwamp, kLeather);
  swamp.gloves = kDarkLeather;
  // The empty shirt leaves the torso bare, and the legs use the skin ramp as if it were cloth.
  // That matches only a figure whose own skin is `kSkin`, as the tall woman's is.
  Look trap = clothes({}, kSkin, kGold);  // a gilded bodice, a short plate skirt, high boots
  trap.sleeves = {};
  trap.top = kGold;
  trap.skirt = kGold;
  trap.skirtSurface = trap.bootSurface = Surface::Plate;
  trap.hem = 10;
  trap.flare = 0.15f;
  trap.folds = false;
  trap.bootRows = 5;
  trap.bracers = kGold;
  trap.pauldrons = kGold;
  trap.pauldronSize = 2.4f;
  trap.belt = kRed;
  trap.buckle = kGold;
  Look plus1 = plate(kIron);
  plus1.trim = kGold;
  plus1.hemBand = 1;
  plus1.cape = kBlue;
  Look burnished = plate(kBright);
  burnished.trim = kGold;
  burnished.hemBand = 1;
  Look plus2 = plate(kIron);
  plus2.trim = kGold;
  plus2.hemBand = 1;
  plus2.pauldrons = kGold;
  // Slightly over the 3.2 that `plate` sets, so the gold shoulders stand out more.
  plus2.pauldronSize = 3.6f;
  plus2.cape = kRed;
  plus2.emblem = Emblem::Crown;
  plus2.emblemRamp = kGold;
  Look scarlet = plate(kRedPlate);
  scarlet.trim = kBlack;
  scarlet.hemBand = 1;
  scarlet.pauldrons = kBlack;
  scarlet.cape = kBlack;
  scarlet.capeHem = 3;
  Look legend = plate(kGold);
  legend.pauldronSize = 3.8f;
  legend.cape = kLinen;
  legend.capeHem = 3;
  legend.trim = kMagic;
  legend.hemBand = 1;
  legend.emblem = Emblem::Sun;
  legend.emblemRamp = kMagic;
  Look darkHide = leather(kDarkLeather, kBlack);
  darkHide.trim = kPurple;
  darkHide.hemBand = 1;
  darkHide.buckle = kIron;
  const Look darkHunter = hunter(kHerb, kBlack);
  Look darkRings = mail(kDarkSteel);
  darkRings.trim = kPurple;
  darkRings.hemBand = 1;
  Look darkRed = plate(kRedPlate);
  darkRed.pauldrons = kDarkSteel;
  darkRed.trim = kDarkSteel;
  darkRed.hemBand = 1;
  Look dragon = scales(kDragon, kGold);
  dragon.emblem = Emblem::Flame;
  dragon.emblemRamp = kGold;
  dragon.cape = kCrimson;
  dragon.capeHem = 4;
  Look dragonRobe = robe(kDragon, kGold);
  dragonRobe.skirtSurface = Surface::Silk;
  dragonRobe.hemBand = 2;
  dragonRobe.pauldrons = kDragon;
  // Set explicitly because a look's shoulders default to plate, which would shade the dragon hide
  // as metal.
  dragonRobe.pauldronSurface = Surface::Scale;
  dragonRobe.pauldronSize = 2.8f;
  dragonRobe.collar = kGold;
  dragonRobe.collarRows = 2;
  dragonRobe.emblem = Emblem::Flame;
  dragonRobe.emblemRamp = kGold;
  dragonRobe.belt = kGold;
  using namespace builds;
  // Position, not name, decides the sprite number: entry i becomes kSprArmadura1 + i, so the first
  // is 9645 and the 31st 9675. A 32nd would take 9676, where the next family starts, so keep the
  // order and match kArmaduraCount.
  return {
      {"spr_armadura_1", kTallMan, hide},         {"spr_armadura_2", kTallWoman, hide},
      {"spr_armadura_3", kShortMan, hide},        {"spr_armadura_4", kTallMan, rings},
      {"spr_armadura_5", kTallWoman, rings},      {"spr_armadura_6", kShortMan, rings},
      {"spr_armadura_7", kTallMan, shadows},      {"spr_armadura_8", kTallMan, steel},
      {"spr_armadura_9", kShortMan, steel},       {"spr_armadura_10", kTallWoman, bluePlate},
      {"spr_armadura_11", kTallWoman, redPlate},  {"spr_armadura_12", kTallMan, huntsman},
      {"spr_armadura_13", kShortMan, huntsman},   {"spr_armadura_14", kTallMan, smith},
      {"spr_armadura_15", kTallMan, swamp},       {"spr_armadura_16", kTallWoman, trap},
      {"spr_armadura_17", kTallMan, plus1},       {"spr_armadura_18", kShortMan, burnished},
      {"spr_armadura_19", kTallMan, plus2},       {"spr_armadura_20", kTallMan, scarlet},
      {"spr_armadura_21", kTallMan, legend},      {"spr_armadura_22", kDarkMan, darkHide},
      {"spr_armadura_23", kDarkWoman, darkHide},  {"spr_armadura_24", kDarkMan, darkHunter},
      {"spr_armadura_25", kDarkWoman, darkRings}, {"spr_armadura_26", kDarkWoman, darkRed},
      {"spr_armadura_27", kTallMan, dragon},      {"spr_armadura_28", kTallWoman, dragon},
      {"spr_armadura_29", kShortMan, dragon},     {"spr_armadura_30", kTallMan, dragonRobe},
      {"spr_armadura_31", kShortMan, dragonRobe},
  };
}

}  // namespace

// The table is built on the first call and kept until the program ends, so the returned span stays
// valid and later calls cost nothing.
std::span<const Entry> armourBodies() {
  static const std::vector<Entry> table = makeArmourTable();
  return table;
}

}  // namespace art::bodies
