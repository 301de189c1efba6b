// Difficulty and the simulated players' hour table, kept in "opciones.ini".
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class control_opciones : public rt::Instance {
  RT_KIND(control_opciones, rt::Instance, kinds::control_opciones)
 public:
  bool dificultad = false;       // high, else medium
  bool simularHorarios = false;  // simulated players come by the hour table
  void onCreate() override;
  void fields(rt::Fields& f) override {
    f("dificultad", dificultad)("simularHorarios", simularHorarios);
  }
};

}  // namespace game
