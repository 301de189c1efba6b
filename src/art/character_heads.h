// The 65 player heads, the ghost's head, the helmets and hats, and the pioneer badge.
#pragma once

#include "runtime/sprites.h"

namespace art {

void paintCharacterHeads(rt::SpriteBank& bank);

}  // namespace art
