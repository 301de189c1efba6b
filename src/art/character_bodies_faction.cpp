// The faction uniforms: the Armada Imperial in blue, white and gold, the Legión Oscura in
// black, dark red and bone. Four sets by class (A light armour, B heavy plate, C a robe, D
// mail) in three ranks; each rank keeps the one before and adds to it, so a higher rank reads
// as the same uniform, richer.
#include <deque>
#include <string>
#include <vector>

#include "art/character_bodies.h"

namespace art::bodies {

using namespace cloth;

namespace {

struct Colours {
  Ramp main, second, accent, metal;
  Emblem emblem;
  bool armada;
};

constexpr Colours kArmada{kBlue, kLinen, kGold, kIron, Emblem::Crown, true};
constexpr Colours kLegion{kBlack, kCrimson, kBone, kDarkSteel, Emblem::Skull, false};

// Bards, clerics and druids: a padded coat under a tabard of the second colour.
Look setA(const Colours& c, int rank) {
  Look k = clothes(c.main, c.main, kBoots);
  k.shirtSurface = k.sleeveSurface = k.skirtSurface = Surface::Leather;
  k.skirt = c.main;
  k.hem = 6;
  k.flare = 0.15f;
  k.bootRows = 2;
  k.tabard = c.second;
  k.tabardHem = 8;
  k.belt = c.armada ? Ramp(kLeather) : Ramp(kBlack);
  k.buckle = {};
  if (rank >= 2) {
    k.trim = c.accent;
    k.hemBand = 1;
    k.buckle = c.accent;
    k.sleeveSurface = Surface::Mail;
    k.sleeves = c.metal;
  }
  if (rank >= 3) {
    k.cape = c.second;
    k.capeHem = 4;
    k.collar = c.accent;
    k.collarRows = 1;
    k.emblem = c.emblem;
    k.emblemRamp = c.accent;
  }
  return k;
}

// Archers and warriors: full plate with a tabard of the main colour.
Look setB(const Colours& c, int rank) {
  Look k = plate(c.metal);
  k.pauldrons = {};
  k.tabard = c.main;
  k.tabardHem = 10;
  k.tabardHalf = 3;
  if (rank >= 2) {
    k.pauldrons = c.metal;
    k.trim = c.accent;
    k.hemBand = 1;
  }
  if (rank >= 3) {
    k.pauldrons = c.accent;
    k.pauldronSize = 3.6f;
    k.cape = c.second;
    k.capeHem = 3;
    k.emblem = c.emblem;
    k.emblemRamp = c.accent;
  }
  return k;
}

// Mages: a robe of the main colour with bands of the second.
Look setC(const Colours& c, int rank) {
  Look k = robe(c.main, c.second);
  k.belt = c.second;
  if (rank >= 2) {
    k.frontBand = 1;
    k.belt = c.accent;
    k.collar = c.second;
    k.collarRows = 2;
  }
  if (rank >= 3) {
    k.trim = c.accent;
    k.hemBand = 2;
    k.cape = c.second;
    k.capeHem = 3;
    k.emblem = c.emblem;
    k.emblemRamp = c.accent;
  }
  return k;
}

// Assassins, hunters and paladins: mail under a short tabard, a sash across it.
Look setD(const Colours& c, int rank) {
  Look k = mail(c.metal);
  k.tabard = c.main;
  k.tabardHem = 12;
  k.tabardHalf = 4;
  k.sash = c.second;
  if (rank >= 2) {
    k.bracers = c.main;
    k.trim = c.second;
    k.hemBand = 1;
    k.buckle = c.accent;
    k.gloves = kDarkLeather;
  }
  if (rank >= 3) {
    k.cape = c.main;
    k.capeHem = 5;
    k.pauldrons = c.metal;
    k.pauldronSize = 3.0f;
    k.emblem = c.emblem;
    k.emblemRamp = c.accent;
    k.sash = c.accent;
  }
  return k;
}

std::vector<Entry> makeTable(const Colours& c, const char* prefix) {
  // The entries point at these: a deque keeps its strings in place as it grows.
  static std::deque<std::string> names;
  using SetFn = Look (*)(const Colours&, int);
  constexpr SetFn kSets[] = {setA, setB, setC, setD};
  std::vector<Entry> table;
  for (int size = 0; size < 2; ++size)
    for (int set = 0; set < 4; ++set)
      for (int rank = 1; rank <= 3; ++rank) {
        const std::string& name =
            names.emplace_back(std::string(prefix) + std::to_string(table.size() + 1));
        Look k = kSets[set](c, rank);
        table.push_back({name.c_str(), size ? builds::kShortMan : builds::kTallMan, k});
      }
  return table;
}

}  // namespace

std::span<const Entry> armadaBodies() {
  static const std::vector<Entry> table = makeTable(kArmada, "spr_armada_");
  return table;
}

std::span<const Entry> legionBodies() {
  static const std::vector<Entry> table = makeTable(kLegion, "spr_legion_");
  return table;
}

}  // namespace art::bodies
