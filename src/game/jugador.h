// The player, as the effects and floating texts look for it: the first active `pj` of the room.
#pragma once

#include "data/kind_numbers.h"
#include "runtime/runtime.h"

namespace game {

inline rt::Instance* jugador(rt::Runtime& r) { return r.firstOf(kinds::pj, false); }

}  // namespace game
