// The free skill points panel and its buttons, one pair per skill row, that spend the points
// and take them back.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/instance.h"

namespace game {

class skills_libres : public rt::Instance {
  RT_KIND(skills_libres, rt::Instance, kinds::skills_libres)
 public:
  double mostrado = 0;
  void fields(rt::Fields& f) override { f("mostrado", mostrado); }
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
