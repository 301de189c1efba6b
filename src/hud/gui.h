// The overlay drawn over play: the player's portrait, level and bars, gold, the stats list, the
// map caption and the notices.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// The overlay. For now it draws the countdown of the world's cleanup at the view's lower right.
class gui : public rt::Instance {
  RT_KIND(gui, rt::Instance, kinds::gui)
 public:
  double panelActivo = 0;
  void onCreate() override { depth = -10000; }
  void onDraw() override;
  void fields(rt::Fields& f) override { f("panelActivo", panelActivo); }
};

}  // namespace game
