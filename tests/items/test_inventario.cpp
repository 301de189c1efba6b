// The player's bag: the starting kits, equipping by taps on the bar, the double-tap drop and
// moving slots.
#include <gtest/gtest.h>

#include <string>

#include "harness/scenario.h"
#include "game/inventario.h"
#include "game/mensajes.h"
#include "items/suelo.h"
#include "game/pj.h"
#include "runtime/field_access.h"
#include "map/obstacles.h"
#include "items/toque_barra.h"

namespace {

using barra::toque;

class Inventario : public ::testing::Test {
 protected:
  void SetUp() override {
    p = s.newGame();
    inv = s.rt().the<game::inventario>();
    ASSERT_NE(inv, nullptr);
  }
  int sonidos(int n) {
    int k = 0;
    harness::Json d = s.dump();
    for (const auto& v : d["sounds"].items) k += v.n == n;
    return k;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
  game::inventario* inv = nullptr;
};

TEST(InventarioKit, EveryClassRaceAndGenderStartsWithItsKit) {
  struct Case {
    int clase, raza, genero;
    int ropa, arma;
    bool flechas;
  };
  const Case cases[] = {{3, 2, 1, 71, 21, true}, {0, 1, 0, 45, 21, true}, {5, 0, 0, 45, 0, false},
                        {6, 3, 0, 49, 0, false}, {7, 4, 1, 50, 0, false}, {2, 0, 1, 48, 0, false}};
  for (const Case& c : cases) {
    harness::Scenario s;
    game::pj* p = s.newGame();
    // The kit reads the player as the bag is made; rebuild both as that character.
    p->clase = c.clase;
    p->nroRaza = c.raza;
    p->genero = c.genero;
    s.rt().destroyAll<game::inventario>();
    auto* inv = s.rt().create<game::inventario>(0, 0);
    SCOPED_TRACE(testing::Message() << "class " << c.clase << " race " << c.raza);
    EXPECT_EQ(inv->indiceInv[0], c.ropa);
    EXPECT_TRUE(inv->equipadoInv[0]);
    EXPECT_EQ(inv->indiceInv[1], c.arma);
    EXPECT_EQ(p->ropaActual, c.ropa);
    EXPECT_EQ(p->armaActual, c.arma);
    EXPECT_EQ(p->armaEnInv, 1);
    EXPECT_EQ(p->desnudo, 0);
    if (c.flechas) {
      EXPECT_EQ(inv->indiceInv[2], 30);
      EXPECT_EQ(inv->cantInv[2], 100);
      EXPECT_EQ(p->flechaEnInv, 2);
      EXPECT_EQ(inv->indiceInv[8], 145);
    } else {
      EXPECT_EQ(inv->indiceInv[2], 101);
      EXPECT_EQ(inv->indiceInv[7], 145);
      EXPECT_EQ(inv->indiceInv[8], -1);
    }
    EXPECT_EQ(inv->indiceInv[19], -1);
    EXPECT_EQ(inv->nombreInv[19], "Vacío");
  }
}

TEST_F(Inventario, ATapOnTheWornWeaponTakesItOffAndAnotherPutsItBack) {
  s.dump();
  s.run(toque(1) + "frames 20");
  EXPECT_EQ(p->armaActual, -1);
  EXPECT_FALSE(inv->equipadoInv[1]);
  EXPECT_EQ(inv->seleccionado, 0);
  EXPECT_EQ(sonidos(29), 1);
  s.run(toque(1) + "frames 20");
  EXPECT_EQ(p->armaActual, 0);
  EXPECT_EQ(p->armaEnInv, 1);
  s.run(toque(0) + "frames 20");
  EXPECT_EQ(p->desnudo, 1) << "the clothes came off";
  EXPECT_EQ(p->ropaEnInv, -1);
}

TEST_F(Inventario, AnItemThePlayerMayNotUseIsSelectedWithTheFirstRefusal) {
  inv->llenarSlot(9, 81, 1);  // plate armour for women of some classes: a man druid fails
  s.run(toque(9) + "frames 1");
  EXPECT_EQ(inv->posSeleccionado, 9);
  bool texto = false;
  s.rt().forEach<game::INFO>(
      [&](game::INFO& i) { texto = texto || i.texto == "¡Tu género no puede usar este ítem!"; });
  EXPECT_TRUE(texto);
  EXPECT_FALSE(inv->equipadoInv[9]);
}

TEST_F(Inventario, TwoTapsOnOneSlotDropAUnitUnderThePlayer) {
  s.run(toque(2) + "frames 3\n" + toque(2) + "frames 2");
  EXPECT_EQ(inv->cantInv[2], 99);
  ASSERT_EQ(s.rt().count<game::item>(), 1);
  auto* pila = s.rt().first<game::item>();
  EXPECT_EQ(pila->indice, 101);
  EXPECT_EQ(pila->x, p->x);
  EXPECT_EQ(pila->y, p->y);
  EXPECT_TRUE(inv->tiraDeA1);
  // A second drop joins the pile under the player.
  s.run("frames 20\n" + toque(2) + "frames 3\n" + toque(2) + "frames 2");
  EXPECT_EQ(pila->cantidad, 2);
  EXPECT_EQ(inv->cantInv[2], 98);
}

TEST_F(Inventario, DropsOntoGoldOrAnotherItemAreRefused) {
  auto* o = s.rt().create<game::oro>(p->x, p->y);
  o->noSetearAlarm = 1;
  s.run("frames 1\n" + toque(3) + "frames 3\n" + toque(3) + "frames 2");
  EXPECT_EQ(inv->cantInv[3], 100);
  EXPECT_EQ(s.rt().count<game::item>(), 0);
  s.rt().destroy(o);
  auto* otro = s.rt().create<game::item>(p->x, p->y);
  otro->indice = 5;
  otro->noSetearAlarm = 1;
  s.run("frames 20\n" + toque(3) + "frames 3\n" + toque(3) + "frames 2");
  EXPECT_EQ(inv->cantInv[3], 100);
  p->navega = true;
  s.rt().destroy(otro);
  s.run("frames 20\n" + toque(3) + "frames 3\n" + toque(3) + "frames 2");
  EXPECT_EQ(inv->cantInv[3], 100) << "no drop while sailing";
}

TEST_F(Inventario, DroppingTheLastWornClothesLeavesThePlayerNaked) {
  s.run(toque(0) + "frames 3\n" + toque(0) + "frames 2");
  // The first tap took the clothes off, the second dropped them.
  EXPECT_EQ(inv->indiceInv[0], -1);
  EXPECT_EQ(p->desnudo, 1);
  EXPECT_EQ(p->ropaActual, -1);
  EXPECT_EQ(inv->posSeleccionado, -1);
}

TEST_F(Inventario, MovingTheWornWeaponOntoAnotherSlotExchangesThem) {
  auto* mov = s.rt().the<game::mover_inventario>();
  s.run(toque(1) + "frames 20");  // select (and take off) the dagger
  s.run(toque(1) + "frames 20");  // and wear it again
  mov->moviendoItem = true;
  s.run(toque(5) + "frames 20");
  EXPECT_EQ(inv->indiceInv[5], 0);
  EXPECT_TRUE(inv->equipadoInv[5]);
  EXPECT_EQ(inv->indiceInv[1], 142);
  EXPECT_EQ(p->armaEnInv, 5);
  EXPECT_EQ(inv->posSeleccionado, 5);
  EXPECT_EQ(mov->moviendoItem, 0);
}

TEST_F(Inventario, TheDumpShowsTheSlotArraysWhole) {
  harness::Json d = s.dump();
  const harness::Json& i = d["objects"]["inventario"];
  EXPECT_EQ(i["indiceInv"].size(), 20u);
  EXPECT_EQ(i["indiceInv"][0].n, 45);
  EXPECT_EQ(i["nombreInv"][0].s, "Ropa Común");
  EXPECT_EQ(i["clase5ValidaInv"].size(), 20u);
}

}  // namespace

namespace {

// Every type word that is worn: a tap puts it on, marks it alone among its kind and writes it
// into the player; a second tap takes it off.
TEST_F(Inventario, EachWornTypeGoesOnAndOffWithItsPlayerFields) {
  struct Case {
    int item;
    int game::pj::*actual;
    int game::pj::*enInv;
    bool game::pj::*extra;  // the further flag the type sets, or nullptr
  };
  p->clase = 2;  // a bard may play the lute
  p->skills.fill(100);
  const Case cases[] = {
      {29, &game::pj::flechaActual, &game::pj::flechaEnInv, nullptr},
      {93, &game::pj::cascoActual, &game::pj::cascoEnInv, nullptr},
      {98, &game::pj::escudoActual, &game::pj::escudoEnInv, nullptr},
      {140, &game::pj::laudActual, &game::pj::laudEnInv, &game::pj::laudEquipado},
      {147, &game::pj::trabajoActual, &game::pj::trabajoEnInv, &game::pj::trabajoEquipado},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    inv->llenarSlot(12, c.item, 1);
    s.run(toque(12) + "frames 20");
    EXPECT_EQ((*p).*c.actual, c.item);
    EXPECT_EQ((*p).*c.enInv, 12);
    EXPECT_TRUE(inv->equipadoInv[12]);
    if (c.extra) {
      EXPECT_TRUE((*p).*c.extra);
    }
    // A second of the same kind in another slot takes the mark over.
    inv->llenarSlot(13, c.item, 1);
    s.run(toque(13) + "frames 20");
    EXPECT_EQ((*p).*c.enInv, 13);
    EXPECT_FALSE(inv->equipadoInv[12]);
    s.run(toque(13) + "frames 20");
    EXPECT_EQ((*p).*c.actual, -1);
    EXPECT_FALSE(inv->equipadoInv[13]);
    if (c.extra) {
      EXPECT_FALSE((*p).*c.extra);
    }
    inv->vaciarSlot(12);
    inv->vaciarSlot(13);
  }
}

TEST_F(Inventario, AFirstTapOnTheWornBowOnlySelectsIt) {
  inv->llenarSlot(12, 21, 1);
  p->clase = 0;
  s.run(toque(12) + "frames 20");  // wear it
  ASSERT_EQ(p->armaActual, 21);
  s.run(toque(3) + "frames 20");   // select something else
  s.run(toque(12) + "frames 20");  // the first tap on the worn bow selects it
  EXPECT_EQ(p->armaActual, 21);
  EXPECT_EQ(inv->posSeleccionado, 12);
  s.run(toque(12) + "frames 20");  // while selected, a tap takes it off
  EXPECT_EQ(p->armaActual, -1);
}

}  // namespace

namespace {

TEST_F(Inventario, NothingIsDroppedWhereNothingMayBeDropped) {
  s.rt().create<game::tile_invalido>(p->x - 16, p->y - 32);
  s.run(toque(3) + "frames 3\n" + toque(3) + "frames 2");
  EXPECT_EQ(inv->cantInv[3], 100);
  EXPECT_EQ(s.rt().count<game::item>(), 0);
}

}  // namespace
