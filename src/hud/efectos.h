// Effects shown over characters. They are placeholders that end at once until the effects are
// painted and animated.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// The arrival animation at the player after a relocation.
class efecto_login : public rt::Instance {
  RT_KIND(efecto_login, rt::Instance, kinds::efecto_login)
 public:
  void onCreate() override { alarm[0] = 1; }
  void onAlarm(int) override;
};

// Shakes the view when the vibration option is on; the shake itself comes with the effects.
void vibrarPantalla();

}  // namespace game
