// The on-screen action keys in the fixed strip below the map. They keep their saved switches
// until the HUD gives them their touches.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

// The keys whose pressed state is saved.
class tecla_con_estado : public rt::Instance {
 public:
  double teclaApretada = 0;
  void fields(rt::Fields& f) override { f("teclaApretada", teclaApretada); }
};

class tecla_ctrl : public tecla_con_estado {
  RT_KIND(tecla_ctrl, rt::Instance, kinds::tecla_ctrl)
};
class tecla_f6 : public tecla_con_estado {
  RT_KIND(tecla_f6, rt::Instance, kinds::tecla_f6)
};
class tecla_T : public tecla_con_estado {
  RT_KIND(tecla_T, rt::Instance, kinds::tecla_T)
};
class tecla_A : public rt::Instance {
  RT_KIND(tecla_A, rt::Instance, kinds::tecla_A)
};
class tecla_U : public rt::Instance {
  RT_KIND(tecla_U, rt::Instance, kinds::tecla_U)
};
class tecla_lanzar : public rt::Instance {
  RT_KIND(tecla_lanzar, rt::Instance, kinds::tecla_lanzar)
};
class tecla_inventario : public rt::Instance {
  RT_KIND(tecla_inventario, rt::Instance, kinds::tecla_inventario)
};
class tecla_hechizos : public rt::Instance {
  RT_KIND(tecla_hechizos, rt::Instance, kinds::tecla_hechizos)
};

}  // namespace game
