// Map layouts: reading the text, and the room built from it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "art/sprites_base.h"
#include "data/kind_numbers.h"
#include "runtime/field_access.h"
#include "runtime/room.h"
#include "world/map_loader.h"

namespace {

// A 12 x 8 island: water around, a sandy beach, a wall, a bridge and one tile teleport.
const char* kIsla = R"(# a small test island
room rm_test
size 12 8
edges 0 11 0 6
terrain
~~~~~~~~~~~~
~~::::::~~~~
~~:....:~~~~
~~:..^.:====
~~:....:~~~~
~~::::::~~~~
~~~~~~~~~~~~
~~~~~~~~~~~~
objects
............
............
............
.....#......
............
...!........
............
............
tp 4 2 91 1104 1936 15
vein 3 4 hierro 2
)";

rt::SpriteBank paintedBank() {
  rt::SpriteBank bank;
  art::paintAll(bank);
  return bank;
}

TEST(MapText, ParsesEveryPart) {
  std::string error;
  auto m = game::leerMapa(kIsla, &error);
  ASSERT_TRUE(m.has_value()) << error;
  EXPECT_EQ(m->nombre, "rm_test");
  EXPECT_EQ(m->columnas, 12);
  EXPECT_EQ(m->filas, 8);
  EXPECT_EQ(m->bordeSur, 6);
  EXPECT_EQ(m->terrenoEn(5, 3), '^');
  EXPECT_EQ(m->objetoEn(5, 3), '#');
  EXPECT_EQ(m->terrenoEn(-1, 0), '~');  // outside is open water
  ASSERT_EQ(m->teleports.size(), 1u);
  EXPECT_EQ(m->teleports[0].roomTP, 91);
  EXPECT_EQ(m->teleports[0].yTP, 1936);
  EXPECT_EQ(m->teleports[0].nivelRequerido, 15);
  ASSERT_EQ(m->vetas.size(), 1u);
  EXPECT_EQ(m->vetas[0].tipo, "hierro");
}

TEST(MapText, MalformedLayoutsAreRefusedWithTheirLine) {
  std::string base = kIsla;
  struct Case {
    std::string from, to;
  };
  std::vector<Case> cases = {
      {"size 12 8", "size 12"},              // bad size
      {"~~:..^.:====", "~~:..^.:==="},       // a short row
      {"~~:..^.:====", "~~:..^.:==X="},      // an unknown character
      {"edges 0 11 0 6", "edges 0 12 0 6"},  // an edge outside the map
      {"tp 4 2 91 1104 1936 15", "tp 4 2"},  // a truncated teleport
      {"room rm_test", "volar rm_test"},     // an unknown line
      {"objects\n", "objetos\n"},            // a missing layer
      {"vein 3 4", "nook 3\nvein 3 4"},      // a nook without its row
  };
  for (const auto& c : cases) {
    std::string text = base;
    text.replace(text.find(c.from), c.from.size(), c.to);
    std::string error;
    EXPECT_FALSE(game::leerMapa(text, &error).has_value()) << c.to;
    EXPECT_EQ(error.rfind("línea ", 0), 0u) << error;
  }
  EXPECT_FALSE(game::leerMapa("").has_value());
  EXPECT_FALSE(game::leerMapa("\x01\x02garbage\n\n[x]").has_value());
}

std::vector<const rt::Placement*> placed(const rt::RoomDef& def, int kind) {
  std::vector<const rt::Placement*> out;
  for (const auto& p : def.instances)
    if (p.kind == kind) out.push_back(&p);
  return out;
}

double number(const rt::Placement& p, const std::string& name) {
  for (const auto& [n, v] : p.numbers)
    if (n == name) return v;
  return -999;
}

TEST(MapRoom, EdgesLeadToTheGridNeighboursInOrderWestEastSouthNorth) {
  auto bank = paintedBank();
  auto m = game::leerMapa(kIsla);
  rt::RoomDef def;
  def.index = 98;  // the north-west corner of the world
  game::construirRoom(def, *m, bank);
  EXPECT_EQ(def.width, 12 * 32);
  EXPECT_EQ(def.height, 8 * 32);
  auto edges = placed(def, kinds::telep);
  ASSERT_EQ(edges.size(), 4u);
  std::vector<double> dest;
  for (auto* e : edges) dest.push_back(number(*e, "roomTP"));
  EXPECT_EQ(dest, (std::vector<double>{-1, 99, 105, -1}));
  // West strip: column 0, rows 0 to 6, placed at the top-left of its box.
  EXPECT_EQ(edges[0]->x, 0);
  EXPECT_EQ(edges[0]->y, -16);
  EXPECT_EQ(edges[0]->yscale, 7);
  EXPECT_EQ(edges[1]->x, 11 * 32);
  EXPECT_EQ(edges[2]->y, 6 * 32 - 16);
  EXPECT_EQ(edges[2]->xscale, 12);

  def = rt::RoomDef{};
  def.index = 92;  // underground: every edge is a wall
  game::construirRoom(def, *m, bank);
  for (auto* e : placed(def, kinds::telep)) EXPECT_EQ(number(*e, "roomTP"), -1);
}

TEST(MapRoom, TeleportsWallsWaterAndMarkersStandOnTheirCells) {
  auto bank = paintedBank();
  auto m = game::leerMapa(kIsla);
  rt::RoomDef def;
  def.index = 98;
  game::construirRoom(def, *m, bank);
  auto tps = placed(def, kinds::tp);
  ASSERT_EQ(tps.size(), 1u);
  EXPECT_EQ(tps[0]->x, 4 * 32);
  EXPECT_EQ(tps[0]->y, 2 * 32 - 16);
  EXPECT_EQ(number(*tps[0], "xTP"), 1104);
  EXPECT_EQ(number(*tps[0], "nivelRequerido"), 15);
  auto walls = placed(def, kinds::bloqueo);
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0]->x, 5 * 32);
  EXPECT_EQ(placed(def, kinds::tile_invalido).size(), 1u);
  // Water in runs along each row: row 0 is one run of 12; the bridge is not water.
  auto water = placed(def, kinds::bloqueo_agua);
  ASSERT_FALSE(water.empty());
  EXPECT_EQ(water[0]->xscale, 12);
  for (auto* w : water) {
    if (w->y == 3 * 32 - 16) {
      EXPECT_LE(w->x + 32 * w->xscale, 8 * 32);
    }
  }
  // Ground tiles on land only, coast overlays on the beach, planks on the floors layer; each
  // coast cell also carries a mark without a picture on the floors layer and the two above.
  ASSERT_EQ(def.tileLayers.size(), 5u);
  EXPECT_EQ(def.tileLayers[0].depth, 10000000);
  // After each cell's ground, the spills of the grounds above it: the beach rows above and below
  // the lawn take the half of each of four cells that borders it and a quarter at each corner;
  // the beach columns beside it the half of each of three; the rock, ringed by grass, a whole.
  const int transicion = bank.number("spr_transicion");
  int suelos = 0, transiciones = 0, mitades = 0;
  for (const rt::Tile& t : def.tileLayers[0].tiles) {
    (t.picture == transicion ? transiciones : suelos) += 1;
    mitades += t.picture == transicion && t.w * t.h == 32 * 16;
  }
  EXPECT_EQ(suelos, 6 * 5);  // columns 2 to 7, rows 1 to 5
  EXPECT_EQ(transiciones, 2 * (4 + 2) + 2 * 3 + 1);
  EXPECT_EQ(mitades, 2 * 4 + 2 * 3);
  const std::vector<rt::Tile>& costa = def.tileLayers[1].tiles;
  EXPECT_FALSE(costa.empty());
  EXPECT_EQ(def.tileLayers[2].tiles.size(), 4u + costa.size());
  constexpr std::array<double, 5> kProfundidades = {10000000, 1000000, 100000, 10000, 1000};
  for (size_t l = 2; l < 5; ++l) {
    EXPECT_EQ(def.tileLayers[l].depth, kProfundidades[l]);
    std::vector<rt::Tile> marcas;
    for (const rt::Tile& t : def.tileLayers[l].tiles)
      if (t.picture < 0) marcas.push_back(t);
    ASSERT_EQ(marcas.size(), costa.size()) << l;
    for (size_t k = 0; k < marcas.size(); ++k) {
      EXPECT_EQ(marcas[k].x, costa[k].x);
      EXPECT_EQ(marcas[k].y, costa[k].y);
    }
  }
  EXPECT_EQ(def.backgrounds.size(), 1u);
}

// Each region prop of the object rows stands on its cell's centre over one wall of that cell, and
// a nook line is read and builds nothing.
TEST(MapRoom, RegionPropsStandOnTheirCellsOverAWall) {
  auto bank = paintedBank();
  const struct {
    char ch;
    int kind;
  } props[] = {{'c', kinds::cacto},
               {'h', kinds::huesos},
               {'j', kinds::juncos},
               {'f', kinds::arbusto_helado},
               {'m', kinds::maleza}};
  for (const auto& p : props) {
    SCOPED_TRACE(std::string(1, p.ch));
    std::string text = kIsla;
    // Cell (3, 2) on the beach's lawn, and a nook kept beside it.
    text.replace(text.find("............\n.....#"), 12, std::string("...") + p.ch + "........");
    text += "nook 4 3\n";
    std::string error;
    auto m = game::leerMapa(text, &error);
    ASSERT_TRUE(m.has_value()) << error;
    rt::RoomDef def;
    def.index = 98;
    game::construirRoom(def, *m, bank);
    auto shown = placed(def, p.kind);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->x, 3 * 32 + 16);
    EXPECT_EQ(shown[0]->y, 2 * 32 + 16);
    auto walls = placed(def, kinds::bloqueo);
    ASSERT_EQ(walls.size(), 2u);  // the prop's and the rock's
    EXPECT_EQ(walls[0]->x, 3 * 32);
    EXPECT_EQ(walls[0]->y, 2 * 32 - 16);
    EXPECT_EQ(walls[0]->xscale, 1);
  }
}

}  // namespace
