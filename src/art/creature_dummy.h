// The training dummy: a straw figure on a post, the creature that tests and scripts set up.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kSprMunecoPrueba = 9940;  // "spr_muneco_prueba": 32 x 48, feet at (16, 46)

void paintCreatureDummy(rt::SpriteBank& bank);

}  // namespace art
