// The shading the front-end painters share: colour ramps with placed stops, depth maps that
// light a mask's edges from the top left, bevelled lettering, and a few small ornaments.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/bitmap_font.h"
#include "runtime/sprites.h"

namespace art::frontend {

// A colour ramp with its stops at chosen places (0..256), so bands need not be equal.
struct Stop {
  uint32_t colour;
  int at;
};

// The ramp's colour at t (0..256) for the pixel, dithered between the two stops around it.
uint32_t rampColour(std::span<const Stop> stops, int t, int x, int y);

// The same ramp worked out once for every t in [0, size), for painters that fill whole screens.
class RampTable {
 public:
  RampTable(std::span<const Stop> stops, int size);
  uint32_t at(int t, int x, int y) const;

 private:
  struct Entry {
    uint32_t low = 0, high = 0;
    int frac = 0;
  };
  std::vector<Entry> entries_;
};

// How deep each pixel lies inside the mask: 0 outside, 1 on its edge, up to `limit`.
std::vector<uint8_t> depthMap(const Mask& m, int limit);

// Which way a pixel of a depth map faces: towards the top-left light, away from it, or neither.
enum class Facing { Flat, Lit, Shaded };
Facing facing(const std::vector<uint8_t>& d, int w, int h, int x, int y);

// One shade lighter, but never off the palette: the lightest shade stays as it is. (Unlike
// highlightOf, which lightens the lightest shade off the palette.)
uint32_t lighterInFamily(uint32_t c);

// A w x h box with corners rounded to the given radius.
Mask roundedRect(int w, int h, int corner);

// A small four-pointed glint, the sparkle on gold and in the sky.
void glint(rt::Image& img, int x, int y, int arm, uint32_t core, uint32_t rays);

struct Lettering {
  std::span<const Stop> fill;  // top to bottom across the letters
  uint32_t light, shade;       // bevel on the edges towards and away from the light
  int bevel;
  uint32_t rim;  // outline around the letters
  int rimWidth;
  uint32_t shadow;  // drop shadow under the outline; alpha 0 for none
  int drop;
};

// Paints the mask at (ox, oy); the mask needs rimWidth + drop pixels of room around its ink.
void paintLettering(rt::Image& img, const Mask& m, int ox, int oy, const Lettering& s);

}  // namespace art::frontend
