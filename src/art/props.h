// The things that stand on the maps: trees, rocks, the town sign, columns and the lights
// (hearth, candle, street lantern).
//
// They take the fixed numbers 9300 to 9399. Every sprite's origin is at its feet, the bottom
// centre of its trunk or base, so an instance at a cell's centre stands on that cell. Its mask
// is the footprint of that base on the grid: the box [xorigin - 16, xorigin + 16) x
// [yorigin - 32, yorigin) a thing standing on one cell occupies (see masks.h), widened to all
// the cells a wide base spans and clipped to the picture for things smaller than a cell.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "art/palette.h"
#include "runtime/sprites.h"

namespace art {

constexpr int kFirstPropSprite = 9300;
constexpr int kLastPropSprite = 9399;

// "spr_arbol_1", 48 x 80, origin (24, 76): a tree on one cell, its crown overhanging it; one
// frame per look below.
constexpr int kSprArbol1 = 9300;
// "spr_arbol_20", 160 x 112, origin (80, 106): an old tree whose base spans four cells, from
// two left of its position to two right; frame 0 temperate, 1 jungle.
constexpr int kSprArbol20 = 9301;
// "spr_roca", 32 x 32, origin (16, 32): frames grey boulder, mossy, sandstone, snowy.
constexpr int kSprRoca = 9302;
// "spr_cartel_Ringville", 48 x 48, origin (24, 48): a signboard on two posts. The board is
// blank: the town's name is written over it at run time, 30 pixels above the origin.
constexpr int kSprCartelRingville = 9303;
// "spr_columna", 32 x 64, origin (16, 64): a stone column.
constexpr int kSprColumna = 9304;
// "spr_hogar", 64 x 48, origin (32, 48): a stone fireplace, four frames of flickering fire.
constexpr int kSprHogar = 9305;
// "spr_vela", 16 x 24, origin (8, 24): a lit candle in a small brass holder.
constexpr int kSprVela = 9306;
// "spr_farol", 24 x 64, origin (12, 64): a street lantern on a post, four frames of flicker.
constexpr int kSprFarol = 9307;
// "spr_minas", 32 x 64, origin (16, 64): ore veins, frames 0-3 iron, 4-7 silver, 8-11 gold;
// look 0 rises two cells high.
constexpr int kSprMinas = 9308;

// The frames of spr_arbol_1, one look per biome.
constexpr int kTreeBroadleaf = 0;  // temperate green
constexpr int kTreePine = 1;       // dark green conifer
constexpr int kTreeSnowyPine = 2;  // the conifer under caps of snow
constexpr int kTreeJungle = 3;     // lush, broad leaves
constexpr int kTreePalm = 4;       // deserts and tropical islands
constexpr int kTreeMisty = 5;      // blue-grey foliage of the misty woods
constexpr int kTreeMystic = 6;     // violet leaves of the mystic woods
constexpr int kTreeLooks = 7;

constexpr int kWideTreeLooks = 2;

// "spr_arbol_1_contorno" and "spr_arbol_20_contorno", of the trees' sizes and origins, frame
// for frame with their looks: what a faded tree keeps whole, so the player still sees what
// blocks the way: the outline of what stands on its blocked cells (the trunk's foot, the
// roots) and the outline of those cells. They take numbers from 10760 to 10769.
constexpr int kSprArbol1Contorno = 10760;
constexpr int kSprArbol20Contorno = 10761;
// The outline picture of a tree's sprite; -1 for a sprite that has none.
int treeOutlineSprite(int treeSprite);
constexpr int kRockLooks = 4;
constexpr int kHearthFrames = 4;
constexpr int kLanternFrames = 4;

void paintPropSprites(rt::SpriteBank& bank);
void paintVeinSprites(rt::SpriteBank& bank);

// The spr_arbol_1 frame for a tree standing on this map terrain character in this region:
// snow, sand and swamp decide by themselves; any other ground looks at the region's name.
int treeFrameForTerrain(char terrain, std::string_view regionName);

// --- the painters behind paintPropSprites, one file per family -----------------------------
namespace props {

// The wood of the props' posts, frames and boards, dark to light.
inline constexpr uint32_t kWood[] = {pal::kEarth[0], pal::kEarth[1], pal::kEarth[2],
                                     pal::kEarth[3]};

// Which pixels of a picture a shape covers, and which part of it covers each (-1 for none),
// so a painter can shade every part and find the edges between parts.
class Cover {
 public:
  Cover(int w, int h) : w_(w), h_(h), part_(size_t(w) * h, -1) {}
  int w() const { return w_; }
  int h() const { return h_; }
  int at(int x, int y) const {
    return x >= 0 && y >= 0 && x < w_ && y < h_ ? part_[size_t(y) * w_ + x] : -1;
  }
  bool on(int x, int y) const { return at(x, y) >= 0; }
  void set(int x, int y, int part) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_)
      part_[size_t(y) * w_ + x] = static_cast<int16_t>(part);
  }
  // Marks the pixels whose centres lie in the ellipse of radii (rx, ry) around (cx, cy).
  void ellipse(double cx, double cy, double rx, double ry, int part);
  void rect(int x, int y, int w, int h, int part);

 private:
  int w_, h_;
  std::vector<int16_t> part_;
};

// Light 0 (dark) to 1 (lit) of a covered pixel of a part.
using LightFn = std::function<double(int x, int y, int part)>;

// The ramp index for a light at a pixel, dithered between neighbours. Index 0 is kept for
// outlines, so a fill is 1 to n - 1.
int litIndex(int rampSize, double light, int x, int y, int dither = 10);

// Paints every covered pixel in the shade of `ramp` its light gives, then outlines the shape:
// a covered pixel beside an uncovered one takes shade 0 on the shaded (bottom and right) side
// and one shade darker than its fill on the lit side.
void shadeCover(rt::Image& img, const Cover& cover, std::span<const uint32_t> ramp,
                const LightFn& light, int dither = 10);

// A soft shadow on the ground: a dark core in a lighter ring, translucent.
void groundShadow(rt::Image& img, int cx, int cy, int rx, int ry);
// A halo of light around (cx, cy) on the transparent pixels only, fading out by dithered steps.
void glow(rt::Image& img, double cx, double cy, double radius, uint32_t colour, int alpha);

// props_trees.cpp
void paintTree(rt::Image& img, int look);
void paintWideTree(rt::Image& img, int look);
// Into `out` (blank, of the tree's size): the outline of a painted tree frame's solid pixels
// inside the box of its blocked cells [x0, x1) x [y0, y1), and the box's own edge.
void paintTreeOutline(rt::Image& out, const rt::Image& tree, int x0, int y0, int x1, int y1);
// props_town.cpp
void paintRock(rt::Image& img, int look);
void paintSign(rt::Image& img);
void paintColumn(rt::Image& img);
// props_lights.cpp
void paintHearth(rt::Image& img, int frame);
void paintCandle(rt::Image& img);
void paintLantern(rt::Image& img, int frame);

}  // namespace props

}  // namespace art
