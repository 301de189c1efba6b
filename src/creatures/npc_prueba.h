// The training dummy: a hostile creature with fixed numbers for tests and scripts. It never
// walks; with `ataque` above 0 it strikes the player on a cell beside it every
// `intervaloAtaque` frames.
#pragma once

#include "creatures/criatura.h"
#include "data/kind_numbers.h"

namespace game {

class npc_prueba : public criatura {
  RT_KIND(npc_prueba, npc_basic, kinds::npc_prueba)
 public:
  double ataque = 0, intervaloAtaque = 120;

  void onCreate() override;
  void onAlarm(int t) override;
  void fields(rt::Fields& f) override;

 private:
  void golpear();
};

}  // namespace game
