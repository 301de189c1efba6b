// The crafting panel, and the buttons that spend free skill points, one pair per skill row.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class panel_trabajos : public rt::Instance {
  RT_KIND(panel_trabajos, rt::Instance, kinds::panel_trabajos)
 public:
  double mostrado = 0;
  double modo = 0;  // 0 carpentry, 1 smithing, 2 tailoring
  void fields(rt::Fields& f) override { f("mostrado", mostrado)("modo", modo); }
};

class boton_panel_skills : public rt::Instance {
 public:
  double indice = 0;  // the skill row, 0 to 17
  void fields(rt::Fields& f) override { f("indice", indice); }
};
class boton_panel_skills_izq : public boton_panel_skills {
  RT_KIND(boton_panel_skills_izq, rt::Instance, kinds::boton_panel_skills_izq)
};
class boton_panel_skills_der : public boton_panel_skills {
  RT_KIND(boton_panel_skills_der, rt::Instance, kinds::boton_panel_skills_der)
};

}  // namespace game
