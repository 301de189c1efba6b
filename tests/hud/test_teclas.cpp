// The on-screen action keys: their virtual keys, the dead player's refusals, the meditation
// switch, the bar swap and the pressed picture that outlives the handler by two frames.
#include <gtest/gtest.h>

#include <string>

#include "art/hud_teclas.h"
#include "harness/scenario.h"
#include "game/controllers.h"
#include "game/flechas.h"
#include "game/mensajes.h"
#include "game/teclas.h"
#include "game/inventario.h"
#include "game/hechizos.h"
#include "game/pj.h"
#include "runtime/field_access.h"

namespace {

using game::pj;

// The floating texts made after the instance id `desde`, in order, joined.
std::string avisosDesde(rt::Runtime& r, rt::InstanceId desde) {
  std::string dicho;
  r.forEach<game::INFO>([&](game::INFO& i) {
    if (i.id > desde) dicho += i.texto;
  });
  return dicho;
}
rt::InstanceId ultimoId(rt::Runtime& r) {
  rt::InstanceId id = 0;
  for (rt::Instance* i : r.instances()) id = std::max(id, i->id);
  return id;
}

class Teclas : public ::testing::Test {
 protected:
  harness::Scenario s;
  void SetUp() override {
    if (!s.rt().sprites().has("spr_tecla_ctrl")) art::paintKeySprites(s.rt().sprites());
    s.newGame();
  }
  pj& jugador() { return *s.rt().the<pj>(); }
  rt::Input& in() { return s.rt().input(); }
  template <class T>
  T& una() {
    return *s.rt().the<T>();
  }
  // A finger landing on the middle of a key's face, as room coordinates in the strip.
  std::string en(const rt::Instance& k) {
    return std::to_string(int(k.x) + 11) + " " + std::to_string(int(k.y) + 15);
  }
  void tocar(const rt::Instance& k, int punto = 0) {
    s.run("touch down " + std::to_string(punto) + " " + en(k) + "\nframes 1");
  }
  // A tap on the map, which moves point 0 off every key.
  std::string lejos() {
    const rt::View& v = s.rt().view(0);
    return "touch down 0 " + std::to_string(int(v.x) + 320) + " " + std::to_string(int(v.y) + 100) +
           "\nframes 1\ntouch up 0\nframes 1";
  }
  void soltar(int punto = 0) { s.run("touch up " + std::to_string(punto) + "\nframes 1"); }
  // Finger 0 landing on the pad's right arrow.
  std::string enFlechaDerecha() {
    auto& pad = una<game::area_flechas>();
    return "touch down 0 " + std::to_string(int(pad.x) + 35) + " " + std::to_string(int(pad.y));
  }
  std::string avisosDesde(rt::InstanceId desde) { return ::avisosDesde(s.rt(), desde); }
};

// The four keys that press a virtual key, each on its bar: the key goes down in the frame the
// finger lands, and the key's pressed picture shows.
struct Virtual {
  const char* nombre;
  int kind;
  int codigo;
  bool barraHechizos;
  int apretado;
  bool conManejador = false;  // the player's handler of the key runs and lets it go
};

TEST_F(Teclas, EachKeyPressesItsVirtualKeyOnANewTouch) {
  const Virtual casos[] = {{"ctrl", kinds::tecla_ctrl, 17, false, 1, true},
                           {"A", kinds::tecla_A, 65, false, 1, true},
                           {"U", kinds::tecla_U, 85, false, 1, true},
                           {"lanzar", kinds::tecla_lanzar, 76, true, 1, true}};
  for (const Virtual& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.barraHechizos) {
      s.run("tap tecla_hechizos\nframes 2");
      ASSERT_FALSE(una<game::inventario>().visible);
    }
    rt::Instance& k = *s.rt().firstOf(c.kind, true);
    EXPECT_FALSE(in().isDown(c.codigo));
    tocar(k);
    EXPECT_TRUE(in().isDown(c.codigo));
    EXPECT_EQ(k.image_index, c.apretado);
    // The finger's last position still lies on the key: the key stays down for its handler,
    // and each key's handler lets it go when it has run.
    soltar();
    EXPECT_EQ(in().isDown(c.codigo), !c.conManejador);
    // A finger that lands elsewhere moves point 0 off the key, which lets it go.
    s.run(lejos());
    EXPECT_FALSE(in().isDown(c.codigo));
    if (c.barraHechizos) s.run("tap tecla_inventario\nframes 2");
  }
}

TEST_F(Teclas, AttackMarksThatThePressCameFromTheScreen) {
  tocar(una<game::tecla_ctrl>());
  EXPECT_EQ(una<game::tecla_ctrl>().teclaApretada, 1);
  // The attack handler's end: the key goes up, the mark clears, the picture waits two frames.
  game::terminarTeclaVirtual(17);
  EXPECT_FALSE(in().isDown(17));
  EXPECT_EQ(una<game::tecla_ctrl>().teclaApretada, 0);
  // A physical 17 sets no mark.
  soltar();
  s.run(lejos() + "\nkey down 17\nframes 2");
  EXPECT_EQ(una<game::tecla_ctrl>().teclaApretada, 0);
}

// After a handler has run, the key's pressed picture stays exactly two more frames, and the use
// key comes back to the rest frame of the bar then shown.
TEST_F(Teclas, PressedPictureLastsTwoFramesAfterTheHandler) {
  struct Caso {
    int kind, codigo;
  } casos[] = {{kinds::tecla_ctrl, 17}, {kinds::tecla_A, 65}, {kinds::tecla_U, 85}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    rt::Instance& k = *s.rt().firstOf(c.kind, true);
    tocar(k);
    soltar();  // the lifted finger still lies on the key
    game::terminarTeclaVirtual(c.codigo);
    s.frames(1);
    EXPECT_EQ(k.image_index, 1);
    s.frames(1);
    EXPECT_EQ(k.image_index, 0);
    s.run(lejos());
  }
}

TEST_F(Teclas, DeadPlayerIsToldAndNothingIsPressed) {
  jugador().muerto = true;
  const Virtual casos[] = {{"ctrl", kinds::tecla_ctrl, 17, false, 0},
                           {"A", kinds::tecla_A, 65, false, 0},
                           {"lanzar", kinds::tecla_lanzar, 76, true, 0},
                           {"meditar", kinds::tecla_f6, -1, false, 0}};
  for (const Virtual& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.barraHechizos) s.run("tap tecla_hechizos\nframes 2");
    rt::Instance& k = *s.rt().firstOf(c.kind, true);
    rt::InstanceId antes = ultimoId(s.rt());
    tocar(k);
    if (c.codigo >= 0) {
      EXPECT_FALSE(in().isDown(c.codigo));
    }
    EXPECT_EQ(k.image_index, 0);
    EXPECT_EQ(avisosDesde(antes), game::kTextoMuerto);
    soltar();
    if (c.barraHechizos) s.run("tap tecla_inventario\nframes 2");
  }
  EXPECT_EQ(una<game::tecla_ctrl>().teclaApretada, 0);
  EXPECT_EQ(una<game::tecla_f6>().teclaApretada, 0);
  // The use key refuses a dead player silently when nothing, or anything but a boat or the
  // rune, is selected.
  rt::InstanceId antes = ultimoId(s.rt());
  tocar(una<game::tecla_U>());
  EXPECT_FALSE(in().isDown(85));
  EXPECT_EQ(avisosDesde(antes), "");
}

// A dead player may still use a boat or the rune from the use key; other items do nothing.
TEST_F(Teclas, DeadPlayerUsesOnlyABoatOrTheRune) {
  auto& inv = una<game::inventario>();
  auto sel = rt::findField(inv, "seleccionado");
  auto tipos = rt::findField(inv, "tipoInv");
  auto indices = rt::findField(inv, "indiceInv");
  if (!sel || !tipos || !indices) GTEST_SKIP() << "the inventory has no slots yet";
  jugador().muerto = true;
  struct Caso {
    const char* tipo;
    bool usa;
  } casos[] = {{"runa", true}, {"barca", true}, {"pocion", false}, {"comida", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    indices->at(3).setNumber(145);
    tipos->at(3).setText(c.tipo);
    sel->setNumber(145);
    rt::InstanceId antes = ultimoId(s.rt());
    tocar(una<game::tecla_U>());
    EXPECT_EQ(in().isDown(85), c.usa);
    EXPECT_EQ(avisosDesde(antes), "");
    soltar();
    s.run(lejos());
  }
}

TEST_F(Teclas, BarSwapShowsTheSpellBarAtOnceAndTradesTheKeysOneFrameLater) {
  auto& inv = una<game::inventario>();
  auto& hech = una<game::hechizos>();
  auto& aHechizos = una<game::tecla_hechizos>();
  auto& aInventario = una<game::tecla_inventario>();
  // The start of play: the inventory bar and the key that leads away from it.
  EXPECT_TRUE(inv.visible);
  EXPECT_FALSE(hech.visible);
  EXPECT_TRUE(aHechizos.visible);
  EXPECT_FALSE(aInventario.visible);
  EXPECT_TRUE(una<game::tecla_T>().visible);
  EXPECT_FALSE(una<game::tecla_lanzar>().visible);

  tocar(aHechizos);  // the finger stays down on the shared spot
  EXPECT_FALSE(inv.visible);
  EXPECT_TRUE(hech.visible);
  EXPECT_FALSE(una<game::tecla_T>().visible);
  EXPECT_TRUE(una<game::tecla_lanzar>().visible);
  EXPECT_EQ(una<game::tecla_U>().image_index, 2);
  EXPECT_TRUE(aHechizos.visible);  // they trade places only in the next frame
  s.frames(3);
  EXPECT_FALSE(aHechizos.visible);
  EXPECT_TRUE(aInventario.visible);
  EXPECT_TRUE(hech.visible) << "the key that came into view took the touch that brought it";

  // A second tap goes back, the mirror of the first.
  soltar();
  tocar(aInventario);
  EXPECT_TRUE(inv.visible);
  EXPECT_FALSE(hech.visible);
  EXPECT_TRUE(una<game::tecla_T>().visible);
  EXPECT_FALSE(una<game::tecla_lanzar>().visible);
  EXPECT_EQ(una<game::tecla_U>().image_index, 0);
  s.frames(2);
  EXPECT_TRUE(aHechizos.visible);
  EXPECT_FALSE(aInventario.visible);
}

TEST_F(Teclas, CastKeyIgnoresTouchesWhileTheInventoryBarIsShown) {
  auto& lanzar = una<game::tecla_lanzar>();
  // Hidden and under the use key, but its shape is there: a touch on it is not enough.
  tocar(lanzar);
  EXPECT_FALSE(in().isDown(76));
  EXPECT_EQ(lanzar.image_index, 0);
  // With the spell bar the same spot casts, and the use key under it keeps out.
  soltar();
  s.run("tap tecla_hechizos\nframes 2\n" + lejos());
  tocar(lanzar);
  EXPECT_TRUE(in().isDown(76));
  EXPECT_FALSE(in().isDown(85));
}

// The meditate key, by the player's state: each row taps once in a new game.
TEST(TeclasMeditar, SwitchRules) {
  struct Caso {
    const char* nombre;
    double muerto;
    bool aMitadDePaso, flecha;
    double mana, manaMax, antes, despues;
    const char* texto;
  } casos[] = {
      {"low mana switches on", 0, false, false, 5, 20, 0, 1, ""},
      {"a second tap switches off", 0, false, false, 5, 20, 1, 0, ""},
      {"off even at full mana", 0, false, false, 20, 20, 1, 0, ""},
      {"full mana: nothing, silently", 0, false, false, 20, 20, 0, 0, ""},
      {"mid-step", 0, true, false, 5, 20, 0, 0, game::kTextoMeditarEnMovimiento},
      {"mid-step keeps it on", 0, true, false, 5, 20, 1, 1, game::kTextoMeditarEnMovimiento},
      {"walking by touch", 0, false, true, 5, 20, 0, 0, game::kTextoMeditarEnMovimiento},
      {"dead", 1, false, false, 5, 20, 0, 0, game::kTextoMuerto},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    harness::Scenario t;
    if (!t.rt().sprites().has("spr_tecla_f6")) art::paintKeySprites(t.rt().sprites());
    pj& p = *t.newGame();
    auto& f6 = *t.rt().the<game::tecla_f6>();
    f6.teclaApretada = c.antes;
    t.rt().the<game::flecha_izq>()->apretada = c.flecha;
    p.muerto = c.muerto;
    p.mana = c.mana;
    p.manaMax = c.manaMax;
    if (c.aMitadDePaso) p.pasos = 5;  // the player's own step keeps it from standing still
    rt::InstanceId antes = ultimoId(t.rt());
    t.run("touch down 0 " + std::to_string(int(f6.x) + 11) + " " + std::to_string(int(f6.y) + 15) +
          "\nframes 1");
    EXPECT_EQ(f6.teclaApretada, c.despues);
    EXPECT_EQ(avisosDesde(t.rt(), antes), c.texto);
  }
}

TEST_F(Teclas, MeditateKeyShowsWhetherThePlayerMeditates) {
  auto& f6 = una<game::tecla_f6>();
  EXPECT_EQ(f6.image_index, 0);
  jugador().meditando = true;
  s.frames(1);
  EXPECT_EQ(f6.image_index, 1);
}

// Two fingers one after the other on the attack key, the first held: each new touch presses
// 17 again; a finger that slides onto the key presses nothing.
TEST_F(Teclas, EveryNewTouchPressesAgainASlideDoesNot) {
  auto& ctrl = una<game::tecla_ctrl>();
  tocar(ctrl, 0);
  game::terminarTeclaVirtual(17);
  s.frames(1);
  EXPECT_FALSE(in().isDown(17));
  tocar(ctrl, 1);
  EXPECT_TRUE(in().isDown(17));
  game::terminarTeclaVirtual(17);
  const rt::View& v = s.rt().view(0);
  s.run("touch up 0\ntouch up 1\nframes 1\ntouch down 0 " + std::to_string(int(v.x) + 320) + " " +
        std::to_string(int(v.y) + 100) + "\nframes 1");
  s.run("touch move 0 " + en(ctrl) + "\nframes 2");
  EXPECT_FALSE(in().isDown(17));
}

// The strip is the dark bar rather than the map under it, and a finger held on the pad's right
// arrow lights it.
TEST_F(Teclas, StripIsADarkBarAndAHeldArrowLights) {
  s.run(enFlechaDerecha() + "\nframes 3");
  EXPECT_EQ(una<game::flecha_der>().apretada, 1);
  // The plate covers the whole strip: not a pixel of the map's water shows through.
  const rt::Sprite* plate = s.rt().sprites().get(art::kSprFranjaHud);
  ASSERT_NE(plate, nullptr);
  for (uint32_t px : plate->frames[0].px) ASSERT_EQ(px >> 24, 0xFFu);
}

// The strip and its keys at rest, with a key pressed, with the spell bar and with the pad's
// arrow held, for a person to look at (the `review` label).
using TeclasReview = Teclas;

TEST_F(TeclasReview, StripAtRestPressedWithSpellsAndWithAnArrow) {
  std::string dir = ::testing::TempDir();
  s.run("screenshot " + dir + "teclas_reposo.png");
  tocar(una<game::tecla_ctrl>());
  s.run("screenshot " + dir + "teclas_ataque.png");
  soltar();
  s.run("tap tecla_hechizos\nframes 2");
  s.run("screenshot " + dir + "teclas_hechizos.png");
  s.run(enFlechaDerecha() + "\nframes 3\nscreenshot " + dir + "teclas_flecha.png");
}

}  // namespace
