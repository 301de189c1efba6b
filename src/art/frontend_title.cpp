// The game's title: gold letters on a dark rim, over a rule with a gem.
#include "art/bitmap_font.h"
#include "art/frontend_painters.h"
#include "art/frontend_shapes.h"
#include "art/painter.h"
#include "art/palette.h"

namespace art::frontend {

void paintTitle(rt::Image& img) {
  const int pad = 5;
  Mask m = padded(enlarge(smoothEnlarge3(emboldened(textMask("Reinos", 2))), 2), pad);
  const Stop fill[] = {{pal::kUiLight[2], 0}, {pal::kGold[2], 40},  {pal::kGold[2], 120},
                       {pal::kGold[1], 136},  {pal::kGold[1], 210}, {pal::kGold[0], 256}};
  Lettering style{fill,
                  pal::kUiLight[2],
                  pal::kGold[0],
                  1,
                  pal::kUiDark[0],
                  3,
                  withAlpha(pal::kUiDark[0], 0x90),
                  3};
  const int ox = (kTitleW - m.w) / 2, oy = 2;
  paintLettering(img, m, ox, oy, style);
  // An inner rim of dark gold between the letters and their outline, so the gold reads as
  // metal rather than paint.
  Mask ring = grown(m, 1);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (ring.at(x, y) && !m.at(x, y)) setPixel(img, ox + x, oy + y, pal::kEarth[0]);
  // A rule under the word with a gem in its middle.
  const int ry = kTitleH - 7, cx = kTitleW / 2;
  fillRect(img, cx - 90, ry - 1, 180, 4, pal::kUiDark[0]);
  fillRect(img, cx - 89, ry, 178, 1, pal::kGold[2]);
  fillRect(img, cx - 89, ry + 1, 178, 1, pal::kGold[0]);
  for (int i = 0; i <= 5; ++i) {
    fillRect(img, cx - i, ry - 5 + i, 2 * i + 1, 1, pal::kUiDark[0]);
    fillRect(img, cx - i, ry + 6 - i, 2 * i + 1, 1, pal::kUiDark[0]);
  }
  for (int i = 0; i <= 4; ++i) {
    fillRect(img, cx - i, ry - 4 + i, 2 * i + 1, 1, i < 2 ? pal::kClothRed[2] : pal::kClothRed[1]);
    fillRect(img, cx - i, ry + 5 - i, 2 * i + 1, 1, i < 2 ? pal::kClothRed[0] : pal::kClothRed[1]);
  }
  setPixel(img, cx - 1, ry - 1, pal::kUiLight[2]);
}

}  // namespace art::frontend
