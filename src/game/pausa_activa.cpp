/*
 * An existing pausa instance is itself the pause; no flag is kept.
 */
#include "game/pausa_activa.h"

#include "data/kind_numbers.h"
#include "runtime/runtime.h"

namespace game {

bool noEstaEnPausa(rt::Runtime& r) { return r.firstOf(kinds::pausa, true) == nullptr; }

}  // namespace game
