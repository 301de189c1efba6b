/*
 * Keeps a simulated player's bag as two parallel arrays, item index and count, where index -1
 * marks a free slot. Picking up loot can fail and then sends the owner after a new goal, while the
 * forced grant succeeds even if it must overwrite a slot.
 */
#include "simulated_players/bolsa_ia.h"

#include "data/kind_numbers.h"
#include "game/persona.h"
#include "items/suelo.h"
#include "runtime/runtime.h"

namespace game {

namespace {

// It stops looking for ground items and picks a new goal on the next frame.
void dejarDeBuscarItems(persona& ia) {
  ia.yaEncontroItem = false;
  ia.lukea = false;
  ia.alarm[kAlarmaObjetivoPersona] = 1;
}

int primeraVacia(const persona& ia) {
  for (int i = 0; i < kRanurasBolsaIA; ++i)
    if (ia.vecItems[static_cast<size_t>(i)] == -1) return i;
  return -1;
}

}  // namespace

void IAAgarraItem(item_basic& suelo, persona& ia) {
  rt::Runtime& r = ia.rt();
  if (!r.isA(suelo, kinds::item)) {
    r.destroy(&suelo);  // gold: it carries none, the pile is lost
    return;
  }
  auto& pila = static_cast<item&>(suelo);
  for (size_t i = 0; i < kRanurasBolsaIA; ++i) {
    if (ia.vecItems[i] != pila.indice) continue;
    // Piles are not split: one that would pass the cap is tried whole on later stacks, then in a
    // free slot.
    if (ia.cantItems[i] + pila.cantidad <= kTopePilaIA) {
      ia.cantItems[i] += pila.cantidad;
      r.destroy(&suelo);
      return;
    }
    dejarDeBuscarItems(ia);
  }
  const int vacia = primeraVacia(ia);
  if (vacia < 0) {
    dejarDeBuscarItems(ia);
    return;
  }
  ia.vecItems[static_cast<size_t>(vacia)] = pila.indice;
  // The count is set, not added, because free slots already hold nonzero counts from creation.
  ia.cantItems[static_cast<size_t>(vacia)] = pila.cantidad;
  r.destroy(&suelo);
}

void IAAgarraIndiceItemForzado(persona& ia, int indiceItem) {
  for (size_t i = 0; i < kRanurasBolsaIA; ++i)
    if (ia.vecItems[i] == indiceItem && ia.cantItems[i] + 1 <= kTopePilaIA) {
      ia.cantItems[i] += 1;
      return;
    }
  int slot = primeraVacia(ia);
  if (slot < 0) slot = kRanurasBolsaIA - 1;
  ia.vecItems[static_cast<size_t>(slot)] = indiceItem;
  ia.cantItems[static_cast<size_t>(slot)] = 1;
}

}  // namespace game
