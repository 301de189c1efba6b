/*
 * Defines collision boxes: two blank 32 x 32 mask sprites for the bank, and a box worked out from
 * a sprite's origin for pictures of other sizes.
 */
#include "art/masks.h"

#include <algorithm>

namespace art {

namespace {
void addMask(rt::SpriteBank& bank, const char* name, int number, int xorigin, int yorigin) {
  rt::Sprite& s = bank.add(name, number, 32, 32, xorigin, yorigin);
  s.frames.assign(1, rt::Image(32, 32, 0));
  s.maskLeft = 0;
  s.maskTop = 0;
  s.maskRight = 32;
  s.maskBottom = 32;
}
}  // namespace

void paintMasks(rt::SpriteBank& bank) {
  addMask(bank, "spr_mascara_celda", kSprMascaraCelda, 0, 0);
  addMask(bank, "spr_mascara_personaje", kSprMascaraPersonaje, 16, 32);
}

void cajaDeBase(rt::Sprite& s, int cells) {
  const int half = 16 * cells;
  // Right and bottom edges are exclusive: xorigin 24 in a 48-wide picture, one cell, gives 8 to
  // 40.
  s.maskLeft = std::max(0, s.xorigin - half);
  s.maskRight = std::min(s.w, s.xorigin + half);
  s.maskTop = std::max(0, s.yorigin - 32);
  s.maskBottom = std::min(s.h, s.yorigin);
}

void cajaDePersonaje(rt::Sprite& s) { cajaDeBase(s, 1); }

}  // namespace art
