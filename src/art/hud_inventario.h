// The inventory bar's marks and the gold pile on the ground. Each picture is a 32-pixel cell
// drawn with its origin at the middle of the cell's bottom edge: the point the bar draws a
// slot at, and a pile's feet on the ground.
#pragma once

#include "runtime/sprites.h"

namespace art {

constexpr int kFirstInventorySprite = 9880;
constexpr int kLastInventorySprite = 9889;
constexpr int kSprCruzEquipado = 9880;      // "spr_cruz_equipado": the worn item's mark
constexpr int kSprBordeInv = 9881;          // "spr_borde_inv": the selected slot's frame
constexpr int kSprBordeInvMoviendo = 9882;  // "spr_borde_inv_moviendo": the frame while moving
constexpr int kSprOro = 9883;               // "spr_oro": a heap of gold coins on the ground
// "spr_numpad": the quantity pad, 48 x 90, origin (24, 45) (its centre): three columns of
// 16-pixel keys, rows 15 high: 1 2 3 / 4 5 6 / 7 8 9 / 0 C C, the amount's band, then the drop
// keys.
constexpr int kSprNumpad = 9884;
// "spr_mover_inventario": the move button, 24 x 24, origin (0, 0).
constexpr int kSprMoverInventario = 9885;

void paintInventorySprites(rt::SpriteBank& bank);

}  // namespace art
