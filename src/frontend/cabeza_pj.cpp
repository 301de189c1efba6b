/*
 * Offers the run of head sprites for a race and gender, lets two arrows walk it as a ring, and
 * draws random heads from the same ranges. The picker holds the offered sprite numbers and the
 * chosen position; the arrows look the picker up and move that position, which the drawing then
 * reads. After a race or gender change refrescarCabezas has to run, or the old heads stay on
 * offer.
 */
#include "frontend/cabeza_pj.h"

#include "frontend/creacion_selectores.h"
#include "game/pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {
// The one name whose human man always wears the first head.
constexpr const char* kNombreCabezaFija = "Talvenor";

bool esPJConCabezaFija(rt::Instance* yo) {
  // The cast gives null for a null instance or another kind, so a simulated player never passes,
  // whatever its name.
  const auto* p = dynamic_cast<const pj*>(yo);
  return p && p->nombre == kNombreCabezaFija;
}
}  // namespace

void cabezaPJ::onCreate() {
  prepararControl("");
  sprite_index = -1;  // the picker is only its head; the frame around it is the screen's art
  ofrecer(0, 0);
}

void cabezaPJ::ofrecer(int raza, int genero) {
  cabezas.fill(-1);
  seleccionado = 0;
  RangoCabezas r = cabezasDe(raza, genero);
  limiteCabezas = r.cantidad();
  for (int i = 0; i < limiteCabezas && i < kMaxCabezas; ++i)
    cabezas[i] = kSpriteCabezaBase + r.primera + i;
}

void cabezaPJ::refrescarCabezas() { ofrecer(razaElegida(), sexoElegido()); }

int cabezaPJ::cabezaElegida() const {
  // A position past the offered heads gives -1 too, from the fill in ofrecer.
  return seleccionado >= 0 && seleccionado < kMaxCabezas ? cabezas[seleccionado] : -1;
}

void cabezaPJ::dibujarTextos() { dibujarCabeza(cabezaElegida(), x, y + 8); }

void flecha_cabeza_arriba::onCreate() { prepararControl("spr_flecha_crear_der"); }

void flecha_cabeza_arriba::alPresionar() {
  auto* p = rt::the<cabezaPJ>();
  if (!p || p->limiteCabezas <= 0) return;
  // With 5 heads offered, position 4 goes on to 0.
  p->seleccionado = p->seleccionado + 1 >= p->limiteCabezas ? 0 : p->seleccionado + 1;
}

void flecha_cabeza_abajo::onCreate() { prepararControl("spr_flecha_crear_izq"); }

void flecha_cabeza_abajo::alPresionar() {
  auto* p = rt::the<cabezaPJ>();
  if (!p || p->limiteCabezas <= 0) return;
  p->seleccionado = p->seleccionado <= 0 ? p->limiteCabezas - 1 : p->seleccionado - 1;
}

void refrescarCabezas() {
  rt::Runtime& r = rt::Runtime::current();
  if (auto* p = r.the<cabezaPJ>()) r.runAs(p, [p] { p->refrescarCabezas(); });
}

int elegirCabezaRandom(int nroRaza, int genero) {
  rt::Runtime& r = rt::Runtime::current();
  const bool valida = nroRaza >= 0 && nroRaza < kRazas;
  RangoCabezas rango = cabezasDe(nroRaza, genero);
  // Drawn before the overrides below, so a call draws once even when head 1 (sprite 403) replaces
  // the result.
  int cabeza = static_cast<int>(r.random().amount(rango.primera, rango.ultima + 1));
  if (!valida) cabeza = 1;
  rt::Instance* yo = r.self();
  if (nroRaza == 0 && genero == 0 && esPJConCabezaFija(yo)) cabeza = 1;
  const int sprite = kSpriteCabezaBase + cabeza;
  return sprite;
}

}  // namespace game
