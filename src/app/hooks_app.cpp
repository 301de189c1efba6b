/*
 * Connects the table of hooks to the features that do the work, so code that calls a hook need not
 * include the feature behind it. Functions whose signature matches are set directly; the others
 * get a small lambda that drops the Runtime argument they do not take.
 */
#include "app/game.h"
#include "frontend/cabeza_pj.h"
#include "frontend/elecciones_creacion.h"
#include "frontend/guardado.h"
#include "frontend/manual.h"
#include "game/hooks.h"
#include "jobs/trabajos.h"
#include "player/muerte_pj.h"
#include "summons/invocaciones.h"
#include "world/teleport_pj.h"

namespace game {

void installHooks() {
  // A static local is initialised once, so a second call, as when kinds are registered again,
  // leaves the table untouched.
  static const bool hecho = [] {
    Hooks& h = hooks();
    h.viajePorRuna.set(&usarRuna);
    h.muertePJ.set([](rt::Runtime&) { muertePJ(); });
    h.invocarCriatura.set(
        [](rt::Runtime&, double consumoMana, int NPCHechizo, int cantidad, int device) {
          return invocarCriatura(consumoMana, NPCHechizo, cantidad, device);
        });
    h.invocarGuardarMascotas.set(
        [](rt::Runtime&, int device) { return invocarGuardarMascotas(device); });
    h.abrirManual.set([](rt::Runtime&) { abrirManual(); });
    h.tomarEleccionesDeCreacion.set(&tomarEleccionesDeCreacion);
    h.cabezaDeCreacion.set(&cabezaDeCreacion);
    h.guardarPartida.set(
        [](rt::Runtime&, std::string_view nombre) { return guardarPartida(nombre); });
    h.tickDeTrabajo.set([](rt::Runtime&, pj& p) { tickDeTrabajo(p); });
    h.cabezaRandom.set(
        [](rt::Runtime&, int nroRaza, int genero) { return elegirCabezaRandom(nroRaza, genero); });
    return true;
  }();
  (void)hecho;
}

}  // namespace game
