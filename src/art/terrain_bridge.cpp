// Bridge planks: boards laid across the way between two side beams. The vertical cut is the
// horizontal one mirrored over its diagonal, which keeps the light on the top left.
#include <array>
#include <cstdlib>

#include "art/painter.h"
#include "art/palette.h"
#include "art/terrain_painters.h"

namespace art::terrain {

namespace {

// Plank widths across a cell; they add up to the cell so the boards run on seamlessly.
constexpr std::array<int, 6> kPlanks = {6, 5, 6, 5, 5, 5};
constexpr int kBeamRows = 4;

// A side beam, lit along its top.
uint32_t beamPixel(int x, int row) {
  static constexpr uint32_t kRows[kBeamRows] = {pal::kEarth[0], pal::kEarth[2], pal::kEarth[1],
                                                pal::kEarth[0]};
  uint32_t c = kRows[row];
  if (row == 2 && (x % 16 == 3 || x % 16 == 4)) c = pal::kMetal[1];  // the bolts of the posts
  if (row == 1 && x % 16 == 3) c = pal::kMetal[2];
  return c;
}

uint32_t plankPixel(int x, int y) {
  int start = 0, index = 0;
  while (x >= start + kPlanks[index]) start += kPlanks[index++];
  int px = x - start, w = kPlanks[index];
  uint32_t fill = (index % 3 == 1) ? pal::kEarth[1] : pal::kEarth[2];
  // Boards end unevenly against the beams, as laid by hand.
  int top = kBeamRows + int(hash2(index, 0, 0xB0A7u) % 2);
  int bottom = kT - kBeamRows - 1 - int(hash2(index, 1, 0xB0A7u) % 2);
  if (y < top || y > bottom || px == w - 1) return pal::kEarth[0];  // the gaps show shadow
  if (px == 0 || y == top) return highlightOf(fill);
  if (y == bottom) return outlineOf(fill);
  bool nail = (y == top + 2 || y == bottom - 2) && px == w / 2 - 1;
  if (nail) return pal::kMetal[1];
  // A grain line along the board, broken where a knot sits.
  uint32_t h = hash2(index, 7, 0x62A1u);
  int grainX = 1 + int(h % (w - 2));
  int knotY = top + 4 + int((h >> 8) % (bottom - top - 8));
  if (px == grainX && std::abs(y - knotY) > 1 && (y + index) % 7 != 0) return outlineOf(fill);
  if (y == knotY && px == grainX) return pal::kEarth[0];
  return fill;
}

}  // namespace

void paintBridge(rt::Image& img) {
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      uint32_t c = y < kBeamRows         ? beamPixel(x, y)
                   : y >= kT - kBeamRows ? beamPixel(x, y - (kT - kBeamRows))
                                         : plankPixel(x, y);
      setPixel(img, x, y, c);
      setPixel(img, kT + y, x, c);
    }
}

}  // namespace art::terrain
