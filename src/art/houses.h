// The town houses: the walls of a house (its shell), the roofs that cover it and the wooden
// floor laid inside it.
//
// They take the fixed numbers 9400 to 9409. A house is built at a marker (x, y), the top-left
// corner of a cell; its cells run from six columns left of the marker to two right, and from
// five rows above it to one below. The shell is drawn at (x, y - 144) and sorts by y, so that
// whoever stands inside or in front of the house is drawn over it; the roof is drawn at
// (x, y - 16) over everything; the floor is a tile picture cut and laid under the shell.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstHouseSprite = 9400;
constexpr int kLastHouseSprite = 9409;

// "spr_casa_p1", 288 x 272, origin (192, 64): frame 1 a house of grey dressed stone, the one
// the game shows; frame 0 the same house in dark weathered planks.
constexpr int kSprCasaP1 = 9400;
// "spr_casa_p2", 288 x 272, origin (192, 64): a timber-framed house with plastered panels.
constexpr int kSprCasaP2 = 9401;
// "spr_techo_1" .. "spr_techo_4", 304 x 232, origin (200, 200): red clay tiles, dark wooden
// shingles, grey slate and straw thatch. Their masks are the house's interior and door row.
constexpr int kSprTecho1 = 9402;
constexpr int kSprTecho2 = 9403;
constexpr int kSprTecho3 = 9404;
constexpr int kSprTecho4 = 9405;
// "spr_piso_casa", 256 x 192, origin (0, 0): the wooden floor, planks running east-west. The
// game cuts the 224 x 154 piece at (4, 4); the margin around it is floor too.
constexpr int kSprPisoCasa = 9406;

constexpr int kCasaP1Frames = 2;
constexpr int kCasaStoneFrame = 1;

// The shell picture in house coordinates: picture pixel (px, py) is the screen point
// (x + px - 192, y + py - 208) of a house whose marker is (x, y).
constexpr int kShellW = 288, kShellH = 272, kShellXOrigin = 192, kShellYOrigin = 64;
constexpr int kShellLeft = -192, kShellTop = -208;
// The roof picture: pixel (px, py) is the screen point (x + px - 200, y + py - 216).
constexpr int kRoofW = 304, kRoofH = 232, kRoofXOrigin = 200, kRoofYOrigin = 200;
constexpr int kRoofLeft = -200, kRoofTop = -216;
constexpr int kRoofStyles = 4;
constexpr int kFloorW = 256, kFloorH = 192;
// The piece of the floor picture the game lays, at (x - 160, y - 144) of the marker.
constexpr int kFloorCutX = 4, kFloorCutY = 4, kFloorCutW = 224, kFloorCutH = 154;

void paintHouseSprites(rt::SpriteBank& bank);

// --- the painters behind paintHouseSprites ------------------------------------------------
namespace houses {

// What a house's walls are built of.
enum class Build { Timber, Planks, Stone };
// The roofs, in the order of their sprite numbers.
enum class Roof { ClayTiles, Shingles, Slate, Thatch };

// A box of a picture, in its pixels.
struct Box {
  int x, y, w, h;
  int right() const { return x + w; }
  int bottom() const { return y + h; }
};

// How a surface is lit: `light` at its top edge, `fall` less at its bottom (0..1 scale).
struct Lit {
  double light = 0.6;
  double fall = 0.0;
};

// houses_materials.cpp: the surfaces walls are made of. Each fills its box from a ramp
// (dark to light; shade 0 is the outline), lit from the top left and outlined on its rim.
// A wooden beam, its grain along x when `alongX`, else along y.
void beam(rt::Image& img, Box b, std::span<const uint32_t> ramp, bool alongX, Lit lit,
          uint32_t seed);
// Dressed stone in courses `course` pixels high, blocks about `block` pixels long.
void blocks(rt::Image& img, Box b, std::span<const uint32_t> ramp, int course, int block, Lit lit,
            uint32_t seed);
// Smooth plaster with a little mottling.
void plaster(rt::Image& img, Box b, std::span<const uint32_t> ramp, Lit lit, uint32_t seed);
// Overlapping boards `board` pixels high, laid along x.
void boards(rt::Image& img, Box b, std::span<const uint32_t> ramp, int board, Lit lit,
            uint32_t seed);
// A translucent shadow over the box, `alpha` at the `from` side fading to nothing; from is
// 0 top, 1 left, 2 bottom, 3 right.
void shadow(rt::Image& img, Box b, int from, uint8_t alpha);

// Darkens an opaque painted pixel by `steps` shades of its own family, so shade laid over a
// painted surface stays in the palette.
void deepen(rt::Image& img, int x, int y, int steps);

// houses_shell.cpp, on a kShellW x kShellH image.
void paintShell(rt::Image& img, Build build);
// houses_roof.cpp, on a kRoofW x kRoofH image.
void paintRoof(rt::Image& img, Roof roof);
// houses_floor.cpp, on a kFloorW x kFloorH image.
void paintFloor(rt::Image& img);

}  // namespace houses

}  // namespace art
