// The ground of the maps: one atlas of terrain tiles, the shore overlays, the water and the
// bridge planks. A map draws, per cell, the water background or a ground tile, then the shore
// overlay of land that borders water, then the planks of the floors-and-bridges layer.
//
// They take the fixed numbers 9200 to 9299. Every sprite's origin is its top-left corner and its
// mask the whole picture, so a cut is drawn at the cell's own corner.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstTerrainSprite = 9200;
constexpr int kLastTerrainSprite = 9299;

// "spr_terreno", 128 x 288: one row per ground character in kTerrainRows, 4 variants each.
constexpr int kSprTerreno = 9200;
// "spr_costa", 512 x 32: shore overlay cut i for the water mask i (see coastCut).
constexpr int kSprCosta = 9201;
// "spr_agua", 128 x 128 seamless water, two frames (the second shifted, for a slow animation).
constexpr int kSprAgua = 9202;
// "spr_puente", 64 x 32: planks of a horizontal bridge, then of a vertical one.
constexpr int kSprPuente = 9203;

constexpr int kTerrainTile = 32;
constexpr int kTerrainVariants = 4;
// The map characters of the atlas rows, top to bottom: grass, forest floor, sand, snow, swamp
// mud, paved stone, cave floor, mine earth, rock.
constexpr char kTerrainRows[] = ".,:*%+_\"^";
constexpr int kTerrainRowCount = sizeof(kTerrainRows) - 1;
constexpr int kWaterSize = 128;

// Which neighbours of a land cell are open water, for coastCut.
constexpr int kWaterNorth = 1, kWaterEast = 2, kWaterSouth = 4, kWaterWest = 8;

// The top-left corner of a 32 x 32 cut in its sprite.
struct TileCut {
  int sx, sy;
};

// The cut of spr_terreno for a map terrain character; the variant is taken modulo 4. Characters
// without a ground tile of their own (water, planks, anything unknown) give the grass cut.
TileCut terrainCut(char terrain, int variant);
// The cut of spr_costa for a mask of kWater* bits (only the low four count); 0 is transparent.
TileCut coastCut(int waterMask);
// The cut of spr_puente for planks that run along a vertical or a horizontal bridge.
TileCut bridgeCut(bool vertical);
// The variant a world cell shows: a fixed hash, 0 most often and 3 a rare accent.
int terrainVariant(int worldCol, int worldRow);

void paintTerrainSprites(rt::SpriteBank& bank);

}  // namespace art
