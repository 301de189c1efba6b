/*
 * Builds picture checks up from single-pixel arithmetic: blit composites through over, both
 * luminance averages go through relativeLuminance, and findShade decides what belongs to the
 * palette. expectPaintedFamily puts each sprite through expectSpriteShape, then its frames through
 * paletteStrays. The expectations record a failure without stopping, so these functions test for a
 * missing sprite themselves before reading it. The bank painted by bancoPintado is the only state
 * kept between calls.
 */
#include "harness/images.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "art/palette.h"
#include "art/sprites_base.h"
#include "art/terrain.h"
#include "platform/headless/png.h"

namespace harness {

const rt::SpriteBank& bancoPintado() {
  // Painting happens on the first call; later calls return the same bank.
  static const rt::SpriteBank bank = [] {
    rt::SpriteBank b;
    art::paintAll(b);
    return b;
  }();
  return bank;
}

uint64_t checksum(const rt::Image& img, uint64_t h) {
  for (uint32_t p : img.px)
    for (int i = 0; i < 4; ++i) {
      // Shifting takes the bytes from lowest to highest, so the sum does not depend on the
      // machine's byte order.
      h ^= (p >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  return h;
}

bool ofFamily(uint32_t p, art::Family want) {
  art::Family f;
  int i;
  // findShade fills f, so the family can be compared only after it succeeds.
  return opaque(p) && art::findShade(p, f, i) && f == want;
}

int differing(const rt::Image& a, const rt::Image& b) {
  int n = 0;
  for (size_t i = 0; i < a.px.size(); ++i) n += a.px[i] != b.px[i];
  return n;
}

uint32_t over(uint32_t src, uint32_t dst) {
  uint32_t a = src >> 24, out = 0xFF000000u;
  // Channel 200 at alpha 128 over 100 gives (200 x 128 + 100 x 127) / 255 = 150, rounded down.
  for (int s = 0; s < 24; s += 8)
    out |= ((((src >> s) & 0xFF) * a + ((dst >> s) & 0xFF) * (255 - a)) / 255) << s;
  return out;
}

void blit(rt::Image& target, const rt::Image& src, int sx, int sy, int w, int h, int x, int y,
          int scale) {
  for (int py = 0; py < h * scale; ++py)
    for (int px = 0; px < w * scale; ++px) {
      int tx = x + px, ty = y + py;
      // Only the target is clipped; the source region must lie inside its picture.
      if (tx < 0 || ty < 0 || tx >= target.w || ty >= target.h) continue;
      target.at(tx, ty) = over(src.at(sx + px / scale, sy + py / scale), target.at(tx, ty));
    }
}

double relativeLuminance(uint32_t colour) {
  auto lineal = [](uint32_t c) {
    const double v = c / 255.0;
    // Channels up to 10 take the straight part of the sRGB curve (10 / 255 = 0.039), those from 11
    // the power.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lineal((colour >> 16) & 0xFF) + 0.7152 * lineal((colour >> 8) & 0xFF) +
         0.0722 * lineal(colour & 0xFF);
}

double contrastRatio(double a, double b) {
  // The 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double meanLuminance(const rt::Image& img, uint8_t minAlpha) {
  double sum = 0;
  int n = 0;
  for (uint32_t p : img.px)
    if ((p >> 24) >= minAlpha) sum += relativeLuminance(p), ++n;
  return n ? sum / n : 0;
}

bool onOutline(const rt::Image& img, int x, int y) {
  auto solido = [&](int px, int py) {
    return px >= 0 && py >= 0 && px < img.w && py < img.h && (img.at(px, py) >> 24) >= 0x80;
  };
  // Diagonal neighbours do not count: a solid 3 x 3 picture has eight outline pixels, all but its
  // centre.
  return solido(x, y) &&
         !(solido(x - 1, y) && solido(x + 1, y) && solido(x, y - 1) && solido(x, y + 1));
}

double outlineLuminance(std::span<const rt::Image> frames) {
  double sum = 0;
  long n = 0;
  for (const rt::Image& img : frames)
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (onOutline(img, x, y)) {
          // Pixels are pooled across frames, so a frame with a longer outline weighs more in the
          // mean.
          sum += relativeLuminance(img.at(x, y));
          ++n;
        }
  return n ? sum / double(n) : 0;
}

int paletteStrays(const rt::Image& img, bool whiteAllowed) {
  int strays = 0;
  for (uint32_t p : img.px) {
    art::Family family;
    int index;
    // Fully transparent pixels are skipped whatever colour they carry.
    if (!(p >> 24) || art::findShade(p, family, index)) continue;
    if (whiteAllowed && (p & 0xFFFFFF) == 0xFFFFFF) continue;
    ++strays;
  }
  return strays;
}

bool savePng(const rt::Image& img, const std::string& path) { return platform::savePng(img, path); }

bool saveAndReload(const rt::Image& img, const std::string& path) {
  if (!platform::savePng(img, path)) return false;
  SDL_Surface* back = IMG_Load(path.c_str());
  bool ok = back && back->w == img.w && back->h == img.h;
  if (back) SDL_FreeSurface(back);
  return ok;
}

const rt::Sprite* expectSpriteShape(const rt::SpriteBank& bank, const SpriteShape& e) {
  SCOPED_TRACE(e.name);
  EXPECT_EQ(bank.number(e.name), e.number);
  const rt::Sprite* s = bank.get(e.number);
  EXPECT_NE(s, nullptr);
  // EXPECT_NE does not leave the function, so this return guards the reads below.
  if (!s) return nullptr;
  EXPECT_EQ(s->w, e.w);
  EXPECT_EQ(s->h, e.h);
  EXPECT_EQ(s->xorigin, e.xo);
  EXPECT_EQ(s->yorigin, e.yo);
  EXPECT_EQ(s->maskLeft, e.maskLeft);
  EXPECT_EQ(s->maskTop, e.maskTop);
  EXPECT_EQ(s->maskRight, e.maskRight);
  EXPECT_EQ(s->maskBottom, e.maskBottom);
  EXPECT_GE(s->maskLeft, 0);
  EXPECT_GE(s->maskTop, 0);
  EXPECT_LE(s->maskRight, s->w);
  EXPECT_LE(s->maskBottom, s->h);
  EXPECT_LT(s->maskLeft, s->maskRight);
  EXPECT_LT(s->maskTop, s->maskBottom);
  EXPECT_EQ(s->frameCount(), e.frames);
  for (const rt::Image& f : s->frames) {
    EXPECT_EQ(f.w, e.w);
    EXPECT_EQ(f.h, e.h);
  }
  return s;
}

bool expectPaintedFamily(const rt::SpriteBank& bank, std::span<const SpriteShape> shapes,
                         bool whiteAllowed) {
  // Equal counts, with each listed sprite found below, leave no room for extra ones.
  EXPECT_EQ(bank.numbers().size(), shapes.size());
  bool whole = true;
  for (const SpriteShape& e : shapes) {
    const rt::Sprite* s = expectSpriteShape(bank, e);
    // A wrong size, origin or mask fails the test but leaves the result true.
    if (!s || s->frameCount() < e.frames) whole = false;
    if (!s) continue;
    for (size_t f = 0; f < s->frames.size(); ++f)
      EXPECT_EQ(paletteStrays(s->frames[f], whiteAllowed), 0) << e.name << " frame " << f;
  }
  return whole;
}

void expectSamePixels(const rt::SpriteBank& first, const rt::SpriteBank& again) {
  for (int n : first.numbers()) {
    const rt::Sprite* a = first.get(n);
    const rt::Sprite* b = again.get(n);
    EXPECT_NE(b, nullptr) << a->name;
    if (!b) continue;
    EXPECT_EQ(a->frameCount(), b->frameCount()) << a->name;
    // Stops at the shorter frame list, so a count mismatch is reported without reading past the
    // end.
    for (size_t f = 0; f < a->frames.size() && f < b->frames.size(); ++f)
      EXPECT_TRUE(a->frames[f].px == b->frames[f].px) << a->name << " frame " << f;
  }
}

void paintGround(rt::Image& target, const rt::SpriteBank& bank, char terrain, int x, int y, int w,
                 int h, int scale) {
  constexpr int kT = art::kTerrainTile;
  const rt::Image& atlas = bank.get(art::kSprTerreno)->frames[0];
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      // Dividing by scale first makes each tile cover kT x scale target pixels.
      int wx = px / scale, wy = py / scale;
      art::TileCut cut = art::terrainCut(terrain, art::terrainVariant(wx / kT, wy / kT));
      if (x + px < target.w && y + py < target.h)
        target.at(x + px, y + py) = atlas.at(cut.sx + wx % kT, cut.sy + wy % kT);
    }
}

}  // namespace harness
