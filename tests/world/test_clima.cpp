// Weather and ambience: the rain clock, the drops, splashes, motes, clouds and fish, the water
// drift, what each graphics option does to the running map, and the options file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "art/clima.h"
#include "art/terrain.h"
#include "data/room_table.h"
#include "harness/scenario.h"
#include "game/controllers.h"
#include "platform/common/recording_audio.h"
#include "game/pj.h"
#include "map/casas.h"
#include "world/clima.h"
#include "world/control_animacion_agua.h"
#include "map/props.h"

namespace {

// Room numbers handed to goto. The tests below expect rain and fish to be hidden in room 87 and no
// clouds to be emitted there.
constexpr int kDesierto = 32, kOceano = 100, kSubterraneo = 87;
// A sound index, compared with what soundOf gives for a handle. It is not a handle itself:
// sonidoLluvia holds the handle, or -1 when there is no loop.
constexpr int kSndLluvia = 0;

// The pause as far as the weather cares: it exists.
class c_pausa : public rt::Instance {
  // Registered under the pause kind's number, so createKind(kinds::pausa) can build one for the
  // paused case of the rain test.
  RT_KIND(c_pausa, rt::Instance, kinds::pausa)
};

// Each test starts from a new game in Ringville. The player and options pointers are taken once
// and used across room changes, so the tests rely on both instances outliving a goto.
class Clima : public ::testing::Test {
 protected:
  harness::Scenario s;
  game::pj* p = nullptr;
  game::opciones* o = nullptr;
  void SetUp() override {
    p = s.newGame(data::kRmRingville);
    o = s.rt().the<game::opciones>();
  }
  template <class T>
  int cuantos() {
    return s.rt().count<T>();
  }
  // The next rain check comes now and always finds rain.
  void llover() {
    // The default of 4 brings rain at about four checks in ten, so 10 makes it certain. The value
    // stays at 10 for later checks in the same test.
    o->probabilidadLluvia = 10;
    // An alarm of 1 runs out in the next frame, so one frame is enough. Call this in dry weather:
    // a check that comes while it rains ends the rain instead.
    o->alarm[2] = 1;
    s.frames(1);
  }
  // Adds up the live particles in the system of each cloud instance. This is not the number of
  // game::nubes instances, which stays at 1 while clouds come and go.
  int nubesVivas() {
    int n = 0;
    s.rt().forEach<game::nubes>(
        [&](game::nubes& c) { n += s.rt().particles().count(int(c.sistema)); });
    return n;
  }
  rt::BackgroundDef* agua() { return game::capaDeAgua(); }
};

// --- the rain clock -----------------------------------------------------------------------

TEST(ClimaInicio, TheRainClockFirstChecksWithinFiveToTenMinutes) {
  harness::Scenario s;
  auto* o = s.rt().the<game::opciones>();
  EXPECT_EQ(o->lloviendo, 0);
  EXPECT_EQ(o->frecuenciaLluviaMin, 5);
  EXPECT_EQ(o->frecuenciaLluviaMax, 10);
  EXPECT_EQ(o->probabilidadLluvia, 4);
  EXPECT_EQ(o->sonidoLluvia, -1);
  // Alarms count frames, 3600 to a minute, so five to ten minutes is 18000 to 36000. The one less
  // leaves room for a frame already counted down.
  EXPECT_GE(o->alarm[2], 5 * 3600 - 1);
  EXPECT_LT(o->alarm[2], 10 * 3600);
  EXPECT_GE(o->alarm[1], 0);  // the fishing check is running from the start
}

TEST_F(Clima, RainStartsAtFourChecksInTenAndLastsHalfAnInterval) {
  // Many checks from dry weather: about four in ten bring rain, and a rainy check comes back
  // after half an interval, a dry one after a whole one.
  int lluvias = 0;
  const int kChequeos = 300;
  for (int k = 0; k < kChequeos; ++k) {
    // Back to dry weather by hand, since a check during rain would end it rather than draw again.
    // Clearing the flag and removing the drops are separate steps.
    o->lloviendo = false;
    game::quitarLluvia();
    o->alarm[2] = 1;
    s.frames(1);
    double siguiente = o->alarm[2];
    if (o->lloviendo) {
      ++lluvias;
      // Half of the five to ten minute interval: 18000 / 2 = 9000 up to 36000 / 2 = 18000 frames.
      EXPECT_GE(siguiente, 9000 - 1);
      EXPECT_LT(siguiente, 18000);
    } else {
      EXPECT_GE(siguiente, 18000 - 1);
      EXPECT_LT(siguiente, 36000);
    }
  }
  // Four in ten of 300 checks is 120, with a standard deviation of about 8.5. The bounds of 90 and
  // 150 lie some 3.5 deviations away, so chance alone seldom fails the test.
  EXPECT_GT(lluvias, kChequeos * 0.3);
  EXPECT_LT(lluvias, kChequeos * 0.5);
}

TEST_F(Clima, RainBringsSeventyFiveDropsAndARisingLoopThenFadesAndTheDropsLeaveOneBy15Frames) {
  auto& audio = s.game().audio();
  audio.clearCalls();
  llover();
  EXPECT_EQ(o->lloviendo, 1);
  EXPECT_EQ(cuantos<game::lluvia>(), 75);
  // Stops the test here if no loop was started, because the handle taken from this field is used
  // in the checks that follow.
  ASSERT_NE(o->sonidoLluvia, -1);
  auto h = static_cast<rt::SoundHandle>(o->sonidoLluvia);
  EXPECT_EQ(audio.soundOf(h), kSndLluvia);
  // The rise is looked for among the recorded audio calls: a gain of 1 reached over 4000 ms on
  // this very handle.
  bool subeEn4s = false;
  for (const rt::AudioCall& c : audio.calls())
    if (c.op == rt::AudioCall::Gain && c.handle == h && c.gain == 1 && c.ms == 4000)
      subeEn4s = true;
  EXPECT_TRUE(subeEn4s);
  EXPECT_GE(o->alarm[2], 9000 - 1);
  EXPECT_LT(o->alarm[2], 18000);

  // Every drop lies within 300 x 140 of the player.
  s.rt().forEach<game::lluvia>([&](game::lluvia& g) {
    // Measured from where the drop was created, because its x and y may already have moved as it
    // fell.
    EXPECT_LE(std::abs(g.xstart - p->x), 300);
    EXPECT_LE(std::abs(g.ystart - p->y), 140);
  });

  // Forgets the calls made while the rain started, so the search below can find just those of the
  // fade.
  audio.clearCalls();
  // The chance is still 10 in 10, yet this check stops the rain: during rain a check does not draw
  // for more.
  o->alarm[2] = 1;
  s.frames(1);
  EXPECT_EQ(o->lloviendo, 0);
  bool fundido = false;
  for (const rt::AudioCall& c : audio.calls())
    if (c.op == rt::AudioCall::Gain && c.handle == h && c.gain == 0 && c.ms == 17000)
      fundido = true;
  EXPECT_TRUE(fundido);
  // With the rain over, the wait is a whole interval again, so at least 18000 frames instead of
  // 9000.
  EXPECT_GE(o->alarm[2], 18000 - 1);
  s.frames(1);  // removal starts one frame after the rain stops
  EXPECT_EQ(cuantos<game::lluvia>(), 74);
  // One drop has gone already, leaving 74. Ten more periods of 15 frames take ten more, which
  // leaves 64.
  s.frames(15 * 10);
  EXPECT_EQ(cuantos<game::lluvia>(), 64);
}

TEST_F(Clima, RainNeverStartsUnderGroundInTheMenuOrDuringAPause) {
  if (!s.rt().kinds().find(kinds::pausa)) s.rt().kinds().add<c_pausa>();
  struct Case {
    const char* donde;
    int room;
    bool pausa;
  };
  for (const Case& c :
       {Case{"underground", kSubterraneo, false}, Case{"main menu", data::kRmMenuPrincipal, false},
        Case{"paused", data::kRmRingville, true}}) {
    s.run("goto " + std::to_string(c.room) + "\nframes 2");
    rt::Instance* pausa = c.pausa ? s.rt().createKind(kinds::pausa, 0, 0) : nullptr;
    llover();
    EXPECT_EQ(o->lloviendo, 0) << c.donde;
    EXPECT_LT(o->sonidoLluvia, 0) << c.donde;
    // The alarm was set to 1 just before, so a large value shows that the check ran and set itself
    // again. 9000 is the shortest wait after either outcome.
    EXPECT_GE(o->alarm[2], 9000 - 1) << c.donde;  // the check itself came and went
    if (pausa) s.rt().destroy(pausa);
    game::quitarLluvia();
  }
}

TEST_F(Clima, TheDropCountIsKeptAcrossARoomChangeAndTheRestIsMadeAfresh) {
  llover();
  // Three fish on top of the map's five make 8, and four more motes are added. A room change that
  // carried them over would therefore show different numbers from a fresh 5 and 25.
  game::crearPeces(3);
  game::crearParticulas(4);
  ASSERT_EQ(cuantos<game::lluvia>(), 75);
  ASSERT_EQ(cuantos<game::pez>(), 8);
  // No frame is run after the goto, so the next checks see the state between the removal and the
  // remake.
  s.run("goto " + std::to_string(kDesierto));
  // The number of drops lives in the options instance, not in the drops, which is how 75 can come
  // back after all of them were removed.
  EXPECT_EQ(o->cantidadGotasDeLluvia, 75);
  EXPECT_EQ(cuantos<game::lluvia>(), 0);  // removed at the start, re-made a frame later
  EXPECT_EQ(cuantos<game::pez>(), 0);
  EXPECT_EQ(cuantos<game::particula>(), 0);
  s.frames(1);
  EXPECT_EQ(cuantos<game::lluvia>(), 75);
  EXPECT_EQ(cuantos<game::particula>(), 25);
  EXPECT_EQ(cuantos<game::pez>(), 5);
  EXPECT_EQ(cuantos<game::nubes>(), 1);
  // The dump is checked as well as the live objects, so scenario scripts that read it see the same
  // counts and rain state.
  harness::Json d = s.dump();
  EXPECT_EQ(d["counts"]["lluvia"].n, 75);
  EXPECT_EQ(d["counts"]["pez"].n, 5);
  EXPECT_EQ(d["objects"]["opciones"]["lloviendo"].n, 1);
  EXPECT_EQ(d["objects"]["opciones"]["cantidadGotasDeLluvia"].n, 75);
}

TEST_F(Clima, DropsComeBackWhereThePlayerIsHeading) {
  struct Case {
    double direccion, dx, dy;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 140}, Case{2, 300, 140}, Case{3, 300, 140}}) {
    game::quitarLluvia();
    // Sixty drops made directly, without the rain check. The count remembered for the next room is
    // then 60, which the assertion below relies on.
    game::crearLluvia(60, 0, 0);
    p->direccion = c.direccion;
    s.run("goto " + std::to_string(kDesierto) + "\nframes 1");
    double sx = 0, sy = 0;
    int n = 0;
    s.rt().forEach<game::lluvia>([&](game::lluvia& g) {
      sx += g.xstart - p->x;
      sy += g.ystart - p->y;
      ++n;
    });
    // Also guards the divisions below against a count of zero.
    ASSERT_EQ(n, 60);
    // The scatter is symmetric about its centre, so the mean shows the shift.
    EXPECT_NEAR(sx / n, c.dx, 60) << c.direccion;
    // If drops spread evenly over 300 by 140 each way, the mean of 60 strays by about 22 across
    // and 10 down. Tolerances of 60 and 30 allow for that, yet stay well below the shifts of 300
    // and 140.
    EXPECT_NEAR(sy / n, c.dy, 30) << c.direccion;
  }
}

TEST_F(Clima, UnderGroundTheRainGoesOnUnseenWithItsLoopPaused) {
  llover();
  auto h = static_cast<rt::SoundHandle>(o->sonidoLluvia);
  s.run("goto " + std::to_string(kSubterraneo) + "\nframes 1");
  // The loop is paused, not stopped, so the same handle can go on playing when the player comes
  // back up.
  EXPECT_TRUE(s.game().audio().isPaused(h));
  ASSERT_EQ(cuantos<game::lluvia>(), 75);
  // Fetched after the room change, because the drops of the previous room were destroyed and made
  // anew.
  auto* g = s.rt().the<game::lluvia>();
  EXPECT_FALSE(g->visible);
  double x = g->x, y = g->y;
  // Hidden drops stand still. They never reach the bottom of the view, so no splashes appear
  // either.
  s.frames(20);
  EXPECT_EQ(g->x, x);
  EXPECT_EQ(g->y, y);
  EXPECT_EQ(cuantos<game::salpicadura>(), 0);
  s.run("goto " + std::to_string(data::kRmRingville) + "\nframes 1");
  EXPECT_FALSE(s.game().audio().isPaused(h));
  EXPECT_EQ(cuantos<game::lluvia>(), 75);
  EXPECT_TRUE(s.rt().the<game::lluvia>()->visible);
}

TEST_F(Clima, LeavingForTheMenuTakesTheAmbienceOfPlayAlong) {
  llover();
  ASSERT_GT(cuantos<game::lluvia>(), 0);
  // The product is above zero when none of the three counts is zero, so one check covers them all.
  ASSERT_GT(cuantos<game::pez>() * cuantos<game::particula>() * cuantos<game::nubes>(), 0);
  s.run("goto " + std::to_string(data::kRmMenuPrincipal) + "\nframes 2");
  // Counts cannot be negative, so a sum of zero means that each of the five kinds is gone.
  EXPECT_EQ(cuantos<game::lluvia>() + cuantos<game::salpicadura>() + cuantos<game::pez>() +
                cuantos<game::particula>() + cuantos<game::nubes>(),
            0);
}

// --- drops and splashes -------------------------------------------------------------------

TEST_F(Clima, ADropFallsLeftWrapsInTheViewAndSplashesSomewhereInIt) {
  const rt::View& v = s.rt().view(0);
  auto* g = s.rt().create<game::lluvia>(v.x + 200, v.y + 100);
  EXPECT_GE(g->ySpd, 6);
  EXPECT_LT(g->ySpd, 8);
  EXPECT_GE(g->xSpd, 2);
  EXPECT_LT(g->xSpd, 4);
  // One less than the roofs' depth of -293, so rain is drawn over them.
  EXPECT_EQ(g->depth, -294);
  EXPECT_EQ(g->anchoV, v.w);
  EXPECT_EQ(g->altoV, v.h);
  // Replaces the random speeds with fixed ones so the positions can be checked exactly: 200 - 3 =
  // 197 across and 100 + 7 = 107 down.
  g->ySpd = 7;
  g->xSpd = 3;
  s.frames(1);
  EXPECT_DOUBLE_EQ(g->x, v.x + 197);
  EXPECT_DOUBLE_EQ(g->y, v.y + 107);

  int antes = cuantos<game::salpicadura>();
  g->y = v.y + v.h + 2;  // fell past the bottom
  g->x = v.x - 1;        // and just out on the left
  s.frames(1);
  // The wrap takes off the view's height and the fall is added after it: h + 2 becomes 2, then 2 +
  // 7 = 9. The same order holds across: -1 becomes w - 1, then w - 4.
  EXPECT_DOUBLE_EQ(g->y, v.y + 2 + 7);
  EXPECT_DOUBLE_EQ(g->x, v.x - 1 + v.w - 3);
  // The drop crossed two edges in this frame but leaves one splash.
  ASSERT_EQ(cuantos<game::salpicadura>(), antes + 1);
  auto* sp = s.rt().last<game::salpicadura>();
  EXPECT_TRUE(v.contains(sp->x, sp->y));
  EXPECT_EQ(sp->image_xscale, 1.25);
  EXPECT_EQ(sp->image_speed, 0.15);
  // The id is kept because the instance is destroyed before the last check, when the pointer could
  // no longer be used. Five frames at 0.15 take 5 / 0.15 = 33.3 steps, so 35 are enough.
  const rt::InstanceId id = sp->id;
  // It plays once: five frames at 0.15 a frame.
  s.frames(35);
  EXPECT_EQ(s.rt().get(id), nullptr);
}

TEST_F(Clima, ASplashOnARoofFollowsTheRoofsWhileThePlayerIsUnderOne) {
  struct Case {
    double opcionTechos;
    bool bajoTecho;
    bool visible;
    double alpha;
  };
  // With the roofs option on, a splash over a roof fades to 0.35 while the player is under one;
  // with it off, it is hidden. A player in the open leaves the splash at full strength either way.
  for (const Case& c : {Case{1, true, true, 0.35}, Case{0, true, false, 1}, Case{1, false, true, 1},
                        Case{0, false, true, 1}}) {
    o->opcionTechos = c.opcionTechos;
    // The roof is moved, not the player: offset 0 puts it over the player and 600 well clear.
    auto* techo = s.rt().create<game::techo_1>(p->x + (c.bajoTecho ? 0 : 600), p->y);
    rt::Box b = s.rt().box(*techo);
    ASSERT_FALSE(b.empty());
    auto* sp = s.rt().create<game::salpicadura>((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    s.frames(1);
    EXPECT_EQ(sp->visible, c.visible) << c.opcionTechos << c.bajoTecho;
    // The alpha of a hidden splash is not compared, so the 1 in that row is a filler.
    if (c.visible) {
      EXPECT_EQ(sp->image_alpha, c.alpha) << c.opcionTechos << c.bajoTecho;
    }
    s.rt().destroy(sp);
    // A roof left behind would keep the player covered in the next case.
    s.rt().destroy(techo);
  }
}

// --- motes --------------------------------------------------------------------------------

TEST_F(Clima, AMoteTurnsBackOneFrameAfterReachingEitherEnd) {
  auto* m = s.rt().create<game::particula>(p->x, p->y);
  EXPECT_GE(m->image_alpha, 0);
  EXPECT_LT(m->image_alpha, 0.45);
  EXPECT_EQ(m->image_angle, m->direction);
  EXPECT_GE(m->speed, 0.5);
  EXPECT_LT(m->speed, 1);
  s.frames(2);  // past its first flip
  struct Case {
    double subiendo, alpha, primero, segundo;
  };
  // The alpha moves 0.005 a frame. Rising, 0.447 becomes 0.452, past the end at 0.45, and the next
  // frame returns to 0.447. Falling, 0.003 becomes -0.002 and then 0.003 again.
  for (const Case& c : {Case{1, 0.447, 0.452, 0.447}, Case{0, 0.003, -0.002, 0.003}}) {
    m->subiendo = c.subiendo;
    m->image_alpha = c.alpha;
    // Cancels a turn that may still be pending, so the one seen below comes from the alpha set
    // here.
    m->alarm[0] = -1;
    double angulo = m->image_angle;
    s.frames(1);
    EXPECT_NEAR(m->image_alpha, c.primero, 1e-9);
    EXPECT_DOUBLE_EQ(m->image_angle, angulo + 1);
    s.frames(1);
    EXPECT_NEAR(m->image_alpha, c.segundo, 1e-9);
    EXPECT_EQ(m->subiendo, 1 - c.subiendo);
  }
}

TEST_F(Clima, MotesAndFishStayInTheView) {
  const rt::View& v = s.rt().view(0);
  // Half a pixel inside the right edge, so a single step of 1 to the right takes it out of the
  // view.
  auto* m = s.rt().create<game::particula>(v.x + v.w - 0.5, v.y + 50);
  m->direction = 0;
  m->speed = 1;
  s.frames(2);                // one frame to cross the edge, the next to wrap
  EXPECT_LT(m->x, v.x + 10);  // out on the right, back in on the left
  auto* f = s.rt().create<game::pez>(v.x + 50, v.y + 0.5);
  f->direction = 270;  // down, so an upward slip would be the wrap
  s.frames(1);
  EXPECT_TRUE(v.contains(f->x, f->y));
}

// --- clouds -------------------------------------------------------------------------------

TEST_F(Clima, OneCloudAtOnceThenOneEveryFortyToSixtyFramesNeverUnderGround) {
  game::crearNubes();
  // The new game already had its clouds, and there is still one instance: crearNubes does not pile
  // up systems.
  EXPECT_EQ(cuantos<game::nubes>(), 1);
  EXPECT_EQ(nubesVivas(), 1);
  auto* n = s.rt().the<game::nubes>();
  EXPECT_EQ(n->alarm[0], 120);
  // The second cloud comes when the first wait of 120 frames runs out. The first cloud, living 240
  // frames, is still there, hence two.
  s.frames(121);
  EXPECT_EQ(nubesVivas(), 2);
  EXPECT_GE(n->alarm[0], 39.6 - 1);
  EXPECT_LE(n->alarm[0], 60);
  // A cloud lives 240 frames: after a long run only the recent ones are left.
  s.frames(1000);
  // With one cloud every 40 to 60 frames and a life of 240, between 240 / 60 = 4 and 240 / 40 = 6
  // are alive; the upper bound leaves one to spare.
  EXPECT_GE(nubesVivas(), 4);
  EXPECT_LE(nubesVivas(), 7);
  s.run("frames 1\ndump nubes");

  s.run("goto " + std::to_string(kSubterraneo));
  // 200 frames outlast the first wait of 120 and the following one of at most 60. Checking each
  // frame also catches a cloud that appears at once on entry.
  for (int k = 0; k < 200; ++k) {
    s.frames(1);
    ASSERT_EQ(nubesVivas(), 0) << k;
  }
  EXPECT_EQ(cuantos<game::nubes>(), 1);  // the system is there, emitting nothing
  // Removing it takes every cloud with it.
  s.run("goto " + std::to_string(data::kRmRingville) + "\nframes 1");
  EXPECT_EQ(nubesVivas(), 1);
  game::quitarNubes();
  // No particle system may remain without an owner, as nothing would remove it later.
  EXPECT_TRUE(s.rt().particles().systems().empty());
}

// --- fish ---------------------------------------------------------------------------------

TEST_F(Clima, AFishFadesInToAFaintShadowAndSwimsInCurves) {
  auto* f = s.rt().create<game::pez>(p->x, p->y);
  EXPECT_EQ(f->image_alpha, 0);
  EXPECT_GE(f->giro, 1.5);
  EXPECT_LT(f->giro, 2);
  EXPECT_GE(f->alarm[6], 120);
  EXPECT_LT(f->alarm[6], 240);
  EXPECT_EQ(f->alarm[3], 1);
  s.frames(260);
  EXPECT_GE(f->image_alpha, 0.135);
  EXPECT_LT(f->image_alpha, 0.146);
  // Its speed stays between the slow and the fast pace, and its picture faces its way.
  double menor = 10, mayor = 0;
  for (int k = 0; k < 600; ++k) {
    s.frames(1);
    menor = std::min(menor, f->speed);
    mayor = std::max(mayor, f->speed);
    ASSERT_EQ(f->image_angle, f->direction);
  }
  EXPECT_GE(menor, 0.7);
  EXPECT_LT(mayor, 1.95);
  // Without this, a fish that held one steady speed would pass the two bounds above.
  EXPECT_GT(mayor - menor, 0.5);
  // It has lived 260 + 600 = 860 frames by now, well past the 640 by which a hooked fish is gone.
  EXPECT_EQ(s.rt().get(f->id), f);  // a free fish does not fade out
}

TEST_F(Clima, TheTailBeatsFasterSlowsAndRestsAtItsFirstFrame) {
  auto* f = s.rt().create<game::pez>(p->x, p->y);
  f->alarm[1] = 1;
  f->image_speed = 0.9;
  double mayor = 0, menor = 1;
  int frames = 0;
  // The limit of 200 frames keeps the test from hanging if the tail never comes to rest.
  while (f->image_speed > 0 && frames < 200) {
    s.frames(1);
    ++frames;
    // The final zero is left out, otherwise the slowest speed would read 0 instead of about 0.65.
    if (f->image_speed > 0) {
      mayor = std::max(mayor, f->image_speed);
      menor = std::min(menor, f->image_speed);
    }
  }
  // Ten steps of 0.01 lead from 0.9 to 1, then fourteen of 0.025 lead from 1 down to 0.65.
  EXPECT_NEAR(mayor, 1, 1e-9);
  EXPECT_GT(menor, 0.6);
  EXPECT_LE(menor, 0.65 + 1e-9);
  EXPECT_GE(frames, 10 + 14);  // ten steps up, fourteen down, then the wait for frame 0
  EXPECT_LT(frames, 10 + 14 + 10);
  EXPECT_EQ(f->image_index, 0);
  EXPECT_EQ(f->alarm[1], 120);
}

TEST_F(Clima, WhileThePlayerFishesHookedFishCircleAndFadeOutAfterAboutSixHundredFrames) {
  p->trabajaPesca = true;
  o->alarm[1] = 1;
  s.frames(1);
  int enganchados = 0;
  rt::InstanceId uno = rt::kNoone;
  s.rt().forEach<game::pez>([&](game::pez& f) {
    if (!f.esPescado) return;
    ++enganchados;
    uno = f.id;
    EXPECT_EQ(f.path_endaction, 2);
    EXPECT_GE(f.path_index, 0);
  });
  EXPECT_EQ(enganchados, 3);
  EXPECT_EQ(o->alarm[1], 240);
  auto* f = s.rt().get<game::pez>(uno);
  double x = f->x, y = f->y;
  s.frames(10);
  // Ten frames at 1.85 are 18.5 along the path. The straight distance is shorter on a curve, which
  // the tolerance of 4 allows for.
  EXPECT_NEAR(std::hypot(f->x - x, f->y - y), 18.5, 4);  // 1.85 a frame along the loop
  EXPECT_LE(std::hypot(f->x - p->x, f->y - p->y), 130);  // never far from the player
  s.rt().forEach<game::pez>([&](game::pez& g) {
    if (!g.esPescado) s.rt().destroy(&g);
  });
  // Ends the fishing before the next check, due 240 frames after the last, could hook more fish
  // and spoil the counts.
  p->trabajaPesca = false;
  // With the ten frames above this makes 600, at which all three are still there. They are gone 40
  // frames later.
  s.frames(590);
  EXPECT_EQ(cuantos<game::pez>(), 3);
  s.frames(40);
  EXPECT_EQ(cuantos<game::pez>(), 0);
}

TEST_F(Clima, HookedFishStopComingAtTwentyFishOrWithEitherFishOptionOff) {
  p->trabajaPesca = true;
  struct Case {
    int yaHay;
    double agua, peces;
    int hechos;
  };
  // 17 fish leave room for three more, which makes 20; at 20 the check adds none. The last two
  // rows start empty, so the switched-off option is what holds the fish back.
  for (const Case& c : {Case{17, 1, 1, 3}, Case{20, 1, 1, 0}, Case{0, 0, 1, 0}, Case{0, 1, 0, 0}}) {
    game::quitarPeces();
    game::crearPeces(c.yaHay);
    o->opcionAnimacionAgua = c.agua;
    o->opcionPeces = c.peces;
    o->alarm[1] = 1;
    s.frames(1);
    EXPECT_EQ(cuantos<game::pez>(), c.yaHay + c.hechos) << c.yaHay << c.agua << c.peces;
  }
}

TEST_F(Clima, FishAreHiddenUnderGround) {
  s.run("goto " + std::to_string(kSubterraneo) + "\nframes 1");
  // Makes sure there are fish to look at, since the loop below would pass with none.
  ASSERT_EQ(cuantos<game::pez>(), 5);
  s.rt().forEach<game::pez>([](game::pez& f) { EXPECT_FALSE(f.visible); });
}

// --- the water drift ----------------------------------------------------------------------

TEST_F(Clima, TheWaterLayerDriftsBackAndForthWhileItsAnimationIsOn) {
  s.run("goto " + std::to_string(kOceano) + "\nframes 1");
  ASSERT_NE(agua(), nullptr);
  EXPECT_GE(agua()->picture, art::kSprAguaAnimada);
  EXPECT_LT(agua()->picture, art::kSprAguaAnimada + art::kAguaAnimadaFases);
  auto* a = s.rt().the<game::control_animacion_agua>();
  EXPECT_EQ(a->alarm[0], 300);
  // While both directions are false the speeds grow. The drift timer is switched off so it cannot
  // turn them during the measurement.
  a->direccionX = false;
  a->direccionY = false;
  a->alarm[0] = -1;
  double h = agua()->hspeed, v = agua()->vspeed;
  s.frames(100);
  // Over 100 frames this is 0.001 a frame across and 0.00025 a frame down.
  EXPECT_NEAR(agua()->hspeed - h, 0.1, 1e-9);
  EXPECT_NEAR(agua()->vspeed - v, 0.025, 1e-9);
  // The vertical speed stops at 0.15 while the horizontal one grows on.
  s.frames(600);
  EXPECT_LE(agua()->vspeed, 0.15 + 1e-9);
  EXPECT_GT(agua()->vspeed, 0.149);
  // 100 + 600 frames at 0.001 give 0.7: the horizontal speed has no stop at 0.15.
  EXPECT_NEAR(agua()->hspeed - h, 0.7, 1e-9);
  // The drift timer turns the horizontal drift back and comes again in 600 frames.
  a->alarm[0] = 1;
  s.frames(1);
  EXPECT_EQ(a->direccionX, 1);
  EXPECT_EQ(a->alarm[0], 600);
  double h1 = agua()->hspeed;
  s.frames(10);
  EXPECT_NEAR(agua()->hspeed - h1, -0.01, 1e-9);
  // The ripples change with the frames.
  int antes = agua()->picture;
  s.frames(24);
  EXPECT_NE(agua()->picture, antes);

  o->opcionAnimacionAgua = 0;
  // Setting the field does not touch the running map; aplicarOpcion does, for the row given. Row 3
  // is the water animation, and the fish go with it.
  game::aplicarOpcion(3);
  s.frames(1);
  EXPECT_EQ(agua()->picture, art::kSprAgua);
  EXPECT_EQ(agua()->hspeed, 0);
  EXPECT_EQ(agua()->vspeed, 0);
  EXPECT_EQ(cuantos<game::pez>(), 0);
  double dir = a->direccionX;
  // Longer than the 600 frame period, so a timer still running would have turned the direction at
  // least once.
  s.frames(700);  // the drift timer does nothing while the option is off
  EXPECT_EQ(a->direccionX, dir);
  EXPECT_EQ(a->alarm[0], -1);
}

// --- what the options do ------------------------------------------------------------------

TEST_F(Clima, EachAmbienceOptionOffLeavesItsEffectOutAfterARoomChange) {
  struct Case {
    int fila;
    int peces, particulas, nubes;
    bool aguaAnimada;
  };
  for (const Case& c : {Case{3, 0, 25, 1, false}, Case{4, 5, 0, 1, true}, Case{5, 5, 25, 0, true},
                        Case{6, 0, 25, 1, true}}) {
    // All rows on except 7, the low-detail towns, which is off by default too.
    for (int k = 0; k < 9; ++k) *o->opcion(k) = k == 7 ? 0 : 1;
    game::quitarPeces();
    game::quitarParticulas();
    game::quitarNubes();
    *o->opcion(c.fila) = 0;
    s.run("goto " + std::to_string(kDesierto) + "\nframes 1");
    EXPECT_EQ(cuantos<game::pez>(), c.peces) << c.fila;
    EXPECT_EQ(cuantos<game::particula>(), c.particulas) << c.fila;
    EXPECT_EQ(cuantos<game::nubes>(), c.nubes) << c.fila;
    int pic = agua()->picture;
    // Row 3 stills the water and takes the fish along, while row 6 takes the fish and leaves the
    // water moving.
    EXPECT_EQ(pic != art::kSprAgua, c.aguaAnimada) << c.fila;
  }
}

TEST_F(Clima, SwitchingAnOptionAppliesItToTheRunningMap) {
  // Each case starts from more of everything than a map makes (7 fish, 27 motes, 2 cloud
  // systems), so both a removal and a remake show, and the effects of other rows stay.
  struct Case {
    int fila;
    double valor;
    int peces, particulas, nubes;
  };
  // Read 5, 25 and 1 as made anew, 7, 27 and 2 as untouched, and 0 as removed. Rows 3 and 6 both
  // act on the fish.
  for (const Case& c :
       {Case{3, 0, 0, 27, 2}, Case{3, 1, 5, 27, 2}, Case{4, 0, 7, 0, 2}, Case{4, 1, 7, 25, 2},
        Case{5, 0, 7, 27, 0}, Case{5, 1, 7, 27, 1}, Case{6, 0, 0, 27, 2}, Case{6, 1, 5, 27, 2}}) {
    game::quitarPeces();
    game::crearPeces(7);
    game::quitarParticulas();
    game::crearParticulas(27);
    game::crearNubes();
    // Created directly because crearNubes leaves one system; this makes the second.
    s.rt().create<game::nubes>(0, 0);
    *o->opcion(c.fila) = c.valor;
    game::aplicarOpcion(c.fila);
    // No frame has run since the call, so the change must be complete when aplicarOpcion returns.
    EXPECT_EQ(cuantos<game::pez>(), c.peces) << c.fila << " " << c.valor;
    EXPECT_EQ(cuantos<game::particula>(), c.particulas) << c.fila << " " << c.valor;
    EXPECT_EQ(cuantos<game::nubes>(), c.nubes) << c.fila << " " << c.valor;
    *o->opcion(c.fila) = 1;
  }
}

TEST_F(Clima, FishSwitchedOnWithTheWaterStillMakesNoFish) {
  o->opcionAnimacionAgua = 0;
  // Fish need both options on. The water stays off from here to the end, so turning the fish
  // option off and on again must not bring them back.
  game::aplicarOpcion(3);
  o->opcionPeces = 0;
  game::aplicarOpcion(6);
  o->opcionPeces = 1;
  game::aplicarOpcion(6);
  EXPECT_EQ(o->opcionPeces, 1);
  EXPECT_EQ(cuantos<game::pez>(), 0);
}

TEST_F(Clima, MotesOffDuringRainSilenceItAtOnceButTheRainGoesOn) {
  llover();
  auto h = static_cast<rt::SoundHandle>(o->sonidoLluvia);
  ASSERT_TRUE(s.game().audio().isPlaying(h));
  o->opcionParticulas = 0;
  game::aplicarOpcion(4);
  // The loop is cut off here, unlike at the end of the rain, where it fades over 17000 ms.
  EXPECT_FALSE(s.game().audio().isPlaying(h));
  EXPECT_EQ(cuantos<game::lluvia>(), 0);
  EXPECT_EQ(cuantos<game::particula>(), 0);
  EXPECT_EQ(o->lloviendo, 1);
  // Nothing comes back at a room change while they are off.
  s.run("goto " + std::to_string(kDesierto) + "\nframes 1");
  EXPECT_EQ(cuantos<game::lluvia>(), 0);
  // On again during the rain: the drops and a new loop, the old one never doubled.
  o->opcionParticulas = 1;
  game::aplicarOpcion(4);
  EXPECT_EQ(cuantos<game::lluvia>(), 75);
  EXPECT_EQ(cuantos<game::particula>(), 25);
  std::vector<rt::SoundHandle> vivos = s.game().audio().playing();
  // Counts playing handles by sound and not by the old handle, so a second loop started beside the
  // first would show as 2.
  EXPECT_EQ(
      std::count_if(vivos.begin(), vivos.end(),
                    [&](rt::SoundHandle x) { return s.game().audio().soundOf(x) == kSndLluvia; }),
      1);
  // And the clock ends it as usual.
  o->alarm[2] = 1;
  s.frames(1);
  EXPECT_EQ(o->lloviendo, 0);
}

TEST_F(Clima, RainThatStartsWithTheMotesOffIsNeitherSeenNorHeard) {
  o->opcionParticulas = 0;
  game::aplicarOpcion(4);
  llover();
  // The clock keeps its own state whatever the motes option says; just the drops and the loop are
  // left out.
  EXPECT_EQ(o->lloviendo, 1);
  EXPECT_EQ(cuantos<game::lluvia>(), 0);
  EXPECT_EQ(o->sonidoLluvia, -1);
}

TEST_F(Clima, RoofsAndTreesGoBackToNormalWhenTheirOptionChanges) {
  auto* techo = s.rt().create<game::techo_1>(p->x + 600, p->y);
  auto* arbol = s.rt().create<game::arbol_1>(p->x + 600, p->y + 200);
  // Leaves the roof with the marks of both modes, hidden and faded. Turning the option on must
  // restore visibility, and turning it off must restore the alpha, because each mode uses the
  // other means.
  techo->visible = false;
  techo->image_alpha = 0.35;
  arbol->image_alpha = 0.5;
  o->opcionTechos = 1;
  game::aplicarOpcion(0);
  EXPECT_TRUE(techo->visible);
  techo->image_alpha = 0.35;
  o->opcionTechos = 0;
  game::aplicarOpcion(0);
  EXPECT_EQ(techo->image_alpha, 1);
  o->opcionArboles = 0;
  game::aplicarOpcion(1);
  EXPECT_EQ(arbol->image_alpha, 1);
}

// --- the options file ---------------------------------------------------------------------

class ArchivoOpciones : public ::testing::Test {
 protected:
  std::string carpeta;
  void SetUp() override {
    // The folder carries the test's name, so tests of this class do not read each other's options
    // file.
    carpeta = ::testing::TempDir() + "clima_opciones_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an interrupted earlier run may have left, as one test depends on there being no
    // file.
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
  }
  void TearDown() override { std::filesystem::remove_all(carpeta); }
  std::string archivo() const { return carpeta + "/opciones.ini"; }
  // The temporary stream is closed at the end of the statement, so the text is on disk before a
  // Scenario opens the file.
  void escribir(const std::string& texto) { std::ofstream(archivo()) << texto; }
  std::string leer() const {
    std::ifstream in(archivo());
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

TEST_F(ArchivoOpciones, WithoutAFileEveryOptionIsOnButTheLowDetailTowns) {
  harness::Scenario s("storage " + carpeta);
  auto* o = s.rt().the<game::opciones>();
  for (int k = 0; k < 9; ++k) EXPECT_EQ(*o->opcion(k), k == 7 ? 0 : 1) << k;
  // Starting with defaults must not write a file by itself.
  EXPECT_FALSE(std::filesystem::exists(archivo()));
}

TEST_F(ArchivoOpciones, WrittenOptionsSurviveARestartAndTheOtherKeysStay) {
  escribir(
      "[opciones]\nsonidoActivado=\"0\"\ndificultad=\"1\"\nsimularHorarios=\"1\"\n"
      "[otra]\nclave=\"texto\"\n");
  {
    // Lives in its own block so that this game is gone before the file is read back and a second
    // one starts.
    harness::Scenario s("storage " + carpeta);
    auto* o = s.rt().the<game::opciones>();
    // Even rows get 0 and odd rows 1. Row 7 and all the even rows thus differ from their defaults,
    // so options that were not read back would be noticed.
    for (int k = 0; k < 9; ++k) *o->opcion(k) = k % 2 == 0 ? 0 : 1;
    // Saving runs with the options instance as the current one, which runAs sets for the length of
    // the call.
    s.rt().runAs(o, [] { game::guardarOpciones(); });
  }
  std::string texto = leer();
  for (const char* k :
       {"sonidoActivado=\"0\"", "dificultad=\"1\"", "simularHorarios=\"1\"", "clave=\"texto\"",
        "opcionTechos=\"0\"", "opcionArboles=\"1\"", "opcionInsigniaPionero=\"0\""})
    EXPECT_NE(texto.find(k), std::string::npos) << k << "\n" << texto;
  // Saving must leave no temporary file behind in the folder.
  for (const auto& e : std::filesystem::directory_iterator(carpeta))
    EXPECT_EQ(e.path().filename().string().find("tmp"), std::string::npos) << e.path();

  harness::Scenario otra("storage " + carpeta);
  auto* o = otra.rt().the<game::opciones>();
  for (int k = 0; k < 9; ++k) EXPECT_EQ(*o->opcion(k), k % 2 == 0 ? 0 : 1) << k;
}

TEST_F(ArchivoOpciones, ADamagedFileGivesDefaultsWhereItCannotBeRead) {
  escribir(
      "\x01\x02 basura sin sentido\n[opcionesFX\nopcionTechos=\"0\"\n[opcionesFX]\n"
      "opcionArboles=abc\nopcionVibracion=\"0\"\nopcionNubes\n=\"0\"\n"
      "opcionOptimizarCiudades=\"1\"\nopcionPeces=\"0.2\"\n");
  harness::Scenario s("storage " + carpeta);
  auto* o = s.rt().the<game::opciones>();
  EXPECT_EQ(o->opcionArboles, 1);            // not a number
  EXPECT_EQ(o->opcionVibracion, 0);          // read
  EXPECT_EQ(o->opcionNubes, 1);              // no value
  EXPECT_EQ(o->opcionOptimizarCiudades, 1);  // read
  EXPECT_EQ(o->opcionPeces, 0);              // the nearer of 0 and 1
  EXPECT_EQ(o->opcionAnimacionAgua, 1);      // missing
  // A write over it still keeps the game going and leaves a readable file.
  s.rt().runAs(o, [] { game::guardarOpciones(); });
  // A fresh game reads the rewritten file: the value that could be read stays 0, and the one
  // replaced by its default stays 1.
  harness::Scenario otra("storage " + carpeta);
  EXPECT_EQ(otra.rt().the<game::opciones>()->opcionVibracion, 0);
  EXPECT_EQ(otra.rt().the<game::opciones>()->opcionArboles, 1);
}

// --- how it looks -------------------------------------------------------------------------

TEST(ClimaReview, RainOverRingvilleAndFishInTheSea) {
  harness::Scenario s("display 1000 600");
  s.newGame(data::kRmRingville);
  auto* o = s.rt().the<game::opciones>();
  o->probabilidadLluvia = 10;
  o->alarm[2] = 1;
  s.frames(90);
  ASSERT_EQ(o->lloviendo, 1);
  std::string lluvia = ::testing::TempDir() + "clima_lluvia.png";
  s.run("screenshot " + lluvia);
  EXPECT_TRUE(std::filesystem::exists(lluvia));

  // Switching the motes off removes the drops too, so the picture of the sea is not covered by
  // rain.
  o->opcionParticulas = 0;
  game::aplicarOpcion(4);
  s.run("goto " + std::to_string(kOceano));
  s.frames(300);
  // More fish than a map makes, fully faded in, so the picture shows what they look like.
  game::crearPeces(6);
  // The same 260 frames after which the fish test finds a new fish at its full, faint alpha.
  s.frames(260);
  std::string mar = ::testing::TempDir() + "clima_mar.png";
  s.run("screenshot " + mar);
  EXPECT_TRUE(std::filesystem::exists(mar));
}

}  // namespace
