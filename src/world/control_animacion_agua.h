// Drives the drifting layer of animated water; its drift is saved with the game.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// Swings the water layer's scrolling slowly back and forth while the water animation is on,
// and turns the ripples of the animated picture; with the option off the water stands still.
class control_animacion_agua : public rt::Instance {
  RT_KIND(control_animacion_agua, rt::Instance, kinds::control_animacion_agua)
 public:
  bool direccionX = false, direccionY = false;
  void onAlarm(int t) override;
  void onStep() override;
  void fields(rt::Fields& f) override { f("direccionX", direccionX)("direccionY", direccionY); }
};

}  // namespace game
