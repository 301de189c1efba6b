// Small image tools the art tests share: a checksum, alpha compositing, review pictures.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/sprites.h"

namespace harness {

// FNV-1a over the pixels' bytes; `h` continues an earlier checksum.
uint64_t checksum(const rt::Image& img, uint64_t h = 1469598103934665603ull);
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
// Checks a sprite against its shape with gtest expectations; returns it (nullptr if missing).
const rt::Sprite* expectSpriteShape(const rt::SpriteBank& bank, const SpriteShape& e);

// Writes a review picture and reads it back; false unless it comes back at its size.
bool saveAndReload(const rt::Image& img, const std::string& path);
// Writes the image as a PNG file, whole or not at all.
bool savePng(const rt::Image& img, const std::string& path);

}  // namespace harness
