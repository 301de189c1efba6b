// Gold and item piles on the ground: where a new pile settles, and the pick-up of gold.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "harness/scenario.h"
#include "items/suelo.h"
#include "game/pj.h"
#include "map/anillos.h"

namespace {

TEST(Anillos, RingOneIsTheEightNeighboursClockwiseFromTheNorthWest) {
  std::vector<std::pair<int, int>> uno = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                          {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};
  EXPECT_EQ(game::anilloDeBusqueda(1), uno);
  // From ring 4 on some cells of the ring are never tried.
  auto cuatro = game::anilloDeBusqueda(4);
  for (std::pair<int, int> nunca : {std::pair{-1, -4}, {4, -1}, {1, 4}, {-4, -1}, {-4, 1}})
    EXPECT_EQ(std::count(cuatro.begin(), cuatro.end(), nunca), 0);
  // Rings 2 and 3 try every cell of the ring.
  for (int r : {2, 3}) {
    auto anillo = game::anilloDeBusqueda(r);
    for (int dx = -r; dx <= r; ++dx)
      for (int dy = -r; dy <= r; ++dy) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        EXPECT_GT(std::count(anillo.begin(), anillo.end(), std::pair{dx, dy}), 0)
            << r << ": " << dx << "," << dy;
      }
  }
}

class Suelo : public ::testing::Test {
 protected:
  void SetUp() override { p = s.newGame(); }
  harness::Scenario s;
  game::pj* p = nullptr;
};

TEST_F(Suelo, OfTwoPilesOnOneCellTheFirstToSettleMovesNorthWestAndTheSecondStays) {
  // A cell of the main street south of the town, with street all round it.
  auto* a = s.rt().create<game::oro>(944, 1840);
  auto* b = s.rt().create<game::item>(944, 1840);
  EXPECT_FALSE(a->visible) << "shown once it has settled";
  s.frames(1);
  EXPECT_TRUE(a->visible);
  // The first finds the other on its cell and takes the first free cell of ring one; the
  // second then finds its cell free.
  EXPECT_EQ(a->x, 912);
  EXPECT_EQ(a->y, 1808);
  EXPECT_EQ(b->x, 944);
  EXPECT_EQ(b->y, 1840);
}

TEST_F(Suelo, APileOnThePlayersCellSpreadsAroundUnlessItWasDroppedThere) {
  auto* a = s.rt().create<game::item>(p->x, p->y);
  auto* b = s.rt().create<game::item>(p->x, p->y);
  b->superpone = 1;
  s.frames(1);
  EXPECT_NE(a->x * 10000 + a->y, p->x * 10000 + p->y);
  EXPECT_EQ(b->x, p->x);
  EXPECT_EQ(b->y, p->y);
}

TEST_F(Suelo, APileWithNoFreeCellInReachStaysWhereItWasMade) {
  s.run("goto 7\nframes 2");  // a screen of the menus: no ground tile at all
  auto* a = s.rt().create<game::oro>(300, 200);
  a->valor = 12;
  rt::InstanceId id = a->id;
  s.frames(1);
  ASSERT_NE(s.rt().get(id), nullptr) << "its gold is not lost";
  EXPECT_EQ(a->x, 300);
  EXPECT_EQ(a->y, 200);
  EXPECT_TRUE(a->visible);
}

TEST_F(Suelo, GoldIsPickedUpToTheCapAndThePileGoesEvenPastIt) {
  struct Case {
    double oro, valor, despues;
  };
  for (Case c : {Case{500, 40, 540}, Case{99999990, 40, 99999999}, Case{99999999, 5, 99999999}}) {
    auto* o = s.rt().create<game::oro>(p->x, p->y);
    o->valor = c.valor;
    o->noSetearAlarm = 1;
    s.frames(1);
    p->oro = c.oro;
    s.run("key press 65\nframes 1");
    EXPECT_EQ(p->oro, c.despues);
    EXPECT_EQ(s.rt().count<game::oro>(), 0);
  }
  p->muerto = 1;
  auto* o = s.rt().create<game::oro>(p->x, p->y);
  o->noSetearAlarm = 1;
  s.run("frames 1\nkey press 65\nframes 1");
  EXPECT_EQ(s.rt().count<game::oro>(), 1) << "the dead pick nothing up";
}

}  // namespace
