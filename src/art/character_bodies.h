// The player's and simulated players' bodies: naked, clothed, armoured, faction garments, the ghost and the boats.
#pragma once

#include "runtime/sprites.h"

namespace art {

void paintCharacterBodies(rt::SpriteBank& bank);

}  // namespace art
