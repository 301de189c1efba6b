// What other parts of the game ask of the bag, and the pick-up of stacks.
#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "game/inventario.h"
#include "items/stock_inventario.h"
#include "items/suelo.h"
#include "game/pj.h"

namespace {

class Stock : public ::testing::Test {
 protected:
  void SetUp() override {
    p = s.newGame();
    inv = s.rt().the<game::inventario>();
    // Clears the starting kit, so each test knows exactly which slots are taken.
    for (int k = 0; k < game::kSlotsInv; ++k) inv->vaciarSlot(k);
  }
  harness::Scenario s;
  game::pj* p = nullptr;
  game::inventario* inv = nullptr;
};

// A request must be met by one slot alone: 100 and 60 hold 160 together, yet 150 is reported as
// missing and nothing is taken from either.
TEST_F(Stock, UnitsInTwoSlotsAreNeverAddedTogether) {
  inv->llenarSlot(3, 151, 100);
  inv->llenarSlot(8, 151, 60);
  EXPECT_EQ(game::tieneItemEnInv(151, 150), 0);
  game::descontarItemInv(151, 150);
  EXPECT_EQ(inv->cantInv[3], 100);
  EXPECT_EQ(inv->cantInv[8], 60);
  inv->cantInv[3] = 200;
  game::descontarItemInv(151, 150);
  EXPECT_EQ(inv->cantInv[3], 50);
  inv->cantInv[3] = 150;
  inv->seleccionado = 151;
  inv->posSeleccionado = 3;
  // Taking exactly the 150 held empties the slot, and because the selection pointed at it, that is
  // cleared too.
  game::descontarItemInv(151, 150);
  EXPECT_EQ(inv->indiceInv[3], -1);
  EXPECT_EQ(inv->nombreInv[3], "Vacío");
  EXPECT_EQ(inv->seleccionado, -1);
  EXPECT_EQ(inv->posSeleccionado, -1);
}

TEST_F(Stock, RoomForTheArmourAndItsForcedArrival) {
  for (int k = 0; k < game::kSlotsInv; ++k) inv->llenarSlot(k, 101, 5);
  // The only stack of 222 is already at the limit and the other slots hold another item, so not
  // even one more unit fits.
  inv->llenarSlot(4, 222, 10000);
  EXPECT_EQ(game::tieneEspacioEnInv(222, 1), 0);
  game::agarrarItemForzado(222);
  EXPECT_EQ(inv->cantInv[4], 10000) << "a full bag takes nothing";
  inv->vaciarSlot(7);
  EXPECT_EQ(game::tieneEspacioEnInv(222, 1), 1);
  // The full stack in slot 4 is passed over and the unit starts a new stack in slot 7, unworn.
  game::agarrarItemForzado(222);
  EXPECT_EQ(inv->indiceInv[7], 222);
  EXPECT_EQ(inv->cantInv[7], 1);
  EXPECT_EQ(inv->nombreInv[7], "Armadura Ozgarth");
  EXPECT_FALSE(inv->equipadoInv[7]);
}

// Stacks are not split to fill a slot: 5000 + 6000 would be 11000, over 10000, so the whole pile
// goes to slot 1, the first empty one.
TEST_F(Stock, APickedUpStackTakesAnEmptySlotWhenItsItemsSlotIsTooFull) {
  inv->llenarSlot(0, 148, 5000);
  auto* pila = s.rt().create<game::item>(p->x, p->y);
  pila->indice = 148;
  pila->cantidad = 6000;
  pila->noSetearAlarm = 1;
  s.run("frames 1\nkey press 65\nframes 1");
  EXPECT_EQ(inv->cantInv[0], 5000);
  EXPECT_EQ(inv->indiceInv[1], 148);
  EXPECT_EQ(inv->cantInv[1], 6000);
  EXPECT_EQ(s.rt().count<game::item>(), 0);
  // With no slot for it the stack stays on the ground.
  for (int k = 2; k < game::kSlotsInv; ++k) inv->llenarSlot(k, 101, 1);
  auto* otra = s.rt().create<game::item>(p->x, p->y);
  // The bag now holds only 148 and 101, so item 150 has neither a stack to join nor an empty slot.
  otra->indice = 150;
  otra->noSetearAlarm = 1;
  s.run("frames 1\nkey press 65\nframes 1");
  EXPECT_EQ(s.rt().count<game::item>(), 1);
}

}  // namespace
