// The ground of the maps: one atlas of terrain tiles, the shore overlays, the water and the
// bridge planks. A map draws, per cell, the water background or a ground tile, then the shore
// overlay of land that borders water and its beach's spill over the water, then the planks of the
// floors-and-bridges layer.
//
// Where two grounds meet, the higher one's transition quarters lie over the lower cell.
//
// They take the fixed numbers 9200 to 9299. Every sprite's origin is its top-left corner and its
// mask the whole picture, so a cut is drawn at the cell's own corner.
#pragma once

#include "data/suelos.h"
#include "runtime/sprites.h"

namespace art {

constexpr int kFirstTerrainSprite = 9200;
constexpr int kLastTerrainSprite = 9299;

// "spr_terreno", 192 x 1056: one row per ground picture (kTerrainRowCount), 6 variants each.
constexpr int kSprTerreno = 9200;
// "spr_costa", 512 x 32: shore overlay cut i for the water mask i (see coastCut).
constexpr int kSprCosta = 9201;
// "spr_agua", 128 x 128 seamless water, two frames (the second shifted, for a slow animation).
constexpr int kSprAgua = 9202;
// "spr_puente", 64 x 32: planks of a horizontal bridge, then of a vertical one.
constexpr int kSprPuente = 9203;
// "spr_transicion", 128 x 1056: per ground row, four 32 x 32 cells of the spills its ground
// makes where it borders a ground below it, one per kind of transition, each quarter of a cell
// in its place (see transitionCut).
constexpr int kSprTransicion = 9204;
// "spr_orilla", 128 x 32 * kShoreVariants: the beach of a shore spilling over a water cell. Per
// wave variant (a row), four 32 x 32 cells, one per kind of transition (see transitionKind, land
// taking the spilling ground's place), each quarter of a cell in its place (see shoreCut).
constexpr int kSprOrilla = 9205;
constexpr int kShoreVariants = 6;

constexpr int kTerrainTile = 32;
constexpr int kTerrainVariants = 6;
// The map characters of the first atlas rows, top to bottom: grass, forest floor, sand, snow,
// swamp mud, paved stone, cave floor, mine earth, rock.
constexpr char kTerrainRows[] = ".,:*%+_\"^";
constexpr int kBaseTerrainRows = sizeof(kTerrainRows) - 1;
// Then the regions' own grounds: dune sand, the snowfield with its drifts and ice, the jungle's
// undergrowth, the desert's sandstone outcrops; then, for each look from minaHierroI on, its
// floor and its rock.
constexpr int kRowDunas = kBaseTerrainRows, kRowNevero = kRowDunas + 1, kRowSelva = kRowDunas + 2;
constexpr int kRowArenisca = kRowDunas + 3;
constexpr int kFirstLookRow = kRowArenisca + 1;
constexpr int kLookCount = data::kSuelos - static_cast<int>(data::Suelo::minaHierroI);
constexpr int kTerrainRowCount = kFirstLookRow + 2 * kLookCount;
constexpr int kWaterSize = 128;

// Which neighbours of a land cell are open water, for coastCut.
constexpr int kWaterNorth = 1, kWaterEast = 2, kWaterSouth = 4, kWaterWest = 8;

// The top-left corner of a cut in its sprite (32 x 32, or 16 x 16 for a transition quarter).
struct TileCut {
  int sx, sy;
};

// The atlas row a ground character shows in a room of that look; characters without a ground
// tile of their own (water, planks, anything unknown) give the grass row.
int terrainRow(char terrain, data::Suelo suelo);
// The cut of spr_terreno for a row; the variant is taken modulo kTerrainVariants.
TileCut rowCut(int row, int variant);
// The same for a ground character, in the common look or in a room's own.
TileCut terrainCut(char terrain, int variant);
TileCut terrainCut(char terrain, int variant, data::Suelo suelo);
// The cut of spr_costa for a mask of kWater* bits (only the low four count); 0 is transparent.
TileCut coastCut(int waterMask);
// The cut of spr_puente for planks that run along a vertical or a horizontal bridge.
TileCut bridgeCut(bool vertical);
// The variant a world cell shows, from a fixed 40 x 20 pattern repeated over the world: within
// any 21 x 11 cells (more than a view shows) no two 2 x 2 blocks of variants are the same.
int terrainVariant(int worldCol, int worldRow);
constexpr int kVariantPeriodX = 40, kVariantPeriodY = 20;

// Where two grounds meet, the one of higher rank spills over the edge into the other's cell, so
// the border wanders inside the lower cell instead of running along the cells' edges. -1 for
// water and planks, which have no ground tile.
int terrainRank(char terrain);
// A cell's quarters: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; each is 16 x 16 at
// (16 * (q % 2), 16 * (q / 2)) of the cell.
constexpr int kTransitionQuarter = 16;
// What of a quarter's three neighbours (the one above or below it, the one beside it, the one
// at its corner) holds the spilling ground: the kind of transition cut, -1 for none.
int transitionKind(bool vertical, bool beside, bool corner);
// The cut of spr_transicion for a ground row, a quarter and a kind: the quarter's 16 x 16 place
// in its kind's cell, so neighbouring quarters of one kind may be cut together.
TileCut transitionCut(int row, int quarter, int kind);

// The cut of spr_orilla for a wave variant (taken modulo kShoreVariants), a quarter and a kind.
TileCut shoreCut(int variant, int quarter, int kind);
// The wave variant of a water cell's shore, fixed per world cell.
int shoreVariant(int worldCol, int worldRow);

void paintTerrainSprites(rt::SpriteBank& bank);

}  // namespace art
