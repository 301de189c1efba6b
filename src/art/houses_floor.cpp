// The wooden floor of the houses: warm planks running east-west, their butt joints staggered
// from row to row, the grain stretched along them. Everything repeats every 64 pixels, so the
// picture tiles; only a faint darkening along the border of the laid piece, where the walls
// keep the dust, and a lighter path worn from the door are its own.
#include <algorithm>
#include <cmath>

#include "art/houses.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"

namespace art::houses {

namespace {

constexpr uint32_t kFloorWood[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2], pal::kEarth[3],
                                   pal::kSand[1]};
constexpr int kPlankH = 8, kPlankL = 64, kRepeat = 64;

// Where along its plank a pixel lies: the row's joints are shifted by a fixed hash.
struct PlankSpot {
  int row, plank, along, across;
};

PlankSpot plankAt(int x, int y) {
  int row = mod(y, kRepeat) / kPlankH;
  int shift = static_cast<int>(hash2(row, 0, 0xF100Au) % 4) * 16;
  int u = mod(x + shift, kRepeat * 4);
  return {row, u / kPlankL, u % kPlankL, mod(y, kPlankH)};
}

// How far the point is inside the laid piece, 0 on its rim.
int insidePiece(int x, int y) {
  return std::min({x - kFloorCutX, y - kFloorCutY, kFloorCutX + kFloorCutW - 1 - x,
                   kFloorCutY + kFloorCutH - 1 - y});
}

double plankLight(int x, int y) {
  PlankSpot p = plankAt(x, y);
  // Each board a little lighter or darker than its neighbours.
  double l = 0.52 + ((hash2(p.plank, p.row, 0xF100Bu) % 100) / 100.0 - 0.5) * 0.22;
  // The grain: noise stretched four times along the board.
  int g = valueNoise(mod(x, kRepeat * 4) / 4 + p.plank * 17, mod(y, kRepeat) * 2,
                     {0xF100Cu + uint32_t(p.row), 4, 2, kRepeat, 16});
  l += (g / 255.0 - 0.5) * 0.34;
  if (p.across == 0) l += 0.2;  // the lit upper edge of the board
  if (p.across == kPlankH - 2) l -= 0.12;
  // A knot here and there.
  uint32_t k = hash2(p.plank, p.row, 0xF100Du);
  if (k % 5 == 0) {
    int kx = 10 + static_cast<int>(k >> 8) % (kPlankL - 20), ky = 3;
    double d = std::hypot((p.along - kx) / 2.5, (p.across - ky) / 1.4);
    if (d < 1.0)
      l -= 0.35;
    else if (d < 1.7)
      l += 0.12;
  }
  // The path from the door to the counters, polished by feet.
  double path = std::exp(-std::pow((x - 160) / 40.0, 2)) * std::clamp((y - 70) / 90.0, 0.0, 1.0);
  l += 0.1 * path;
  // Dust where the floor meets the walls.
  int in = insidePiece(x, y);
  if (in < 6) l -= 0.05 * (6 - std::max(in, 0));
  return l;
}

}  // namespace

void paintFloor(rt::Image& img) {
  const int n = static_cast<int>(std::size(kFloorWood));
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      PlankSpot p = plankAt(x, y);
      int i = props::litIndex(n, plankLight(x, y), x, y, 8);
      if (p.across == kPlankH - 1)
        i = 0;  // the gap between boards
      else if (p.along == 0)
        i = 0;  // a butt joint
      else if (p.along == 1 || p.along == kPlankL - 1)
        i = std::max(1, i - 1);
      setPixel(img, x, y, kFloorWood[i]);
    }
  // Two nails at each end of every board.
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      PlankSpot p = plankAt(x, y);
      if ((p.along == 3 || p.along == kPlankL - 4) && (p.across == 2 || p.across == 5))
        setPixel(img, x, y, p.across == 2 ? pal::kEarth[0] : pal::kEarth[1]);
    }
}

}  // namespace art::houses
