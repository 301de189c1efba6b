// A simulated player's bag: gold lost, stacks merged up to 10000, the first empty slot, the
// give-up with a full bag, the forced addition over slot 19, and the dead picking nothing up.
#include <gtest/gtest.h>

#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "items/suelo.h"
#include "simulated_players/bolsa_ia.h"

namespace {

// The tests put items in a simulated player's bag by hand, offer it one more item, and check which
// slot took it. Bolsa starts a new game with one simulated player 160 pixels right of the player,
// every slot set to -1. Some tests call the pickup functions directly, the walking test lets
// frames run so that contact does the work. Results are read from vecItems and cantItems, which
// share the slot as index, and from whether the item's instance still exists.
struct Bolsa {
  harness::Scenario s;
  game::pj* p = s.newGame();
  game::persona* ia = nullptr;
  Bolsa() {
    ia = s.rt().create<game::persona>(p->x + 160, p->y);
    ia->vecItems.fill(-1);
    ia->cantItems.fill(1);
    // A new simulated player starts with this alarm at 1, the same value the pickup sets when it
    // gives up, so it is turned off first.
    ia->alarm[5] = -1;
  }
  game::item* pila(double indice, double cantidad) {
    auto* it = s.rt().create<game::item>(ia->x, ia->y);
    it->indice = indice;
    it->cantidad = cantidad;
    return it;
  }
  // Looks up by id, since a taken item is destroyed and its pointer can't be used any more.
  bool existe(rt::InstanceId id) {
    const rt::Instance* i = s.rt().get(id);
    return i && i->alive();
  }
};

TEST(BolsaIA, PickupCases) {
  struct Caso {
    const char* que;
    std::vector<std::pair<double, double>> antes;  // (item, count) from slot 0
    double indice, cantidad;
    int ranura;  // the slot that takes it, -1 none
    double cuenta;
    bool seRinde;
  };
  const std::vector<std::pair<double, double>> llena(20, {50, 1});
  // In the third case 9980 + 30 = 10010 passes the limit, so slot 0 stays and the 30 go to slot 1.
  // In the fourth the later stack wins over the empty slot before it: 5 + 30 = 35 in slot 2. Both
  // count as giving up although the item is taken.
  const Caso casos[] = {
      {"a stack merges", {{29, 200}}, 29, 30, 0, 230, false},
      {"exactly 10000 merges", {{29, 9970}}, 29, 30, 0, 10000, false},
      {"over 10000 goes to an empty slot", {{29, 9980}}, 29, 30, 1, 30, true},
      {"a fuller stack is passed by", {{29, 9980}, {-1, 1}, {29, 5}}, 29, 30, 2, 35, true},
      {"the first empty slot", {{33, 1}, {-1, 1}, {-1, 1}}, 141, 7, 1, 7, false},
      {"a full bag leaves it", llena, 141, 7, -1, 0, true},
  };
  for (const Caso& c : casos) {
    Bolsa b;
    for (size_t i = 0; i < c.antes.size(); ++i) {
      b.ia->vecItems[i] = c.antes[i].first;
      b.ia->cantItems[i] = c.antes[i].second;
    }
    auto* it = b.pila(c.indice, c.cantidad);
    // Copied before the call, which may destroy the item.
    const rt::InstanceId id = it->id;
    game::IAAgarraItem(*it, *b.ia);
    if (c.ranura >= 0) {
      EXPECT_EQ(b.ia->vecItems[static_cast<size_t>(c.ranura)], c.indice) << c.que;
      EXPECT_EQ(b.ia->cantItems[static_cast<size_t>(c.ranura)], c.cuenta) << c.que;
      EXPECT_FALSE(b.existe(id)) << c.que;
    } else {
      EXPECT_TRUE(b.existe(id)) << c.que;
    }
    EXPECT_EQ(b.ia->alarm[5] == 1, c.seRinde) << c.que;
    EXPECT_EQ(!b.ia->lukea, c.seRinde) << c.que;
  }
}

TEST(BolsaIA, WalkingOverLootTakesItGoldIsLostAndTheDeadTakeNothing) {
  Bolsa b;
  // Occupies slot 0, so the loot must land in slot 1.
  b.ia->vecItems[0] = 8;
  // The loot settles on a free cell first; then the simulated player steps onto it.
  auto* it = b.s.rt().create<game::item>(b.ia->x + 64, b.ia->y);
  it->indice = 141;
  it->cantidad = 5;
  const rt::InstanceId pila = it->id;
  auto* o = b.s.rt().create<game::oro>(b.ia->x + 64, b.ia->y);
  const rt::InstanceId oro = o->id;
  const double oroPJ = b.p->oro;
  b.s.frames(2);
  // Uses the item's present position, which may differ from where it was created.
  b.ia->x = it->x;
  b.ia->y = it->y;
  b.s.frames(1);
  b.ia->x = o->x;
  b.ia->y = o->y;
  b.s.frames(1);
  EXPECT_FALSE(b.existe(pila));
  EXPECT_FALSE(b.existe(oro));
  EXPECT_EQ(b.ia->vecItems[1], 141);
  EXPECT_EQ(b.ia->cantItems[1], 5);
  EXPECT_EQ(b.p->oro, oroPJ);
  b.ia->muerto = true;
  auto* otra = b.s.rt().create<game::item>(b.ia->x, b.ia->y);
  otra->indice = 142;
  b.s.frames(2);
  b.ia->x = otra->x;
  b.ia->y = otra->y;
  b.s.frames(2);
  EXPECT_TRUE(b.existe(otra->id));
}

TEST(BolsaIA, TheForcedAdditionStacksFillsTheFirstEmptySlotOrOverwritesSlot19) {
  Bolsa b;
  // Slots 0 to 2 are empty, so a count of 3 here shows that a matching stack comes before an
  // earlier empty slot.
  b.ia->vecItems[3] = 68;
  b.ia->cantItems[3] = 2;
  game::IAAgarraIndiceItemForzado(*b.ia, 68);
  EXPECT_EQ(b.ia->cantItems[3], 3);
  game::IAAgarraIndiceItemForzado(*b.ia, 70);
  EXPECT_EQ(b.ia->vecItems[0], 70);
  EXPECT_EQ(b.ia->cantItems[0], 1);
  // Leaves no empty slot and no stack of 69, which forces the overwrite.
  b.ia->vecItems.fill(50);
  game::IAAgarraIndiceItemForzado(*b.ia, 69);
  EXPECT_EQ(b.ia->vecItems[19], 69);
  EXPECT_EQ(b.ia->cantItems[19], 1);
  EXPECT_EQ(b.ia->vecItems[18], 50);
}

}  // namespace
