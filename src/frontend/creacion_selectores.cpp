/*
 * Steps the class, race and gender choices and draws them. Each choice is stored once, in the left
 * arrow; the right arrow looks that instance up and changes its field, and the free functions read
 * the same field for the dice and the recommendation. Race and gender changes also refresh the
 * heads, while a class change does not, since the run of heads depends on race and gender alone.
 */
#include "frontend/creacion_selectores.h"

#include "art/frontend_creation.h"
#include "frontend/cabeza_pj.h"
#include "game/colores.h"
#include "runtime/runtime.h"

namespace game {

namespace {
namespace lay = art::creation;

// One step along 0..n-1, wrapping at both ends.
int paso(int valor, int delta, int n) { return ((valor + delta) % n + n) % n; }

template <class T>
T* selector() {
  return rt::the<T>();
}

// Sets font, colour and both alignments on each call, because the canvas keeps whatever the last
// text drawn left there.
void textoIzquierda(rt::Font f, rt::Color c, double x, double y, const std::string& s) {
  rt::Canvas& cv = rt::Runtime::current().canvas();
  cv.setFont(f);
  cv.setColor(c);
  cv.setHAlign(rt::HAlign::Left);
  cv.setVAlign(rt::VAlign::Middle);
  cv.text(x, y, s);
}

}  // namespace

// With no left arrow alive the answer is 0, the same value onCreate starts from.
int claseElegida() {
  auto* s = selector<flecha_clase_izq>();
  return s ? s->seleccionado : 0;
}
int razaElegida() {
  auto* s = selector<flecha_raza_izq>();
  return s ? s->seleccionado : 0;
}
int sexoElegido() {
  auto* s = selector<flecha_sexo_izq>();
  return s ? s->seleccionado : 0;
}

int razaRecomendadaParaClase(int nroRaza) { return razaRecomendada(claseElegida(), nroRaza); }

// --- class -------------------------------------------------------------------------------------
void flecha_clase_izq::onCreate() {
  prepararControl("spr_flecha_crear_izq");
  for (int i = 0; i < kClases; ++i) clase[i] = kNombresClase[i];
  seleccionado = 0;
}

// Wraps at the low end: from 0 a step of -1 lands on the last class.
void flecha_clase_izq::alPresionar() { seleccionado = paso(seleccionado, -1, kClases); }

void flecha_clase_izq::dibujarTextos() {
  rt::Canvas& c = rt().canvas();
  int foto = spriteCreacion("spr_foto_clase");
  if (foto >= 0) c.sprite(foto, seleccionado, lay::kPortraitX, lay::kPortraitY);
  // A step of 0 only folds the stored value into the table's range, so the index cannot run past
  // the array.
  const std::string& nombre = clase[paso(seleccionado, 0, kClases)];
  c.setFont(rt::Font::Bold11);
  c.setHAlign(rt::HAlign::Center);
  c.setVAlign(rt::VAlign::Bottom);
  // The name is drawn twice, black first and then white two pixels up and to the left, which
  // leaves the black as a shadow.
  c.setColor(kNegro);
  c.text(504, 312, nombre);
  c.setColor(kBlanco);
  c.text(502, 310, nombre);
}

void flecha_clase_der::onCreate() { prepararControl("spr_flecha_crear_der"); }

void flecha_clase_der::alPresionar() {
  // Does nothing when the left arrow is missing, as there is no choice to step.
  if (auto* s = selector<flecha_clase_izq>()) s->seleccionado = paso(s->seleccionado, 1, kClases);
}

// --- race --------------------------------------------------------------------------------------
void flecha_raza_izq::onCreate() {
  prepararControl("spr_flecha_crear_izq");
  for (int i = 0; i < kRazas; ++i) raza[i] = kNombresRaza[i];
  seleccionado = 0;
}

void flecha_raza_izq::alPresionar() {
  seleccionado = paso(seleccionado, -1, kRazas);
  // Comes after the new race is stored, so that the refresh can see it.
  refrescarCabezas();
}

void flecha_raza_izq::dibujarTextos() {
  // With races 0 to 4, a stored 5 would show race 0 and a stored -1 race 4.
  const int r = paso(seleccionado, 0, kRazas);
  if (razaRecomendadaParaClase(r)) {
    // A recommended race takes two lines, so its name moves up from 89 to 86 to make room for the
    // note at 96.
    textoIzquierda(rt::Font::Bold8, kBlanco, 45, 86, raza[r]);
    textoIzquierda(rt::Font::Bold5, kAmarillo, 45, 96,
                   std::string("Recomendado ") + kNombresClase[paso(claseElegida(), 0, kClases)]);
  } else {
    textoIzquierda(rt::Font::Bold8, kBlanco, 45, 89, raza[r]);
  }
}

void flecha_raza_der::onCreate() { prepararControl("spr_flecha_crear_der"); }

void flecha_raza_der::alPresionar() {
  auto* s = selector<flecha_raza_izq>();
  if (!s) return;
  s->seleccionado = paso(s->seleccionado, 1, kRazas);
  refrescarCabezas();
}

// --- gender ------------------------------------------------------------------------------------
void flecha_sexo_izq::onCreate() {
  prepararControl("spr_flecha_crear_izq");
  for (int i = 0; i < kSexos; ++i) sexo[i] = kNombresSexo[i];
  seleccionado = 0;
}

void flecha_sexo_izq::alPresionar() {
  seleccionado = seleccionado == 0 ? 1 : 0;
  refrescarCabezas();
}

void flecha_sexo_izq::dibujarTextos() {
  // Any value other than 1 reads as 0, the same rule cabezasDe uses for gender.
  textoIzquierda(rt::Font::Bold8, kBlanco, 45, 180, sexo[seleccionado == 1 ? 1 : 0]);
}

void flecha_sexo_der::onCreate() { prepararControl("spr_flecha_crear_der"); }

void flecha_sexo_der::alPresionar() {
  auto* s = selector<flecha_sexo_izq>();
  if (!s) return;
  s->seleccionado = s->seleccionado == 0 ? 1 : 0;
  refrescarCabezas();
}

}  // namespace game
