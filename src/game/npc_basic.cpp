#include "game/npc_basic.h"

#include "runtime/runtime.h"

namespace game {

double profundidadAnteJugador(const rt::Instance& personaje) {
  rt::Instance* p = personaje.rt().firstOf(kinds::pj, false);
  return p ? p->depth + (p->y - personaje.y) + 16 : personaje.depth;
}

}  // namespace game
