// Meditation over the player: it lasts while the meditate switch is on, the mana is not full
// and the player lives. Turning the skill into mana comes with magic.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class meditacion : public rt::Instance {
  RT_KIND(meditacion, rt::Instance, kinds::meditacion)
 public:
  double manaIncrementada = 0;
  void onStep() override;
  void fields(rt::Fields& f) override { f("manaIncrementada", manaIncrementada); }
};

}  // namespace game
