/*
 * Runs the name field and the create button of the creation screen, and places the screen's
 * controls. The button and its label share one test, puedeCrearPJ, which reads the name field and
 * the skill points afresh each time, so no control has to tell the button of a change. A press
 * that passes asks for the first room and then builds the play set from the choices.
 */
#include "frontend/creacion_botones.h"

#include "art/frontend_creation.h"
#include "data/room_table.h"
#include "frontend/cabeza_pj.h"
#include "frontend/creacion_dados.h"
#include "frontend/creacion_selectores.h"
#include "frontend/creacion_skills.h"
#include "runtime/runtime.h"
#include "frontend/objetos_basicos.h"

namespace game {

namespace lay = art::creation;

void nombrePJ::onCreate() {
  prepararControl("spr_campo_nombre");
  // An empty name blocks creation until one is entered.
  nombre.clear();
}

void nombrePJ::alPresionar() { rt().goToRoom(data::kRmNombrePJ); }

void nombrePJ::dibujarTextos() {
  rt::Canvas& c = rt().canvas();
  c.setFont(rt::Font::Bold8);
  c.setColor(rt::Color{255, 255, 255});
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  // The name is drawn at a fixed screen position, not relative to the control's x and y.
  c.text(305, 29, nombre);
}

bool puedeCrearPJ() {
  auto* n = rt::the<nombrePJ>();
  auto* s = rt::the<skills>();
  // A missing control counts as not ready, and so does a single unspent skill point.
  return n && s && !n->nombre.empty() && s->skillsLibres == 0;
}

void crearPJ::onCreate() { prepararControl("spr_boton_crear"); }

void crearPJ::alPresionar() {
  if (!puedeCrearPJ()) return;
  rt().goToRoom(data::kRmRingville);
  // Still in this screen: the player character made here copies the choices from the
  // controls, which end with it.
  crearObjetosBasicos(-1);
}

// Lit while a press would create; the label is drawn like the main menu's.
void crearPJ::dibujarTextos() {
  image_index = puedeCrearPJ() ? 1 : 0;  // the lit frame while allowed
  rt::Canvas& c = rt().canvas();
  c.setFont(rt::Font::Bold11);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  // The dark copy, one pixel right and down, must be drawn first to lie under the label as its
  // shadow.
  c.setColor(rt::Color{40, 26, 16});
  c.text(x + 1, y + 1, "Crear");
  c.setColor(puedeCrearPJ() ? rt::Color{255, 244, 214} : rt::Color{184, 176, 160});
  c.text(x, y, "Crear");
}

void control_crearPJ::onCreate() {
  // The left class arrow stands for the whole set: if it is there, nothing is created, which
  // avoids doubled controls.
  if (!rt().exists<flecha_clase_izq>()) crearControlesCreacion(rt());
}

void crearControlesCreacion(rt::Runtime& r) {
  r.create<flecha_clase_izq>(lay::kClassArrowLeftX, lay::kClassArrowY);
  r.create<flecha_clase_der>(lay::kClassArrowRightX, lay::kClassArrowY);
  r.create<flecha_raza_izq>(lay::kArrowLeftX, lay::kRaceRowY);
  r.create<flecha_raza_der>(lay::kArrowRightX, lay::kRaceRowY);
  r.create<flecha_sexo_izq>(lay::kArrowLeftX, lay::kGenderRowY);
  r.create<flecha_sexo_der>(lay::kArrowRightX, lay::kGenderRowY);
  r.create<dados>(lay::kDiceX, lay::kDiceY);
  r.create<skills>(0, 0);
  // indice ties an arrow to its skill, and the same k picks its row, so both arrows of a skill
  // line up.
  for (int k = 0; k < kSkills; ++k)
    r.create<flecha_skills_izq>(lay::kSkillMinusX, lay::kSkillRowY[k])->indice = k;
  for (int k = 0; k < kSkills; ++k)
    r.create<flecha_skills_der>(lay::kSkillPlusX, lay::kSkillRowY[k])->indice = k;
  r.create<nombrePJ>(lay::kNameFieldX, lay::kNameFieldY);
  r.create<cabezaPJ>(lay::kHeadX, lay::kHeadY);
  r.create<flecha_cabeza_arriba>(lay::kHeadArrowRightX, lay::kHeadRowY);
  r.create<flecha_cabeza_abajo>(lay::kHeadArrowLeftX, lay::kHeadRowY);
  r.create<crearPJ>(lay::kCreateX, lay::kCreateY);
}

}  // namespace game
