// The on-screen arrows that press the direction keys, and their shared touch area. They hold
// their saved state until the walk gives them their behaviour.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class flecha_basic : public rt::Instance {
 public:
  double apretada = 0, valido = 1, PJTelep = 0;
  void fields(rt::Fields& f) override {
    f("apretada", apretada)("valido", valido)("PJTelep", PJTelep);
  }
};

class flecha_arriba : public flecha_basic {
  RT_KIND(flecha_arriba, rt::Instance, kinds::flecha_arriba)
};
class flecha_abajo : public flecha_basic {
  RT_KIND(flecha_abajo, rt::Instance, kinds::flecha_abajo)
};
class flecha_izq : public flecha_basic {
  RT_KIND(flecha_izq, rt::Instance, kinds::flecha_izq)
};
class flecha_der : public flecha_basic {
  RT_KIND(flecha_der, rt::Instance, kinds::flecha_der)
};

class area_flechas : public rt::Instance {
  RT_KIND(area_flechas, rt::Instance, kinds::area_flechas)
};

}  // namespace game
