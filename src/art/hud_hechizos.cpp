#include "art/hud_hechizos.h"

#include "art/bitmap_font.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art {

namespace {

using namespace book;

rt::Image& picture(rt::SpriteBank& bank, const char* name, int number, int w, int h, int xo,
                   int yo) {
  rt::Sprite& s = bank.add(name, number, w, h, xo, yo);
  s.frames.assign(1, rt::Image(w, h, pal::kTransparent));
  return s.frames[0];
}

// One cell of the page: sunk into the plate (dark on its top and left, lit on its bottom and
// right), with a faint rune dot in each corner so the empty cells still read as places.
void paintCell(rt::Image& img, int x, int y) {
  static constexpr uint32_t kRampa[] = {pal::kClothPurple[0], pal::kUiDark[2], pal::kUiDark[1]};
  ditherGradient(img, x + 1, y + 1, kCellW - 2, kCellH - 2, kRampa);
  fillRect(img, x, y, kCellW, 1, pal::kUiDark[0]);
  fillRect(img, x, y, 1, kCellH, pal::kUiDark[0]);
  fillRect(img, x, y + kCellH - 1, kCellW, 1, pal::kClothPurple[1]);
  fillRect(img, x + kCellW - 1, y, 1, kCellH, pal::kClothPurple[1]);
  for (int cx : {x + 3, x + kCellW - 4})
    for (int cy : {y + 3, y + kCellH - 4}) setPixel(img, cx, cy, pal::kMagic[0]);
}

void paintPage(rt::Image& img) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) paintCell(img, c * kCellW, r * kCellH);
}

// A seal barred by a diagonal at the cell's foot, over a red wash light enough to keep the
// white name readable: the spell needs more Magia than the player has.
void paintInvalid(rt::Image& img) {
  fillRect(img, 1, 1, kCellW - 2, kCellH - 2, withAlpha(pal::kClothRed[0], 0x50));
  for (int x = 0; x < kCellW; ++x) {
    setPixel(img, x, 0, pal::kClothRed[1]);
    setPixel(img, x, kCellH - 1, pal::kClothRed[0]);
  }
  for (int y = 0; y < kCellH; ++y) {
    setPixel(img, 0, y, pal::kClothRed[1]);
    setPixel(img, kCellW - 1, y, pal::kClothRed[0]);
  }
  const int cx = kCellW / 2 - 3, cy = kFootTop;  // a 6 x 5 seal centred under the name
  flatEllipse(img, cx - 1, cy - 1, 8, 7, pal::kClothRed[0]);
  flatEllipse(img, cx, cy, 6, 5, pal::kClothRed[2]);
  line(img, cx, cy + 4, cx + 5, cy, pal::kUiDark[0]);
  line(img, cx + 1, cy + 4, cx + 5, cy + 1, pal::kUiDark[0]);
}

// A gold frame lit on its top and left, with a small jewel in the middle of its foot. Its top
// edge is one pixel thin: a three-line name reaches up to it.
void paintSelected(rt::Image& img) {
  fillRect(img, 0, 0, kCellW, 1, pal::kGold[2]);
  fillRect(img, 0, 0, 2, kCellH, pal::kGold[2]);
  fillRect(img, 0, kCellH - 2, kCellW, 2, pal::kGold[0]);
  fillRect(img, kCellW - 2, 0, 2, kCellH, pal::kGold[0]);
  fillRect(img, 2, kCellH - 2, kCellW - 4, 1, pal::kGold[1]);
  const int jx = kCellW / 2 - 2;
  fillRect(img, jx, kCellH - 5, 4, 3, pal::kGold[1]);
  fillRect(img, jx + 1, kCellH - 5, 2, 2, pal::kMagic[2]);
}

// A dashed frame in the colour of magic and two arrows at the foot: the spell is picked up and
// the next tap on the bar puts it down.
void paintMoving(rt::Image& img) {
  for (int x = 0; x < kCellW; ++x) {
    uint32_t c = (x / 4) % 2 ? pal::kMagic[0] : pal::kMagic[2];
    setPixel(img, x, 0, c);
    setPixel(img, x, 1, c);
    setPixel(img, x, kCellH - 1, c);
    setPixel(img, x, kCellH - 2, c);
  }
  for (int y = 0; y < kCellH; ++y) {
    uint32_t c = (y / 4) % 2 ? pal::kMagic[0] : pal::kMagic[2];
    setPixel(img, 0, y, c);
    setPixel(img, 1, y, c);
    setPixel(img, kCellW - 1, y, c);
    setPixel(img, kCellW - 2, y, c);
  }
  const int mx = kCellW / 2, y = kFootTop + 2;
  line(img, mx - 9, y, mx - 2, y, pal::kMagic[2]);
  line(img, mx - 9, y, mx - 7, y - 2, pal::kMagic[2]);
  line(img, mx - 9, y, mx - 7, y + 2, pal::kMagic[2]);
  line(img, mx + 1, y, mx + 8, y, pal::kMagic[2]);
  line(img, mx + 8, y, mx + 6, y - 2, pal::kMagic[2]);
  line(img, mx + 8, y, mx + 6, y + 2, pal::kMagic[2]);
}

// An open book on a plate, its right page showing the number of the page on view; the arrow
// points to the page the next tap turns to.
void paintPageButton(rt::Image& img, int page) {
  roundedPlate(img, 0, 0, kButtonSize, kButtonSize);
  fillRect(img, 3, 5, 9, 14, pal::kUiLight[1]);
  fillRect(img, 12, 5, 9, 14, pal::kUiLight[2]);
  fillRect(img, 3, 18, 18, 1, pal::kUiLight[0]);
  line(img, 11, 5, 11, 18, pal::kEarth[1]);
  line(img, 12, 5, 12, 18, pal::kEarth[2]);
  for (int ly = 8; ly < 17; ly += 2)
    line(img, 5, ly, 9, ly, pal::kStone[2]);  // the left page's lines
  Mask digit = textMask(page == 0 ? "1" : "2");
  for (int my = 0; my < digit.h; ++my)
    for (int mx = 0; mx < digit.w; ++mx)
      if (digit.at(mx, my)) setPixel(img, 14 + mx, 8 + my, pal::kClothPurple[1]);
  // The arrow under the book: right on page one, left on page two.
  const int ay = 21, a0 = 8, a1 = 15;
  line(img, a0, ay, a1, ay, pal::kMagic[2]);
  int tip = page == 0 ? a1 : a0, back = page == 0 ? -1 : 1;
  setPixel(img, tip + back, ay - 1, pal::kMagic[2]);
  setPixel(img, tip + back, ay + 1, pal::kMagic[2]);
}

}  // namespace

void paintSpellBookSprites(rt::SpriteBank& bank) {
  paintPage(picture(bank, "spr_fondo_hechizos", kSprFondoHechizos, kColumns * kCellW,
                    kRows * kCellH, 0, 0));
  paintInvalid(picture(bank, "spr_hechizo_invalido", kSprHechizoInvalido, kCellW, kCellH,
                       kMarkOriginX, kMarkOriginY));
  paintSelected(picture(bank, "spr_borde_hechizos", kSprBordeHechizos, kCellW, kCellH, kMarkOriginX,
                        kMarkOriginY));
  paintMoving(picture(bank, "spr_moviendo_hechizo", kSprMoviendoHechizo, kCellW, kCellH,
                      kMarkOriginX, kMarkOriginY));
  rt::Sprite& button = bank.add("spr_cambiar_vista_hechizos", kSprCambiarVistaHechizos, kButtonSize,
                                kButtonSize, 0, 0);
  button.frames.assign(2, rt::Image(kButtonSize, kButtonSize, pal::kTransparent));
  for (int page = 0; page < 2; ++page)
    paintPageButton(button.frames[static_cast<size_t>(page)], page);
}

}  // namespace art
