// The spawner: its waits by hour and room, its first waits, the size of its groups, the five
// slots, the cells it draws and the login sound heard only near the view.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/factores_ia.h"
#include "data/nombres_ia_tabla.h"
#include "game/efectos.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "simulated_players/personas_mundo.h"

namespace {

// Each case starts its own scenario with the clock at its hour, then has the spawner work out its
// waits again. The hour picks a base wait, the room's factor divides it, and the longest wait is
// 1.4 times the shortest. Room 97 at 17 gives 3600 / 1.85 = 1945.9 and 2724.3.
TEST(RespawnPersonas, TheWaitsByHourAndRoom) {
  struct Caso {
    int room;
    bool horarios;
    const char* hora;
    double min;
  };
  // The rows with the schedule off share the base 9000. Those with it on show a base for each
  // hour, and room 83 leaves the base undivided.
  const Caso casos[] = {
      {83, false, "12", 9000},        {98, false, "12", 9000 / 0.85}, {8, false, "12", 9000 / 1.65},
      {97, true, "17", 3600 / 1.85},  {83, true, "00", 10800},        {83, true, "05", 18000},
      {83, true, "08", 14400},        {83, true, "16", 3600},         {83, true, "19", 7200},
      {88, false, "12", 9000 / 1.35},
  };
  for (const Caso& c : casos) {
    harness::Scenario s(std::string("clock 2026-01-01T") + c.hora + ":00:00");
    s.newGame(c.room);
    auto* sp = s.rt().the<game::respawn_personas>();
    ASSERT_NE(sp, nullptr);
    // The flag has to be set before the call, which reads it to work out the waits.
    sp->simularHorarios = c.horarios;
    sp->setearIntervalos();
    EXPECT_NEAR(sp->intervaloMin, c.min, 1e-9) << c.room << " " << c.hora;
    EXPECT_NEAR(sp->intervaloMax, 1.4 * c.min, 1e-9) << c.room << " " << c.hora;
  }
  EXPECT_NEAR(9000 / 0.85, 10588.235, 1e-3);
  EXPECT_NEAR(1.4 * 9000 / 0.85, 14823.529, 1e-3);
  EXPECT_NEAR(9000 / 1.65, 5454.545, 1e-3);
  EXPECT_NEAR(3600 / 1.85, 1945.945, 1e-3);
}

// The bounds are halves of the plain waits: 9000 / 2 = 4500, and 1.4 * 9000 / 2 = 6300, which is
// not reached. With room 97's factor the lower one would fall to about 2432. The second timer must
// also come before the first on each spawner.
TEST(RespawnPersonas, TheFirstWaitsAreHalfAndTakeNoRoomFactor) {
  harness::Scenario s;
  s.newGame(97);  // a dungeon: its factor must not count
  for (int i = 0; i < 200; ++i) {
    auto* sp = s.rt().create<game::respawn_personas>(0, 0);
    EXPECT_GE(sp->alarm[0], 4500);
    EXPECT_LE(sp->alarm[0], 6299);
    EXPECT_GE(sp->alarm[1], 2250);
    EXPECT_LE(sp->alarm[1], 4724);
    EXPECT_LT(sp->alarm[1], sp->alarm[0]);
    EXPECT_EQ(sp->intervaloMin, 9000);
    s.rt().destroy(sp);
  }
}

// Fires a timer of the spawner with every slot free and counts who logs in.
int disparar(harness::Scenario& s, int timer) {
  auto* sp = s.rt().the<game::respawn_personas>();
  auto* m = s.rt().the<game::personas_mundo>();
  // Slots and players are both cleared, so a full set of records cannot cut the next group short
  // and no earlier player is counted.
  for (int i = 0; i < game::kTotalMultiIA; ++i) m->liberar(i);
  s.rt().forEach<game::persona>([&](game::persona& ia) { s.rt().destroy(&ia); });
  s.frames(1);
  sp->onAlarm(timer);
  int n = 0;
  s.rt().forEach<game::persona>([&](game::persona&) { ++n; });
  return n;
}

TEST(RespawnPersonas, GroupSizesAndTheThreeInFourDraw) {
  harness::Scenario s;
  s.newGame();
  std::map<int, int> principal, menor;
  const int n = 240;
  for (int i = 0; i < n; ++i) ++principal[disparar(s, 0)];
  for (int i = 0; i < n; ++i) ++menor[disparar(s, 1)];
  // A zero is a draw that failed. The main timer brings at least two when it succeeds, while the
  // smaller one may bring a single player.
  for (const auto& [tamano, veces] : principal)
    EXPECT_TRUE(std::set<int>({0, 2, 3, 4}).count(tamano));
  for (const auto& [tamano, veces] : menor) EXPECT_TRUE(std::set<int>({0, 1, 2, 3}).count(tamano));
  // Of 240 firings about 60 should bring nobody; the tolerance of 0.08 accepts 41 to 79.
  EXPECT_NEAR(principal[0] / double(n), 0.25, 0.08);
  EXPECT_NEAR(menor[0] / double(n), 0.25, 0.08);
  EXPECT_NEAR(menor[3] / double(n), 0.75 / 6, 0.06);  // 3 comes one time in six
}

TEST(RespawnPersonas, NewcomersNeverPassFiveRecordsAndEachHasItsEffectAndRecord) {
  harness::Scenario s;
  s.newGame();
  auto* sp = s.rt().the<game::respawn_personas>();
  auto* m = s.rt().the<game::personas_mundo>();
  // Two successful draws bring four to eight players, so a group has to be cut short when the
  // slots run out. No frame runs between the firings, so nobody leaves in the meantime.
  for (int i = 0; i < 40; ++i) sp->onAlarm(0);
  int vivas = 0;
  s.rt().forEach<game::persona>([&](game::persona& ia) {
    ++vivas;
    bool conEfecto = false;
    s.rt().forEach<game::efecto_login>([&](game::efecto_login& e) {
      conEfecto = conEfecto || e.padre == rt::InstanceOrPlayer::instance(ia.id);
    });
    EXPECT_TRUE(conEfecto) << ia.nombre;
    EXPECT_TRUE(m->nombreEnUso(ia.nombre));
  });
  EXPECT_EQ(vivas, 5);
  for (int i = 0; i < game::kTotalMultiIA; ++i) EXPECT_FALSE(m->libre(i));
}

// A centre lies 16 pixels into a 32 pixel cell, so 48 is the centre of the second column. On the
// right and at the bottom the margin is 528, sixteen cells and a half.
TEST(RespawnPersonas, CellsAreCentresWithinTheRoomsMarginsOnGround) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  rt::Runtime& r = s.rt();
  const double w = r.roomWidth(), h = r.roomHeight();
  for (int i = 0; i < 400; ++i) {
    double x = 0, y = 0;
    ASSERT_TRUE(game::celdaParaIA(r, x, y));
    EXPECT_GE(x, 48);
    EXPECT_LE(x, w - 528);
    EXPECT_LE(y, h - 528);
    EXPECT_EQ(static_cast<int>(x) % 32, 16);
    EXPECT_EQ(static_cast<int>(y) % 32, 16);
    EXPECT_TRUE(r.tileAt(x, y, 10000000));
  }
  (void)p;
}

TEST(RespawnPersonas, OnlyANewcomerNearTheViewIsHeard) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  s.frames(1);
  auto* cerca = s.rt().create<game::persona>(p->x + 64, p->y);
  auto* lejos = s.rt().create<game::persona>(p->x + 1500, p->y + 2000);
  // Cleared after both are created, so that only the two announcements can add the login sound,
  // number 30.
  s.rt().soundLog().clear();
  game::anunciarIngresoIA(*cerca);
  game::anunciarIngresoIA(*lejos);
  int logins = 0;
  for (int snd : s.rt().soundLog().sounds) logins += snd == 30;
  EXPECT_EQ(logins, 1);
}

}  // namespace
