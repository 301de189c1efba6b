#include "art/manual.h"

#include "art/manual_letras.h"
#include "art/painter.h"
#include "art/palette.h"
#include "data/manual_texto.h"

namespace art {

namespace {

using namespace manual;

// A leather-red arrow with a gold edge, pointing right; the left one is its mirror.
rt::Image arrow(bool right) {
  rt::Image img(kArrowW, kArrowH);
  auto inside = [](int x, int y) {
    // Shaft from x 2 to 13, rows 6 to 11; head from x 12 to 22, narrowing to the tip.
    if (x >= 2 && x <= 13 && y >= 6 && y <= 11) return true;
    int half = (22 - x) * 8 / 10;
    return x >= 12 && x <= 22 && y >= 9 - half && y <= 8 + half;
  };
  for (int y = 0; y < kArrowH; ++y)
    for (int x = 0; x < kArrowW; ++x) {
      if (!inside(x, y)) continue;
      bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
      uint32_t c = edge ? pal::kGold[0] : (y < 9 ? pal::kClothRed[2] : pal::kClothRed[1]);
      if (!edge && (!inside(x, y - 2))) c = pal::kGold[2];
      setPixel(img, right ? x : kArrowW - 1 - x, y, c);
    }
  return img;
}

// The bookmark tab at the foot of the page: a ribbon with the word that names it.
rt::Image tab() {
  rt::Image img(kTabW, kTabH);
  fillRect(img, 2, 2, kTabW - 4, kTabH - 4, pal::kClothRed[1]);
  ditherGradient(img, 3, 3, kTabW - 6, kTabH - 6,
                 std::span<const uint32_t>(pal::kClothRed).subspan(1), true);
  for (int x = 2; x < kTabW - 2; ++x) {
    setPixel(img, x, 1, pal::kClothRed[0]);
    setPixel(img, x, kTabH - 2, pal::kClothRed[0]);
  }
  for (int y = 2; y < kTabH - 2; ++y) {
    setPixel(img, 1, y, pal::kClothRed[0]);
    setPixel(img, kTabW - 2, y, pal::kClothRed[0]);
  }
  // Gold stitching just inside the edge.
  for (int x = 4; x < kTabW - 4; x += 2) {
    setPixel(img, x, 4, pal::kGold[1]);
    setPixel(img, x, kTabH - 5, pal::kGold[1]);
  }
  const std::string word = "ÍNDICE";
  int w = lineWidth(word, true);
  drawText(img, (kTabW - w) / 2 + 1, 13, word, pal::kClothRed[0], true);
  drawText(img, (kTabW - w) / 2, 12, word, pal::kUiLight[2], true);
  return img;
}

rt::Image entryArea() {
  // Never drawn: only its painted pixels count, as the entry's press area.
  return rt::Image(kEntryW, kEntryH, withAlpha(pal::kWhite, 0x40));
}

void addOne(rt::SpriteBank& bank, const char* name, int number, rt::Image img, int xo, int yo) {
  rt::Sprite& s = bank.add(name, number, img.w, img.h, xo, yo);
  s.frames.push_back(std::move(img));
}

}  // namespace

void paintManualSprites(rt::SpriteBank& bank) {
  rt::Sprite& pages = bank.add("spr_manual", kSprManual, kPageW, kPageH, kPageW / 2, kPageH / 2);
  pages.frames.reserve(data::kPaginasManual);
  for (int p = 0; p < data::kPaginasManual; ++p) pages.frames.push_back(paintManualPage(bank, p));
  addOne(bank, "spr_flecha_der_manual", kSprFlechaDerManual, arrow(true), kArrowW / 2, kArrowH / 2);
  addOne(bank, "spr_flecha_izq_manual", kSprFlechaIzqManual, arrow(false), kArrowW / 2,
         kArrowH / 2);
  addOne(bank, "spr_indice_manual", kSprIndiceManual, tab(), kTabW / 2, kTabH / 2);
  addOne(bank, "spr_indice_manual_entrada", kSprEntradaIndiceManual, entryArea(), 0, 0);
}

}  // namespace art
