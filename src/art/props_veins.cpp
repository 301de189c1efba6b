// The ore veins of the mines: a rocky outcrop shot through with ore, four looks per metal.
// Frames 0-3 iron, 4-7 silver, 8-11 gold; look 0 is a tall vein two cells high.
#include <cstdint>
#include <span>

#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"

namespace art {

namespace {
constexpr int kVeinW = 32, kVeinH = 64;

void paintVein(rt::Image& img, int look, std::span<const uint32_t> ore, uint32_t seed) {
  int top = look == 0 ? 4 : 34;  // a tall vein rises into the cell above
  int w = look == 2 ? 30 : look == 3 ? 24 : 28;
  int x0 = (kVeinW - w) / 2;
  // A soft shadow where the rock meets the floor.
  props::groundShadow(img, kVeinW / 2, kVeinH - 4, w / 2 + 1, 3);
  ellipse(img, x0, top, w, kVeinH - 1 - top, pal::kStone[1]);
  // Facets, lit from the top left.
  for (int i = 0; i < 3; ++i) {
    int fx = x0 + 3 + static_cast<int>(hash2(i, look, seed) % uint32_t(w - 10));
    int fy = top + 4 + static_cast<int>(hash2(look, i, seed + 7) % uint32_t(kVeinH - top - 16));
    ellipse(img, fx, fy, 8, 7, pal::kStone[2]);
  }
  // Ore: glinting specks and seams, each with a bright fleck on its upper left.
  int specks = look == 0 ? 14 : 8;
  for (int i = 0; i < specks; ++i) {
    int sx = x0 + 3 + static_cast<int>(hash2(i * 3, look + 1, seed) % uint32_t(w - 7));
    int sy = top + 3 + static_cast<int>(hash2(look + 5, i * 5, seed) % uint32_t(kVeinH - top - 10));
    if (!insideEllipse(x0, top, w, kVeinH - 1 - top, sx, sy)) continue;
    fillRect(img, sx, sy, 3, 2, ore[0]);
    fillRect(img, sx, sy, 2, 1, ore[1]);
    setPixel(img, sx, sy, ore[2]);
  }
}
}  // namespace

void paintVeinSprites(rt::SpriteBank& bank) {
  rt::Sprite& s = bank.add("spr_minas", kSprMinas, kVeinW, kVeinH, kVeinW / 2, kVeinH);
  s.maskLeft = 0;
  s.maskRight = kVeinW;
  s.maskTop = kVeinH - 32;
  s.maskBottom = kVeinH;
  s.frames.assign(12, rt::Image(kVeinW, kVeinH, 0));
  const uint32_t hierro[] = {pal::kEarth[1], pal::kEarth[3], pal::kMetal[2]};
  const uint32_t plata[] = {pal::kMetal[1], pal::kMetal[2], pal::kMetal[3]};
  const uint32_t oro[] = {pal::kGold[0], pal::kGold[1], pal::kGold[2]};
  const std::span<const uint32_t> metals[] = {hierro, plata, oro};
  for (int m = 0; m < 3; ++m)
    for (int look = 0; look < 4; ++look)
      paintVein(s.frames[m * 4 + look], look, metals[m], 0x5eed0u + uint32_t(m));
}

}  // namespace art
