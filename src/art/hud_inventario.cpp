#include "art/hud_inventario.h"

#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace {

rt::Image& celda(rt::SpriteBank& bank, const char* nombre, int numero) {
  rt::Sprite& s = bank.add(nombre, numero, 32, 32, 16, 32);
  s.frames.assign(1, rt::Image(32, 32, pal::kTransparent));
  return s.frames[0];
}

// A small gold cross in the cell's top-left corner, outlined so it reads over any item.
void paintCruz(rt::Image& img) {
  const uint32_t borde = pal::kGold[0], luz = pal::kGold[2], medio = pal::kGold[1];
  fillRect(img, 2, 4, 7, 3, borde);
  fillRect(img, 4, 2, 3, 7, borde);
  fillRect(img, 3, 5, 5, 1, medio);
  fillRect(img, 5, 3, 1, 5, medio);
  setPixel(img, 5, 5, luz);
}

// A two-pixel frame round the cell, lit on its top and left.
void paintBorde(rt::Image& img, const uint32_t* rampa) {
  fillRect(img, 0, 0, 32, 2, rampa[2]);
  fillRect(img, 0, 0, 2, 32, rampa[2]);
  fillRect(img, 0, 30, 32, 2, rampa[0]);
  fillRect(img, 30, 0, 2, 32, rampa[0]);
  for (int i = 2; i < 30; i += 4) {
    setPixel(img, i, 1, rampa[1]);
    setPixel(img, 1, i, rampa[1]);
  }
}

// Coins heaped on the ground, over a soft shadow, their faces catching the light.
void paintOro(rt::Image& img) {
  flatEllipse(img, 3, 24, 26, 7, withAlpha(pal::kUiDark[0], 0x60));
  const int monedas[][2] = {{5, 21}, {11, 22}, {17, 22}, {22, 21}, {8, 18},
                            {14, 18}, {19, 18}, {11, 15}, {16, 14}, {13, 11}};
  for (const auto& m : monedas) {
    ellipse(img, m[0], m[1], 9, 6, pal::kGold[1]);
    setPixel(img, m[0] + 2, m[1] + 1, pal::kGold[2]);
  }
}

}  // namespace

void paintInventorySprites(rt::SpriteBank& bank) {
  paintCruz(celda(bank, "spr_cruz_equipado", kSprCruzEquipado));
  paintBorde(celda(bank, "spr_borde_inv", kSprBordeInv), pal::kUiLight);
  paintBorde(celda(bank, "spr_borde_inv_moviendo", kSprBordeInvMoviendo), pal::kGold);
  rt::Image& oro = celda(bank, "spr_oro", kSprOro);
  paintOro(oro);
}

}  // namespace art
