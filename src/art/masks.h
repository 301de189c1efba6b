// The collision shapes of the grid, decided once. A character at (x, y) occupies
// [x - 16, x + 16) x [y - 32, y): its feet stand on the middle of a tile and (x, y - 16) is the
// middle of its box. Walls, teleports and markers are placed at the top-left of that same box,
// so an obstacle at (x - 16, y - 32) is exactly what a character at (x, y) would meet.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kSprMascaraCelda = 9090;      // "spr_mascara_celda": 32 x 32 box, origin (0, 0)
constexpr int kSprMascaraPersonaje = 9091;  // "spr_mascara_personaje": 32 x 32 box, origin (16, 32)

// A character picture's mask: the one-cell box of a character standing at the picture's origin,
// clipped to the picture.
void cajaDePersonaje(rt::Sprite& s);

// Invisible pictures that only carry the boxes above.
void paintMasks(rt::SpriteBank& bank);

}  // namespace art
