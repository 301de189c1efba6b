// The buttons on the edges of the main view: where they sit, what a tap on each does, the help
// button's blinking, the safety's hold over attacks on citizens, and the pause they open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "art/hud_botones.h"
#include "creatures/criatura.h"
#include "creatures/npc_prueba.h"
#include "game/ini_access.h"
#include "harness/scenario.h"
#include "game/controllers.h"
#include "game/flechas.h"
#include "game/mensajes.h"
#include "game/paneles.h"
#include "platform/common/recording_audio.h"
#include "game/pj.h"
#include "runtime/field_access.h"
#include "game/persona.h"
#include "game/pausa_activa.h"
#include "map/map_predicates.h"

namespace {

constexpr int kSafeRoom = 83, kWildRoom = 84;

class Botones : public ::testing::Test {
 protected:
  harness::Scenario s;
  game::pj* p = nullptr;

  explicit Botones(int room = kSafeRoom) : room_(room) {}
  void SetUp() override { p = s.newGame(room_); }
  template <class T>
  T& una() {
    return *s.rt().the<T>();
  }
  // The middle of a button's picture, as room coordinates.
  std::string centro(const rt::Instance& b) {
    rt::Box box = s.rt().box(b);
    return std::to_string(int((box.left + box.right) / 2)) + " " +
           std::to_string(int((box.top + box.bottom) / 2));
  }
  void tocar(const rt::Instance& b, int punto = 0) {
    s.run("touch down " + std::to_string(punto) + " " + centro(b) + "\nframes 1");
  }
  void soltar(int punto = 0) { s.run("touch up " + std::to_string(punto) + "\nframes 1"); }
  void tap(const rt::Instance& b) {
    tocar(b);
    soltar();
  }
  std::vector<std::string> textos() {
    std::vector<std::string> t;
    s.rt().forEach<game::INFO>([&](game::INFO& i) { t.push_back(i.texto); });
    return t;
  }
  bool pausado() { return !game::noEstaEnPausa(s.rt()); }

 private:
  int room_;
};

// Each picture hangs from its anchor on the view's edge, lies wholly inside the view, and
// follows the view when it moves.
TEST_F(Botones, EachButtonSitsAtItsAnchorInsideTheView) {
  struct Caso {
    const char* nombre;
    int kind;
    int sprite;
    double dx, dy;  // from the view's top-left corner; W and H are the view's size
    double porW, porH;
  };
  const Caso casos[] = {
      {"safety", kinds::seguro, art::kSprSeguro, 0, 0, 1, 1},
      {"help", kinds::ayuda, art::kSprAyuda, -2, 2, 1, 0},
      {"options", kinds::configuracion, art::kSprOpciones, -2, 26, 1, 0},
      {"pause", kinds::boton_pausa, art::kSprPausa, 0, 0, 0.5, 0},
  };
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    if (vuelta == 1) {  // the view follows the player far away
      p->x -= 480;
      p->y -= 320;
      s.frames(3);
    }
    const rt::View& v = s.rt().view(0);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + (vuelta ? " after the view moved" : ""));
      rt::Instance* b = s.rt().firstOf(c.kind, true);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->sprite_index, c.sprite);
      EXPECT_DOUBLE_EQ(b->x, v.x + c.porW * v.w + c.dx);
      EXPECT_DOUBLE_EQ(b->y, v.y + c.porH * v.h + c.dy);
      rt::Box box = s.rt().box(*b);
      EXPECT_GE(box.left, v.x);
      EXPECT_GE(box.top, v.y);
      EXPECT_LE(box.right, v.x + v.w);
      EXPECT_LE(box.bottom, v.y + v.h);
      // Where a tap lands the picture is painted, so the finger counts.
      EXPECT_TRUE(game::sobreDibujo(*b, (box.left + box.right) / 2, (box.top + box.bottom) / 2));
    }
  }
  EXPECT_EQ(s.rt().sprites().get(art::kSprSeguro)->frameCount(), 2);
  EXPECT_EQ(s.rt().sprites().get(art::kSprAyuda)->frameCount(), 2);
}

// A held finger acts once; the button acts again only on a new press.
TEST_F(Botones, AHeldFingerActsOnceAndANewPressActsAgain) {
  struct Caso {
    const char* nombre;
    int kind;
    const char* campo;
    double antes, despues;
  };
  const Caso casos[] = {
      {"safety", kinds::seguro, "activo", 1, 0},
      {"help", kinds::ayuda, "mostrado", 0, 1},
      {"options", kinds::configuracion, "mostrado", 0, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    rt::Instance& b = *s.rt().firstOf(c.kind, true);
    auto valor = [&] { return rt::findField(b, c.campo)->number(); };
    ASSERT_EQ(valor(), c.antes);
    tocar(b);
    EXPECT_EQ(valor(), c.despues);
    s.frames(20);
    EXPECT_EQ(valor(), c.despues) << "a held finger acts once";
    soltar();
    EXPECT_EQ(valor(), c.despues);
    tap(b);
    EXPECT_EQ(valor(), c.antes);
  }
}

TEST_F(Botones, TheSafetyFlipsWithItsMessageAndItsFrame) {
  auto& seg = una<game::seguro>();
  EXPECT_EQ(seg.image_index, 1);
  tap(seg);
  EXPECT_EQ(seg.activo, 0);
  EXPECT_EQ(seg.image_index, 0);
  ASSERT_EQ(textos(), std::vector<std::string>{game::kTextoSeguroDesactivado});
  auto* info = s.rt().the<game::INFO>();
  EXPECT_EQ(info->color, game::colorRGB(255, 255, 255));
  EXPECT_EQ(info->tiempo, -1) << "it rises and fades";
  s.frames(200);
  tap(seg);
  EXPECT_EQ(seg.activo, 1);
  EXPECT_EQ(seg.image_index, 1);
  EXPECT_EQ(textos(), std::vector<std::string>{game::kTextoSeguroActivado});
}

TEST_F(Botones, TheManualAndTheOptionsPanelCloseEachOther) {
  auto& ay = una<game::ayuda>();
  auto& conf = una<game::configuracion>();
  EXPECT_EQ(conf.mostrado, 0) << "the panel starts hidden";
  tap(conf);
  EXPECT_EQ(conf.mostrado, 1);
  tap(ay);  // opening the manual closes the panel
  EXPECT_EQ(ay.mostrado, 1);
  EXPECT_EQ(conf.mostrado, 0);
  tap(conf);  // opening the panel closes the manual
  EXPECT_EQ(conf.mostrado, 1);
  EXPECT_EQ(ay.mostrado, 0);
  tap(conf);
  EXPECT_EQ(conf.mostrado, 0);
  EXPECT_EQ(ay.mostrado, 0) << "closing the panel leaves the manual closed";
  // Closing the manual leaves the panel alone.
  tap(ay);
  conf.mostrado = true;
  tap(ay);
  EXPECT_EQ(ay.mostrado, 0);
  EXPECT_EQ(conf.mostrado, 1);
}

// In a new game the help button blinks until its first touch, whether that touch opens the
// manual or closes it, and never again after.
TEST_F(Botones, TheHelpButtonBlinksUntilItsFirstTouch) {
  for (double abierto : {0.0, 1.0}) {
    SCOPED_TRACE(abierto ? "closing tap" : "opening tap");
    harness::Scenario otra;
    otra.newGame();
    auto& ay = *otra.rt().the<game::ayuda>();
    ay.mostrado = abierto;
    std::vector<double> cuadros;
    for (int f = 0; f < 91; ++f) {
      otra.frames(1);
      cuadros.push_back(ay.image_index);
    }
    std::vector<int> cambios;
    for (size_t f = 1; f < cuadros.size(); ++f)
      if (cuadros[f] != cuadros[f - 1]) cambios.push_back(int(f));
    ASSERT_EQ(cambios.size(), 2u);
    EXPECT_EQ(cambios[1] - cambios[0], game::kPeriodoTitileo);
    if (ay.image_index < 0.5) otra.frames(45);  // tap while it shows the lit frame
    ASSERT_EQ(ay.image_index, 1);
    rt::Box b = otra.rt().box(ay);
    otra.run("touch down 0 " + std::to_string(int((b.left + b.right) / 2)) + " " +
             std::to_string(int((b.top + b.bottom) / 2)) + "\nframes 1\ntouch up 0\nframes 1");
    EXPECT_EQ(ay.mostrado, 1 - abierto);
    EXPECT_EQ(ay.titilando, 0);
    EXPECT_EQ(ay.alarm[0], -1);
    for (int f = 0; f < 100; ++f) {
      otra.frames(1);
      ASSERT_EQ(ay.image_index, 0) << "frame " << f;
    }
  }
}

// Two fingers landing in one frame on two buttons: only the lower touch point is examined, and
// the other press is not taken then or later while it is held.
TEST_F(Botones, TwoFingersLandingTogetherOnlyTheLowerPointActs) {
  auto& seg = una<game::seguro>();
  auto& conf = una<game::configuracion>();
  s.run("touch down 0 " + centro(conf) + "\ntouch down 1 " + centro(seg) + "\nframes 1");
  EXPECT_EQ(conf.mostrado, 1);
  EXPECT_EQ(seg.activo, 1);
  s.frames(10);
  EXPECT_EQ(seg.activo, 1);
  soltar(0);
  s.frames(10);
  EXPECT_EQ(seg.activo, 1) << "a held press is never taken late";
}

// The pause opens only while the player stands on a cell and no arrow of the pad is held; the
// same tap pressed again once that is over opens it.
TEST_F(Botones, ThePauseButtonWaitsForAStandingPlayerAndFreeArrows) {
  auto& boton = una<game::boton_pausa>();
  // Mid-step: a physical arrow key starts a walk down.
  s.run("key down 40\nframes 1\nkey up 40");
  ASSERT_EQ(p->puedeMoverse, 0);
  tap(boton);
  EXPECT_FALSE(pausado());
  for (int i = 0; i < 30 && !p->puedeMoverse; ++i) s.frames(1);
  ASSERT_EQ(p->puedeMoverse, 1);
  // An arrow of the pad held (as a finger on it leaves it).
  auto& abajo = una<game::flecha_abajo>();
  abajo.apretada = true;
  tap(boton);
  EXPECT_FALSE(pausado());
  abajo.apretada = false;
  tap(boton);
  EXPECT_TRUE(pausado());
  rt::Instance* pausa = s.rt().firstOf(kinds::pausa, true);
  ASSERT_NE(pausa, nullptr);
  EXPECT_EQ(pausa->x, 0);
  EXPECT_EQ(pausa->y, 0);
}

// The safety decides whether the player may attack a citizen: on, the swing is refused; a tap
// switches it off and the same swing goes ahead.
class BotonesFuera : public Botones {
 protected:
  BotonesFuera() : Botones(kWildRoom) {}
};

TEST_F(BotonesFuera, TheSafetyHoldsBackAttacksOnCitizens) {
  p->direccion = 0;
  s.rt().forEachKind(kinds::npc_basic, [&](rt::Instance& c) {
    if (dynamic_cast<game::criatura*>(&c)) s.rt().destroy(&c);
  });
  auto* ia = s.rt().create<game::persona>(p->x, p->y + 32);
  harness::plantada(*ia);
  ia->yaHablo = true;
  ia->evasion = 5000;  // every swing misses: the rule is all that is tested
  auto golpe = [&] {
    for (int i = 0; i < 60 && !p->puedeAtacar; ++i) s.frames(1);
    s.run("tap tecla_ctrl\nframes 1");
  };
  golpe();
  EXPECT_EQ(textos(), std::vector<std::string>{"Desactivá el seguro para atacar ciudadanos"});
  EXPECT_EQ(p->energia, p->energiaMax);
  EXPECT_EQ(p->pk, 0);
  s.frames(200);
  tap(una<game::seguro>());
  s.frames(200);
  golpe();
  auto t = textos();
  EXPECT_NE(std::find(t.begin(), t.end(), "¡Fallás!"), t.end());
  EXPECT_EQ(p->pk, 1) << "attacking a citizen makes the player a criminal";
}

// A loaded game takes the saved safety, and its picture shows it from the first frame.
TEST(BotonesCarga, ALoadedGameWithTheSafetyOffShowsItsOffFrame) {
  for (double guardado : {0.0, 1.0}) {
    harness::Scenario s;
    ASSERT_TRUE(game::enc(s.rt(), "partida3.ini",
                          "[obj_seguro]\nactivo=\"" + std::to_string(int(guardado)) + "\"\n"));
    harness::crearPlaySet(3);
    s.run("goto 83\nframes 1");
    auto& seg = *s.rt().the<game::seguro>();
    EXPECT_EQ(seg.activo, guardado);
    EXPECT_EQ(seg.image_index, guardado);
    auto& ay = *s.rt().the<game::ayuda>();
    EXPECT_EQ(ay.titilando, 0);
    EXPECT_EQ(ay.mostrado, 0);
    EXPECT_EQ(s.rt().the<game::configuracion>()->mostrado, 0);
  }
}

// The buttons as the overlay draws them, for review: the safety on, then off, then the pause.
TEST(BotonesHudReview, SafetyOnThenOffThenThePause) {
  harness::Scenario s;
  s.newGame();
  const std::string dir = ::testing::TempDir();
  s.run("screenshot " + dir + "botones_hud.png");
  s.run("tap seguro\nframes 1");
  s.run("screenshot " + dir + "botones_hud_sin_seguro.png");
  s.run("frames 100\ntap boton_pausa\nframes 2");
  s.run("screenshot " + dir + "botones_hud_pausa.png");
  for (const char* f : {"botones_hud.png", "botones_hud_sin_seguro.png", "botones_hud_pausa.png"})
    EXPECT_TRUE(std::filesystem::exists(dir + f)) << f;
}

}  // namespace
