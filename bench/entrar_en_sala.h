// A new game taken into a room as play reaches it: through the road west of Ringville, then the
// room and its first two frames.
#pragma once

#include "frontend/objetos_basicos.h"
#include "runtime/runtime.h"

namespace bench {

inline void entrarEn(rt::Runtime& r, int room) {
  game::crearObjetosBasicos(-1);
  r.goToRoom(84);
  r.runFrame();
  if (room != 84) r.goToRoom(room);
  r.runFrame();
  r.runFrame();
}

}  // namespace bench
