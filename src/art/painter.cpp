/*
 * Colours pass through one blend here: shapes call fillRect or blendPixel, which clip to the image
 * and hand over() the new and old pixel, while setPixel stores its colour unblended. Shapes work
 * in integers, apart from the radius test of inEllipse, and choose a colour per pixel or stack
 * rectangles so that later ones cover earlier ones. The noise goes from hash2 to lattice values,
 * to smoothed octaves, to a weighted mean, which ditherLevel turns into a shade index. Nothing is
 * kept between calls, so the result depends on the arguments and the pixels already there.
 */
#include "art/painter.h"

#include <algorithm>
#include <cstdlib>

#include "art/palette.h"

namespace art {

namespace {

bool inside(const rt::Image& img, int x, int y) {
  return x >= 0 && y >= 0 && x < img.w && y < img.h;
}

uint32_t channel(uint32_t c, int shift) { return (c >> shift) & 0xFF; }

// Source over destination, both straight (not premultiplied) alpha.
uint32_t over(uint32_t src, uint32_t dst) {
  // Opaque and fully clear sources leave early with exact values. Otherwise each channel is
  // weighted by its own alpha and divided by outA, as the stored colour is not premultiplied.
  // Alpha 128 over an opaque pixel gives outA = 128 + 127 = 255 and c = (s * 128 + d * 127) / 255.
  uint32_t sa = channel(src, 24);
  if (sa == 255) return src;
  if (sa == 0) return dst;
  uint32_t da = channel(dst, 24);
  uint32_t outA = sa + da * (255 - sa) / 255;
  if (outA == 0) return 0;
  uint32_t out = outA << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t s = channel(src, shift), d = channel(dst, shift);
    uint32_t c = (s * sa + d * da * (255 - sa) / 255) / outA;
    out |= std::min<uint32_t>(c, 255) << shift;
  }
  return out;
}

// Positive remainder, for wrapping lattice coordinates.
int wrapIndex(int v, int n) {
  int r = v % n;
  return r < 0 ? r + n : r;
}

// Smoothstep weight for t in [0, 256], result in [0, 256].
int smooth(int t) { return (t * t * (3 * 256 - 2 * t)) >> 16; }

int latticeValue(int cx, int cy, uint32_t seed) {
  return static_cast<int>(hash2(cx, cy, seed) & 0xFF);
}

int octaveNoise(int x, int y, int cell, int wrap, uint32_t seed) {
  // C++ division truncates towards zero, so negative coordinates are shifted first to get the
  // floor. With cell 8, x = -1 gives cx = -1 and fx = 224; plain division would give cell 0 and a
  // negative fraction.
  int cx = (x >= 0 ? x : x - cell + 1) / cell, cy = (y >= 0 ? y : y - cell + 1) / cell;
  int fx = ((x - cx * cell) << 8) / cell, fy = ((y - cy * cell) << 8) / cell;
  // The period counts lattice cells, not pixels: wrap 32 with cell 8 gives 4, so lattice column 4
  // reads the value of column 0 and the tile's edges meet.
  int period = wrap > 0 ? std::max(1, wrap / cell) : 0;
  auto at = [&](int ix, int iy) {
    if (period) {
      ix = wrapIndex(ix, period);
      iy = wrapIndex(iy, period);
    }
    return latticeValue(ix, iy, seed);
  };
  int sx = smooth(fx), sy = smooth(fy);
  int top = at(cx, cy) * (256 - sx) + at(cx + 1, cy) * sx;
  int bottom = at(cx, cy + 1) * (256 - sx) + at(cx + 1, cy + 1) * sx;
  // Both interpolations carry a factor of 256, and the shift by 16 removes them together, so
  // precision is lost once at the end.
  return (top * (256 - sy) + bottom * sy) >> 16;
}

}  // namespace

rt::Sprite& addBoxedSprite(rt::SpriteBank& bank, const std::string& name, int number, int w, int h,
                           int xorigin, int yorigin, int frames) {
  rt::Sprite& s = bank.add(name, number, w, h, xorigin, yorigin);
  s.maskLeft = 0;
  s.maskTop = 0;
  s.maskRight = w;
  s.maskBottom = h;
  for (int i = 0; i < frames; ++i) s.frames.emplace_back(w, h);
  return s;
}

void addAnimatedSprites(rt::SpriteBank& bank, std::span<const AnimatedSprite> table) {
  for (const AnimatedSprite& e : table) {
    rt::Sprite& s = bank.add(e.name, e.number, e.w, e.h, e.xo, e.yo);
    for (int f = 0; f < e.frames; ++f) {
      s.frames.emplace_back(e.w, e.h);
      // The frame is painted while it is the last one, before the next emplace_back can move the
      // frames.
      e.paint(s.frames.back(), f, e.frames);
    }
  }
}

void blendPixel(rt::Image& img, int x, int y, uint32_t colour) {
  if (!inside(img, x, y)) return;
  img.at(x, y) = over(colour, img.at(x, y));
}

void setPixel(rt::Image& img, int x, int y, uint32_t colour) {
  if (inside(img, x, y)) img.at(x, y) = colour;
}

void fillRect(rt::Image& img, int x, int y, int w, int h, uint32_t colour) {
  // Clipping the bounds first lets the loops index the image directly. x = -2 with w = 5 covers
  // columns 0 to 2; a zero or negative size leaves the loops empty.
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, img.w), y1 = std::min(y + h, img.h);
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) img.at(px, py) = over(colour, img.at(px, py));
}

void line(rt::Image& img, int x0, int y0, int x1, int y1, uint32_t colour) {
  // Bresenham's line with dy kept negative, so one error term serves every direction. Each pass
  // moves to a new pixel, so a translucent colour is blended once per pixel, and equal end points
  // paint a single one.
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    blendPixel(img, x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void shadedBox(rt::Image& img, int x, int y, int w, int h, uint32_t fill) {
  if (w <= 0 || h <= 0) return;
  uint32_t dark = outlineOf(fill), light = highlightOf(fill);
  fillRect(img, x, y, w, h, dark);
  // Small boxes stop early: up to 2 pixels on a side is all outline, and 3 or 4 is outline and
  // fill with no room for the inner edges.
  if (w <= 2 || h <= 2) return;
  fillRect(img, x + 1, y + 1, w - 2, h - 2, fill);
  if (w <= 4 || h <= 4) return;
  fillRect(img, x + 1, y + 1, w - 2, 1, light);     // top edge catches the light
  fillRect(img, x + 1, y + 2, 1, h - 3, light);     // left edge
  fillRect(img, x + 2, y + h - 2, w - 3, 1, dark);  // bottom edge in shade
  fillRect(img, x + w - 2, y + 2, 1, h - 4, dark);  // right edge
}

bool onRim(const rt::Image& img, int x, int y, uint8_t solidAlpha) {
  auto solid = [&](int px, int py) {
    return px >= 0 && py >= 0 && px < img.w && py < img.h && alphaOf(img.at(px, py)) >= solidAlpha;
  };
  // Just the four side neighbours count, so a pixel that touches a gap only diagonally is not rim.
  return solid(x, y) && !(solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1));
}

bool insideEllipse(int x, int y, int w, int h, int px, int py) {
  if (w <= 0 || h <= 0) return false;
  // Compare pixel centres in doubled coordinates so that every term stays an integer.
  long long dx = 2LL * (px - x) + 1 - w, dy = 2LL * (py - y) + 1 - h;
  // The ellipse equation is multiplied through by ww * hh to avoid dividing, and 64 bits hold the
  // products. In a 4 x 4 box dx runs -3, -1, 1, 3: the corner gives 144 + 144 > 256 and is out,
  // its neighbour 144 + 16 is in.
  long long ww = 1LL * w * w, hh = 1LL * h * h;
  return dx * dx * hh + dy * dy * ww <= ww * hh;
}

bool inEllipse(int x, int y, double cx, double cy, double rx, double ry) {
  double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

void flatEllipse(rt::Image& img, int x, int y, int w, int h, uint32_t colour) {
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px)
      if (insideEllipse(x, y, w, h, px, py)) blendPixel(img, px, py, colour);
}

void shadedEllipse(rt::Image& img, int x, int y, int w, int h, const EllipseShades& shades,
                   bool overwrite) {
  // The shift sets the width of the shadow crescent: a pixel is in shadow when the point that far
  // right and down leaves the ellipse. A 20 x 20 ellipse gets a shift of 4 and an 8 x 8 highlight
  // starting 4 pixels in.
  int shift = std::max(1, std::min(w, h) / 5);
  int hx = x + w / 5, hy = y + h / 5, hw = std::max(1, w * 2 / 5), hh = std::max(1, h * 2 / 5);
  for (int py = y; py < y + h; ++py) {
    for (int px = x; px < x + w; ++px) {
      if (!insideEllipse(x, y, w, h, px, py)) continue;
      bool edge = !insideEllipse(x, y, w, h, px - 1, py) ||
                  !insideEllipse(x, y, w, h, px + 1, py) ||
                  !insideEllipse(x, y, w, h, px, py - 1) || !insideEllipse(x, y, w, h, px, py + 1);
      uint32_t c = shades.fill;
      // The order of the tests settles overlaps: outline wins over shadow, and shadow over
      // highlight.
      if (edge)
        c = shades.outline;
      else if (!insideEllipse(x, y, w, h, px + shift, py + shift))
        c = shades.shadow;  // the side turned away from the light
      else if (insideEllipse(hx, hy, hw, hh, px, py))
        c = shades.light;
      if (overwrite)
        setPixel(img, px, py, c);
      else
        blendPixel(img, px, py, c);
    }
  }
}

void ellipse(rt::Image& img, int x, int y, int w, int h, uint32_t fill) {
  uint32_t dark = outlineOf(fill);
  shadedEllipse(img, x, y, w, h, {fill, dark, dark, highlightOf(fill)});
}

void sunkenWell(rt::Image& img, int x, int y, int w, int h, uint8_t alpha) {
  fillRect(img, x, y, w, h, withAlpha(pal::kUiDark[0], alpha));
  // The edges are opaque and cover the translucent body. The lit strips come last, so they own the
  // top right and bottom left corner pixels.
  fillRect(img, x, y, w, 1, pal::kUiDark[0]);
  fillRect(img, x, y, 1, h, pal::kUiDark[0]);
  fillRect(img, x, y + h - 1, w, 1, pal::kUiDark[2]);
  fillRect(img, x + w - 1, y, 1, h, pal::kUiDark[2]);
}

void roundedPlate(rt::Image& img, int x, int y, int w, int h, uint8_t alpha) {
  if (w <= 0 || h <= 0) return;
  auto corner = [&](int px, int py) {
    int cx = std::min(px - x, x + w - 1 - px), cy = std::min(py - y, y + h - 1 - py);
    // This cuts three pixels per corner: (0, 0), (1, 0) and (0, 1) counted from it. nearCorner
    // then gives (1, 1) the frame colour, which keeps the outline closed around the cut.
    return cx + cy < 2;  // cut the two-pixel corner diagonal
  };
  uint32_t frame = pal::kUiDark[0], body = withAlpha(pal::kUiDark[1], alpha);
  uint32_t rim = withAlpha(pal::kUiDark[2], alpha);
  for (int py = y; py < y + h; ++py) {
    for (int px = x; px < x + w; ++px) {
      if (corner(px, py)) continue;
      bool border = px == x || py == y || px == x + w - 1 || py == y + h - 1;
      bool nearCorner =
          corner(px - 1, py) || corner(px + 1, py) || corner(px, py - 1) || corner(px, py + 1);
      bool innerRim = px == x + 1 || py == y + 1;  // lit from the top left
      uint32_t c = border || nearCorner ? frame : innerRim ? rim : body;
      blendPixel(img, px, py, c);
    }
  }
}

int bayer4(int x, int y) {
  static constexpr int kMatrix[4][4] = {
      {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Masking with 3 also wraps negative coordinates correctly, as -1 & 3 is 3.
  return kMatrix[y & 3][x & 3];
}

void ditherGradient(rt::Image& img, int x, int y, int w, int h, std::span<const uint32_t> ramp,
                    bool vertical) {
  if (ramp.empty() || w <= 0 || h <= 0) return;
  int steps = static_cast<int>(ramp.size()) - 1;
  // Using the length less one puts the last ramp colour exactly on the last row or column; the max
  // avoids a division by zero for a length of 1.
  int span = std::max(1, (vertical ? h : w) - 1);
  for (int py = y; py < y + h; ++py) {
    for (int px = x; px < x + w; ++px) {
      int along = vertical ? py - y : px - x;
      // Position along the ramp in sixteenths of a step, thresholded by the Bayer matrix.
      int pos = along * steps * 16 / span;
      // With 3 colours over 9 rows, row 3 has pos = 3 * 2 * 16 / 8 = 12, so the 12 thresholds
      // below 12 take colour 1 and the other 4 keep colour 0. The thresholds use image
      // coordinates, so the pattern runs on across adjoining boxes.
      int index = pos / 16 + ((pos % 16) > bayer4(px, py) ? 1 : 0);
      blendPixel(img, px, py, ramp[std::min(index, steps)]);
    }
  }
}

uint32_t hash32(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7FEB352Du;
  v ^= v >> 15;
  v *= 0x846CA68Bu;
  v ^= v >> 16;
  return v;
}

uint32_t hash2(int x, int y, uint32_t seed) {
  // y is hashed with the seed before x is mixed in, so swapping x and y gives a different input.
  // Unsigned arithmetic makes negative coordinates and overflow wrap predictably.
  return hash32(static_cast<uint32_t>(x) * 0x9E3779B1u ^
                hash32(static_cast<uint32_t>(y) ^ seed * 0x85EBCA77u));
}

int valueNoise(int x, int y, const NoiseParams& p) {
  int total = 0, weight = 0;
  int cell = std::max(1, p.cell);
  int w = 256;
  for (int o = 0; o < std::max(1, p.octaves) && cell >= 1; ++o) {
    // Each octave gets its own seed so that the finer lattice does not repeat the coarser one's
    // values.
    total += octaveNoise(x, y, cell, p.wrap, p.seed + 0x51ED27u * o) * w;
    weight += w;
    w /= 2;
    if (cell == 1) break;
    cell /= 2;
  }
  // Dividing by the summed weights keeps the result in 0..255 for any octave count: octaves of 200
  // and 80 give (200 * 256 + 80 * 128) / 384 = 160.
  return total / weight;
}

int ditherLevel(int value, int levels, int x, int y, int strength) {
  if (levels <= 1) return 0;
  value = std::clamp(value, 0, 255);
  strength = std::clamp(strength, 0, 16);
  // floor(q + 1/2 + (b - 7.5) / 16 * strength / 16) for q = value * (levels - 1) / 255,
  // scaled by 2 * 255 * 256 so that it stays in integers.
  int num = 2 * value * (levels - 1) * 256 + 255 * 256 + (2 * bayer4(x, y) - 15) * strength * 255;
  return std::clamp(num / (2 * 255 * 256), 0, levels - 1);
}

void noiseFill(rt::Image& img, int x, int y, int w, int h, std::span<const uint32_t> shades,
               const NoiseParams& p) {
  if (shades.empty()) return;
  int levels = static_cast<int>(shades.size());
  for (int py = y; py < y + h; ++py) {
    for (int px = x; px < x + w; ++px) {
      int v = valueNoise(px - x, py - y, p);
      blendPixel(img, px, py, shades[ditherLevel(v, levels, px - x, py - y, p.dither)]);
    }
  }
}

}  // namespace art
