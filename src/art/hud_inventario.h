// The inventory bar's marks and the gold pile on the ground. Each picture is a 32-pixel cell
// drawn with its origin at the middle of the cell's bottom edge: the point the bar draws a
// slot at, and a pile's feet on the ground.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstInventorySprite = 9880;
constexpr int kLastInventorySprite = 9889;
constexpr int kSprCruzEquipado = 9880;     // "spr_cruz_equipado": the worn item's mark
constexpr int kSprBordeInv = 9881;         // "spr_borde_inv": the selected slot's frame
constexpr int kSprBordeInvMoviendo = 9882;  // "spr_borde_inv_moviendo": the frame while moving
constexpr int kSprOro = 9883;              // "spr_oro": a heap of gold coins on the ground

void paintInventorySprites(rt::SpriteBank& bank);

}  // namespace art
