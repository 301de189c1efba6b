// Registers the bodies family: every table's pictures in the order of their numbers, then the
// ghost and the boats, each with the cell box of a character at its origin as its mask.
#include "art/character_bodies.h"

namespace art {

namespace {

using namespace bodies;

rt::Sprite& addBody(rt::SpriteBank& bank, const char* name, int number) {
  rt::Sprite& s = bank.add(name, number, kBodyW, kBodyH, kBodyX, kBodyY);
  s.maskLeft = kBodyX - 16;
  s.maskRight = kBodyX + 16;
  s.maskTop = kBodyY - 32;
  s.maskBottom = kBodyY;
  s.frames.assign(kBodyFrames, rt::Image(kBodyW, kBodyH));
  return s;
}

void addTable(rt::SpriteBank& bank, std::span<const Entry> table, int first) {
  for (size_t i = 0; i < table.size(); ++i) {
    const Entry& e = table[i];
    rt::Sprite& s = addBody(bank, e.name, first + static_cast<int>(i));
    for (int d = 0; d < 4; ++d)
      for (int f = 0; f < kBodySteps; ++f) paintBody(s.frames[bodyFrame(d, f)], e.build, e.look, d, f);
  }
}

void addBoat(rt::SpriteBank& bank, const char* name, int number, Boat boat) {
  rt::Sprite& s = bank.add(name, number, kBoatSize, kBoatSize, kBoatX, kBoatY);
  s.maskLeft = kBoatX - 16;
  s.maskRight = kBoatX + 16;
  s.maskTop = kBoatY - 32;
  s.maskBottom = kBoatY;
  s.frames.assign(kBoatFrames, rt::Image(kBoatSize, kBoatSize));
  for (int d = 0; d < 4; ++d)
    for (int f = 0; f < kBodySteps; ++f) paintBoat(s.frames[bodyFrame(d, f)], boat, d, f);
}

}  // namespace

void paintCharacterBodies(rt::SpriteBank& bank) {
  addTable(bank, nakedBodies(), kSprCuerpoAltoH);
  addTable(bank, robeBodies(), kSprTunica1);
  addTable(bank, clothesBodies(), kSprRopa1);
  addTable(bank, armourBodies(), kSprArmadura1);
  addTable(bank, armadaBodies(), kSprArmada1);
  addTable(bank, legionBodies(), kSprLegion1);
  rt::Sprite& ghost = addBody(bank, "spr_muerto", kSprMuerto);
  for (int d = 0; d < 4; ++d)
    for (int f = 0; f < kBodySteps; ++f) paintGhost(ghost.frames[bodyFrame(d, f)], d, f);
  addBoat(bank, "spr_barca", kSprBarca, Boat::Plain);
  addBoat(bank, "spr_barca_Ciuda", kSprBarcaCiuda, Boat::Armada);
  addBoat(bank, "spr_barca_PK", kSprBarcaPK, Boat::Legion);
  addBoat(bank, "spr_barca_muerto", kSprBarcaMuerto, Boat::Ghost);
}

}  // namespace art
