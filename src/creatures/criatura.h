// What every hostile creature shares: its creation defaults, and its end: a creature whose
// health ran out removes itself in its own step, and only then leaves its gold and its item on
// the cell it stood on or was stepping into.
#pragma once

#include "creatures/npc_basic.h"

namespace game {

class criatura : public npc_basic {
 public:
  double xInicio = 0, yInicio = 0;
  double oro = 0;         // the gold it leaves; 0 leaves none
  double itemDrop = -1;   // the item it leaves, one unit; -1 none
  double xOro = 0, yOro = 0;  // where its loot fell

  void onCreate() override;
  void onStep() override;
  void onDestroy() override;
  void fields(rt::Fields& f) override;
};

}  // namespace game
