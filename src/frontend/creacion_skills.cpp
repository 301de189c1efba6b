/*
 * Moves points between the free pool and the skills. An arrow press passes its row's indice to
 * quitarPunto or ponerPunto, which either change both sides by one or refuse and change nothing,
 * so the total stays at the starting points.
 */
#include "frontend/creacion_skills.h"

#include <string>

#include "art/frontend_creation.h"
#include "runtime/runtime.h"

namespace game {

void skills::onCreate() {
  prepararControl("");
  // Must follow prepararControl, which sets sprite_index itself; a negative value makes the shared
  // onDraw skip the picture but still draw the numbers.
  sprite_index = -1;  // the sheet is its numbers; the rows' labels are the screen's art
  skills.fill(0);
  skillsLibres = kPuntosSkillIniciales;
}

bool skills::quitarPunto(int k) {
  // The range is tested first, so a bad k never indexes the array.
  if (k < 0 || k >= kSkills || skills[k] <= 0) return false;
  --skills[k];
  ++skillsLibres;
  return true;
}

bool skills::ponerPunto(int k) {
  if (k < 0 || k >= kSkills || skillsLibres <= 0) return false;
  --skillsLibres;
  ++skills[k];
  return true;
}

void skills::dibujarTextos() {
  rt::Canvas& c = rt().canvas();
  c.setFont(rt::Font::Bold7);
  c.setColor(rt::Color{255, 255, 255});
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  c.text(330, 71, std::to_string(skillsLibres));
  for (int k = 0; k < kSkills; ++k)
    c.text(360, art::creation::kSkillRowY[k], std::to_string(skills[k]));
}

void flecha_skills_izq::onCreate() { prepararControl("spr_flecha_skill_izq"); }

void flecha_skills_izq::alPresionar() {
  if (auto* s = rt::the<game::skills>()) s->quitarPunto(indice);
}

void flecha_skills_der::onCreate() { prepararControl("spr_flecha_skill_der"); }

void flecha_skills_der::alPresionar() {
  if (auto* s = rt::the<game::skills>()) s->ponerPunto(indice);
}

}  // namespace game
