// The one-shot animations over characters and the screen shake: lifetimes, following and
// staying put, depths, the shake's steps and sequence, overlapping shakes, the option, and
// that the shake moves only what is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "harness/scenario.h"
#include "game/controllers.h"
#include "game/efectos.h"
#include "platform/headless/headless_platform.h"
#include "game/pj.h"
#include "runtime/field_access.h"
#include "towns/personajes_pueblo.h"

namespace {

using game::vibracion;

// The four shake fields of a view as one value. Equality is exact, with no tolerance, which works
// because the expected offsets are built from the shake's own pixHor and pixVer.
struct Offset {
  double x, y, w, h;
  bool operator==(const Offset&) const = default;
};

class Efectos : public ::testing::Test {
 protected:
  void SetUp() override {
    p = s.newGame();
    ASSERT_NE(p, nullptr);
  }
  rt::View& vista() { return s.rt().view(0); }
  Offset offset() {
    const rt::View& v = vista();
    return {v.shakeX, v.shakeY, v.shakeW, v.shakeH};
  }
  // Frames an instance lives from now on (capped).
  int vidaDe(rt::InstanceId id, int tope = 200) {
    // Looks the instance up by id each time, since a pointer to it would dangle once it is
    // destroyed. An instance that outlives the cap gives tope, so a result of 200 by default means
    // "still alive", not a lifetime.
    int n = 0;
    while (s.rt().get(id) && n < tope) {
      s.frames(1);
      ++n;
    }
    return n;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
};

TEST_F(Efectos, ShakeStepsComeFromTheViewSize) {
  struct Case {
    double w, h, pixHor, pixVer;
  };
  // The cases fit one step for each whole 125 of view size: 480 gives 3, 640 gives 5 and 288 gives
  // 2. The sizes 124 and 125 sit on either side of the first border, and a side that is too small
  // gives no movement on that axis.
  const Case cases[] = {
      {480, 288, 3, 2}, {640, 304, 5, 2}, {124, 288, 0, 2}, {480, 124, 3, 0}, {125, 250, 1, 2},
  };
  const double w0 = vista().w, h0 = vista().h;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    vista().w = c.w;
    vista().h = c.h;
    game::vibrarPantalla(s.rt());
    auto* v = s.rt().last<vibracion>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->pixHor, c.pixHor);
    EXPECT_EQ(v->pixVer, c.pixVer);
    EXPECT_EQ(v->movimientos, 0);
    EXPECT_EQ(v->caso, 0);
    EXPECT_EQ(v->intervalo, 2);
    EXPECT_TRUE(v->maxMovimientos == 4 || v->maxMovimientos == 5) << v->maxMovimientos;
    // Removed before the next case so that one shake exists at a time. No frame has run, so the
    // counters checked above are still the starting ones.
    s.rt().destroy(v);
  }
  vista().w = w0;
  vista().h = h0;
}

// Frame by frame: nothing on the creation frame, then each move held two frames and undone,
// up-left and smaller first, then down-right and larger; the view itself never changes.
TEST_F(Efectos, AShakeAlternatesHeldMovesAndLeavesTheViewAsItWas) {
  s.frames(3);
  const double x0 = vista().x, y0 = vista().y, w0 = vista().w, h0 = vista().h;
  bool visto4 = false, visto5 = false;
  // The length varies between shakes, so up to eight are played until both lengths have been seen.
  // Each one runs to its end before the next starts, or their offsets would add up.
  for (int intento = 0; intento < 8 && !(visto4 && visto5); ++intento) {
    game::vibrarPantalla(s.rt());
    auto* v = s.rt().last<vibracion>();
    ASSERT_NE(v, nullptr);
    // Kept because v is no longer valid once the shake ends; the last check asks for the id
    // instead.
    const rt::InstanceId id = v->id;
    // The count runs from 0 up to and including maxMovimientos, so 4 means five moves and 5 means
    // six. At three frames a move, a shake lasts 15 or 18 frames.
    const int moves = static_cast<int>(v->maxMovimientos) + 1;
    (moves == 5 ? visto4 : visto5) = true;
    const double ph = v->pixHor, pv = v->pixVer;
    std::vector<Offset> esperado;
    // With steps 3 and 2, move 0 expects (-3, -2, -3, -2) twice and then zeros, and move 1 expects
    // (3, 2, 3, 2) twice and then zeros. The size takes the same sign as the position.
    for (int m = 0; m < moves; ++m) {
      double signo = m % 2 == 0 ? -1 : 1;
      Offset mov{signo * ph, signo * pv, signo * ph, signo * pv};
      esperado.insert(esperado.end(), {mov, mov, Offset{0, 0, 0, 0}});
    }
    EXPECT_EQ(offset(), (Offset{0, 0, 0, 0})) << "nothing moves on the creation frame";
    for (size_t f = 0; f < esperado.size(); ++f) {
      s.frames(1);
      SCOPED_TRACE(testing::Message() << "frame " << f + 1);
      EXPECT_EQ(offset(), esperado[f]);
      EXPECT_EQ(vista().x, x0);
      EXPECT_EQ(vista().y, y0);
      EXPECT_EQ(vista().w, w0);
      EXPECT_EQ(vista().h, h0);
    }
    EXPECT_EQ(s.rt().get(id), nullptr) << "gone after " << esperado.size() << " frames";
  }
  EXPECT_TRUE(visto4 && visto5) << "both lengths of shake occur";
}

TEST_F(Efectos, TwoShakesOneFrameApartOverlapAndCancelOut) {
  game::vibrarPantalla(s.rt());
  s.frames(1);
  game::vibrarPantalla(s.rt());
  // The second shake runs one frame behind the first. With a step of 3, both hold their first move
  // on the second frame, so x reads -6, which differs in size from the 3 of a single shake. The
  // limit of 40 frames leaves ample room for the longest shake, 18 frames, plus the delay.
  bool solapadas = false;
  for (int f = 0; f < 40 && s.rt().count<vibracion>() > 0; ++f) {
    s.frames(1);
    // A frame where both hold their own move in opposite senses, or the same sense, shows
    // the sum: never a value one shake alone can make.
    if (s.rt().count<vibracion>() == 2 && offset().x != 0 &&
        std::abs(offset().x) != s.rt().first<vibracion>()->pixHor)
      solapadas = true;
  }
  EXPECT_EQ(s.rt().count<vibracion>(), 0);
  EXPECT_TRUE(solapadas);
  EXPECT_EQ(offset(), (Offset{0, 0, 0, 0}));
}

TEST_F(Efectos, AShakeRemovedMidMoveTakesItsMoveBack) {
  game::vibrarPantalla(s.rt());
  s.frames(1);
  ASSERT_NE(offset(), (Offset{0, 0, 0, 0}));
  // No frame runs between the removal and the check, so the move has to be undone as the shake is
  // destroyed, not on a later step.
  s.rt().destroyAll<vibracion>();
  EXPECT_EQ(offset(), (Offset{0, 0, 0, 0}));
}

TEST_F(Efectos, TheOptionOffMakesNoShake) {
  auto* o = s.rt().the<game::opciones>();
  ASSERT_NE(o, nullptr);
  o->opcionVibracion = 0;
  game::vibrarPantalla(s.rt());
  // Five frames is less than the shortest shake lasts, so one made by mistake would still be
  // counted here.
  s.frames(5);
  EXPECT_EQ(s.rt().count<vibracion>(), 0);
  EXPECT_EQ(offset(), (Offset{0, 0, 0, 0}));
  o->opcionVibracion = 1;
  // The same call with the option on does make a shake, which shows that the option was what
  // stopped it before.
  game::vibrarPantalla(s.rt());
  EXPECT_EQ(s.rt().count<vibracion>(), 1);
}

// The drawn frame during a move is the unshaken frame seen through the moved, smaller area.
TEST_F(Efectos, TheShakeMovesTheDrawnFrame) {
  s.frames(2);
  game::vibrarPantalla(s.rt());
  s.frames(1);
  const Offset o = offset();
  ASSERT_LT(o.x, 0);
  rt::Image sacudida = s.game().platform().render(s.rt());
  // The shake is cleared by hand to draw the same game state a second time, since running a frame
  // would change more than the view. Its values are then put back, so the running shake finds the
  // offset it applied.
  rt::View& v = vista();
  v.shakeX = v.shakeY = v.shakeW = v.shakeH = 0;
  rt::Image quieta = s.game().platform().render(s.rt());
  v.shakeX = o.x;
  v.shakeY = o.y;
  v.shakeW = o.w;
  v.shakeH = o.h;
  ASSERT_EQ(sacudida.w, quieta.w);
  ASSERT_NE(sacudida.px, quieta.px);
  // Sample inside the port, away from its edges where the moved area shows new ground.
  int iguales = 0, desplazadas = 0, total = 0;
  for (int sy = v.port.y + 10; sy < v.port.y + v.port.h - 10; sy += 7)
    for (int sx = v.port.x + 10; sx < v.port.x + v.port.w - 10; sx += 7) {
      // Takes the centre of a screen pixel to the room through the shaken area, then back to the
      // screen through the still one. With a port and view 480 wide, both starting at 0, and a
      // shake of -3, pixel 100 maps to 100.5 * 477 / 480 - 3 = 96.87, so it should match pixel 96
      // of the still frame.
      double rx = v.x + o.x + (sx - v.port.x + 0.5) * (v.w + o.w) / v.port.w;
      double ry = v.y + o.y + (sy - v.port.y + 0.5) * (v.h + o.h) / v.port.h;
      int qx = v.port.x + static_cast<int>(std::floor((rx - v.x) * v.port.w / v.w));
      int qy = v.port.y + static_cast<int>(std::floor((ry - v.y) * v.port.h / v.h));
      ++total;
      desplazadas += sacudida.at(sx, sy) == quieta.at(qx, qy);
      iguales += sacudida.at(sx, sy) == quieta.at(sx, sy);
    }
  // Flat ground matches whether it moved or not, so neither count alone proves the shift. Of 1000
  // samples, at least 801 must match at the moved place, and with 801 the unmoved matches must
  // stay below 600.
  EXPECT_GT(desplazadas, total * 8 / 10) << iguales << " unmoved of " << total;
  EXPECT_LT(iguales, desplazadas * 3 / 4);
}

TEST_F(Efectos, AnAnimationPlaysItsPictureOnceAtItsSpeedAndOpacity) {
  for (const game::DatosAnimacion& d : game::kAnimaciones) {
    SCOPED_TRACE(d.nombre);
    game::Animacion* a = game::crearAnimacion(d.kind, *p);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->kindNumber(), d.kind);
    EXPECT_EQ(a->image_alpha, d.alfa);
    EXPECT_EQ(a->image_speed, d.velocidad);
    const rt::Sprite* pic = s.rt().sprites().get(a->sprite_index);
    ASSERT_NE(pic, nullptr);
    const double frames = pic->frameCount();
    // One pass takes the picture's frame count divided by its speed: 10 frames at 0.4 would last
    // 25 game frames. The margin of 1 allows for a count in whole frames.
    EXPECT_NEAR(vidaDe(a->id), frames / d.velocidad, 1.0);
  }
}

TEST_F(Efectos, DepthsSitInFrontOfTheCharacter) {
  auto* banquero = s.rt().create<game::npc_banquero>(p->x + 64, p->y);
  ASSERT_NE(banquero, nullptr);
  // A depth well away from the player's shows whose depth the spell takes.
  banquero->depth = p->depth + 40;
  auto* subir = s.rt().create<game::efecto_subir_lvl>(p->x, p->y);
  auto* login = s.rt().create<game::efecto_login>(p->x, p->y);
  game::Animacion* flecha = game::crearAnimacion(kinds::flecha_magica, *banquero);
  EXPECT_EQ(subir->depth, p->depth - 5);
  EXPECT_EQ(login->depth, p->depth - 5);
  EXPECT_EQ(flecha->depth, banquero->depth - 2);
  const double antes = p->depth;
  // From a player depth of 100, the level-up effect stays at 95, while the arrival effect goes
  // from 95 to 68, 2 in front of the new depth of 70.
  p->depth = antes - 30;  // as when the player walks down the map
  s.frames(1);
  EXPECT_EQ(subir->depth, antes - 5) << "fixed when made";
  EXPECT_EQ(login->depth, p->depth - 2);
  EXPECT_EQ(flecha->depth, banquero->depth - 2);
}

TEST_F(Efectos, ASpellFollowsItsTargetAndEndsWhereTheTargetWas) {
  auto* banquero = s.rt().create<game::npc_banquero>(p->x + 64, p->y);
  ASSERT_NE(banquero, nullptr);
  game::Animacion* a = game::crearAnimacion(kinds::descarga_electrica, *banquero);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->padre, rt::InstanceOrPlayer::instance(banquero->id));
  EXPECT_EQ(a->x, banquero->x);
  const rt::InstanceId id = a->id;
  banquero->x += 32;
  banquero->y -= 32;
  s.frames(2);
  ASSERT_EQ(s.rt().get(id), a);
  EXPECT_EQ(a->x, banquero->x);
  EXPECT_EQ(a->y, banquero->y);
  // Copied before the target is destroyed, as its pointer can't be read afterwards.
  const double x = banquero->x, y = banquero->y;
  s.rt().destroy(banquero);
  s.frames(3);
  ASSERT_EQ(s.rt().get(id), a) << "it plays on without its target";
  EXPECT_EQ(a->x, x);
  EXPECT_EQ(a->y, y);
  EXPECT_GT(vidaDe(id), 0);
  EXPECT_EQ(s.rt().get(id), nullptr);
}

TEST_F(Efectos, WithoutPadreASpellStaysWhereItWasMadeAndTheArrivalFollowsThePlayer) {
  // Made with create instead of crearAnimacion, so no target is set. Both start away from the
  // player, so an effect that follows has to jump to the player within the one frame.
  auto* suelta = s.rt().create<game::flecha_magica>(p->x + 100, p->y + 50);
  auto* login = s.rt().create<game::efecto_login>(p->x + 100, p->y + 50);
  s.frames(1);
  EXPECT_EQ(suelta->x, p->x + 100);
  EXPECT_EQ(suelta->y, p->y + 50);
  EXPECT_EQ(login->x, p->x);
  EXPECT_EQ(login->y, p->y);
}

TEST_F(Efectos, TheLevelUpBurstFollowsThePlayerThroughAStep) {
  const double y0 = p->y;
  auto* burst = s.rt().create<game::efecto_subir_lvl>(p->x, p->y);
  const rt::InstanceId id = burst->id;
  // The key stays down over the separate frames calls until the matching key up, so the player
  // keeps walking during the loop.
  s.run("key down 40");
  std::vector<double> ys;
  for (int f = 0; f < 12 && s.rt().get(id); ++f) {
    s.frames(1);
    ASSERT_EQ(s.rt().get(id), burst);
    EXPECT_EQ(burst->x, p->x);
    EXPECT_EQ(burst->y, p->y);
    ys.push_back(p->y);
  }
  s.run("key up 40");
  ASSERT_FALSE(ys.empty());
  EXPECT_GT(ys.back(), y0) << "the player was walking";
  // One cell is 32, so ending short of it means the positions compared above were taken in
  // mid-step, not just at rest on a cell.
  EXPECT_LT(ys.back(), y0 + 32) << "still inside the step";
}

// A caster may set `padre` by name (as the driver and the saves reach fields).
TEST_F(Efectos, PadreIsReachableByName) {
  auto* banquero = s.rt().create<game::npc_banquero>(p->x + 64, p->y);
  auto* a = s.rt().create<game::paralizar>(p->x, p->y);
  auto padre = rt::findField(*a, "padre");
  ASSERT_TRUE(padre.has_value());
  // -1 stands for no target. Writing an instance's id as a plain number is enough to make the
  // spell follow it from the next frame.
  EXPECT_EQ(padre->number(), -1);
  padre->setNumber(banquero->id);
  s.frames(1);
  EXPECT_EQ(a->x, banquero->x);
  EXPECT_EQ(s.rt().kinds().name(kinds::paralizar), "paralizar");
  // A shake is a known kind but not an animation over a character, so the factory gives null for
  // it.
  EXPECT_EQ(game::crearAnimacion(kinds::vibracion, *p), nullptr);
}

}  // namespace
