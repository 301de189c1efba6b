/*
 * Two timer handlers share the persona's alarms and a cursor into its bag, indiceTirarItems. The
 * death handler clears the persona and arms the drop timer. The drop handler then re-arms itself
 * until the last slot is passed, when it rewinds the cursor and stops.
 */
#include "simulated_players/muerte_persona.h"

#include "data/items.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/sonido.h"
#include "items/suelo.h"
#include "runtime/runtime.h"
#include "simulated_players/personas_mundo.h"

namespace game {

void muertePersona(persona& ia) {
  rt::Runtime& r = ia.rt();
  sonar(ia, kSndMuerte);
  ia.palabrasMagicas.clear();
  ia.dicePalabrasMagicas = false;
  ia.inmovilizado = ia.agitando = ia.enemigo = false;
  ia.salud = ia.mana = 0;
  // One that dies in a boat never starts the drop from here, so its bag does not fall.
  if (!ia.enBarca) ia.alarm[kAlarmaTirarItemsPersona] = 1;
  quitarTextosDe(ia);
  if (auto* m = r.the<personas_mundo>()) m->liberarNombre(ia.nombre);
  // The freed slot may be filled while the body still fades, after a whole new wait.
  if (auto* s = r.the<respawn_personas>())
    s->alarm[kAlarmaOleada] = r.random().uniform(s->intervaloMin, s->intervaloMax);
}

void tirarItemPersona(persona& ia) {
  // Still between two cells: try again next frame with the cursor unmoved, so no slot is skipped.
  if (ia.pasos != 0) {
    ia.alarm[kAlarmaTirarItemsPersona] = 1;
    return;
  }
  const size_t k = ia.indiceTirarItems > 0 ? static_cast<size_t>(ia.indiceTirarItems) : 0;
  // A slot past the end of vecItems reads as -1, empty.
  const double indice = k < ia.vecItems.size() ? ia.vecItems[k] : -1;
  if (indice != -1 && !data::esPrendaDeFaccion(static_cast<int>(indice))) {
    if (auto* pila = ia.rt().create<item>(ia.x, ia.y)) {
      pila->indice = indice;
      pila->cantidad = ia.cantItems[k];
    }
  }
  const bool ultima = k + 1 >= static_cast<size_t>(kRanurasBolsaIA);
  if (ultima) {
    ia.indiceTirarItems = 0;
    ia.alarm[kAlarmaTirarItemsPersona] = -1;
  } else {
    ia.indiceTirarItems = static_cast<double>(k + 1);
    ia.alarm[kAlarmaTirarItemsPersona] = 1;
  }
}

}  // namespace game
