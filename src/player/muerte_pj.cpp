/*
 * Turns the player into a ghost in one pass: it closes panels, clears the state of the living
 * body, takes off the equipment and resets what the simulated players remember of it. The player,
 * the bag and the spell book each hold part of that state, so they are reset together. Work that
 * follows the death is left to alarms set to 1.
 */
#include "player/muerte_pj.h"

#include "game/inventario.h"
#include "game/panel_trabajos.h"
#include "game/hechizos.h"
#include "game/pj.h"
#include "runtime/runtime.h"
#include "game/persona.h"
#include "game/panel_items.h"
#include "game/sonido.h"

namespace game {

namespace {

void cerrarPaneles(rt::Runtime& r) {
  if (auto* p = r.the<panel_items>()) {
    p->mostrado = false;
    p->idPadre = rt::kNoone;
  }
  if (auto* p = r.the<panel_trabajos>()) p->mostrado = false;
}

void quitarEquipo(pj& p) {
  // Each item has a current number and a bag slot, and both must become -1: the shield roll, for
  // one, tests the two of them.
  for (int* f : {&p.armaActual, &p.armaEnInv, &p.flechaActual, &p.flechaEnInv, &p.ropaActual,
                 &p.ropaEnInv, &p.escudoActual, &p.escudoEnInv, &p.cascoActual, &p.cascoEnInv,
                 &p.laudActual, &p.laudEnInv, &p.trabajoActual, &p.trabajoEnInv})
    *f = -1;
  p.laudEquipado = p.trabajoEquipado = false;
  p.trabajando = p.trabajaTala = p.trabajaMineria = p.trabajaFragua = p.trabajaPesca = false;
}

// The simulated players forget what they were saying and choose where to go again.
void avisarPersonas(rt::Runtime& r) {
  r.forEach<persona>([](persona& ia) {
    ia.alarm[kAlarmaPalabrasPersona] = 1;
    ia.tiempoLejosPJ = ia.tiempoEnView = 0;
    ia.yaHabloEnojado1 = ia.yaHabloEnojado2 = ia.yaHabloEnojado3 = false;
    ia.alarm[kAlarmaObjetivoPersona] = 1;
  });
}

}  // namespace

void muertePJ() {
  rt::Runtime& r = rt::Runtime::current();
  auto* p = r.the<pj>();
  if (!p) return;
  r.runAs(p, [&r] { reproducirSonido(r, kSndMuerte, false, false); });
  cerrarPaneles(r);

  p->salud = 0;
  p->muerto = p->desnudo = true;
  p->invisible = false;
  p->dicePalabrasMagicas = false;
  p->palabrasMagicas.clear();
  p->envenenado = false;
  p->veneno = 0;
  p->inmovilizado = false;
  quitarEquipo(*p);
  p->quitarCriaturasPresentes();
  p->estaEnPolo = false;
  avisarPersonas(r);

  auto* inv = r.the<inventario>();
  if (inv) {
    inv->seleccionado = inv->posSeleccionado = -1;
    // The bag keeps its own equipped marks, which have to agree with the fields just cleared on
    // the player.
    inv->equipadoInv.fill(false);
  }
  if (auto* h = r.the<hechizos>()) h->seleccionado = -1;
  p->alarm[kAlarmaEncerrado] = 1;
  if (inv && !p->navega) {
    // The index goes back to 0 before the alarm is set, so no earlier position is carried over.
    inv->indiceTirarItems = 0;
    inv->alarm[inventario::kAlarmaMuerte] = 1;
  }
}

}  // namespace game
