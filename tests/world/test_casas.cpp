// Town houses as the rooms build them: shells, roofs, walls, keepers and furniture, and the
// low-detail towns that strip the safe zones.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/room_table.h"
#include "harness/scenario.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/png.h"
#include "towns/personajes_pueblo.h"
#include "map/casas.h"
#include "world/map_loader.h"
#include "map/mapas_mundo.h"
#include "map/mobiliario.h"
#include "map/obstacles.h"

namespace {

int count(harness::Scenario& s, int kind) { return s.rt().countKind(kind); }

// The keepers and furniture of the eight Ringville shops.
const std::vector<int> kKeepers = {
    kinds::npc_herrero, kinds::npc_armaduras,      kinds::npc_cascos_escudos, kinds::npc_armas,
    kinds::npc_comidas, kinds::npc_bebidas,        kinds::npc_mago,           kinds::npc_hechizos,
    kinds::npc_sastre,  kinds::npc_sastre_tunicas, kinds::npc_sastre_bajos,   kinds::npc_carpintero,
    kinds::npc_pociones};
const std::vector<int> kCounters = {kinds::mesa_2, kinds::mesa_3, kinds::mesa_4, kinds::mesa_5,
                                    kinds::mesa_6};

// Goes to a room with a play set present, so the safe-zone flags are known.
void enterWithPlaySet(harness::Scenario& s, int room, bool lowDetail) {
  s.run("goto " + std::to_string(room));
  if (!s.rt().exists<game::mapas_mundo>()) s.rt().create<game::mapas_mundo>(0, 0);
  s.run(std::string("set opciones opcionOptimizarCiudades ") + (lowDetail ? "1" : "0"));
  s.run("goto " + std::to_string(room) + "\nframes 3");
}

rt::Instance* marker(harness::Scenario& s, const std::string& tipoCasa) {
  rt::Instance* found = nullptr;
  s.rt().forEach<game::casa>([&](game::casa& c) {
    if (c.tipoCasa == tipoCasa) found = &c;
  });
  return found;
}

bool wallAtCell(harness::Scenario& s, double x, double y) {
  // The middle of a cell's box: half a cell above its tile's centre.
  return s.rt().instancePosition(x + 16, y, kinds::bloque_basic) != nullptr;
}

TEST(Casas, EveryHouseHasItsWallsAroundAnOpenInteriorAndDoor) {
  harness::Scenario s;
  s.run("goto 83\nframes 1");
  ASSERT_EQ(s.rt().count<game::casa>(), 8);
  // Cells by row from the back wall (j = -5) to the front face's (j = +1), columns i = -6..+2:
  // '#' a wall, '.' open.
  const char* kPlan[] = {
      "#########",  // back wall
      "#.......#", "#.......#", "#.......#", "#.......#",
      "#####..##",  // front wall and door
      ".###...#.",  // front face and doorstep
  };
  s.rt().forEach<game::casa>([&](game::casa& m) {
    if (m.tipoCasa != "armaduras") return;  // the one shop with no walls of its own inside
    for (int j = -5; j <= 1; ++j)
      for (int i = -6; i <= 2; ++i) {
        bool want = kPlan[j + 5][i + 6] == '#';
        EXPECT_EQ(wallAtCell(s, m.x + 32 * i, m.y + 32 * j), want) << "cell " << i << "," << j;
      }
  });
}

TEST(Casas, RingvilleAtFullDetailHasRoofsKeepersAndFurniture) {
  harness::Scenario s;
  enterWithPlaySet(s, data::kRmRingville, false);
  EXPECT_EQ(s.rt().count<game::casa_p2>(), 8);
  EXPECT_EQ(s.rt().count<game::techo_1>(), 8);
  EXPECT_EQ(s.rt().count<game::techo_basic>(), 8);
  EXPECT_EQ(s.rt().count<game::hogar>(), 8);
  for (int k : kKeepers) EXPECT_EQ(count(s, k), 1) << s.rt().kinds().name(k);
  for (int k : kCounters) EXPECT_EQ(count(s, k), 1) << s.rt().kinds().name(k);
  EXPECT_EQ(count(s, kinds::fragua), 1);
  EXPECT_GT(s.rt().count<game::arbol_basic>(), 0);
  EXPECT_GT(s.rt().count<game::farol>(), 0);
  // Every keeper is a character that never attacks and stands on a cell centre.
  s.rt().forEach<game::npc_basic>([&](game::npc_basic& p) {
    EXPECT_EQ(p.hostil, 0);
    EXPECT_EQ(static_cast<int>(p.x) % 32, 16);
    EXPECT_EQ(static_cast<int>(p.y) % 32, 16);
  });
  // The roofs lie over everything, and sort nothing.
  s.rt().forEach<game::techo_basic>([&](game::techo_basic& t) {
    EXPECT_EQ(t.depth, -293);
    EXPECT_EQ(t.optimizable, 1);
    EXPECT_TRUE(t.visible);
  });
  // The floor lies on the floors-and-bridges layer under each house.
  rt::Instance* h = marker(s, "herreria");
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(s.rt().tiles().at(h->x - 100, h->y - 60, game::kCapaPisos));
  EXPECT_FALSE(s.rt().tiles().at(h->x - 100, h->y + 60, game::kCapaPisos));
}

TEST(Casas, KeepersStandWhereTheirShopPutsThem) {
  struct Case {
    const char* tipoCasa;
    int kind;
    double dx, dy;
    bool lowDetail;
  };
  const Case cases[] = {
      {"herreria", kinds::npc_herrero, -16, -80, false},
      {"herreria", kinds::npc_herrero, -48, -80, true},  // beside the forge, no counter
      {"herreria", kinds::fragua, -96, -128, false},
      {"herreria", kinds::fragua, -96, -128, true},
      {"sastre", kinds::npc_sastre_bajos, 16, -112, true},
      {"provisiones", kinds::mesa_6, -16, -112, false},
      {"armas", kinds::armas, 16, -112, false},
  };
  for (const Case& c : cases) {
    harness::Scenario s;
    enterWithPlaySet(s, data::kRmRingville, c.lowDetail);
    rt::Instance* m = marker(s, c.tipoCasa);
    ASSERT_NE(m, nullptr);
    rt::Instance* i = s.rt().firstOf(c.kind, false);
    ASSERT_NE(i, nullptr) << c.tipoCasa;
    EXPECT_EQ(i->x - m->x, c.dx) << c.tipoCasa << (c.lowDetail ? " low" : " full");
    EXPECT_EQ(i->y - m->y, c.dy) << c.tipoCasa << (c.lowDetail ? " low" : " full");
  }
}

TEST(Casas, LowDetailRingvilleKeepsShellsAndKeepersOnly) {
  harness::Scenario s;
  enterWithPlaySet(s, data::kRmRingville, true);
  EXPECT_EQ(s.rt().count<game::casa_p2>(), 8);
  EXPECT_EQ(s.rt().count<game::hogar>(), 8);
  EXPECT_EQ(s.rt().count<game::techo_basic>(), 0);
  for (int k : kKeepers) EXPECT_EQ(count(s, k), 1) << s.rt().kinds().name(k);
  EXPECT_EQ(count(s, kinds::fragua), 1);
  for (int k : kCounters) EXPECT_EQ(count(s, k), 0);
  EXPECT_EQ(s.rt().count<game::arbol_basic>(), 0);
  EXPECT_EQ(s.rt().count<game::bloqueo_arboles>(), 0);
  EXPECT_EQ(s.rt().count<game::farol>(), 0);
  EXPECT_EQ(s.rt().count<game::vela>(), 0);
  EXPECT_EQ(count(s, kinds::barril_1), 0);
  s.rt().forEach<game::bloqueo>([&](game::bloqueo& b) { EXPECT_EQ(b.optimizable, 0); });
  // The counter walls were never built: the keepers can be walked up to.
  rt::Instance* h = marker(s, "pociones");
  ASSERT_NE(h, nullptr);
  EXPECT_FALSE(wallAtCell(s, h->x - 32, h->y - 80));
  EXPECT_EQ(s.rt().count<game::cartel_Ringville>(), 1);
}

TEST(Casas, APortIsNoSafeZoneSoOnlyItsHouseIsLighter) {
  harness::Scenario s;
  enterWithPlaySet(s, 29, true);
  EXPECT_EQ(count(s, kinds::npc_pescador), 1);
  EXPECT_EQ(count(s, kinds::canias), 0);
  EXPECT_EQ(count(s, kinds::colgante_pez_1), 0);
  EXPECT_EQ(s.rt().count<game::techo_2>(), 1);
  EXPECT_GT(s.rt().count<game::arbol_basic>(), 0);
  EXPECT_EQ(count(s, kinds::barril_1), 1);
}

TEST(Casas, DuhmundorthKeepsTheColumnsItMarksAndLosesThePlanters) {
  harness::Scenario s;
  enterWithPlaySet(s, 85, false);
  int columns = s.rt().count<game::columna>();
  EXPECT_EQ(columns, 25);
  EXPECT_EQ(count(s, kinds::planta), 10);
  int walls = s.rt().count<game::bloqueo>();
  enterWithPlaySet(s, 85, true);
  EXPECT_EQ(s.rt().count<game::columna>(), 25);
  EXPECT_EQ(count(s, kinds::planta), 0);
  EXPECT_EQ(s.rt().count<game::bloqueo>(), walls - 13);  // the planters and the bank counter
  EXPECT_EQ(s.rt().count<game::techo_basic>(), 0);
}

TEST(Casas, SafeZonesMarkTheirChosenPieces) {
  struct Case {
    int room;
    int ones, zeros;
  };
  const Case cases[] = {{28, 3, 0}, {49, 9, 0}, {83, 2, 0}, {85, 13, 25}, {164, 15, 0}};
  for (const Case& c : cases) {
    auto m = game::mapaDeRoom(data::roomName(c.room));
    ASSERT_TRUE(m.has_value());
    int ones = 0, zeros = 0;
    for (const game::MapaPieza& p : m->piezas)
      for (const auto& [campo, valor] : p.valores)
        if (campo == "optimizable") (valor == "1" ? ones : zeros)++;
    EXPECT_EQ(ones, c.ones) << c.room;
    EXPECT_EQ(zeros, c.zeros) << c.room;
  }
}

TEST(Casas, SwitchingTheOptionWaitsForTheNextEntry) {
  harness::Scenario s;
  enterWithPlaySet(s, data::kRmRingville, false);
  s.run("set opciones opcionOptimizarCiudades 1\nframes 5");
  EXPECT_EQ(s.rt().count<game::techo_basic>(), 8);
  s.run("goto 83\nframes 3");
  EXPECT_EQ(s.rt().count<game::techo_basic>(), 0);
}

TEST(Casas, WithoutAPlaySetTheTownIsNeverStripped) {
  harness::Scenario s;
  s.run("set opciones opcionOptimizarCiudades 1\ngoto 83\nframes 3");
  EXPECT_EQ(s.rt().count<game::techo_basic>(), 8);
}

TEST(Casas, AnUnknownShopIsAnEmptyHouse) {
  harness::Scenario s;
  s.run("goto 83\nframes 1");
  int walls = s.rt().count<game::bloqueo>(), keepers = s.rt().count<game::npc_basic>();
  rt::Instance* m = s.rt().create<game::casa>(320, 320);
  game::crearCasa(*m, 4, "granja");
  EXPECT_EQ(s.rt().count<game::bloqueo>(), walls + 7);
  EXPECT_EQ(s.rt().count<game::techo_4>(), 1);
  EXPECT_EQ(s.rt().count<game::casa_p2>(), 9);
  EXPECT_EQ(s.rt().count<game::npc_basic>(), keepers);
}

// Draws the room rectangle (x, y, w, h) of the current room into a picture.
bool saveRegion(harness::Scenario& s, int x, int y, int w, int h, const std::string& name) {
  return platform::savePng(s.renderRegion(x, y, w, h), ::testing::TempDir() + name);
}

// Pictures of the towns, ports and the imperial church for a human to look at.
TEST(CasasReview, Settlements) {
  struct Shot {
    int room;
    bool lowDetail;
    int x, y, w, h;
    const char* name;
  };
  const Shot shots[] = {
      {data::kRmRingville, false, 288, 352, 1280, 1440, "/ringville_houses.png"},
      {data::kRmRingville, true, 288, 352, 1280, 1440, "/ringville_low_detail.png"},
      {49, false, 288, 352, 1280, 1440, "/lotch.png"},
      {85, false, 288, 352, 1408, 1440, "/duhmundorth.png"},
      {29, false, 800, 960, 800, 704, "/puerto_greage.png"},
      {164, false, 640, 160, 960, 1920, "/templo_imperial.png"},
  };
  for (const Shot& shot : shots) {
    harness::Scenario s;
    enterWithPlaySet(s, shot.room, shot.lowDetail);
    EXPECT_TRUE(saveRegion(s, shot.x, shot.y, shot.w, shot.h, shot.name)) << shot.name;
  }
}

}  // namespace
