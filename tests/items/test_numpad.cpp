// The quantity pad and the move button.
#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "game/inventario.h"
#include "items/numpad.h"
#include "items/suelo.h"
#include "game/pj.h"

namespace {

// Each test gets a new game and its own pad; keys go straight to pulsar, where digits extend the
// amount, -1 resets it to "0" and -2 tries to drop that many of the selected item.
class Numpad : public ::testing::Test {
 protected:
  void SetUp() override {
    p = s.newGame();
    inv = s.rt().the<game::inventario>();
    pad = s.rt().create<game::numpad>(0, 0);
  }
  void teclas(std::initializer_list<int> ts) {
    for (int t : ts) pad->pulsar(t);
  }
  harness::Scenario s;
  game::pj* p = nullptr;
  game::inventario* inv = nullptr;
  game::numpad* pad = nullptr;
};

TEST_F(Numpad, TypedAmountsStopAtTenThousand) {
  teclas({1, 2, 0, 0});
  EXPECT_EQ(pad->cantidadS, "1200");
  // A digit that would take the amount past 10000 is ignored and the text stays as it was: 1200
  // with another 0 would be 12000, while 1000 with another 0 is exactly 10000 and passes.
  teclas({0});
  EXPECT_EQ(pad->cantidadS, "1200") << "12000 would pass the stack limit";
  teclas({-1});
  EXPECT_EQ(pad->cantidadS, "0");
  teclas({0, 0});
  EXPECT_EQ(pad->cantidadS, "0");
  teclas({1, 0, 0, 0, 0});
  EXPECT_EQ(pad->cantidadS, "10000");
}

TEST_F(Numpad, DroppingMoreThanTheStackDropsItAllAndClosesThePad) {
  inv->cantInv[1] = 30;  // the dagger, worn
  inv->seleccionado = inv->indiceInv[1];
  inv->posSeleccionado = 1;
  teclas({5, 0, 0});
  // Taken before the drop, since a successful one destroys the pad and its pointer must not be
  // read afterwards.
  rt::InstanceId id = pad->id;
  pad->pulsar(-2);
  EXPECT_EQ(s.rt().get(id), nullptr);
  EXPECT_EQ(inv->indiceInv[1], -1);
  EXPECT_EQ(inv->posSeleccionado, -1);
  EXPECT_EQ(p->armaActual, -1);
  // The 500 typed is cut to the 30 held, so one pile of 30 appears and the emptied slot takes the
  // selection and the worn weapon with it.
  ASSERT_EQ(s.rt().count<game::item>(), 1);
  EXPECT_EQ(s.rt().first<game::item>()->cantidad, 30);
}

TEST_F(Numpad, RefusedDropsLeaveThePadOpenWithItsAmount) {
  inv->seleccionado = 141;
  inv->posSeleccionado = 5;  // 150 red potions
  rt::InstanceId id = pad->id;
  pad->pulsar(-2);
  EXPECT_NE(s.rt().get(id), nullptr) << "dropping 0 does nothing";
  auto* pila = s.rt().create<game::item>(p->x, p->y);
  pila->indice = 141;
  pila->cantidad = 9990;
  pila->noSetearAlarm = 1;
  s.frames(1);
  // 9990 on the ground plus 50 would make 10040, over the stack limit, so neither side changes.
  teclas({5, 0});
  pad->pulsar(-2);
  EXPECT_NE(s.rt().get(id), nullptr);
  EXPECT_EQ(pad->cantidadS, "50");
  EXPECT_EQ(inv->cantInv[5], 150);
  EXPECT_EQ(pila->cantidad, 9990);
  p->puedeMoverse = false;  // stepping
  // Now 10 + 50 would fit, which leaves the player's movement as the only reason to refuse.
  pila->cantidad = 10;
  pad->pulsar(-2);
  EXPECT_EQ(inv->cantInv[5], 150);
}

TEST_F(Numpad, TheMoveButtonSwitchesOnlyWithASelection) {
  auto* mov = s.rt().the<game::mover_inventario>();
  s.frames(1);
  rt::Box b = s.rt().box(*mov);
  // A touch just inside the button's top-left corner; the same script is run three times, so the
  // button must end each run released.
  std::string toque = "touch down 0 " + std::to_string(b.left + 8) + " " +
                      std::to_string(b.top + 8) + "\nframes 1\ntouch up 0\nframes 2";
  s.run(toque);
  EXPECT_EQ(mov->moviendoItem, 0);
  inv->seleccionado = 101;
  inv->posSeleccionado = 3;
  s.run(toque);
  EXPECT_EQ(mov->moviendoItem, 1);
  s.run(toque);
  EXPECT_EQ(mov->moviendoItem, 0);
}

}  // namespace
