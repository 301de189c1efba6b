// The shapes the furniture painters share: blocks of wood and stone seen from the south,
// round things, bottles, candles, rows of books and the shadows on the floor.
#include <algorithm>
#include <cmath>

#include "art/furniture.h"
#include "art/painter.h"
#include "art/props.h"

namespace art::furniture {

// Gives the furniture painters their common shapes, drawn straight into the image they pass. The
// solid shapes first mark their pixels in a Cover, tagging parts by number, then hand shadeCover a
// function that returns a brightness for each pixel, falling off to the right and downwards so
// that the light comes from the upper left. Wood grain is noise stretched by sampling one axis six
// times faster, and books vary by hash; both depend only on coordinates or index and seed, so a
// repaint gives the same picture.
double grain(int x, int y, uint32_t seed, bool along) {
  NoiseParams p{seed, 8, 1, 0, 16};
  int v = along ? valueNoise(x, y * 6, p) : valueNoise(x * 6, y, p);
  return v / 255.0 - 0.5;
}

// The block covers top + front rows from y down. A top of 0 is allowed: it leaves only the front,
// whose first row is still darkened as if under a lip.
void block(rt::Image& img, int x, int y, int w, int top, int front, Ramp ramp, uint32_t seed,
           bool along) {
  props::Cover c(img.w, img.h);
  c.rect(x, y, w, top, 0);
  c.rect(x, y + top, w, front, 1);
  props::shadeCover(
      img, c, ramp,
      [&](int px, int py, int part) {
        double g = grain(px, py, seed, along) * 0.3;
        if (part == 0) {
          if (py == y + top - 1) return 0.98;  // the front edge catches the light
          return 0.8 - 0.002 * (px - x) - 0.01 * (py - y) + g;
        }
        if (py == y + top) return 0.08;  // under the lip
        return 0.52 - 0.003 * (px - x) - 0.006 * (py - y - top) + g;
      },
      8);
}

void blob(rt::Image& img, double cx, double cy, double rx, double ry, Ramp ramp, int dither) {
  props::Cover c(img.w, img.h);
  c.ellipse(cx, cy, rx, ry, 0);
  props::shadeCover(
      img, c, ramp,
      [&](int x, int y, int) {
        // Offsets run from about -1 to 1 across the ellipse, so the brightness is 0.62 at the
        // centre, 0.97 at the left edge and 0.27 at the right.
        double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        return 0.62 - 0.35 * dx - 0.4 * dy;
      },
      dither);
  // A glint towards the light.
  int gx = static_cast<int>(std::floor(cx - rx * 0.4)),
      gy = static_cast<int>(std::floor(cy - ry * 0.45));
  // Small blobs go without a glint, and the cover test keeps it from landing outside the shape.
  if (rx >= 2.5 && c.on(gx, gy)) setPixel(img, gx, gy, ramp[ramp.size() - 1]);
}

// Height counts from the cork's row down to bottom, which is exclusive, and must exceed 4 for a
// straight bottle to have a body.
void bottle(rt::Image& img, int cx, int bottom, int body, int height, Ramp glass, bool flask) {
  props::Cover c(img.w, img.h);
  const int neckTop = bottom - height;
  if (flask) {  // a round-bellied flask on a long neck
    c.ellipse(cx + 0.5, bottom - body * 0.5, body * 0.5, body * 0.5, 0);
  } else {
    c.rect(cx - body / 2, bottom - height + 4, body, height - 4, 0);
  }
  // An odd body gets a neck of three pixels, an even one two. With body 5 and height 9 the neck
  // fills the four rows under the cork and runs into the belly.
  c.rect(cx - 1, neckTop + 1, 2 + (body % 2), std::max(2, height - body), 0);
  props::shadeCover(
      img, c, glass,
      [&](int x, int y, int) {
        double l = 0.7 - 0.25 * (x - cx) - 0.01 * (y - neckTop);
        return x == cx - body / 2 + 1 && y > neckTop + 4 ? 1.0 : l;  // a sheen down its side
      },
      6);
  setPixel(img, cx - 1, neckTop, pal::kEarth[2]);  // the cork
  setPixel(img, cx, neckTop, pal::kEarth[1]);
  if (body % 2) setPixel(img, cx + 1, neckTop, pal::kEarth[1]);
}

// The wick and flame rise four rows above height, so leave room for them.
void candle(rt::Image& img, int cx, int bottom, int height) {
  for (int y = bottom - height; y < bottom; ++y) {
    setPixel(img, cx - 1, y, pal::kWhite);
    setPixel(img, cx, y, pal::kUiLight[1]);
    setPixel(img, cx + 1, y, pal::kUiLight[0]);
  }
  setPixel(img, cx - 2, bottom - 1, pal::kGold[1]);  // the holder
  setPixel(img, cx + 2, bottom - 1, pal::kGold[0]);
  setPixel(img, cx, bottom - height - 1, pal::kEarth[0]);  // wick
  setPixel(img, cx, bottom - height - 2, pal::kGold[2]);
  setPixel(img, cx, bottom - height - 3, pal::kWhite);
  setPixel(img, cx, bottom - height - 4, pal::kGold[2]);
  setPixel(img, cx - 1, bottom - height - 2, pal::kGold[1]);
  props::glow(img, cx + 0.5, bottom - height - 2.5, 5.5, pal::kGold[2], 0x60);
}

void books(rt::Image& img, int x0, int x1, int bottom, int height, uint32_t seed, bool arcane) {
  static constexpr uint32_t kBright[][3] = {
      {pal::kClothRed[0], pal::kClothRed[1], pal::kClothRed[2]},
      {pal::kClothBlue[0], pal::kClothBlue[1], pal::kClothBlue[2]},
      {pal::kClothGreen[0], pal::kClothGreen[1], pal::kClothGreen[2]},
      {pal::kGold[0], pal::kGold[1], pal::kGold[2]},
      {pal::kClothPurple[0], pal::kClothPurple[1], pal::kClothPurple[2]},
      {pal::kEarth[0], pal::kEarth[2], pal::kEarth[3]},
  };
  static constexpr uint32_t kArcane[][3] = {
      {pal::kUiDark[1], pal::kClothPurple[0], pal::kClothPurple[1]},
      {pal::kUiDark[1], pal::kClothRed[0], pal::kClothRed[1]},
      {pal::kUiDark[1], pal::kEarth[0], pal::kEarth[1]},
      {pal::kUiDark[1], pal::kClothGreen[0], pal::kClothGreen[1]},
  };
  int x = x0, i = 0;
  // Each width is cut to the space left but stays at least 1, so the row ends exactly at x1; an
  // empty range draws nothing.
  while (x < x1) {
    uint32_t h = hash2(i++, 0, seed);
    int w = 2 + static_cast<int>(h % (arcane ? 3 : 2));
    w = std::min(w, x1 - x);
    int tall = height - static_cast<int>((h >> 4) % 4);
    const uint32_t* c = arcane ? kArcane[(h >> 8) % 4] : kBright[(h >> 8) % 6];
    // Only plain books two pixels wide lean, and not right at the end of the row.
    bool leaning = !arcane && w == 2 && (h >> 12) % 7 == 0 && x + 3 < x1;
    for (int px = x; px < x + w; ++px)
      for (int y = bottom - tall; y < bottom; ++y) {
        int k = px == x ? 2 : px == x + w - 1 ? 0 : 1;  // lit left edge, dark right one
        // The shift grows by one pixel every four rows up: a book 9 tall stands 2 pixels further
        // right at its top, which the extra 2 in the advance below makes room for.
        int sx = leaning ? px + (bottom - y) / 4 : px;
        if (sx >= x1) continue;
        uint32_t colour = c[k];
        if (y == bottom - 3 && (!arcane || (h >> 14) % 2)) colour = arcane ? pal::kGold[1] : c[2];
        if (!arcane && y == bottom - tall + 2) colour = c[2];
        // Set last so that the page edge wins over the bands on a very short book.
        if (y == bottom - tall) colour = pal::kUiLight[0];  // the pages' edge on top
        setPixel(img, sx, y, colour);
      }
    x += w + (leaning ? 2 : 0);
  }
}

void floorShadow(rt::Image& img, Feet f, int rx, int ry) {
  props::groundShadow(img, f.x, f.y - 1, rx, ry);
}

}  // namespace art::furniture
