// The training dummy: a hostile creature with fixed numbers for tests and scripts. It never
// walks and does not come back once destroyed; with `ataque` above 0 it strikes the player on
// any cell beside it every `intervaloAtaque` frames.
#pragma once

#include "creatures/criatura.h"
#include "data/kind_numbers.h"

namespace game {

class npc_prueba : public criatura {
  RT_KIND(npc_prueba, npc_basic, kinds::npc_prueba)
 public:
  void onCreate() override;
  void onStep() override;
  void onAlarm(int t) override;

 private:
  void golpearAlLado();
};

}  // namespace game
