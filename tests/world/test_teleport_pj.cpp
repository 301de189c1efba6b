// Crossing from map to map: edge shifts, tile teleports, level gates, traps, and what the room
// left behind hands to the memories.
#include <gtest/gtest.h>

#include "data/room_table.h"
#include "data/world_grid.h"
#include "harness/scenario.h"
#include "game/efectos.h"
#include "game/flechas.h"
#include "game/hechizos.h"
#include "game/npc_basic.h"
#include "data/kind_numbers.h"
#include "game/mensajes.h"
#include "items/suelo.h"
#include "game/pj.h"
#include "world/map_loader.h"
#include "world/teleport_pj.h"
#include "map/memoria_mundo.h"
#include "runtime/field_access.h"
#include "map/obstacles.h"

namespace {

// Starts a scripted game for each test and moves its player between maps by edge walking, tile
// teleports or a direct goto. Tests put the player a known distance from a strip or tile, run a
// fixed number of frames and compare the room, the position and the flags that remain. What was
// left behind is then read from the items_mundo and npcs_mundo memories, which live in the same
// runtime. A room change ends the instances of the old room, so values needed afterwards are
// copied first or looked up again.
class Teleport : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests use p without checking
  // it again.
  void SetUp() override {
    p = s.newGame();
    ASSERT_NE(p, nullptr);
  }
  // Returns the first tile in iteration order whose roomTP matches, or null when the room has
  // none, so callers assert on it. The pointer is good only while that room lasts.
  game::tp* tileHacia(int destino) {
    game::tp* found = nullptr;
    s.rt().forEach<game::tp>([&](game::tp& t) {
      if (!found && t.roomTP == destino) found = &t;
    });
    return found;
  }
  // Compares the whole string, accents and punctuation included, against the INFO instances alive
  // at the moment of the call.
  bool hayTexto(const std::string& texto) {
    bool hay = false;
    s.rt().forEach<game::INFO>([&](game::INFO& i) { hay = hay || i.texto == texto; });
    return hay;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
};

// Ringville has neighbours on all four sides of its grid cell, so fila and col can go one up or
// down without leaving the array. A shift moves the player 2048 pixels vertically or 1760
// horizontally, on top of the 32-pixel step that reached the strip.
TEST_F(Teleport, WalkingAcrossEachEdgeOfRingvilleShiftsIntoTheNeighbour) {
  int fila, col;
  ASSERT_TRUE(data::celdaDeRoom(83, fila, col));
  const auto& g = data::matRoomsIndx;
  struct Case {
    int key;
    double x, y;  // a cell next to the strip
    int destino;
    double dx, dy;
  };
  // Going down, for example, starts at y = 32 * 65 + 16 = 2096, steps to 2128 on the strip and
  // lands at 2128 - 2048 = 80.
  const Case cases[] = {
      {40, 1296, 32 * 65 + 16, g[fila + 1][col], 0, -2048},
      {38, 1296, 32 * 1 + 16, g[fila - 1][col], 0, 2048},
      {37, 48, 1808, g[fila][col - 1], 1760, 0},
      {39, 32 * 56 + 16, 1808, g[fila][col + 1], -1760, 0},
  };
  for (const Case& c : cases) {
    s.run("goto 83\nframes 2");
    p->x = c.x;
    p->y = c.y;
    // Thirteen held frames give exactly one 32-pixel step; the three after the release let the
    // crossing finish before the position is read.
    s.run("key down " + std::to_string(c.key) + "\nframes 13\nkey up " + std::to_string(c.key) +
          "\nframes 3");
    EXPECT_EQ(s.rt().room(), c.destino) << c.key;
    EXPECT_EQ(p->x, c.x + c.dx + (c.key == 37 ? -32 : c.key == 39 ? 32 : 0)) << c.key;
    EXPECT_EQ(p->y, c.y + c.dy + (c.key == 38 ? -32 : c.key == 40 ? 32 : 0)) << c.key;
    // And back the other way: two cells to the strip, and in one cell further on than it left.
    int vuelta = c.key == 40 ? 38 : c.key == 38 ? 40 : c.key == 37 ? 39 : 37;
    s.run("key down " + std::to_string(vuelta) + "\nframes 26\nkey up " + std::to_string(vuelta) +
          "\nframes 3");
    EXPECT_EQ(s.rt().room(), 83) << "back from " << c.destino;
    // After going down, the way back runs from 80 through 48 to 16, and 16 + 2048 = 2064, one cell
    // short of the starting 2096. The other directions mirror this.
    EXPECT_EQ(p->x, c.x + (c.key == 37 ? 32 : c.key == 39 ? -32 : 0));
    EXPECT_EQ(p->y, c.y + (c.key == 38 ? 32 : c.key == 40 ? -32 : 0));
  }
}

// Tests both sides of the limit on one gate, so the refusal must leave the player able to try
// again at once.
TEST_F(Teleport, TheZaaCikGateRefusesLevelTwentySevenAndLetsTwentyEightPass) {
  s.run("goto 32\nframes 2");
  game::tp* gate = tileHacia(92);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->nivelRequerido, 28);
  p->nivel = 27;
  p->x = gate->x + 16;
  p->y = gate->y + 32;
  s.frames(1);
  EXPECT_EQ(s.rt().room(), 32);
  EXPECT_TRUE(hayTexto("¡Nivel menor a 28!"));
  // The refusal pushes the player down from gate->y + 32 to gate->y + 64, off the tile; otherwise
  // the gate would be triggered again on the next frame.
  EXPECT_EQ(p->y, gate->y + 64);
  s.rt().forEach<game::flecha_basic>([&](auto& f) { EXPECT_EQ(f.PJTelep, 0); });
  s.frames(2);  // the relocation the refusal asked for
  p->nivel = 28;
  p->x = gate->x + 16;
  p->y = gate->y + 32;
  const double xTP = gate->xTP, yTP = gate->yTP;  // the gate ends with its room
  s.frames(2);
  EXPECT_EQ(s.rt().room(), 92);
  EXPECT_EQ(p->x, xTP);
  EXPECT_EQ(p->y, yTP);
}

// The destination is the room the player is already in, so the trap's instance survives and xTP
// and yTP can still be read after the jump.
TEST_F(Teleport, AZerokTrapMovesThePlayerWithoutARoomChange) {
  s.run("goto 95\nframes 2");
  game::tp* trampa = tileHacia(95);
  ASSERT_NE(trampa, nullptr);
  EXPECT_FALSE(trampa->visible) << "nothing shows a trap";
  // The pile lies 200 pixels to the side, away from the spot where the player steps on the trap.
  // It must still be there afterwards, since no departure took place to store it.
  auto* pila = s.rt().create<game::oro>(trampa->x + 200, trampa->y);
  pila->valor = 7;
  p->x = trampa->x + 16;
  p->y = trampa->y + 32;
  s.frames(1);
  EXPECT_EQ(s.rt().room(), 95);
  EXPECT_EQ(p->x, trampa->xTP);
  EXPECT_EQ(p->y, trampa->yTP);
  EXPECT_EQ(p->teletransporta, 1) << "a hidden tile: no arrival effect";
  EXPECT_EQ(s.rt().count<game::oro>(), 1) << "the room's loot stays";
  // The arrows carry the teleport flag while the relocation is pending and drop it when
  // teletransporta returns to 0.
  s.rt().forEach<game::flecha_basic>([&](auto& f) { EXPECT_EQ(f.PJTelep, 1); });
  s.frames(3);
  s.rt().forEach<game::flecha_basic>([&](auto& f) { EXPECT_EQ(f.PJTelep, 0); });
  EXPECT_EQ(p->teletransporta, 0);
}

// Every tile teleport is a hidden cell, doors as much as traps: a door's arrival shows nothing.
TEST_F(Teleport, EveryTileTeleportOfEveryRoomIsHidden) {
  int tiles = 0;
  for (int room = 8; room <= 164; ++room) {
    auto mapa = game::mapaDeRoom(data::roomName(room));
    if (!mapa || mapa->teleports.empty()) continue;
    s.run("goto " + std::to_string(room) + "\nframes 1");
    s.rt().forEach<game::tp>([&](game::tp& t) {
      ++tiles;
      EXPECT_FALSE(t.visible) << "room " << room << " tile to " << t.roomTP;
    });
  }
  // The exact total keeps the test from passing with nothing checked, for instance if the rooms
  // yielded no tiles at all.
  EXPECT_EQ(tiles, 105);
}

// Each case starts a new scenario in the departure room, so sounds, effects and level from one
// door cannot reach the next.
TEST(Puerta, ADoorArrivalShowsNoEffectAndPlaysNoSound) {
  struct Case {
    int desde, hacia;
    const char* que;
  };
  const Case casos[] = {{31, 91, "into a mine"},
                        {91, 31, "out of a mine"},
                        {94, 93, "between levels"},
                        {36, 163, "into a temple"},
                        {32, 92, "through a gate"}};
  for (const Case& c : casos) {
    harness::Scenario s;
    game::pj* p = s.newGame(c.desde);
    ASSERT_NE(p, nullptr) << c.que;
    s.frames(2);
    game::tp* puerta = nullptr;
    s.rt().forEach<game::tp>([&](game::tp& t) {
      if (!puerta && t.roomTP == c.hacia) puerta = &t;
    });
    ASSERT_NE(puerta, nullptr) << c.que;
    // High enough for the gate from 32 to 92, which asks for level 28; a refusal would leave the
    // player in the departure room.
    p->nivel = 60;
    p->x = puerta->x + 16;
    p->y = puerta->y + 32;
    s.dump();  // forget the sounds so far
    s.frames(1);
    EXPECT_EQ(s.rt().room(), c.hacia) << c.que;
    EXPECT_EQ(p->teletransporta, 1) << c.que;
    s.frames(2);
    EXPECT_EQ(p->teletransporta, 0) << c.que << ": the relocation ran";
    EXPECT_EQ(s.rt().count<game::efecto_login>(), 0) << c.que;
    harness::Json d = s.dump();
    for (const auto& n : d["sounds"].items) EXPECT_NE(n.n, 30) << c.que << ": no arrival sound";
  }
}

// Leaves one item and one gold pile, crosses the south edge and walks back. The pointers it and o
// belong to the first visit, so the restored piles are fetched anew from the runtime.
TEST_F(Teleport, PilesLeftBehindComeBackWhereTheyLay) {
  auto* it = s.rt().create<game::item>(1200, 1700);
  it->indice = 101;
  it->tipo = data::TipoItem::Comida;
  it->cantidad = 3;
  auto* o = s.rt().create<game::oro>(1232, 1700);
  o->valor = 40;
  p->x = 1296;
  p->y = 32 * 65 + 16;
  s.run("key down 40\nframes 13\nkey up 40\nframes 3");
  ASSERT_NE(s.rt().room(), 83);
  auto* mem = s.rt().the<game::items_mundo>();
  // Item and gold share one table for the room, so the two piles count as two rows.
  EXPECT_EQ(mem->filasItemsXRM[83], 2);
  EXPECT_EQ(s.rt().count<game::item_basic>(), 0);
  s.run("key down 38\nframes 26\nkey up 38\nframes 3");
  ASSERT_EQ(s.rt().room(), 83);
  ASSERT_EQ(s.rt().count<game::item>(), 1);
  auto* de_vuelta = s.rt().first<game::item>();
  EXPECT_EQ(de_vuelta->x, 1200);
  EXPECT_EQ(de_vuelta->cantidad, 3);
  EXPECT_EQ(de_vuelta->tipo, data::TipoItem::Comida);
  EXPECT_EQ(de_vuelta->noSetearAlarm, 1);
  ASSERT_EQ(s.rt().count<game::oro>(), 1);
  EXPECT_EQ(s.rt().first<game::oro>()->valor, 40);
}

// A creature is stored under the room being left only if that room is its roomInicial. Its
// position, health and remaining alarm[4] time go into the record, and that time keeps running
// while the player is away.
TEST_F(Teleport, AWildCreatureOfTheRoomIsStoredAndCountedDownAndOthersAreNot) {
  rt::Instance* salvaje = s.rt().createKind(kinds::npc_basic, 1000, 1712);
  rt::setFieldNumber(*salvaje, "hostil", 1);
  rt::setFieldNumber(*salvaje, "roomInicial", 83);
  rt::setFieldNumber(*salvaje, "direccion", 0);
  rt::setFieldNumber(*salvaje, "salud", 17);
  salvaje->alarm[4] = 300;
  rt::Instance* ajena = s.rt().createKind(kinds::npc_basic, 1100, 1712);
  rt::setFieldNumber(*ajena, "hostil", 1);
  // Room 57 is the map south of Ringville, the very one the player walks into; even so the
  // creature must not be filed under 83.
  rt::setFieldNumber(*ajena, "roomInicial", 57);
  p->x = 1296;
  p->y = 32 * 65 + 16;
  s.run("key down 40\nframes 13\nkey up 40\nframes 1");
  auto* mem = s.rt().the<game::npcs_mundo>();
  const auto& fila = mem->NPCsXRM[83];
  ASSERT_GE(fila.size(), 1u);
  EXPECT_EQ(fila[0].objetoNPC, kinds::npc_basic);
  EXPECT_EQ(fila[0].saludNPC, 17);
  EXPECT_EQ(fila[0].xNPC, 1000);
  EXPECT_EQ(fila[0].yNPC, 1712);
  // The alarm began at 300 and lost a few frames to the walk, so a lower bound is used in place of
  // an exact figure.
  EXPECT_GT(fila[0].tiempoInmoNPC, 250);
  // Copied as a number because fila refers to the live row, which changes as the frames run.
  double antes = fila[0].tiempoInmoNPC;
  s.frames(10);
  EXPECT_EQ(mem->NPCsXRM[83][0].tiempoInmoNPC, antes - 10) << "counted down while away";
  EXPECT_EQ(fila.size(), 1u) << "the creature of another room is not stored";
}

// Runs one whole cycle: waiting, a countdown shown on the canvas, the wipe, and the return to
// waiting. It covers both piles lying in the current room and those remembered for other rooms.
TEST_F(Teleport, TheCleanupCountsDownThenWipesEveryRemembersPile) {
  auto* l = s.rt().the<game::limpieza_mundo>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->alarm[0], game::kEsperaLimpieza - 2);
  auto* mem = s.rt().the<game::items_mundo>();
  mem->ItemsXRM[57][0].xItemXRM = 100;  // something remembered elsewhere
  // The record was written straight into the table, so the row counts are refreshed before the
  // cleanup has to bring them to 0.
  mem->contarFilas();
  s.rt().create<game::oro>(1200, 1700);
  // An alarm at 1 fires on the next frame, which skips the long wait.
  l->alarm[0] = 1;
  s.frames(1);
  EXPECT_TRUE(l->contando);
  // The first second is taken off as the countdown opens, so 15 already reads 14 on that frame.
  EXPECT_EQ(l->segundos, 14);
  bool visto = false;
  for (const auto& c : s.rt().canvas().commands())
    visto = visto || c.text == "Limpieza de mundo en: 14s";
  EXPECT_TRUE(visto);
  // At 60 frames a second, fourteen seconds bring the counter from 14 to 0.
  s.frames(14 * 60);
  EXPECT_EQ(l->segundos, 0);
  bool limpiando = false;
  for (const auto& c : s.rt().canvas().commands())
    limpiando = limpiando || c.text == "Limpiando mundo...";
  EXPECT_TRUE(limpiando);
  s.frames(62);
  EXPECT_FALSE(l->contando);
  // The counter is back at its starting value for the next cycle, and the wait has been armed
  // again only a few frames ago.
  EXPECT_EQ(l->segundos, 15);
  EXPECT_EQ(s.rt().count<game::oro>(), 0);
  EXPECT_EQ(mem->filasItemsXRM[57], 0);
  EXPECT_GT(l->alarm[0], game::kEsperaLimpieza - 5);
}

}  // namespace

namespace {

// usarRuna changes the flags at once, but the move to the home room waits for the kAlarmaReubicar
// alarm. Both stages are checked separately.
TEST(Runa, TheRuneTakesADeadPlayerHomeWithoutAnArrivalEffect) {
  harness::Scenario s;
  auto* p = s.newGame(57);
  p->muerto = true;
  p->navega = true;
  p->criaturasInvocadas = {100, 101, -1};
  s.rt().create<game::oro>(600, 600)->valor = 5;
  game::usarRuna(s.rt());
  EXPECT_EQ(p->teletransporta, 1);
  EXPECT_EQ(p->navega, 0);
  EXPECT_EQ(p->criaturasInvocadas, (std::array<double, 3>{-1, -1, -1}));
  // The player is put at the rune's destination by hand and the alarm is cut to one frame, so the
  // relocation runs without the usual delay.
  p->x = p->xRuna;
  p->y = p->yRuna;
  p->alarm[game::kAlarmaReubicar] = 1;
  s.dump();  // forget the sounds so far
  s.frames(2);
  EXPECT_EQ(s.rt().room(), 83);
  EXPECT_EQ(p->x, 1328);
  EXPECT_EQ(p->y, 1232);
  EXPECT_EQ(p->teletransporta, 0);
  harness::Json d = s.dump();
  for (const auto& n : d["sounds"].items) EXPECT_NE(n.n, 30) << "no arrival sound";
  // Leaving by rune stores the room's piles just as walking out does.
  EXPECT_EQ(s.rt().the<game::items_mundo>()->filasItemsXRM[57], 1);
}

}  // namespace

namespace {

// Records are rewritten from the front of the row on each departure, and a creature with no health
// is not written.
TEST(MemoriaNPCs, ADepartureForgetsOlderRecordsAndTheDying) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  auto* mem = s.rt().the<game::npcs_mundo>();
  // An earlier visit left two records; this time one creature lives and one is dying.
  mem->NPCsXRM[83].assign(2, game::datosNPC{});
  mem->NPCsXRM[83][0].objetoNPC = mem->NPCsXRM[83][1].objetoNPC = kinds::npc_basic;
  for (double salud : {20.0, 0.0}) {
    rt::Instance* c = s.rt().createKind(kinds::npc_basic, 1000, 1712);
    rt::setFieldNumber(*c, "hostil", 1);
    rt::setFieldNumber(*c, "roomInicial", 83);
    rt::setFieldNumber(*c, "salud", salud);
  }
  p->x = 1296;
  p->y = 32 * 65 + 16;
  s.run("key down 40\nframes 13\nkey up 40\nframes 1");
  const auto& fila = mem->NPCsXRM[83];
  // The row keeps its length of two: the living creature takes slot 0, and slot 1 is emptied with
  // -1, not removed. Readers must therefore test objetoNPC and not rely on size().
  ASSERT_EQ(fila.size(), 2u);
  EXPECT_EQ(fila[0].saludNPC, 20);
  EXPECT_EQ(fila[1].objetoNPC, -1) << "the older record is marked empty";
}

}  // namespace

namespace {

// Counts by kind number because wolves are handled here as npc_basic, a type that other creatures
// share.
int cuantos(rt::Runtime& r, int kind) {
  int n = 0;
  r.forEachKind(kind, [&](rt::Instance&) { ++n; });
  return n;
}

// A pet tamed in the room being left gives that room one wild animal of its kind, remembered
// with the room; the slot's home room is then cleared. Without the pet spell in the book a pass
// forgets the pets' kinds, with it they stay.
TEST_F(Teleport, LeavingAPetsHomeRoomLeavesAWildOneAndThePetSpellKeepsTheKind) {
  for (bool conHechizo : {false, true}) {
    SCOPED_TRACE(conHechizo ? "with the pet spell" : "without it");
    s.run("goto 83\nframes 2");
    s.rt().the<game::hechizos>()->indiceHechizos[0] = conHechizo ? 19 : 0;
    // A wolf already present would make the record found at the end prove nothing.
    ASSERT_EQ(cuantos(s.rt(), kinds::npc_lobo), 0);
    // A slot holds the id of the pet's instance, or -1 when it is not out, then the kind, a value
    // these tests expect to survive, and the home room. Here 186 yields an npc_lobo.
    p->criaturasHijas[0] = {-1, 186, 40, 83};
    p->criaturasHijas[1] = {-1, 185, 15, 57};  // tamed elsewhere: nothing for this room
    p->x = 1296;
    p->y = 32 * 65 + 16;
    s.run("key down 40\nframes 13\nkey up 40\nframes 1");
    ASSERT_NE(s.rt().room(), 83);
    EXPECT_EQ(p->criaturasHijas[0], (std::array<double, 4>{-1, conHechizo ? 186.0 : -1.0, 40, -1}));
    EXPECT_EQ(p->criaturasHijas[1][3], 57);
    const auto& fila = s.rt().the<game::npcs_mundo>()->NPCsXRM[83];
    ASSERT_GE(fila.size(), 1u);
    EXPECT_EQ(fila[0].objetoNPC, kinds::npc_lobo) << "the wild one is remembered with the room";
    // An emptied second slot is accepted because rows do not shrink.
    EXPECT_TRUE(fila.size() == 1 || fila[1].objetoNPC == -1) << "and only it";
  }
}

// The rune makes the same replacement, keeps the kinds whatever the book holds, and the home room
// comes back as many wolves strong as before the taming.
TEST(Runa, ThePetsHomeRoomGetsItsWildOneAndTheKindStays) {
  harness::Scenario s;
  auto* p = s.newGame(66);
  int lobos = cuantos(s.rt(), kinds::npc_lobo);
  ASSERT_GT(lobos, 0);
  game::npc_basic* lobo = nullptr;
  s.rt().forEachKind(kinds::npc_lobo, [&](rt::Instance& i) {
    if (!lobo) lobo = static_cast<game::npc_basic*>(&i);
  });
  lobo->domado = true;
  // This pet is out, so the slot holds a real id; the rune must turn it into -1 along with the
  // home room.
  p->criaturasHijas[2] = {static_cast<double>(lobo->id), 186, 75, 66};
  game::usarRuna(s.rt());
  EXPECT_EQ(p->criaturasHijas[2], (std::array<double, 4>{-1, 186, 75, -1}));
  s.run("frames 2\ngoto 66\nframes 1");
  // The tamed wolf leaves and one wild wolf takes its place, so the total returns to the number
  // counted at the start.
  EXPECT_EQ(cuantos(s.rt(), kinds::npc_lobo), lobos);
}

// A trap tile into the same room removes the pets that are out and, without the pet spell,
// forgets their kinds.
TEST_F(Teleport, ATrapTileRemovesThePetsAndForgetsThemWithoutThePetSpell) {
  s.run("goto 95\nframes 2");
  game::tp* trampa = tileHacia(95);
  ASSERT_NE(trampa, nullptr);
  auto* lobo = s.rt().createKind(kinds::npc_lobo, trampa->x + 200, trampa->y);
  static_cast<game::npc_basic*>(lobo)->domado = true;
  // The home room is already -1, so no wild wolf is due in exchange and the count must fall to 0.
  p->criaturasHijas[0] = {static_cast<double>(lobo->id), 186, 75, -1};
  p->x = trampa->x + 16;
  p->y = trampa->y + 32;
  s.frames(1);
  EXPECT_EQ(cuantos(s.rt(), kinds::npc_lobo), 0);
  EXPECT_EQ(p->criaturasHijas[0], (std::array<double, 4>{-1, -1, 75, -1}));
}

}  // namespace
