// The surfaces the houses are built of: beams, dressed stone, plaster and boards. Each is lit
// from the top left like every other sprite, its rim outlined one shade darker on the lit side
// and in the darkest shade on the shaded side, so pieces laid side by side read apart.
#include <algorithm>
#include <cmath>

#include "art/houses.h"
#include "art/painter.h"
#include "art/palette.h"
#include "art/props.h"

namespace art::houses {

namespace {

double lightAt(Box b, Lit lit, int y) {
  return lit.light - lit.fall * double(y - b.y) / std::max(1, b.h - 1);
}

// The shade of a fill pixel on the box's rim: darkest on the bottom and right edges, a step
// darker on the top and left ones, and a step lighter just inside them, where the light falls.
int rimmed(Box b, int x, int y, int i, int n) {
  if (x == b.right() - 1 || y == b.bottom() - 1) return 0;
  if (x == b.x || y == b.y) return std::max(0, i - 1);
  if ((x == b.x + 1 || y == b.y + 1) && b.w > 4 && b.h > 4) return std::min(n - 1, i + 1);
  return i;
}

double noiseTerm(int x, int y, uint32_t seed, int cell, double amount) {
  return (valueNoise(x, y, {seed, cell, 2, 0, 16}) / 255.0 - 0.5) * amount;
}

template <class Fn>
void eachPixel(const rt::Image& img, Box b, Fn fn) {
  for (int y = std::max(0, b.y); y < std::min(img.h, b.bottom()); ++y)
    for (int x = std::max(0, b.x); x < std::min(img.w, b.right()); ++x) fn(x, y);
}

}  // namespace

void beam(rt::Image& img, Box b, std::span<const uint32_t> ramp, bool alongX, Lit lit,
          uint32_t seed) {
  const int n = static_cast<int>(ramp.size());
  eachPixel(img, b, [&](int x, int y) {
    // Grain: noise stretched five times along the beam.
    int gx = alongX ? (x - b.x) / 5 : (x - b.x) * 2, gy = alongX ? (y - b.y) * 2 : (y - b.y) / 5;
    double l = lightAt(b, lit, y) + noiseTerm(gx, gy, seed, 3, 0.45);
    int i = rimmed(b, x, y, props::litIndex(n, l, x, y, 6), n);
    setPixel(img, x, y, ramp[i]);
  });
}

void blocks(rt::Image& img, Box b, std::span<const uint32_t> ramp, int course, int block, Lit lit,
            uint32_t seed) {
  const int n = static_cast<int>(ramp.size());
  eachPixel(img, b, [&](int x, int y) {
    int row = (y - b.y) / course, sy = (y - b.y) % course;
    int shift = static_cast<int>(hash2(row, 0, seed) % block);
    int u = x - b.x + shift;
    // Block lengths vary a little, so the joints do not line up in columns.
    int len = block + static_cast<int>(hash2(u / block, row, seed + 1) % 3) * 2 - 2;
    int col = u / block, sx = u % block;
    uint32_t h = hash2(col, row, seed + 2);
    double l = lightAt(b, lit, y) + ((h % 100) / 100.0 - 0.5) * 0.24 - 0.012 * sx - 0.02 * sy;
    l += noiseTerm(x, y, seed + 3, 3, 0.18);
    int i = props::litIndex(n, l, x, y, 6);
    if (sy == 0 || sx == 0)
      i = 0;  // the mortar
    else if (sy == 1 || sx == 1)
      i = std::min(n - 1, i + 1);
    else if (sy == course - 1 || sx >= std::min(len, block) - 1)
      i = std::max(1, i - 1);
    setPixel(img, x, y, ramp[rimmed(b, x, y, i, n)]);
  });
}

void plaster(rt::Image& img, Box b, std::span<const uint32_t> ramp, Lit lit, uint32_t seed) {
  const int n = static_cast<int>(ramp.size());
  eachPixel(img, b, [&](int x, int y) {
    double l = lightAt(b, lit, y) + noiseTerm(x, y, seed, 8, 0.22);
    // Plaster is matt: its lightest shade is left for the lit rims of the beams.
    setPixel(img, x, y, ramp[std::min(n - 2, props::litIndex(n, l, x, y, 8))]);
  });
}

void boards(rt::Image& img, Box b, std::span<const uint32_t> ramp, int board, Lit lit,
            uint32_t seed) {
  const int n = static_cast<int>(ramp.size());
  eachPixel(img, b, [&](int x, int y) {
    int row = (y - b.y) / board, sy = (y - b.y) % board;
    int joint = 40 + static_cast<int>(hash2(row, 0, seed) % 24);
    int u = (x - b.x + static_cast<int>(hash2(row, 1, seed) % 64)) % joint;
    double l =
        lightAt(b, lit, y) + ((hash2(row, (x - b.x) / joint, seed + 1) % 100) / 100.0 - 0.5) * 0.2;
    l += noiseTerm((x - b.x) / 5, (y - b.y) * 2, seed + 2, 3, 0.4);
    l -= 0.04 * sy;  // each board's lower edge tucked under the next one's shadow
    int i = props::litIndex(n, l, x, y, 6);
    if (sy == board - 1 || u == 0)
      i = 0;
    else if (sy == 0)
      i = std::min(n - 1, i + 1);
    setPixel(img, x, y, ramp[rimmed(b, x, y, i, n)]);
  });
}

void shadow(rt::Image& img, Box b, int from, uint8_t alpha) {
  eachPixel(img, b, [&](int x, int y) {
    int depth = from == 0 ? b.h : from == 1 ? b.w : from == 2 ? b.h : b.w;
    int d = from == 0   ? y - b.y
            : from == 1 ? x - b.x
            : from == 2 ? b.bottom() - 1 - y
                        : b.right() - 1 - x;
    double t = 1.0 - double(d) / std::max(1, depth);
    // Two strengths, dithered into each other and out into the floor.
    int level = ditherLevel(static_cast<int>(t * 255), 3, x, y, 16);
    if (level == 0) return;
    uint8_t a = static_cast<uint8_t>(level == 2 ? alpha : alpha / 2);
    if (alphaOf(img.at(x, y)) < a) setPixel(img, x, y, withAlpha(pal::kUiDark[0], a));
  });
}

void deepen(rt::Image& img, int x, int y, int steps) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return;
  Family f;
  int i;
  uint32_t c = img.at(x, y);
  if (alphaOf(c) == 0 || !findShade(c, f, i)) return;
  img.at(x, y) = withAlpha(shade(f, std::max(0, i - steps)), alphaOf(c));
}

}  // namespace art::houses
