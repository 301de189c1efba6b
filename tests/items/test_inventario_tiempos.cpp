// The bag's timed effects: the drop of the bag after a death, the end of a potion's boost and
// the polar cold.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/kind_numbers.h"
#include "harness/scenario.h"
#include "game/mensajes.h"
#include "game/inventario.h"
#include "items/suelo.h"
#include "game/pj.h"

namespace {

constexpr int kMuerte = game::inventario::kAlarmaMuerte,
              kTirarSlot = game::inventario::kAlarmaTirarSlot,
              kDopa = game::inventario::kAlarmaDopa, kFrio = game::inventario::kAlarmaFrio;

class Tiempos : public ::testing::Test {
 protected:
  void empezar(int room = 83) {
    p = s.newGame(room);
    ASSERT_NE(p, nullptr);
    inv = s.rt().the<game::inventario>();
    ASSERT_NE(inv, nullptr);
  }
  // What a death does to start the drop.
  void morir() {
    inv->indiceTirarItems = 0;
    inv->alarm[kMuerte] = 1;
  }
  int pilas() { return s.rt().count<game::item>(); }
  std::vector<game::INFO*> textos(const std::string& texto) {
    std::vector<game::INFO*> v;
    s.rt().forEach<game::INFO>([&](game::INFO& i) {
      if (i.texto == texto) v.push_back(&i);
    });
    return v;
  }
  bool hayTexto(const std::string& texto) { return !textos(texto).empty(); }
  // The cold's texts: a minus and a number.
  std::vector<game::INFO*> textosDeFrio() {
    std::vector<game::INFO*> v;
    s.rt().forEach<game::INFO>([&](game::INFO& i) {
      if (!i.texto.empty() && i.texto[0] == '-') v.push_back(&i);
    });
    return v;
  }

  harness::Scenario s;
  game::pj* p = nullptr;
  game::inventario* inv = nullptr;
};

// ---- The death drop ----

using Pila = std::tuple<double, double, data::TipoItem>;  // indice, cantidad, tipo

TEST_F(Tiempos, TheDropLeavesOnlyTheKeptItemsAndLaysEveryOtherStackOnTheGround) {
  empezar();
  struct Slot {
    int slot, item;
    double cant;
    bool queda;
  };
  // The kept ones and their neighbours in number, so an off-by-one in the ranges shows.
  const Slot bolsa[] = {{0, 101, 37, false},   {1, 144, 1, true},   {3, 143, 9, false},
                        {4, 145, 1, true},     {6, 163, 1, false},  {7, 164, 1, true},
                        {10, 211, 1, true},    {11, 212, 1, false}, {12, 146, 1, false},
                        {15, 116, 250, false}, {19, 30, 100, false}};
  for (int k = 0; k < game::kSlotsInv; ++k) inv->vaciarSlot(k);
  std::multiset<Pila> esperadas;
  for (const Slot& b : bolsa) {
    inv->llenarSlot(b.slot, b.item, b.cant);
    if (!b.queda) esperadas.insert({b.item, b.cant, inv->tipoInv[b.slot]});
  }
  // A dropped item selected in a slot of its own.
  inv->seleccionado = 143;
  inv->posSeleccionado = 3;
  const double x = p->x, y = p->y;

  morir();
  s.run("key down 40");  // the player tries to walk away meanwhile
  s.frames(1);
  EXPECT_EQ(p->inmovilizado, 1);
  EXPECT_EQ(pilas(), 0) << "slot 0 goes on the next frame";
  s.frames(4);  // slots 0 to 3
  EXPECT_EQ(pilas(), 2);
  EXPECT_EQ(inv->indiceInv[0], -1);
  EXPECT_EQ(inv->indiceInv[3], -1);
  EXPECT_EQ(inv->seleccionado, -1);
  EXPECT_EQ(inv->posSeleccionado, -1);
  EXPECT_EQ(inv->indiceInv[15], 116) << "not reached yet";
  s.frames(15);  // slots 4 to 18
  EXPECT_EQ(pilas(), 6);
  EXPECT_EQ(p->inmovilizado, 1);
  EXPECT_EQ(p->x, x);
  EXPECT_EQ(p->y, y) << "held in place";
  s.frames(1);  // slot 19, the last
  EXPECT_EQ(pilas(), 7);
  EXPECT_EQ(p->inmovilizado, 0);
  EXPECT_EQ(inv->indiceTirarItems, 0);
  EXPECT_LT(inv->alarm[kTirarSlot], 0);
  // Freed on that same frame: the held key starts a step, which ends a cell further on.
  s.run("key up 40");
  s.frames(13);
  EXPECT_EQ(p->y, y + 32) << "free to walk once the bag is empty";

  for (const Slot& b : bolsa) {
    SCOPED_TRACE(b.slot);
    EXPECT_EQ(inv->indiceInv[b.slot], b.queda ? b.item : -1);
    EXPECT_EQ(inv->cantInv[b.slot], b.queda ? b.cant : 0);
    if (!b.queda) {
      EXPECT_EQ(inv->nombreInv[b.slot], "Vacío");
      EXPECT_EQ(inv->tipoInv[b.slot], data::TipoItem::Ninguno);
    }
  }
  std::multiset<Pila> suelo;
  s.rt().forEach<game::item>([&](game::item& i) {
    suelo.insert({i.indice, i.cantidad, i.tipo});
    EXPECT_TRUE(i.visible);
    EXPECT_NE(i.x * 100000 + i.y, x * 100000 + y) << "moved off the player's cell";
    EXPECT_LE(std::abs(i.x - x), 4 * 32);
    EXPECT_LE(std::abs(i.y - y), 4 * 32);
  });
  EXPECT_EQ(suelo, esperadas);
}

TEST_F(Tiempos, ASelectedKeptItemStaysSelected) {
  empezar();
  inv->llenarSlot(9, 145, 1);
  inv->seleccionado = 145;
  inv->posSeleccionado = 9;
  morir();
  s.frames(25);
  EXPECT_EQ(inv->seleccionado, 145);
  EXPECT_EQ(inv->posSeleccionado, 9);
  EXPECT_EQ(inv->indiceInv[9], 145);
}

TEST_F(Tiempos, ADeathMidStepDropsFromTheFrameAfterTheStepEnds) {
  empezar();
  const double y = p->y;
  s.run("key down 40\nframes 1\nkey up 40");
  ASSERT_EQ(p->puedeMoverse, 0) << "walking";
  morir();
  int esperados = 0;
  while (!p->puedeMoverse && esperados < 20) {
    EXPECT_EQ(p->inmovilizado, 0);
    EXPECT_EQ(pilas(), 0);
    s.frames(1);
    ++esperados;
  }
  ASSERT_LT(esperados, 20) << "the step never ended";
  EXPECT_EQ(p->y, y + 32);
  EXPECT_EQ(pilas(), 0);
  EXPECT_EQ(inv->indiceInv[0], 45) << "the clothes of the kit are still in slot 0";
  s.frames(1);
  EXPECT_EQ(p->inmovilizado, 1) << "the drop begins";
  EXPECT_EQ(pilas(), 0);
  s.frames(1);
  EXPECT_EQ(pilas(), 1);
  EXPECT_EQ(inv->indiceInv[0], -1);
  EXPECT_LT(inv->alarm[kMuerte], 0);
}

// ---- The potion boost ----

class Dopa : public Tiempos {
 protected:
  void SetUp() override {
    empezar();
    p->dopaFuerza = 3;
    p->dopaAgilidad = 2;
  }
  // What drinking a strength or agility potion does to the clock.
  void beber() {
    p->tiempoDopa = 0;
    inv->alarm[kDopa] = 1;
  }
  // Runs the game up to `t` frames after `desde`.
  void hasta(int desde, int t) {
    s.frames(desde + t - reloj);
    reloj = desde + t;
  }
  int reloj = 0;
  static constexpr int kAviso = 1 + 79 * 60, kFin = 1 + 90 * 60;
  const std::string debil = "Te estás volviendo débil...", debilitado = "Te has debilitado";
};

TEST_F(Dopa, TheWarningComesWithTheEightiethTickAndTheEndWithTheNinetyFirst) {
  beber();
  hasta(0, 1);
  EXPECT_EQ(p->tiempoDopa, 1);
  hasta(0, kAviso - 1);
  EXPECT_EQ(p->tiempoDopa, 79);
  EXPECT_FALSE(hayTexto(debil));
  hasta(0, kAviso);
  EXPECT_EQ(p->tiempoDopa, 80);
  ASSERT_EQ(textos(debil).size(), 1u);
  EXPECT_EQ(textos(debil)[0]->color, game::colorRGB(255, 255, 255));
  hasta(0, kFin - 1);
  EXPECT_EQ(p->tiempoDopa, 90);
  EXPECT_EQ(p->dopaFuerza, 3);
  EXPECT_EQ(p->dopaAgilidad, 2);
  EXPECT_FALSE(hayTexto(debilitado));
  hasta(0, kFin);
  EXPECT_EQ(p->dopaFuerza, 0);
  EXPECT_EQ(p->dopaAgilidad, 0);
  EXPECT_EQ(p->tiempoDopa, 90);
  ASSERT_EQ(textos(debilitado).size(), 1u);
  EXPECT_EQ(textos(debilitado)[0]->color, game::colorRGB(255, 255, 255));
  EXPECT_LT(inv->alarm[kDopa], 0) << "the clock stops";
  hasta(0, kFin + 600);
  EXPECT_EQ(p->tiempoDopa, 90);
}

TEST_F(Dopa, ASecondPotionAtTheWarningRestartsTheCountAndKeepsTheLevels) {
  beber();
  hasta(0, kAviso);
  ASSERT_TRUE(hayTexto(debil));
  beber();
  p->dopaFuerza = 4;  // the second potion's gain
  const int segunda = kAviso;
  hasta(segunda, kAviso - 1);
  EXPECT_EQ(p->tiempoDopa, 79);
  hasta(segunda, kAviso);
  EXPECT_EQ(textos(debil).size(), 1u) << "warned again 80 ticks after the second potion";
  hasta(segunda, kFin - 1);
  EXPECT_EQ(p->dopaFuerza, 4);
  EXPECT_EQ(p->dopaAgilidad, 2);
  EXPECT_FALSE(hayTexto(debilitado));
  hasta(segunda, kFin);
  EXPECT_EQ(p->dopaFuerza, 0);
  EXPECT_EQ(p->dopaAgilidad, 0);
  EXPECT_TRUE(hayTexto(debilitado));
}

// ---- The polar cold ----

class Frio : public Tiempos {
 protected:
  void SetUp() override {
    empezar(kMapaPolar);
    p->estaEnPolo = true;
    p->ropaActual = -1;
    p->desnudo = true;
    p->saludMax = p->salud = 100000;
  }
  // Runs to the next cold tick and returns the health it took.
  double tick() {
    inv->alarm[kFrio] = 1;
    double antes = p->salud;
    s.frames(1);
    return antes - p->salud;
  }
  static constexpr int kMapaPolar = 8;  // a "Bosques Helados" room
  const double kColor = game::colorRGB(125, 220, 251);
};

TEST_F(Frio, ANakedPlayerLosesFifteenToThirtyEverySixtyFrames) {
  std::set<double> vistos;
  for (int n = 0; n < 200; ++n) {
    s.rt().destroyAll<game::INFO>();
    double c = tick();
    ASSERT_GE(c, 15);
    ASSERT_LE(c, 30);
    ASSERT_EQ(c, std::floor(c));
    vistos.insert(c);
    auto t = textosDeFrio();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->texto, "-" + std::to_string(static_cast<int>(c)));
    EXPECT_EQ(t[0]->color, kColor);
    EXPECT_EQ(t[0]->fuente, game::kFuenteInfoAlterna);
    ASSERT_EQ(inv->alarm[kFrio], 60);
  }
  EXPECT_EQ(vistos.size(), 16u) << "every value from 15 to 30 comes up";
  // Left to itself, the next tick comes 60 frames after the last.
  double antes = p->salud;
  s.frames(59);
  EXPECT_EQ(p->salud, antes);
  s.frames(1);
  EXPECT_LT(p->salud, antes);
}

TEST_F(Frio, OnlyTheNakedOrBadlyDressedInsideTheZoneFeelIt) {
  struct Case {
    const char* que;
    double ropa, enPolo, salud;
    bool duele;
  };
  const Case cases[] = {
      {"naked", -1, 1, 1000, true},
      {"common clothes", 45, 1, 1000, true},
      {"winter clothes", 68, 1, 1000, false},
      {"winter clothes (M)", 69, 1, 1000, false},
      {"winter clothes (E/G)", 70, 1, 1000, false},
      {"outside the zone", -1, 0, 1000, false},
      {"dead", -1, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.que);
    s.rt().destroyAll<game::INFO>();
    p->ropaActual = c.ropa;
    p->desnudo = c.ropa < 0 ? 1 : 0;
    p->estaEnPolo = c.enPolo;
    p->salud = c.salud;
    double perdida = tick();
    EXPECT_EQ(perdida > 0, c.duele);
    EXPECT_EQ(textosDeFrio().size(), c.duele ? 1u : 0u);
    EXPECT_EQ(inv->alarm[kFrio], 60) << "re-armed in every case";
  }
}

TEST_F(Frio, ABlowNotSmallerThanTheHealthLeftKills) {
  struct Case {
    double salud;
    bool muere;
  };
  // Every blow is at least 15 and at most 30.
  for (Case c : {Case{1, true}, Case{15, true}, Case{31, false}}) {
    SCOPED_TRACE(c.salud);
    p->muerto = false;
    p->estaEnPolo = true;  // a death clears it
    p->salud = c.salud;
    tick();
    EXPECT_EQ(p->muerto, c.muere ? 1 : 0);
    if (c.muere)
      EXPECT_EQ(p->salud, 0);
    else
      EXPECT_GE(p->salud, 1);
  }
  // With 15 left, the smallest blow, 15, must kill as well: it is not smaller.
  for (int i = 0; i < 100; ++i) {
    p->muerto = false;
    p->estaEnPolo = true;
    p->salud = 15;
    tick();
    ASSERT_EQ(p->muerto, 1) << "tick " << i;
  }
}

// The markers on the ground switch the polar zone as the player walks over them.
TEST_F(Tiempos, TheMarkersOnTheGroundSwitchThePolarZone) {
  empezar();
  // A place where the player's box meets markers of one kind, none of the other and no exit.
  auto sobreSolo = [&](int kind, int otro, double& x, double& y) {
    bool hallado = false;
    s.rt().forEachKind(
        kind,
        [&](rt::Instance& m) {
          for (double dy : {0, 16, 32, 48})
            if (!hallado && s.rt().placeMeeting(*p, m.x + 16, m.y + dy, kind) &&
                !s.rt().placeMeeting(*p, m.x + 16, m.y + dy, otro) &&
                !s.rt().placeMeeting(*p, m.x + 16, m.y + dy, kinds::telep)) {
              x = m.x + 16;
              y = m.y + dy;
              hallado = true;
            }
        },
        true);
    return hallado;
  };
  double xe = 0, ye = 0, xs = 0, ys = 0;
  bool hay = false;
  for (int room = 1; room <= 170 && !hay; ++room) {
    if (!s.rt().roomDef(room)) continue;
    s.run("goto " + std::to_string(room) + "\nframes 2");
    hay = sobreSolo(kinds::bloqueo_polo_entrada, kinds::bloqueo_polo_salida, xe, ye) &&
          sobreSolo(kinds::bloqueo_polo_salida, kinds::bloqueo_polo_entrada, xs, ys);
  }
  ASSERT_TRUE(hay) << "no room holds both markers apart";
  p->estaEnPolo = false;
  p->x = xe;
  p->y = ye;
  s.frames(1);
  EXPECT_EQ(p->estaEnPolo, 1);
  p->x = xs;
  p->y = ys;
  s.frames(1);
  EXPECT_EQ(p->estaEnPolo, 0);
}

}  // namespace
