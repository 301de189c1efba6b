// The collision shapes of the grid, decided once. A character at (x, y) occupies
// [x - 16, x + 16) x [y - 32, y): its feet stand on the middle of a tile and (x, y - 16) is the
// middle of its box. Walls, teleports and markers are placed at the top-left of that same box,
// so an obstacle at (x - 16, y - 32) is exactly what a character at (x, y) would meet.
#pragma once

#include <cstddef>
#include <string>

#include "runtime/sprites.h"

namespace art {

constexpr int kSprMascaraCelda = 9090;      // "spr_mascara_celda": 32 x 32 box, origin (0, 0)
constexpr int kSprMascaraPersonaje = 9091;  // "spr_mascara_personaje": 32 x 32 box, origin (16, 32)

// The mask of a picture standing at its origin on a base `cells` cells wide: centred on the
// origin, one cell deep above it, clipped to the picture.
void cajaDeBase(rt::Sprite& s, int cells);
// A character picture's mask: the one-cell box of a character standing at the picture's origin,
// clipped to the picture.
void cajaDePersonaje(rt::Sprite& s);

// A picture that walks like a character: `steps` frames facing each of the four ways (down, up,
// left, right, in that order), frame (dir, step) painted by paint(img, dir, step), with the
// character's box as its mask.
template <class Paint>
rt::Sprite& addFourWaySprite(rt::SpriteBank& bank, const std::string& name, int number, int w,
                             int h, int xorigin, int yorigin, int steps, const Paint& paint) {
  rt::Sprite& s = bank.add(name, number, w, h, xorigin, yorigin);
  cajaDePersonaje(s);
  s.frames.reserve(size_t(4 * steps));
  for (int d = 0; d < 4; ++d)
    for (int f = 0; f < steps; ++f) {
      s.frames.emplace_back(w, h);
      paint(s.frames.back(), d, f);
    }
  return s;
}

// Invisible pictures that only carry the boxes above.
void paintMasks(rt::SpriteBank& bank);

}  // namespace art
