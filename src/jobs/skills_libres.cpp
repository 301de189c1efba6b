/*
 * Lets the player move free points into skills and back while the panel is open. The overlay
 * button toggles the panel, and abrir records each skill as the floor for the minus buttons. Each
 * row button places itself by the view, then acts on a new touch if puedeActuar agrees, moving one
 * point between skills and skillsLibres so their sum stays the same. dibujarSkillsLibres paints
 * everything from the same layout and the same puedeActuar test, so a button's look matches what
 * it will do.
 */
#include "game/skills_libres.h"

#include <algorithm>
#include <string>

#include "art/hud_skills.h"
#include "data/habilidades.h"
#include "game/colores.h"
#include "game/controllers.h"
#include "game/flechas.h"
#include "game/toques.h"
#include "game/pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {

namespace laySkills = art::skills;

constexpr double kTopeSkill = 100;
constexpr rt::Color kNombres{224, 216, 196};
constexpr rt::Color kTitulo{240, 200, 72};

// Without an overlay instance the panel counts as closed.
bool panelAbierto() {
  auto* s = rt::the<skills_libres>();
  return s && s->abierto();
}

// The row's offset alone: texts and buttons each add their own base to it, which keeps them in
// line.
int filaY(int k) { return laySkills::kFilas[k]; }

// --- drawing --------------------------------------------------------------------------------

std::string enteroTruncado(double v) { return std::to_string(static_cast<long long>(v)); }

void dibujarEncabezado(rt::Canvas& c, double cx, double cy, const pj& p) {
  c.setFont(rt::Font::Bold7);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Middle);
  c.setColor(kTitulo);
  c.text(cx, cy + laySkills::kTituloY, "Habilidades");
  c.setFont(rt::Font::Bold5);
  c.setHAlign(rt::HAlign::Left);
  c.setColor(kNombres);
  c.text(cx + laySkills::kNombreX, cy + laySkills::kLibresY, "Puntos libres");
  c.setFont(rt::Font::Bold6);
  c.setHAlign(rt::HAlign::Right);
  c.setColor(kBlanco);
  c.text(cx + laySkills::kLibresX, cy + laySkills::kLibresY, enteroTruncado(p.skillsLibres));
}

void dibujarFila(rt::Canvas& c, double cx, double cy, int k, const pj& p) {
  double y = cy + laySkills::kNivelY + filaY(k);
  c.setFont(rt::Font::Bold5);
  c.setVAlign(rt::VAlign::Middle);
  c.setHAlign(rt::HAlign::Left);
  c.setColor(kNombres);
  c.text(cx + laySkills::kNombreX, y, data::kNombresSkill[k]);
  c.setHAlign(rt::HAlign::Center);
  c.setColor(kBlanco);
  c.text(cx + laySkills::kNivelX, y, enteroTruncado(p.skills[k]));
}

// The buttons are drawn at the layout's places rather than where they stand, so the panel is
// whole even in the frame it opens, before they have taken their places.
template <class Boton>
void dibujarBotones(rt::Canvas& c, double cx, double cy) {
  rt::Runtime::current().forEach<Boton>([&](Boton& b) {
    int k = b.fila();
    // Frame 0 is the usable button, frame 1 the one that cannot act now.
    c.sprite(b.dibujo(), b.puedeActuar() ? 0 : 1, cx + b.desplazamientoX(),
             cy + laySkills::kBotonFilaY + filaY(k));
  });
}

}  // namespace

// --- the overlay button -----------------------------------------------------------------------

void skills_libres::onCreate() {
  sprite_index = art::kSprSkillsLibres;
  image_speed = 0;
  mostrado = false;
}

// The floor is taken anew on each opening, so points spent before the panel was last opened can no
// longer be taken back. With no player it is 0.
void skills_libres::abrir() {
  mostrado = true;
  pj* p = rt::the<pj>();
  rt().forEach<boton_panel_skills_izq>(
      [&](boton_panel_skills_izq& b) { b.skillsIniciales = p ? p->skills[b.fila()] : 0; });
}

void skills_libres::onStep() {
  // The button follows the view, and it must be placed before the touch is tested against it.
  const rt::View& v = rt().view(0);
  x = v.x + laySkills::kBotonX;
  y = v.y + laySkills::kBotonY;
  pj* p = rt::the<pj>();
  image_index = p && p->skillsLibres > 0 ? 1 : 0;
  nuevoToque(*this, [&] {
    if (abierto())
      cerrar();
    else
      abrir();
  });
}

// Unlike the overlay button this never closes; on an open panel it just takes the floor again.
void abrirSkillsLibres() {
  if (auto* s = rt::the<skills_libres>()) s->abrir();
}

// --- the row buttons --------------------------------------------------------------------------

void boton_panel_skills::onCreate() {
  sprite_index = dibujo();
  image_speed = 0;
}

// indice is a double that anything may set, so it is truncated and clamped before it indexes the
// skill tables and the layout.
int boton_panel_skills::fila() const {
  return std::clamp(static_cast<int>(indice), 0, data::kSkills - 1);
}

void boton_panel_skills::onStep() {
  // While the panel is closed the buttons neither move nor read touches.
  if (!panelAbierto()) return;
  double cx, cy;
  centroVista(rt().view(0), cx, cy);
  x = cx + desplazamientoX();
  y = cy + laySkills::kBotonFilaY + filaY(fila());
  nuevoToque(*this, [&] {
    if (puedeActuar()) actuar();
  });
}

// A skill that was 30 on opening and was raised to 32 can go down twice, then stops at 30.
bool boton_panel_skills_izq::puedeActuar() const {
  const pj* p = rt::the<pj>();
  if (!p) return false;
  double s = p->skills[fila()];
  return s > 0 && s > skillsIniciales;
}

// Call only after puedeActuar has returned true: neither the player pointer nor the limits are
// tested again here. The same holds for the plus button.
void boton_panel_skills_izq::actuar() {
  pj* p = rt::the<pj>();
  p->skills[fila()] -= 1;
  p->skillsLibres += 1;
}

double boton_panel_skills_izq::desplazamientoX() const { return laySkills::kMenosX; }
int boton_panel_skills_izq::dibujo() const { return art::kSprBotonSkillsIzq; }

// Needs a free point and a skill still under kTopeSkill: at 99 one more point fits, at 100 none
// does.
bool boton_panel_skills_der::puedeActuar() const {
  const pj* p = rt::the<pj>();
  return p && p->skillsLibres > 0 && p->skills[fila()] < kTopeSkill;
}

void boton_panel_skills_der::actuar() {
  pj* p = rt::the<pj>();
  p->skills[fila()] += 1;
  p->skillsLibres -= 1;
}

double boton_panel_skills_der::desplazamientoX() const { return laySkills::kMasX; }
int boton_panel_skills_der::dibujo() const { return art::kSprBotonSkillsDer; }

// --- drawing ----------------------------------------------------------------------------------

void dibujarSkillsLibres() {
  rt::Runtime& r = rt::Runtime::current();
  auto* s = r.the<skills_libres>();
  if (!s) return;
  rt::Canvas& c = r.canvas();
  const rt::View& v = r.view(0);
  pj* p = rt::the<pj>();
  // The overlay button is painted even with the panel closed or no player; its frame 1 tells that
  // points are waiting.
  c.sprite(art::kSprSkillsLibres, p && p->skillsLibres > 0 ? 1 : 0, v.x + laySkills::kBotonX,
           v.y + laySkills::kBotonY);
  if (!s->abierto() || !p) return;

  // Colour, alpha and font are put back at the end. The alignments are not saved, they are simply
  // left at left and top.
  rt::Color color = c.color();
  double alpha = c.alpha();
  rt::Font font = c.font();
  double cx, cy;
  centroVista(v, cx, cy);
  c.setAlpha(1);
  c.sprite(art::kSprPanelSkills, 0, cx, cy);
  dibujarEncabezado(c, cx, cy, *p);
  for (int k = 0; k < data::kSkills; ++k) dibujarFila(c, cx, cy, k, *p);
  // Buttons come after the panel picture, which would otherwise cover them.
  dibujarBotones<boton_panel_skills_izq>(c, cx, cy);
  dibujarBotones<boton_panel_skills_der>(c, cx, cy);
  c.setColor(color);
  c.setAlpha(alpha);
  c.setFont(font);
  c.setHAlign(rt::HAlign::Left);
  c.setVAlign(rt::VAlign::Top);
}

}  // namespace game
