// The creation screen's dice: one roll 16..18 per attribute, rolled evenly when the dice are
// made and re-rolled in favour of 18 on every press. The race bonus is only shown here.
#pragma once

#include <array>

#include "data/kind_numbers.h"
#include "frontend/creacion_comun.h"
#include "frontend/creacion_datos.h"

namespace game {

class dados : public control_creacion {
  RT_KIND(dados, rt::Instance, kinds::dados)
 public:
  std::array<int, kAtributos> dados{};
  void onCreate() override;
  void alPresionar() override;
  void dibujarTextos() override;
  void fields(rt::Fields& f) override { f("dados", dados); }
};

// The first roll: 16, 17 or 18, evenly.
int tiradaInicial();
// A re-roll: 18 half the time, else 16 or 17 evenly.
int tiradaNueva();

}  // namespace game
