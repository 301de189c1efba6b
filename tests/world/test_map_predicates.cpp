// The room, player and tile predicates, and the play set's safe-zone flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/pj.h"
#include "harness/scenario.h"
#include "runtime/field_access.h"
#include "map/map_predicates.h"
#include "map/mapas_mundo.h"

namespace {

using harness::Scenario;

// Stand-in for the player that skips its start-up: the polar rules read only its fields.
class p_pj : public game::pj {
  // Registered under the player's own kind number, so the predicates that look for a player find
  // this one.
  RT_KIND(p_pj, rt::Instance, kinds::pj)
 public:
  void onCreate() override {}
};

class MapPredicates : public ::testing::Test {
 protected:
  Scenario s;
  // GoogleTest builds a new fixture, and so a new scenario, for each test, so the swap is made
  // again every time. It must come before a test creates its player.
  void SetUp() override { s.rt().kinds().replace<p_pj>(); }
  void enRoom(int room) { s.run("goto " + std::to_string(room)); }
};

TEST_F(MapPredicates, PolarMapsAreTheTenColdRooms) {
  struct Case {
    int room;
    bool polo;
  };
  // Cold and mild rooms alternate here (14 yes, 15 no, 16 yes, 17 no), so a plain range check from
  // 8 to 21 would fail.
  std::vector<Case> cases = {{8, true},   {14, true},  {16, true},  {19, true},  {21, true},
                             {15, false}, {17, false}, {20, false}, {22, false}, {83, false},
                             {98, false}, {2, false},  {87, false}};
  for (const auto& c : cases) {
    enRoom(c.room);
    EXPECT_EQ(game::esMapaPolo(), c.polo) << c.room;
  }
}

TEST_F(MapPredicates, OpenSkyAndPlayableRoomClasses) {
  struct Case {
    int room;
    bool descubierto, jugable;
  };
  // The rows sit on both sides of each change: 7 and 8 for playable, then 86 and 87, 97 and 98,
  // 162 and 163 for open sky. Rooms 2 and 7 show that open sky alone does not make a room
  // playable.
  std::vector<Case> cases = {{2, true, false},  {7, true, false},  {8, true, true},
                             {86, true, true},  {87, false, true}, {97, false, true},
                             {98, true, true},  {162, true, true}, {163, false, true},
                             {164, false, true}};
  for (const auto& c : cases) {
    enRoom(c.room);
    EXPECT_EQ(game::esMapaDescubierto(), c.descubierto) << c.room;
    EXPECT_EQ(game::esMapaJugable(), c.jugable) << c.room;
  }
}

TEST_F(MapPredicates, PolarStateAndWarmClothingFollowThePlayer) {
  enRoom(83);
  EXPECT_FALSE(game::esPolo());  // no player at all
  EXPECT_FALSE(game::estaAbrigado());
  auto* pj = s.rt().create<p_pj>(0, 0);
  EXPECT_FALSE(game::esPolo());
  pj->estaEnPolo = true;
  EXPECT_TRUE(game::esPolo());  // the flag, not the room: a warm town counts too

  struct Case {
    double ropa;
    bool abrigado;
  };
  // Only 68, 69 and 70 count as warm; 67 and 71 pin both ends, and -1 and 0 must not pass either.
  std::vector<Case> cases = {{-1, false}, {67, false}, {68, true}, {69, true},
                             {70, true},  {71, false}, {0, false}};
  for (const auto& c : cases) {
    pj->ropaActual = c.ropa;
    EXPECT_EQ(game::estaAbrigado(), c.abrigado) << c.ropa;
  }
}

TEST_F(MapPredicates, WaterNeedsATileOnAllFiveLayers) {
  enRoom(98);
  const std::vector<double> capas = {1000, 10000, 100000, 1000000, 10000000};
  auto poner = [&](double capa, double x, double y) {
    // Picture -1 draws nothing, so the water test has to go by a tile's presence on the layer, not
    // by its picture.
    s.rt().tiles().add(capa, rt::Tile{-1, 0, 0, 32, 32, x, y});
  };
  for (double capa : capas) poner(capa, 64, 64);         // full water at the cell (64, 64)
  // Cell number falta starts at x = 160 + 32 * falta: the one at 160 lacks depth 1000, the one at
  // 288 lacks 10000000.
  for (size_t falta = 0; falta < capas.size(); ++falta)  // one layer missing at each cell
    for (size_t i = 0; i < capas.size(); ++i)
      if (i != falta) poner(capas[i], 160 + 32 * double(falta), 64);

  EXPECT_TRUE(game::hayAguaEn(64, 64));
  // A cell covers its start but not its end: from 64, 95.5 is still inside and 96 is already the
  // next cell.
  EXPECT_TRUE(game::hayAguaEn(95.5, 95.5));
  EXPECT_FALSE(game::hayAguaEn(96, 64));
  EXPECT_FALSE(game::hayAguaEn(10, 10));
  for (size_t falta = 0; falta < capas.size(); ++falta)
    EXPECT_FALSE(game::hayAguaEn(170 + 32 * double(falta), 70)) << capas[falta];
}

TEST_F(MapPredicates, SafeZoneFlagsSetAtCreation) {
  enRoom(83);
  EXPECT_FALSE(game::esZonaSegura());  // no play set yet
  auto* m = s.rt().create<game::mapas_mundo>(0, 0);
  EXPECT_EQ(m->totalRooms, 164);
  EXPECT_EQ(m->primerRoomDeMapa, 8);
  // Room numbers index the flags directly and 164 is included, so the array needs at least 165
  // entries.
  for (int room = 0; room <= 164; ++room) {
    bool segura = room == 28 || room == 49 || room == 83 || room == 85 || room == 164;
    EXPECT_EQ(m->mapas[room], segura ? 1 : 0) << room;
  }
  // Reached by name as the save code and the driver reach it.
  EXPECT_EQ(rt::findField(*m, "mapas[29]")->number(), 0);
  EXPECT_EQ(rt::findField(*m, "mapas[164]")->number(), 1);
  EXPECT_EQ(rt::findField(*m, "totalRooms")->number(), 164);

  struct Case {
    int room;
    bool segura;
  };
  // The play set was made once in room 83; the answer must follow the current room, not the one it
  // was created in.
  for (Case c : {Case{83, true}, Case{84, false}, Case{29, false}, Case{164, true},
                 Case{163, false}, Case{49, true}}) {
    enRoom(c.room);
    EXPECT_EQ(game::esZonaSegura(), c.segura) << c.room;
  }
}

}  // namespace
