#include "game/pausa_activa.h"

#include "data/kind_numbers.h"
#include "runtime/runtime.h"

namespace game {

bool noEstaEnPausa() { return rt::Runtime::current().firstOf(kinds::pausa, true) == nullptr; }

}  // namespace game
