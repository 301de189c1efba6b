/*
 * Both functions take a character's depth from the player's, reduced the further down the
 * character stands.
 */
#include "game/npc_basic.h"

#include "runtime/runtime.h"

namespace game {

double profundidadAnteJugador(const rt::Instance& personaje) {
  rt::Instance* p = personaje.rt().firstOf(kinds::pj, false);
  // One 32 px cell below the player gives the player's depth minus 16; the same row gives plus 16.
  return p ? p->depth + (p->y - personaje.y) + 16 : personaje.depth;
}

void actualizarProfundidadEnBanda(rt::Instance& personaje) {
  rt::Runtime& r = personaje.rt();
  rt::Instance* p = r.firstOf(kinds::pj, false);
  if (!p) return;
  const rt::View& v = r.view(0);
  if (personaje.x >= v.x && personaje.x <= v.x + v.w && personaje.y >= v.y - v.w / 2 &&
      personaje.y <= v.y + v.w / 2)
    personaje.depth = p->depth + (p->y - personaje.y);
}

}  // namespace game
