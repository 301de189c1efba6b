/*
 * Collects what the player chose on the creation screens into one value and destroys the controls
 * it came from. Each control is looked up by kind; a missing one leaves its default or an unset
 * field. The head is read separately, once the player exists, and its picker is left in place.
 */
#include "frontend/elecciones_creacion.h"

#include "data/kind_numbers.h"
#include "frontend/cabeza_pj.h"
#include "frontend/creacion_botones.h"
#include "frontend/creacion_dados.h"
#include "frontend/creacion_selectores.h"
#include "frontend/creacion_skills.h"
#include "game/pj.h"
#include "runtime/runtime.h"

namespace game {

namespace {

// Each control may be missing: a load, or a game started without the screens.
template <class T>
T* controlCreacion(rt::Runtime& r) {
  return static_cast<T*>(r.firstOf(T::kKind, true));
}

// Destroys every instance of the kind, not just the first: the skill arrows have one per row.
void quitar(rt::Runtime& r, int kind) {
  r.forEachKind(
      kind, [&](rt::Instance& i) { r.destroy(&i); }, true);
}

// A selector's choice, then the selector and its partner arrow go.
template <class Izq, class Der>
double eleccion(rt::Runtime& r, double def) {
  double v = def;
  // The choice is copied out before its selector is destroyed.
  if (Izq* s = controlCreacion<Izq>(r)) v = s->seleccionado;
  quitar(r, Izq::kKind);
  quitar(r, Der::kKind);
  return v;
}

}  // namespace

EleccionesCreacion tomarEleccionesDeCreacion(rt::Runtime& r) {
  EleccionesCreacion e;
  quitar(r, kinds::crearPJ);
  if (nombrePJ* n = controlCreacion<nombrePJ>(r)) {
    e.nombre = n->nombre;
    quitar(r, kinds::nombrePJ);
  }
  e.genero = eleccion<flecha_sexo_izq, flecha_sexo_der>(r, 0);
  e.nroRaza = eleccion<flecha_raza_izq, flecha_raza_der>(r, 0);
  // Without a selector the class is 5, not the 0 that claseElegida would give.
  e.clase = eleccion<flecha_clase_izq, flecha_clase_der>(r, 5);
  if (dados* d = controlCreacion<dados>(r)) {
    // Filled only when the dice exist, so a caller can tell no rolls from real ones.
    e.dados.emplace();
    for (size_t a = 0; a < e.dados->size(); ++a) (*e.dados)[a] = d->dados[a];
    quitar(r, kinds::dados);
  }
  quitar(r, kinds::flecha_skills_izq);
  quitar(r, kinds::flecha_skills_der);
  if (skills* s = controlCreacion<skills>(r)) {
    e.skills.emplace();
    for (size_t k = 0; k < e.skills->size(); ++k) (*e.skills)[k] = s->skills[k];
    quitar(r, kinds::skills);
  }
  return e;
}

double cabezaDeCreacion(rt::Runtime& r, pj& p) {
  if (cabezaPJ* c = controlCreacion<cabezaPJ>(r)) {
    int i = c->seleccionado;
    // An index outside the list falls back to 403, the sprite of head 1 (402 + 1).
    return i >= 0 && static_cast<size_t>(i) < c->cabezas.size() ? c->cabezas[static_cast<size_t>(i)]
                                                                : 403;
  }
  double cabeza = 0;
  // Uses the player's race and gender, so both must be set before this call.
  r.runAs(&p, [&] {
    cabeza = elegirCabezaRandom(static_cast<int>(p.nroRaza), static_cast<int>(p.genero));
  });
  return cabeza;
}

}  // namespace game
