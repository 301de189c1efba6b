// The smithy's forge, beside the hearth of a "herreria" house: a tap on it, with an ore
// selected, starts smelting.
#pragma once

#include "map/props.h"

namespace game {

class fragua : public prop_basic {
  RT_KIND(fragua, rt::Instance, kinds::fragua)
 public:
  void onCreate() override;
  // Level with the player it draws at the player's own depth.
  void onStep() override;
};

}  // namespace game
