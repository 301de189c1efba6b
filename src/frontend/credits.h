// The credits screen: the game's credits, and any touch returns to the main menu.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class control_creditos : public rt::Instance {
  RT_KIND(control_creditos, rt::Instance, kinds::control_creditos)
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw() override;
};

}  // namespace game
