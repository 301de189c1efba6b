// The painters behind terrain.cpp, and the tile helpers they share.
//
// Variants of a terrain must tile with each other in any mix. So a tile is painted in layers:
// what every variant shares is periodic over the tile (it wraps at the edges, so a tile also
// continues into itself), and what makes a variant its own stays inside the inner square,
// kMargin pixels clear of every edge. The borders of all variants are then the same pixels.
#pragma once

#include <cstdint>
#include <span>

#include "art/terrain.h"
#include "runtime/sprites.h"

namespace art::terrain {

constexpr int kT = kTerrainTile;
constexpr int kMargin = 4;

// One 32 x 32 tile at (ox, oy) of its image.
struct Tile {
  rt::Image& img;
  int ox, oy;
  int variant;  // 0 to kTerrainVariants - 1: seeds the variant's own noise and spots
  int detail;   // 0 to 3: how much of its own it carries (3 is the rare accent)

  // Shared layer: the position wraps around the tile.
  void wrap(int x, int y, uint32_t c) const;
  uint32_t get(int x, int y) const;
  // Variant layer: silently ignored outside the inner square.
  void inner(int x, int y, uint32_t c) const;
  // Draws a small pattern whose top-left is at (x, y): each character indexes `colours`
  // ('a' is colours[0], 'b' colours[1], ...); '.' leaves the pixel. Shared patterns wrap,
  // the others stay inside the inner square.
  void stamp(int x, int y, std::span<const char* const> rows, std::span<const uint32_t> colours,
             bool shared) const;
};

// A smooth value 0..255 that repeats over the tile. Variants above 0 fade into noise of their
// own away from the edges; `seed` picks the terrain's pattern.
int groundValue(int x, int y, int variant, uint32_t seed, int cell);
// Spreads a value away from the middle, where value noise tends to stay.
int widen(int v, int percent);
// Fills the tile from a ramp of shades by groundValue, dithered softly.
void fillGround(const Tile& t, std::span<const uint32_t> ramp, uint32_t seed, int cell,
                int contrast, int dither);

// Positions of decorations inside the inner square, `pad` pixels further in.
struct Spot {
  int x, y;
};
Spot innerSpot(uint32_t h, int pad);

// The 32-step wave used for ripples and drifts: -2..2, periodic over the tile.
int wave(int x);

// Ground rows, in atlas order (terrain_soft.cpp and terrain_hard.cpp).
void paintGrass(const Tile& t);
void paintForest(const Tile& t);
void paintSand(const Tile& t);
void paintSnow(const Tile& t);
void paintSwamp(const Tile& t);
void paintPaved(const Tile& t);
void paintCave(const Tile& t);
void paintMine(const Tile& t);
void paintRock(const Tile& t);
// terrain_regions.cpp: the regions' own grounds.
void paintDunes(const Tile& t);
void paintSnowfield(const Tile& t);
void paintJungle(const Tile& t);
// terrain_looks.cpp: the desert's sandstone and the floors and rocks of the underground looks,
// recoloured from the common rows already painted into the atlas, plus marks of each place's
// own.
void paintLooks(rt::Image& atlas);
// terrain_blend.cpp: the transition quarters of every row, cut from the atlas's rows.
void paintTransitions(rt::Image& quarters, const rt::Image& atlas);

// terrain_water.cpp: the water tile, its frame `frame`; the shore overlays, all 16 cuts; and
// the beach's spills over the water.
void paintWater(rt::Image& img, int frame);
void paintCoast(rt::Image& img);
void paintShoreSpills(rt::Image& img);
// terrain_bridge.cpp: both cuts.
void paintBridge(rt::Image& img);

}  // namespace art::terrain
