#include "art/hud_inventario.h"

#include "art/bitmap_font.h"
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
  const int monedas[][2] = {{5, 21},  {11, 22}, {17, 22}, {22, 21}, {8, 18},
                            {14, 18}, {19, 18}, {11, 15}, {16, 14}, {13, 11}};
  for (const auto& m : monedas) {
    ellipse(img, m[0], m[1], 9, 6, pal::kGold[1]);
    setPixel(img, m[0] + 2, m[1] + 1, pal::kGold[2]);
  }
}

// A key face: a plate lit on its top and left, its label in light pixel letters.
void tecla(rt::Image& img, int x, int y, int w, int h, std::string_view rotulo, uint32_t fondo) {
  shadedBox(img, x, y, w, h, fondo);
  Mask m = textMask(rotulo);
  int tx = x + (w - m.w) / 2, ty = y + (h - kGlyphCapHeight) / 2;
  for (int my = 0; my < m.h; ++my)
    for (int mx = 0; mx < m.w; ++mx)
      if (m.at(mx, my)) setPixel(img, tx + mx, ty + my, pal::kUiLight[2]);
}

void paintNumpad(rt::Image& img) {
  roundedPlate(img, 0, 0, 48, 90);
  const char* filas[4][3] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"0", "C", "C"}};
  for (int f = 0; f < 4; ++f)
    for (int c = 0; c < 3; ++c)
      tecla(img, 16 * c, 15 * f, 16, 15, filas[f][c],
            f == 3 && c > 0 ? pal::kClothRed[1] : pal::kStone[1]);
  // The amount's band stays dark; the three drop keys make one wide key.
  tecla(img, 0, 75, 48, 15, "OK", pal::kClothGreen[1]);
}

// A hand over two crossing arrows: move the selected item.
void paintMover(rt::Image& img) {
  roundedPlate(img, 0, 0, 24, 24);
  const uint32_t c = pal::kUiLight[1];
  line(img, 5, 12, 18, 12, c);
  line(img, 5, 12, 8, 9, c);
  line(img, 5, 12, 8, 15, c);
  line(img, 18, 12, 15, 9, c);
  line(img, 18, 12, 15, 15, c);
  line(img, 12, 5, 12, 18, c);
  line(img, 12, 5, 9, 8, c);
  line(img, 12, 5, 15, 8, c);
}

}  // namespace

void paintInventorySprites(rt::SpriteBank& bank) {
  paintCruz(celda(bank, "spr_cruz_equipado", kSprCruzEquipado));
  paintBorde(celda(bank, "spr_borde_inv", kSprBordeInv), pal::kUiLight);
  paintBorde(celda(bank, "spr_borde_inv_moviendo", kSprBordeInvMoviendo), pal::kGold);
  rt::Image& oro = celda(bank, "spr_oro", kSprOro);
  paintOro(oro);
  rt::Sprite& pad = bank.add("spr_numpad", kSprNumpad, 48, 90, 24, 45);
  pad.frames.assign(1, rt::Image(48, 90, pal::kTransparent));
  paintNumpad(pad.frames[0]);
  rt::Sprite& mover = bank.add("spr_mover_inventario", kSprMoverInventario, 24, 24, 0, 0);
  mover.frames.assign(1, rt::Image(24, 24, pal::kTransparent));
  paintMover(mover.frames[0]);
}

}  // namespace art
