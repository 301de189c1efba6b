// The inventory bar's marks and the gold pile.
#include <gtest/gtest.h>

#include "art/hud_inventario.h"
#include "harness/images.h"

namespace {

TEST(InventorySprites, CellsStandOnTheMiddleOfTheirBottomEdgeInPaletteColours) {
  rt::SpriteBank bank;
  art::paintInventorySprites(bank);
  const harness::SpriteShape shapes[] = {
      {"spr_cruz_equipado", art::kSprCruzEquipado, 32, 32, 16, 32, 1, 0, 0, 32, 32},
      {"spr_borde_inv", art::kSprBordeInv, 32, 32, 16, 32, 1, 0, 0, 32, 32},
      {"spr_borde_inv_moviendo", art::kSprBordeInvMoviendo, 32, 32, 16, 32, 1, 0, 0, 32, 32},
      {"spr_oro", art::kSprOro, 32, 32, 16, 32, 1, 0, 0, 32, 32},
      {"spr_numpad", art::kSprNumpad, 48, 90, 24, 45, 1, 0, 0, 48, 90},
      {"spr_mover_inventario", art::kSprMoverInventario, 24, 24, 0, 0, 1, 0, 0, 24, 24},
  };
  ASSERT_TRUE(harness::expectPaintedFamily(bank, shapes));
  // The frames leave the cell's middle clear for the item; the two frames differ in colour.
  const rt::Image& borde = bank.get(art::kSprBordeInv)->frames[0];
  EXPECT_EQ(borde.at(16, 16) >> 24, 0u);
  EXPECT_NE(borde.at(0, 0), bank.get(art::kSprBordeInvMoviendo)->frames[0].at(0, 0));
  int oro = 0;
  for (uint32_t p : bank.get(art::kSprOro)->frames[0].px) oro += (p >> 24) == 0xFF;
  EXPECT_GT(oro, 150) << "a heap that reads on the ground";
}

}  // namespace
