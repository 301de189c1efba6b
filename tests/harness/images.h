// Small image tools the art tests share: a checksum, alpha compositing, a sprite's expected
// shape, a ground to stand pictures on, review pictures.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "art/palette.h"
#include "runtime/sprites.h"

namespace harness {

// Every sprite of the game, painted once per test process and shared by the tests that read it.
const rt::SpriteBank& bancoPintado();

// FNV-1a over the pixels' bytes; `h` continues an earlier checksum.
uint64_t checksum(const rt::Image& img, uint64_t h = 1469598103934665603ull);
// Whether a 0xAARRGGBB pixel is fully opaque.
inline bool opaque(uint32_t p) { return (p >> 24) == 0xFF; }
// Whether a pixel is opaque and a shade of the palette's family `want`.
bool ofFamily(uint32_t p, art::Family want);
// How many pixels of two pictures of one size differ.
int differing(const rt::Image& a, const rt::Image& b);
// `src` over `dst`, both 0xAARRGGBB; the result is opaque.
uint32_t over(uint32_t src, uint32_t dst);
// Draws the w x h region at (sx, sy) of `src` with its top-left at (x, y), `scale` times larger.
void blit(rt::Image& target, const rt::Image& src, int sx, int sy, int w, int h, int x, int y,
          int scale = 1);
// Painted pixels that are no colour of the palette (plain white allowed when asked: foam,
// snow and highlights).
int paletteStrays(const rt::Image& img, bool whiteAllowed);
// What a sprite of a painted family must be: found by its name under its number, of its size,
// origin and mask (inside the picture, not empty), with its frames all of that size.
struct SpriteShape {
  const char* name;
  int number, w, h, xo, yo, frames;
  int maskLeft, maskTop, maskRight, maskBottom;
};
// The shape of a sprite whose mask is the whole picture, as most painted families have.
constexpr SpriteShape wholeMaskShape(const char* name, int number, int w, int h, int xo, int yo,
                                     int frames) {
  return {name, number, w, h, xo, yo, frames, 0, 0, w, h};
}
// Checks a sprite against its shape with gtest expectations; returns it (nullptr if missing).
const rt::Sprite* expectSpriteShape(const rt::SpriteBank& bank, const SpriteShape& e);
// Checks that the bank holds these sprites and no others, each of its shape and every frame in
// the palette's colours; false if one is missing or short of frames, so a test can stop there.
bool expectPaintedFamily(const rt::SpriteBank& bank, std::span<const SpriteShape> shapes,
                         bool whiteAllowed = false);

// Checks that `again`, a second painting of the same family, holds every sprite of `first` with
// the same frames, pixel for pixel.
void expectSamePixels(const rt::SpriteBank& first, const rt::SpriteBank& again);

// Fills the w x h box at (x, y) with a ground's tiles from the bank's terrain sprite, `scale`
// times larger, laid as a map lays them from the box's top-left.
void paintGround(rt::Image& target, const rt::SpriteBank& bank, char terrain, int x, int y, int w,
                 int h, int scale = 1);

// The relative luminance of a colour (alpha ignored), 0 for black to 1 for white: the sRGB
// channels made linear and weighted by how bright each looks.
double relativeLuminance(uint32_t colour);
// How far apart two relative luminances stand, from 1 (the same) to 21 (black and white).
double contrastRatio(double a, double b);
// The mean relative luminance of a picture's pixels whose alpha is at least `minAlpha`; 0 when
// it has none.
double meanLuminance(const rt::Image& img, uint8_t minAlpha = 1);
// Whether (x, y) is on a picture's outline: solid (alpha of 128 or more) with a side on a
// see-through pixel or on the picture's edge.
bool onOutline(const rt::Image& img, int x, int y);
// The mean relative luminance of the outlines of all the pictures together: their solid pixels
// (alpha of 128 or more) with a side on a see-through pixel or on the picture's edge; 0 when
// there are none.
double outlineLuminance(std::span<const rt::Image> frames);

// Writes a review picture and reads it back; false unless it comes back at its size.
bool saveAndReload(const rt::Image& img, const std::string& path);
// Writes the image as a PNG file, whole or not at all.
bool savePng(const rt::Image& img, const std::string& path);

}  // namespace harness
