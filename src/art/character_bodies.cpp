// Registers the bodies family: every table's pictures in the order of their numbers, then the
// ghost and the boats, each with the cell box of a character at its origin as its mask.
#include "art/character_bodies.h"

#include "art/masks.h"

namespace art {

namespace {

using namespace bodies;

// Each picture walks like a character: four facings of kBodySteps frames, in bodyFrame's order.
static_assert(kBodyFrames == 4 * kBodySteps && kBoatFrames == 4 * kBodySteps);
static_assert(bodyFrame(1, 0) == kBodySteps);

template <class Paint>
void addBody(rt::SpriteBank& bank, const char* name, int number, const Paint& paint) {
  addFourWaySprite(bank, name, number, kBodyW, kBodyH, kBodyX, kBodyY, kBodySteps, paint);
}

void addTable(rt::SpriteBank& bank, std::span<const Entry> table, int first) {
  for (size_t i = 0; i < table.size(); ++i) {
    const Entry& e = table[i];
    addBody(bank, e.name, first + static_cast<int>(i),
            [&](rt::Image& img, int d, int f) { paintBody(img, e.build, e.look, d, f); });
  }
}

void addBoat(rt::SpriteBank& bank, const char* name, int number, Boat boat) {
  addFourWaySprite(bank, name, number, kBoatSize, kBoatSize, kBoatX, kBoatY, kBodySteps,
                   [&](rt::Image& img, int d, int f) { paintBoat(img, boat, d, f); });
}

}  // namespace

void paintCharacterBodies(rt::SpriteBank& bank) {
  addTable(bank, nakedBodies(), kSprCuerpoAltoH);
  addTable(bank, robeBodies(), kSprTunica1);
  addTable(bank, clothesBodies(), kSprRopa1);
  addTable(bank, armourBodies(), kSprArmadura1);
  addTable(bank, armadaBodies(), kSprArmada1);
  addTable(bank, legionBodies(), kSprLegion1);
  addBody(bank, "spr_muerto", kSprMuerto, paintGhost);
  addBoat(bank, "spr_barca", kSprBarca, Boat::Plain);
  addBoat(bank, "spr_barca_Ciuda", kSprBarcaCiuda, Boat::Armada);
  addBoat(bank, "spr_barca_PK", kSprBarcaPK, Boat::Legion);
  addBoat(bank, "spr_barca_muerto", kSprBarcaMuerto, Boat::Ghost);
}

}  // namespace art
