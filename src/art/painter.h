// Drawing primitives on rt::Image that every painter is composed from. All of them clip to the
// image, blend by the colour's alpha, and are deterministic: noise comes from our own integer
// hash, never from the standard library's generators, so the same call paints the same pixels
// on every machine. Also the few ways the families register their sprites in the bank.
#pragma once

#include <cstdint>
#include <numbers>
#include <span>
#include <string>

#include "runtime/sprites.h"

namespace art {

// Half a turn and a whole one, in radians.
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTau = 2 * std::numbers::pi;

// --- sprites -------------------------------------------------------------------------------
// A sprite whose mask is its whole picture, with `frames` blank frames to paint.
rt::Sprite& addBoxedSprite(rt::SpriteBank& bank, const std::string& name, int number, int w, int h,
                           int xorigin, int yorigin, int frames);

// One animation of a table: frame f of `frames` is painted by paint(img, f, frames).
struct AnimatedSprite {
  const char* name;
  int number, w, h, xo, yo, frames;
  void (*paint)(rt::Image& img, int frame, int frames);
};
// Registers every animation of the table and paints its frames.
void addAnimatedSprites(rt::SpriteBank& bank, std::span<const AnimatedSprite> table);

// --- pixels --------------------------------------------------------------------------------
// Source-over blend of `colour` onto the pixel; outside the image does nothing.
void blendPixel(rt::Image& img, int x, int y, uint32_t colour);
// Overwrites the pixel, alpha included (for cutting holes and for exact colours).
void setPixel(rt::Image& img, int x, int y, uint32_t colour);
void fillRect(rt::Image& img, int x, int y, int w, int h, uint32_t colour);
// Both end points included.
void line(rt::Image& img, int x0, int y0, int x1, int y1, uint32_t colour);

// Whether (x, y) is on a shape's rim: solid (alpha from `solidAlpha`) with a side on a pixel that
// is not, or on the picture's edge.
bool onRim(const rt::Image& img, int x, int y, uint8_t solidAlpha = 0x80);

// --- shapes --------------------------------------------------------------------------------
// A box lit from the top left: one-pixel outline one shade darker than the fill, the inner top
// and left edges one shade lighter, the inner bottom and right edges one shade darker.
void shadedBox(rt::Image& img, int x, int y, int w, int h, uint32_t fill);
// The ellipse inscribed in the w x h box at (x, y), outlined one shade darker, with a highlight
// towards the top left and a shadow crescent towards the bottom right.
void ellipse(rt::Image& img, int x, int y, int w, int h, uint32_t fill);
// The same shape, flat: one colour, no outline or shading (shadows, glows, masks).
void flatEllipse(rt::Image& img, int x, int y, int w, int h, uint32_t colour);
// Whether pixel (px, py) lies inside the ellipse inscribed in the w x h box at (x, y).
bool insideEllipse(int x, int y, int w, int h, int px, int py);
// Whether pixel (x, y)'s centre lies inside the ellipse centred on (cx, cy) with radii rx, ry.
bool inEllipse(int x, int y, double cx, double cy, double rx, double ry);
// The colours of such an ellipse: its body, its one-pixel outline, the crescent on the side
// turned from the light and the highlight.
struct EllipseShades {
  uint32_t fill, outline, shadow, light;
};
// ellipse() in the colours given; `overwrite` sets the pixels instead of blending them.
void shadedEllipse(rt::Image& img, int x, int y, int w, int h, const EllipseShades& shades,
                   bool overwrite = false);
// A HUD panel: a framed, slightly translucent dark plate with rounded corners.
void roundedPlate(rt::Image& img, int x, int y, int w, int h, uint8_t alpha = 0xD8);
// A box sunk into a plate: dark on its top and left, lit on its bottom and right.
void sunkenWell(rt::Image& img, int x, int y, int w, int h, uint8_t alpha = 0xE0);

// --- dithering and noise -------------------------------------------------------------------
// The 4 x 4 ordered-dither threshold at a pixel, 0..15.
int bayer4(int x, int y);
// v modulo m, from 0 to m - 1 for a negative v too (tiles that wrap around).
inline int mod(int v, int m) { return ((v % m) + m) % m; }
// Fills the box with a gradient through `ramp` (dark to light, or any order), top to bottom
// when `vertical`, left to right otherwise, dithered between neighbouring colours.
void ditherGradient(rt::Image& img, int x, int y, int w, int h, std::span<const uint32_t> ramp,
                    bool vertical = true);

// Our hash: well mixed, cheap and the same everywhere.
uint32_t hash32(uint32_t v);
uint32_t hash2(int x, int y, uint32_t seed);

struct NoiseParams {
  uint32_t seed = 1;
  int cell = 8;     // lattice spacing of the coarsest octave, in pixels
  int octaves = 2;  // each one halves the cell and the weight
  // Wrap the noise every `wrap` pixels (a multiple of the cell) so that a tile of that size
  // repeats seamlessly; 0 never wraps.
  int wrap = 0;
  // How much neighbouring shades interleave, 0 (hard steps) to 16 (the full Bayer spread).
  int dither = 16;
};
// A value 0..255 to one of `levels` shades at a pixel, by ordered dither of the given strength
// (0..16, as in NoiseParams::dither).
int ditherLevel(int value, int levels, int x, int y, int strength = 16);
// Smooth value noise at a pixel, 0..255, in integer arithmetic.
int valueNoise(int x, int y, const NoiseParams& p);
// Fills the box with the shades chosen by the noise (measured from the box's own corner, so a
// tile paints the same wherever it sits), dithered between neighbouring shades.
void noiseFill(rt::Image& img, int x, int y, int w, int h, std::span<const uint32_t> shades,
               const NoiseParams& p);

}  // namespace art
