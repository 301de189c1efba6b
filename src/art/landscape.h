// The props that make a region read at a glance, and the landmarks of the town plazas: cacti
// and bleached bones of the desert, frozen shrubs of the snowfields, reeds of the swamps,
// undergrowth of the jungle, a fountain, a statue and a well.
//
// They take the fixed numbers 10700 to 10749. As the other props, every picture has its origin
// at its feet and its mask is the footprint of its base on the grid (props.h). Each is painted
// once at start-up from a few shapes, so they cost little.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstLandscapeSprite = 10700;
constexpr int kLastLandscapeSprite = 10749;

// "spr_cacto", 32 x 56, origin (16, 54): a columnar cactus with two arms, one cell.
constexpr int kSprCacto = 10700;
// "spr_huesos", 32 x 32, origin (16, 30): a bleached skull and ribs half sunk in the sand.
constexpr int kSprHuesos = 10701;
// "spr_juncos", 32 x 48, origin (16, 46): a clump of reeds with brown seed heads.
constexpr int kSprJuncos = 10702;
// "spr_arbusto_helado", 32 x 32, origin (16, 30): a leafless shrub under frost.
constexpr int kSprArbustoHelado = 10703;
// "spr_maleza", 32 x 36, origin (16, 34): a mound of broad jungle leaves and ferns.
constexpr int kSprMaleza = 10704;
// "spr_fuente", 96 x 72, origin (48, 68): a round fountain three cells wide and two deep.
constexpr int kSprFuente = 10705;
// "spr_estatua", 32 x 88, origin (16, 86): a robed figure on a pedestal, one cell.
constexpr int kSprEstatua = 10706;
// "spr_pozo", 64 x 72, origin (32, 68): a stone well under a little roof, two cells wide.
constexpr int kSprPozo = 10707;

void paintLandscapeSprites(rt::SpriteBank& bank);

}  // namespace art
