// The name screen's background: the on-screen keyboard's 65 keys (13 columns by 5 rows of
// 32-pixel keys, the bottom row joined into "Espacio", "Borrar" and "Listo") and the field
// where the typed name shows.
#include <string>

#include "art/bitmap_font.h"
#include "art/frontend_creation.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::frontend {

namespace {

namespace lay = creation;

struct KeyLook {
  uint32_t edgeLight, edge, edgeDark, top, body, ink;
};
constexpr KeyLook kLetterKey{pal::kGold[1],  pal::kGold[0],   pal::kEarth[0],
                             pal::kStone[0], pal::kUiDark[2], pal::kUiLight[2]};
constexpr KeyLook kDoneKey{pal::kGold[2],       pal::kGold[1],       pal::kGold[0],
                           pal::kClothGreen[1], pal::kClothGreen[0], pal::kUiLight[2]};

// One key face inside its w x h cell: a gap of one pixel, an outline, a bevelled gold edge
// lit from the top left, and a body whose upper part is lighter, like a worn stone cap.
void key(rt::Image& img, int x, int y, int w, int h, const KeyLook& k) {
  x += 1, y += 1, w -= 2, h -= 2;
  fillRect(img, x + 1, y, w - 2, h, pal::kUiDark[0]);
  fillRect(img, x, y + 1, w, h - 2, pal::kUiDark[0]);
  fillRect(img, x + 1, y + 1, w - 2, h - 2, k.edge);
  fillRect(img, x + 1, y + 1, w - 2, 1, k.edgeLight);
  fillRect(img, x + 1, y + 1, 1, h - 3, k.edgeLight);
  fillRect(img, x + 2, y + h - 2, w - 3, 1, k.edgeDark);
  fillRect(img, x + w - 2, y + 2, 1, h - 3, k.edgeDark);
  fillRect(img, x + 3, y + 3, w - 6, h - 6, k.body);
  for (int yy = y + 3; yy < y + 3 + (h - 6) / 3; ++yy)
    for (int xx = x + 3; xx < x + w - 3; ++xx)
      if (bayer4(xx, yy) < 10 - (yy - y) * 2) setPixel(img, xx, yy, k.top);
}

// The key's legend, twice the font's size for letters, centred in the face.
void legend(rt::Image& img, const std::string& text, int x, int y, int w, int h, uint32_t ink) {
  Mask m = enlarge(textMask(text), 2);
  int baseRows = 2 * kGlyphCapHeight;  // centre on the capitals, descenders below
  int ox = x + (w - m.w) / 2, oy = y + (h - baseRows) / 2;
  for (int yy = 0; yy < m.h; ++yy)
    for (int xx = 0; xx < m.w; ++xx) {
      if (!m.at(xx, yy)) continue;
      setPixel(img, ox + xx + 1, oy + yy + 1, pal::kUiDark[0]);
    }
  for (int yy = 0; yy < m.h; ++yy)
    for (int xx = 0; xx < m.w; ++xx)
      if (m.at(xx, yy)) setPixel(img, ox + xx, oy + yy, ink);
}

}  // namespace

void paintNameBackground(rt::Image& img) {
  paintScreenFrame(img);
  paintEdgeBay(img, lay::kRefusalX0, lay::kRefusalY0, lay::kRefusalX1, lay::kRefusalY1);
  paintHeading(img, "Nombre del personaje", 300, 24, 2);
  paintLabel(img, "Hasta 15 letras. Tocá Listo para volver.", 300, 62, pal::kUiLight[1], 0);

  const int s = lay::kKeySize;
  paintInsetPanel(img, lay::kKeysLeft - 8, lay::kKeysTop - 8, lay::kKeyColumns * s + 16,
                  lay::kKeyRows * s + 16);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < lay::kKeyColumns; ++col) {
      const int x = lay::kKeysLeft + col * s, y = lay::kKeysTop + row * s;
      key(img, x, y, s, s, kLetterKey);
      const char first = row < 2 ? 'A' : 'a';
      legend(img, std::string(1, char(first + (row % 2) * 13 + col)), x, y, s, s, kLetterKey.ink);
    }
  struct Wide {
    const char* text;
    int firstColumn, columns;
    const KeyLook& look;
  };
  const Wide wide[] = {
      {"Espacio", 0, 5, kLetterKey}, {"Borrar", 5, 5, kLetterKey}, {"Listo", 10, 3, kDoneKey}};
  const int y = lay::kKeysTop + 4 * s;
  for (const Wide& k : wide) {
    const int x = lay::kKeysLeft + k.firstColumn * s, w = k.columns * s;
    key(img, x, y, w, s, k.look);
    legend(img, k.text, x, y, w, s, k.look.ink);
  }

  // The field the name is typed into, centred on (300, 300).
  paintInsetPanel(img, 140, 280, 320, 40);
  fillRect(img, 148, 286, 304, 28, pal::kUiDark[0]);
  fillRect(img, 149, 287, 302, 26, pal::kUiDark[1]);
  fillRect(img, 149, 312, 302, 1, pal::kUiDark[2]);
}

}  // namespace art::frontend
