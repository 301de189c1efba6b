// The weapon and shield overlays.
#pragma once

#include "runtime/sprites.h"

namespace art {

void paintCharacterGear(rt::SpriteBank& bank);

}  // namespace art
