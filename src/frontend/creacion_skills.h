// The creation screen's skill sheet: ten starting points spread over the eighteen skills by
// a minus and a plus arrow on each row.
#pragma once

#include <array>

#include "data/kind_numbers.h"
#include "frontend/creacion_comun.h"
#include "frontend/creacion_datos.h"

namespace game {

// Always: skillsLibres plus the sum of skills is 10, and every entry lies in 0..10.
class skills : public control_creacion {
  RT_KIND(skills, rt::Instance, kinds::skills)
 public:
  std::array<int, kSkills> skills{};
  int skillsLibres = kPuntosSkillIniciales;
  void onCreate() override;
  void dibujarTextos() override;
  // A point back from skill k to the free points, or a free point to it; false when refused.
  bool quitarPunto(int k);
  bool ponerPunto(int k);
  void fields(rt::Fields& f) override { f("skills", skills)("skillsLibres", skillsLibres); }
};

class flecha_skills_izq : public control_creacion {
  RT_KIND(flecha_skills_izq, rt::Instance, kinds::flecha_skills_izq)
 public:
  int indice = 0;
  void onCreate() override;
  void alPresionar() override;
  void fields(rt::Fields& f) override { f("indice", indice); }
};

class flecha_skills_der : public control_creacion {
  RT_KIND(flecha_skills_der, rt::Instance, kinds::flecha_skills_der)
 public:
  int indice = 0;
  void onCreate() override;
  void alPresionar() override;
  void fields(rt::Fields& f) override { f("indice", indice); }
};

}  // namespace game
