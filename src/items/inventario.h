// The twenty-slot inventory bar, and the button that moves a slot.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class inventario : public rt::Instance {
  RT_KIND(inventario, rt::Instance, kinds::inventario)
};

class mover_inventario : public rt::Instance {
  RT_KIND(mover_inventario, rt::Instance, kinds::mover_inventario)
};

}  // namespace game
