// The tameable animals: a hostile creature while wild; tamed by a druid's double tap, a pet that
// holds one of the player's three pet slots, follows the player, turns on whatever strikes at
// the player and bites it from afar. A second double tap sets it free again.
#pragma once

#include "creatures/criatura.h"
#include "data/kind_numbers.h"

namespace game {

class pj;
class npc_basic;

class animal : public criatura {
 public:
  void onDestroy() override;

 protected:
  void elegirObjetivo() override;
  void accionDobleToque() override;
  void golpear() override;

 private:
  void domar(pj& p);
  void abandonar(pj& p);
};

// A pet's or a summoned creature's bite on its `targetNPC`, when that creature exists and its box
// lies within 250 pixels of the biter's: a miss roll on both evasions, then a draw between the
// bounds times 1.25 with no defence, the player's share of the target's experience, sound 42 and
// the health taken. Facing, paralysis and what lies between do not matter.
void morderObjetivo(npc_basic& mordedor, double danoMin, double danoMax);

// The taming points of a player: Domar Animales times Carisma over 6.
double puntosDeDoma(const pj& p);

}  // namespace game
