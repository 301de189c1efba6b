// The crafting panel.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class panel_trabajos : public rt::Instance {
  RT_KIND(panel_trabajos, rt::Instance, kinds::panel_trabajos)
 public:
  bool mostrado = false;
  double modo = 0;  // 0 carpentry, 1 smithing, 2 tailoring
  void fields(rt::Fields& f) override { f("mostrado", mostrado)("modo", modo); }
};

}  // namespace game
