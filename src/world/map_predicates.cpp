/*
 * Each answer is worked out from the runtime's state at the moment of the call, so none outlives a
 * room change.
 */
#include "world/map_predicates.h"

#include "data/kind_numbers.h"
#include "data/room_table.h"
#include "runtime/runtime.h"

namespace game {

bool esMapaJugable() { return !data::isFrontEndRoom(rt::Runtime::current().room()); }

bool esMapaDescubierto() { return !data::isUndergroundRoom(rt::Runtime::current().room()); }

bool noEstaEnPausa() { return rt::Runtime::current().firstOf(kinds::pausa, true) == nullptr; }

}  // namespace game
