// The arrow pad: which touch point owns it, the arrows holding their keys one at a time, the
// standing claim, the aim and meditation that keep a walk from starting, the map change, and
// a walk by touch that follows the same path as the keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/hud_teclas.h"
#include "game/npc_basic.h"
#include "harness/scenario.h"
#include "game/controllers.h"
#include "game/flechas.h"
#include "game/paneles.h"
#include "game/teclas.h"
#include "game/panel_trabajos.h"
#include "game/pj.h"

namespace {

using game::pj;

void nuevaPartida(harness::Scenario& s) {
  if (!s.rt().sprites().has("spr_flechas")) art::paintKeySprites(s.rt().sprites());
  s.newGame();
}

// A point on each arrow, as an offset from the pad's centre.
struct Flecha {
  const char* nombre;
  int kind, tecla, dx, dy;
};
constexpr Flecha kFlechas[] = {{"abajo", kinds::flecha_abajo, 40, 0, 35},
                               {"arriba", kinds::flecha_arriba, 38, 0, -35},
                               {"izq", kinds::flecha_izq, 37, -35, 0},
                               {"der", kinds::flecha_der, 39, 35, 0}};
const Flecha& flecha(int tecla) {
  for (const Flecha& f : kFlechas)
    if (f.tecla == tecla) return f;
  return kFlechas[0];
}

// A control that reacts to new touches on the pad and runs after the whole play set.
class t_sonda : public rt::Instance {
  RT_KIND(t_sonda, rt::Instance, 996)
 public:
  int veces = 0;
  void onStep() override {
    int d = game::elegirDeviceLibre();
    if (d < 0) return;
    const rt::TouchPoint& p = rt().input().touch(d);
    if (p.pressed && game::sobreAreaFlechas(p.roomX, p.roomY)) ++veces;
  }
};

class Flechas : public ::testing::Test {
 protected:
  harness::Scenario s;
  void SetUp() override { nuevaPartida(s); }
  rt::Input& in() { return s.rt().input(); }
  pj& jugador() { return *s.rt().the<pj>(); }
  game::area_flechas& area() { return *s.rt().the<game::area_flechas>(); }
  game::flecha_basic& de(int tecla) {
    return *static_cast<game::flecha_basic*>(s.rt().firstOf(flecha(tecla).kind, true));
  }
  std::string sobre(int tecla) {
    double cx, cy;
    game::centroFlechas(cx, cy);
    return std::to_string(int(cx) + flecha(tecla).dx) + " " +
           std::to_string(int(cy) + flecha(tecla).dy);
  }
  std::string fuera() {
    const rt::View& v = s.rt().view(0);
    return std::to_string(int(v.x) + 400) + " " + std::to_string(int(v.y) + 80);
  }
  void dedo(const char* accion, int punto, const std::string& donde) {
    s.run(std::string("touch ") + accion + " " + std::to_string(punto) + " " + donde);
  }
  // Which direction keys are down, as a string of their codes.
  std::string abajo() {
    std::string r;
    for (int k = 37; k <= 40; ++k)
      if (in().isDown(k)) r += std::to_string(k);
    return r;
  }
  bool claim(int punto) { return s.rt().the<game::control_devices>()->devicesL[punto]; }
};

TEST_F(Flechas, PadStandsInTheMainViewsBottomLeftCorner) {
  const rt::View& v = s.rt().view(0);
  EXPECT_EQ(area().x, v.x + 70);
  EXPECT_EQ(area().y, v.y + v.h - 70);
  for (const Flecha& f : kFlechas) {
    SCOPED_TRACE(f.nombre);
    rt::Instance& a = *s.rt().firstOf(f.kind, true);
    EXPECT_EQ(a.x, area().x);
    EXPECT_EQ(a.y, area().y);
    EXPECT_EQ(a.image_index, f.kind == kinds::flecha_abajo    ? 0
                             : f.kind == kinds::flecha_arriba ? 1
                             : f.kind == kinds::flecha_izq    ? 2
                                                              : 3);
  }
  // The arrows' shapes: each point lies on its own arrow only, and the hub on none.
  double cx = area().x, cy = area().y;
  for (const Flecha& f : kFlechas)
    for (const Flecha& g : kFlechas)
      EXPECT_EQ(game::sobreDibujo(*s.rt().firstOf(g.kind, true), cx + f.dx, cy + f.dy),
                f.kind == g.kind)
          << f.nombre << " on " << g.nombre;
  for (const Flecha& g : kFlechas)
    EXPECT_FALSE(game::sobreDibujo(*s.rt().firstOf(g.kind, true), cx, cy));
  EXPECT_TRUE(game::sobreAreaFlechas(cx, cy));
  EXPECT_FALSE(game::sobreAreaFlechas(cx + 80, cy));
}

// Each arrow holds its own key while the finger stays on it, and nothing else.
TEST_F(Flechas, EachArrowHoldsItsKeyWhileTheFingerStays) {
  for (const Flecha& f : kFlechas) {
    SCOPED_TRACE(f.nombre);
    dedo("down", 0, sobre(f.tecla));
    s.frames(3);
    EXPECT_EQ(abajo(), std::to_string(f.tecla));
    EXPECT_EQ(de(f.tecla).apretada, 1);
    EXPECT_TRUE(game::algunaFlechaApretada());
    s.frames(20);
    EXPECT_EQ(abajo(), std::to_string(f.tecla));
    s.run("touch up 0\nframes 1");
    EXPECT_EQ(abajo(), "");
    EXPECT_EQ(de(f.tecla).apretada, 0);
    EXPECT_FALSE(game::algunaFlechaApretada());
    s.frames(20);  // let the step under way end
  }
}

// A finger sliding round the pad: the old arrow lets go in its own step and the new one takes
// over, possibly a frame later; never two keys at once.
TEST_F(Flechas, SlidingFromArrowToArrowNeverHoldsTwoKeys) {
  dedo("down", 0, sobre(40));
  s.frames(3);
  for (int siguiente : {37, 38, 39, 40, 38}) {
    SCOPED_TRACE(siguiente);
    dedo("move", 0, sobre(siguiente));
    for (int i = 0; i < 3; ++i) {
      s.frames(1);
      EXPECT_LE(in().heldArrows(), 1);
    }
    EXPECT_EQ(abajo(), std::to_string(siguiente));
  }
}

// Only a point lying on the pad takes it, the pad follows the finger it took first, and a
// second finger walks nothing while the first one's last position still lies on the pad.
TEST_F(Flechas, PadFollowsTheFingerItTookFirst) {
  EXPECT_EQ(area().deviceEnAreaFlechas, -1);
  dedo("down", 0, fuera());
  s.frames(2);
  EXPECT_EQ(area().deviceEnAreaFlechas, -1) << "a finger off the pad takes nothing";
  dedo("down", 1, sobre(40));
  s.frames(3);
  EXPECT_EQ(area().deviceEnAreaFlechas, 1);
  EXPECT_EQ(abajo(), "40");
  s.run("touch up 0\nframes 1");
  dedo("down", 2, sobre(38));
  s.frames(3);
  EXPECT_EQ(area().deviceEnAreaFlechas, 1) << "the higher point does not take over";
  EXPECT_EQ(abajo(), "40");
  s.run("touch up 1\nframes 2");
  EXPECT_EQ(abajo(), "");
  s.frames(3);
  EXPECT_EQ(area().deviceEnAreaFlechas, 1) << "the lifted finger still lies on the pad";
  EXPECT_EQ(abajo(), "");
  // Lifted and put down again, the finger gets the lowest free point, and walks.
  s.run("touch up 2\nframes 1");
  dedo("down", 0, sobre(38));
  s.frames(3);
  EXPECT_EQ(area().deviceEnAreaFlechas, 0);
  EXPECT_EQ(abajo(), "38");
}

// While the finger is down on an arrow its point stays claimed, so a control that runs later
// in the frame never sees the touch as new.
TEST_F(Flechas, ArrowClaimHidesTheTouchFromLaterControls) {
  s.run("touch down 0 " + sobre(39) + "\nframes 2\ntouch up 0\nframes 2");
  s.rt().kinds().add<t_sonda>();
  auto* sonda = s.rt().create<t_sonda>(0, 0);
  std::vector<double> claims;
  s.rt().phaseHook = [&](rt::Phase p) {
    if (p == rt::Phase::EndStep) claims.push_back(claim(0));
  };
  s.run("touch down 0 " + sobre(39) + "\nframes 3");
  s.rt().phaseHook = nullptr;
  EXPECT_EQ(sonda->veces, 0);
  EXPECT_EQ(claims, (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(abajo(), "39");
  // Released over the arrow: the claim goes and the key goes up.
  s.rt().phaseHook = [&](rt::Phase p) {
    if (p == rt::Phase::EndStep) claims.push_back(claim(0));
  };
  s.run("touch up 0\nframes 1");
  s.rt().phaseHook = nullptr;
  EXPECT_EQ(claims.back(), 0);
  EXPECT_EQ(abajo(), "");
}

// Aim over a hostile character, or meditation, keeps a new walk from starting (the point is
// still claimed); neither takes back a key already down.
TEST_F(Flechas, AimAndMeditationKeepANewWalkFromStarting) {
  struct Caso {
    const char* nombre;
    bool apunta, hostil, medita, yaCaminaba, camina;
  } casos[] = {
      {"nothing in the way", false, false, false, false, true},
      {"aim over a hostile", true, true, false, false, false},
      {"aim over a townsman", true, false, false, false, true},
      {"hostile but no aim", false, true, false, false, true},
      {"meditating", false, false, true, false, false},
      {"aim over a hostile while walking", true, true, false, true, true},
      {"meditation while walking", false, false, true, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    harness::Scenario t;
    nuevaPartida(t);
    double cx, cy;
    game::centroFlechas(cx, cy);
    std::string punto = std::to_string(int(cx) + 35) + " " + std::to_string(int(cy));
    auto* npc = t.rt().create<game::npc_basic>(cx + 35, cy);
    npc->sprite_index = t.rt().sprites().number("spr_placeholder");  // 32 x 32 round its point
    npc->hostil = c.hostil ? 1 : 0;
    pj& p = *t.rt().the<pj>();
    auto* f6 = t.rt().the<game::tecla_f6>();
    t.run("touch down 0 " + punto + "\nframes " + (c.yaCaminaba ? "3" : "0"));
    p.atacaConArco = c.apunta ? 1 : 0;
    p.alarm[game::kAlarmaFinApuntar] = -1;
    f6->teclaApretada = c.medita;
    p.mana = 0;  // with mana to gain, meditation keeps its switch on
    p.manaMax = 20;
    t.run("frames 3");
    EXPECT_EQ(t.rt().input().isDown(39), c.camina);
    EXPECT_EQ(t.rt().the<game::control_devices>()->devicesL[0], 1);
  }
}

// Walking by touch closes what would sit under the walk.
TEST_F(Flechas, WalkingClosesThePanels) {
  auto& trabajos = *s.rt().the<game::panel_trabajos>();
  auto& opciones = *s.rt().the<game::configuracion>();  // the options panel shows while it is on
  trabajos.mostrado = true;
  opciones.mostrado = true;
  dedo("down", 0, sobre(37));
  s.frames(3);
  EXPECT_EQ(trabajos.mostrado, 0);
  EXPECT_EQ(opciones.mostrado, 0);
}

// Before any finger reached the pad the arrows leave the keyboard alone; afterwards an arrow
// lets go of a physical key held while the pad's point lies off it.
TEST_F(Flechas, PhysicalKeysAndThePad) {
  s.run("key down 39\nframes 5");
  EXPECT_TRUE(in().isDown(39));
  s.run("key up 39\nframes 20");
  s.run("touch down 0 " + sobre(40) + "\nframes 2\ntouch up 0\nframes 2");
  s.run("key down 39\nframes 1");
  EXPECT_FALSE(in().isDown(39));
  // A physical key for the arrow the lifted finger lies on stays down.
  s.run("key down 40\nframes 3");
  EXPECT_TRUE(in().isDown(40));
}

// After a map change the held key survives the pad moving away from the finger for two
// frames; a release over the arrow still lets it go at once.
TEST_F(Flechas, MapChangeKeepsTheHeldKeyForTwoFrames) {
  dedo("down", 0, sobre(39));
  s.frames(3);
  ASSERT_EQ(abajo(), "39");
  game::flechasEnTeleport();
  for (const Flecha& f : kFlechas) EXPECT_EQ(de(f.tecla).PJTelep, 1);
  dedo("move", 0, fuera());
  s.frames(1);
  EXPECT_EQ(abajo(), "39");
  s.frames(1);
  EXPECT_EQ(abajo(), "");
  EXPECT_EQ(de(39).PJTelep, 0);

  dedo("move", 0, sobre(39));
  s.frames(3);
  ASSERT_EQ(abajo(), "39");
  game::flechasEnTeleport();
  s.run("touch up 0\nframes 1");
  EXPECT_EQ(abajo(), "");
}

// `valido` is kept for the save and changes nothing; an `apretada` left set with no key down
// blocks the other arrows until that arrow is pressed and released once.
TEST_F(Flechas, SavedFieldsOfTheArrows) {
  for (const Flecha& f : kFlechas) EXPECT_EQ(de(f.tecla).valido, 1);
  de(39).valido = 0;
  dedo("down", 0, sobre(39));
  s.frames(3);
  EXPECT_EQ(abajo(), "39");
  s.run("touch up 0\nframes 20");

  de(37).apretada = 1;
  dedo("down", 0, sobre(40));
  s.frames(3);
  EXPECT_EQ(abajo(), "");
  dedo("move", 0, sobre(37));
  s.frames(2);
  s.run("touch up 0\nframes 2");
  EXPECT_EQ(de(37).apretada, 0);
  dedo("down", 0, sobre(40));
  s.frames(3);
  EXPECT_EQ(abajo(), "40");
}

// The walk by touch follows the keyboard's path cell for cell. A finger on the screen stays
// on its arrow while the view follows the player, since touches are mapped through the view
// every frame. Each stretch's length keeps clear of a step's boundary, since the pad's key
// goes down two frames after the finger lands.
TEST(FlechasCamino, TouchWalksTheSamePathAsTheKeyboard) {
  struct Tramo {
    int tecla, frames;
  };
  const Tramo tramos[] = {{39, 30}, {40, 20}, {37, 33}, {38, 45}};
  auto camino = [&](bool tactil) {
    harness::Scenario s;
    nuevaPartida(s);
    pj& p = *s.rt().the<pj>();
    std::vector<std::pair<double, double>> celdas{{p.x, p.y}};
    for (const Tramo& t : tramos) {
      const Flecha& f = flecha(t.tecla);
      double cx, cy;
      game::centroFlechas(cx, cy);
      s.run(tactil ? "touch down 0 " + std::to_string(int(cx) + f.dx) + " " +
                         std::to_string(int(cy) + f.dy)
                   : "key down " + std::to_string(t.tecla));
      for (int i = 0; i < t.frames + 20; ++i) {
        if (i == t.frames) s.run(tactil ? "touch up 0" : "key up " + std::to_string(t.tecla));
        s.frames(1);
        if (p.pasos == 0 && (celdas.empty() || celdas.back() != std::make_pair(p.x, p.y)))
          celdas.emplace_back(p.x, p.y);
      }
    }
    return celdas;
  };
  auto teclado = camino(false);
  auto tactil = camino(true);
  EXPECT_GT(teclado.size(), 5u);
  EXPECT_EQ(teclado, tactil);
}

}  // namespace
