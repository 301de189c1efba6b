// The player's walk on the grid, its vital timers and the move to a free cell on arrival.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/scenario.h"
#include "game/mensajes.h"
#include "player/alinear_pj.h"
#include "game/pj.h"
#include "map/capas.h"
#include "map/casas.h"

namespace {

// The start cell is asserted because the tests below compare with absolute coordinates worked out
// from (1296, 1808).
class Paso : public ::testing::Test {
 protected:
  void SetUp() override {
    p = s.newGame();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->x, 1296);
    ASSERT_EQ(p->y, 1808);
  }
  // Counts how often one sound played since the last dump. The dump also empties the list, so a
  // second call sees only what played in between.
  int pasos(int sonido) {
    auto v = s.dump()["sounds"];
    int n = 0;
    for (const auto& x : v.items) n += x.n == sonido;
    return n;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
};

// A cell is 32 px, so key 40 takes y from 1808 to 1840. After 12 frames the player is still under
// way and puedeMoverse is 0; the thirteenth frame completes the cell even though the key is
// already up.
TEST_F(Paso, OneCellEveryThirteenFrames) {
  struct Case {
    int key;
    double x, y;
  };
  for (Case c :
       {Case{40, 1296, 1840}, Case{38, 1296, 1776}, Case{37, 1264, 1808}, Case{39, 1328, 1808}}) {
    p->x = 1296;
    p->y = 1808;
    s.run("key down " + std::to_string(c.key) + "\nframes 12");
    // Packs both coordinates into one number, so a single comparison fails only when x and y have
    // both arrived.
    EXPECT_NE(p->x * 10000 + p->y, c.x * 10000 + c.y) << "not there yet";
    EXPECT_EQ(p->puedeMoverse, 0);
    s.run("key up " + std::to_string(c.key) + "\nframes 1");
    EXPECT_EQ(p->x, c.x) << c.key;
    EXPECT_EQ(p->y, c.y) << c.key;
    EXPECT_EQ(p->puedeMoverse, 1);
  }
}

// 26 frames are two whole cells, 1808 + 64 = 1872, and the release leaves no third one. A mere
// press of key 38 still walks a full cell back, to 1840.
TEST_F(Paso, AHeldKeyWalksOnAndAReleasedOneStillEndsTheCell) {
  s.run("key down 40\nframes 26\nkey up 40\nframes 5");
  EXPECT_EQ(p->y, 1872);
  s.run("key press 38\nframes 20");
  EXPECT_EQ(p->y, 1840);
  EXPECT_EQ(p->direccion, 1);
}

// With both keys down the player faces right (3) but stays put, and puedeMoverse is 0 all the
// same. Releasing one key must be enough to start the walk upwards.
TEST_F(Paso, TwoKeysTurnThePlayerButStartNoStep) {
  s.run("key down 39\nkey down 38\nframes 10");
  EXPECT_EQ(p->direccion, 3);
  EXPECT_EQ(p->x, 1296);
  EXPECT_EQ(p->y, 1808);
  EXPECT_EQ(p->puedeMoverse, 0);
  s.run("key up 39\nframes 14");
  EXPECT_EQ(p->y, 1776) << "one key left: the walk goes on";
}

TEST_F(Paso, CharactersAndWallsBlockAndTheStepSoundsOnce) {
  // The banker stands one cell below the start. The player still turns towards him, but makes
  // neither a step nor a step sound.
  s.rt().createKind(kinds::npc_banquero, 1296, 1840);
  s.dump();  // forget the sounds so far
  s.run("key down 40\nframes 20\nkey up 40");
  EXPECT_EQ(p->y, 1808);
  EXPECT_EQ(p->direccion, 0);
  EXPECT_EQ(pasos(47), 0);
  s.run("key down 39\nframes 13\nkey up 39\nframes 1");
  EXPECT_EQ(p->x, 1328);
  EXPECT_EQ(pasos(47), 1);
  p->muerto = true;
  s.run("key down 39\nframes 13\nkey up 39\nframes 1");
  EXPECT_EQ(p->x, 1360) << "a ghost walks";
  EXPECT_EQ(pasos(47), 0) << "without footsteps";
}

TEST_F(Paso, EnergyComesBackWhileFedClothedAndAlive) {
  struct Case {
    double desnudo, muerto, hambre;
    double ganado;
  };
  // The first case meets all the conditions and gains 37; each of the others breaks just one, so a
  // failure points at the condition that was ignored.
  for (Case c : {Case{0, 0, 100, 37}, Case{1, 0, 100, 0}, Case{0, 1, 100, 0}, Case{0, 0, 0, 0}}) {
    p->energia = 100;
    p->desnudo = c.desnudo;
    p->muerto = c.muerto;
    p->hambre = c.hambre;
    // An alarm set to 1 fires on the next frame, which spares the test the whole interval.
    p->alarm[game::kAlarmaEnergia] = 1;
    s.frames(1);
    EXPECT_EQ(p->energia, 100 + c.ganado);
  }
}

// Both values lose 10 on the same alarm, and 5 - 10 stops at 0. The alarm then starts again with
// at least 10800 frames; the 1 taken off allows for a frame already counted.
TEST_F(Paso, HungerAndThirstFallByTenButNotBelowNothing) {
  p->hambre = 5;
  p->sed = 50;
  p->alarm[game::kAlarmaHambre] = 1;
  s.frames(1);
  EXPECT_EQ(p->hambre, 0);
  EXPECT_EQ(p->sed, 40);
  EXPECT_GE(p->alarm[game::kAlarmaHambre], 10800 - 1);
}

// The banker shares the player's cell, so the player has to leave it, one cell left and one up.
// The bloqueo count is taken before the move to show that the search leaves none behind.
TEST_F(Paso, ATakenCellSendsThePlayerToTheNorthWestNeighbourFirst) {
  s.rt().createKind(kinds::npc_banquero, 1296, 1808);
  int muros = s.rt().countKind(kinds::bloqueo);
  p->alarm[game::kAlarmaReubicar] = 1;
  s.frames(1);
  EXPECT_EQ(p->x, 1264);
  EXPECT_EQ(p->y, 1776);
  EXPECT_EQ(s.rt().countKind(kinds::bloqueo), muros) << "the temporary piece is gone";
  // After a hidden teleport no arrival effect shows, and the next arrival has it again.
  p->teletransporta = true;
  p->alarm[game::kAlarmaReubicar] = 1;
  s.frames(1);
  EXPECT_EQ(p->teletransporta, 0);
}

// A new game in room 29 starts on the harbour's water: a player on foot is moved to land, one
// who sails may stay on water.
TEST(Reubicacion, APlayerOnFootArrivesOnLandNotOnWater) {
  harness::Scenario s;
  game::pj* p = s.newGame(29);
  ASSERT_NE(p, nullptr);
  // The player is created with the relocation alarm at 1, so two frames are enough for it to have
  // run.
  s.frames(2);
  EXPECT_FALSE(s.rt().placeMeeting(*p, p->x, p->y, kinds::bloqueo_agua));
  EXPECT_FALSE(p->pasoBloqueado(p->x, p->y)) << "a cell the player can walk from";
  EXPECT_FALSE(p->navega);
}

TEST(Reubicacion, ASailingPlayerKeepsItsCellOnWater) {
  harness::Scenario s;
  game::pj* p = s.newGame(29);
  ASSERT_NE(p, nullptr);
  s.frames(2);
  // Find a water cell near the player and sail onto it.
  double wx = -1, wy = -1;
  // Searches squares of growing size around the player, up to 39 cells away. The wx < 0 test in
  // all three loops ends them together at the first match.
  for (int d = 1; d < 40 && wx < 0; ++d)
    for (int dx = -d; dx <= d && wx < 0; ++dx)
      for (int dy = -d; dy <= d && wx < 0; ++dy) {
        double cx = p->x + 32 * dx, cy = p->y + 32 * dy;
        // Water alone is not enough: a block, a teleport or a coast tile on the cell could also
        // make the player move, and the test would then fail for another reason.
        if (s.rt().placeMeeting(*p, cx, cy, kinds::bloqueo_agua) &&
            !s.rt().placeMeeting(*p, cx, cy, kinds::bloque_basic) &&
            !s.rt().placeMeeting(*p, cx, cy, kinds::telep) &&
            !s.rt().tiles().at(cx, cy, game::kCapaCosta)) {
          wx = cx;
          wy = cy;
        }
      }
  ASSERT_GE(wx, 0) << "no open water near the start";
  p->navega = true;
  p->x = wx;
  p->y = wy;
  p->alarm[game::kAlarmaReubicar] = 1;
  s.frames(1);
  EXPECT_EQ(p->x, wx);
  EXPECT_EQ(p->y, wy);
}

// Cell positions are 16 more than a multiple of 32. Facing right, 1300 goes on to 1328, while 1296
// is already in place and stays. Facing left, x goes back to 1296 and the uneven y of 1800 is left
// alone.
TEST_F(Paso, SnappingMovesAlongTheFacingOnly) {
  struct Case {
    double direccion, x, y, x2, y2;
  };
  for (Case c : {Case{3, 1300, 1808, 1328, 1808}, Case{3, 1296, 1808, 1296, 1808},
                 Case{2, 1300, 1800, 1296, 1800}, Case{0, 1296, 1790.5, 1296, 1808},
                 Case{1, 1296, 1790.5, 1296, 1776}}) {
    p->direccion = c.direccion;
    p->x = c.x;
    p->y = c.y;
    p->pasos = 5;
    game::alinearPJ(*p);
    EXPECT_EQ(p->x, c.x2);
    EXPECT_EQ(p->y, c.y2);
    EXPECT_EQ(p->pasos, 0);
    EXPECT_EQ(p->puedeMoverse, 1);
  }
}

TEST_F(Paso, RoofsFadeTogetherWhileThePlayerIsUnderOne) {
  rt::Instance* casa = s.rt().firstOf(kinds::casa, false);
  ASSERT_NE(casa, nullptr);
  p->x = casa->x - 48;  // inside, in front of the keepers
  p->y = casa->y - 48;
  s.frames(1);
  // Every roof fades, not just the one overhead. With opcionTechos at 0 they are hidden instead,
  // and walking out shows them again while the option is still 0.
  s.rt().forEach<game::techo_basic>([&](game::techo_basic& t) { EXPECT_EQ(t.image_alpha, 0.35); });
  s.run("set opciones opcionTechos 0\nframes 1");
  s.rt().forEach<game::techo_basic>([&](game::techo_basic& t) { EXPECT_FALSE(t.visible); });
  p->x = 1296;
  p->y = 1808;
  s.frames(1);
  s.rt().forEach<game::techo_basic>([&](game::techo_basic& t) { EXPECT_TRUE(t.visible); });
}

}  // namespace

namespace {

class Estados : public ::testing::Test {
 protected:
  void SetUp() override { p = s.newGame(); }
  harness::Scenario s;
  game::pj* p = nullptr;
};

// The poison value is the health lost per tick: 3 - 2 leaves 1, while 2 - 2 leaves 0 and kills.
// The first alarm takes one frame to fire and starts the 300-frame wait, hence 301.
TEST_F(Estados, PoisonTicksEveryThreeHundredFramesAndCanKill) {
  struct Case {
    double salud, veneno, queda, muerto;
  };
  for (Case c : {Case{3, 2, 1, 0}, Case{2, 2, 0, 1}}) {
    p->salud = c.salud;
    p->muerto = false;
    p->envenenado = true;
    p->veneno = c.veneno;
    p->alarm[game::kAlarmaEnvenenar] = 1;
    s.frames(300);
    EXPECT_EQ(p->salud, c.salud) << "the first tick comes 301 frames after the hit";
    s.frames(1);
    EXPECT_EQ(p->salud, c.queda);
    EXPECT_EQ(p->muerto, c.muerto);
    bool texto = false;
    s.rt().forEach<game::INFO>([&](game::INFO& i) {
      texto = texto || (i.texto == "-2" && i.color == game::colorRGB(0, 255, 0));
    });
    EXPECT_TRUE(texto);
    // Stops the poison and its alarm, so that no tick of this case falls into the next.
    p->envenenado = false;
    p->alarm[game::kAlarmaVeneno] = -1;
  }
}

TEST_F(Estados, InvisibilityEndsWithAVioletNotice) {
  p->invisible = true;
  p->alarm[game::kAlarmaFinInvisible] = 1;
  s.frames(1);
  EXPECT_EQ(p->invisible, 0);
  bool texto = false;
  s.rt().forEach<game::INFO>([&](game::INFO& i) {
    // Shown for 180 frames, one of which has passed.
    texto = texto || (i.texto == "¡Visible!" && i.tiempo == 179);
  });
  EXPECT_TRUE(texto);
}

TEST_F(Estados, MovingEndsAJob) {
  p->trabajando = true;
  p->trabajaTala = true;
  p->trabajoActual = 147;
  // A frame without movement comes first, to prove that walking ends the job and not the mere
  // passing of time.
  s.frames(1);
  EXPECT_EQ(p->trabajando, 1) << "standing with the axe: the job goes on";
  s.run("key down 40\nframes 2\nkey up 40");
  EXPECT_EQ(p->trabajando, 0);
  EXPECT_EQ(p->trabajaTala, 0);
  bool texto = false;
  s.rt().forEach<game::INFO>(
      [&](game::INFO& i) { texto = texto || i.texto == "Dejaste de trabajar"; });
  EXPECT_TRUE(texto);
}

}  // namespace
