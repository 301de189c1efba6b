// The attack key: its refusals, the rules about simulated players, the hit, block and stab
// rolls, and a whole fight against the training dummy down to its loot and a level-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <cmath>
#include <string>
#include <vector>

#include "creatures/npc_prueba.h"
#include "harness/scenario.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "game/paneles.h"
#include "game/teclas.h"
#include "items/suelo.h"
#include "player/arma_escudo.h"
#include "player/ataque_pj.h"
#include "game/pj.h"
#include "game/persona.h"
#include "map/mapas_mundo.h"

namespace {

constexpr int kSafeRoom = 83, kWildRoom = 84;

// A game in `room` with the player facing down; helpers below act on it.
struct Partida {
  explicit Partida(int room = kSafeRoom) {
    p = s.newGame(room);
    p->direccion = 0;
    // The room's own creatures go, so that only what a test places stands in front.
    s.rt().forEachKind(kinds::npc_basic, [&](rt::Instance& c) {
      if (dynamic_cast<game::criatura*>(&c)) s.rt().destroy(&c);
    });
  }
  template <class T>
  T* enfrente() {
    T* t = s.rt().create<T>(p->x, p->y + 32);
    if constexpr (std::is_same_v<T, game::persona>) harness::blanco(*t);
    return t;
  }
  // Until the last swing's interval is over.
  void esperar() {
    for (int i = 0; i < 60 && !p->puedeAtacar; ++i) s.frames(1);
  }
  // A press of the on-screen attack key once the player may swing; the key acts on the frame
  // after the tap, and the weapon's swing starts on the frame after that.
  void golpe() {
    esperar();
    s.rt().soundLog().clear();
    s.run("tap tecla_ctrl");
    s.frames(2);
  }
  std::vector<std::string> textos() {
    std::vector<std::string> t;
    s.rt().forEach<game::INFO>([&](game::INFO& i) { t.push_back(i.texto); });
    return t;
  }
  bool hayTexto(const std::string& texto) {
    auto t = textos();
    return std::find(t.begin(), t.end(), texto) != t.end();
  }
  // Whether a line shows over the simulated player.
  bool hablo(const game::persona& ia) {
    bool si = false;
    s.rt().forEach<game::INFO>([&](game::INFO& i) { si = si || i.padre.id == ia.id; });
    return si;
  }
  bool sono(int sonido) {
    const auto& v = s.rt().soundLog().sounds;
    return std::find(v.begin(), v.end(), sonido) != v.end();
  }
  std::vector<game::efecto_dano*> numeros() {
    std::vector<game::efecto_dano*> v;
    s.rt().forEach<game::efecto_dano>([&](game::efecto_dano& d) { v.push_back(&d); });
    return v;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
};

TEST(ChancesDeFallo, FollowTheSkillBandAgilityEvasionAndClassDivisor) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  auto* m = s.rt().create<game::npc_prueba>(p->x + 320, p->y);
  struct Case {
    double arma, skillArmas, skillSinArmas, agilidad, dopa, evasion, divisor, esperado;
  };
  const Case cases[] = {
      {8, 35, 0, 18, 0, 40, 1.05, (3.8 - 1 + 0.34) / 1.05},  // the worked example
      {8, 10, 90, 18, 0, 0, 1, 4.85 - 1},                    // 10 is still the first band
      {8, 11, 0, 18, 0, 0, 1, 4.5 - 1},
      {8, 100, 0, 18, 0, 0, 1, 2.35 - 1},
      {-1, 100, 55, 18, 0, 0, 1, 3.25 - 1},      // unarmed: the skill without weapons
      {8, 0, 0, 18, 4, 0, 1, 4.85 - 22.0 / 18},  // the agility potion counts
  };
  for (const Case& c : cases) {
    p->armaActual = c.arma;
    p->skills[2] = c.skillArmas;
    p->skills[13] = c.skillSinArmas;
    p->atributos[1] = c.agilidad;
    p->dopaAgilidad = c.dopa;
    m->evasion = c.evasion;
    p->modProbCuerpoACuerpo = c.divisor;
    EXPECT_NEAR(game::chancesDeFallo(*p, *m), c.esperado, 1e-9) << c.skillArmas;
  }
}

TEST(Ataque, KeyRefusalsSpendNothing) {
  Partida g;
  struct Case {
    const char* nombre;
    double energia, arma, muerto, meditando;
    bool conObjetivo;
    const char* texto;  // nullptr: nothing shown
  };
  const Case cases[] = {
      {"low energy, no target", 11, -1, 0, 0, false, "¡Energía menor a 12!"},
      {"low energy, target", 11, -1, 0, 0, true, "¡Energía menor a 12!"},
      {"no target", 250, -1, 0, 0, false, nullptr},
      {"staff", 250, 18, 0, 0, true, nullptr},
      {"bow", 250, 21, 0, 0, true, nullptr},
      {"ghost", 250, -1, 1, 0, true, game::kTextoMuerto},
      {"meditating", 250, -1, 0, 1, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nombre);
    g.s.rt().destroyAll<game::INFO>();
    g.s.rt().destroyAll<game::npc_prueba>();
    game::npc_prueba* m = c.conObjetivo ? g.enfrente<game::npc_prueba>() : nullptr;
    g.p->energia = c.energia;
    g.p->armaActual = c.arma;
    g.p->muerto = c.muerto;
    g.p->meditando = c.meditando;
    g.golpe();
    EXPECT_EQ(g.p->energia, c.energia);
    EXPECT_EQ(g.p->puedeAtacar, 1);
    EXPECT_LT(g.p->alarm[game::kAlarmaAtaque], 0);
    if (m) {
      EXPECT_EQ(m->salud, m->saludMax);
    }
    if (c.texto)
      EXPECT_TRUE(g.hayTexto(c.texto));
    else
      EXPECT_TRUE(g.textos().empty());
    EXPECT_EQ(g.s.rt().the<game::tecla_ctrl>()->teclaApretada, 0);
  }
}

TEST(Ataque, TheKeyboardAloneDoesNotSwing) {
  Partida g;
  auto* m = g.enfrente<game::npc_prueba>();
  g.s.run("key press 17\nframes 1");
  EXPECT_EQ(g.p->energia, g.p->energiaMax);
  EXPECT_EQ(m->salud, m->saludMax);
}

// Holding the on-screen key swings once: it repeats nothing, and a physical 17 meanwhile does not
// swing either.
TEST(Ataque, HoldingTheKeyNeitherRepeatsTheSwingNorLetsCtrlSwing) {
  Partida g;
  auto* m = g.enfrente<game::npc_prueba>();
  const rt::Box b = g.s.rt().box(*g.s.rt().the<game::tecla_ctrl>());
  g.s.run("touch down 0 " + std::to_string((b.left + b.right) / 2) + " " +
          std::to_string((b.top + b.bottom) / 2) + "\nframes 2");
  EXPECT_EQ(g.p->energia, g.p->energiaMax - 12);
  g.s.frames(90);  // past the swing's interval, the finger still on the key
  ASSERT_EQ(g.p->puedeAtacar, 1);
  g.p->energia = g.p->energiaMax;
  const double salud = m->salud;
  g.s.run("frames 30\nkey press 17\nframes 2");
  EXPECT_EQ(g.p->energia, g.p->energiaMax);
  EXPECT_EQ(m->salud, salud);
  EXPECT_EQ(g.p->puedeAtacar, 1);
}

TEST(Ataque, ASwingWithoutTargetStillEndsInvisibility) {
  Partida g(kWildRoom);
  // A criminal near the player is agitated; a citizen far from everyone stays calm.
  auto* agitada = g.s.rt().create<game::persona>(g.p->x + 160, g.p->y);
  agitada->pk = true;
  auto* tranquila = g.s.rt().create<game::persona>(g.p->x - 480, g.p->y);
  tranquila->pk = false;
  g.p->invisible = true;
  g.esperar();
  g.s.frames(2);
  ASSERT_TRUE(agitada->agitando);
  ASSERT_FALSE(tranquila->agitando);
  g.s.run("tap tecla_ctrl");
  g.s.frames(1);
  EXPECT_EQ(g.p->invisible, 0);
  EXPECT_EQ(g.p->energia, g.p->energiaMax);
  EXPECT_EQ(agitada->alarm[game::kAlarmaObjetivoPersona], 1) << "the agitated choose anew";
  EXPECT_GT(tranquila->alarm[game::kAlarmaObjetivoPersona], 1) << "the calm keep their wait";
}

TEST(Ataque, TheRulesAgainstSimulatedPlayers) {
  struct Case {
    const char* nombre;
    int room;
    double armada, seguroActivo, pkJugador, pkIA;
    const char* texto;  // nullptr: the swing goes ahead
    bool vuelveCriminal;
  };
  const Case cases[] = {
      {"safe zone", kSafeRoom, 0, 0, 0, 0, "¡No podés atacar en una zona segura!", false},
      {"safe zone, armada", kSafeRoom, 1, 1, 0, 0, "¡No podés atacar en una zona segura!", false},
      {"safe zone, criminal target", kSafeRoom, 0, 0, 0, 1, "¡No podés atacar en una zona segura!",
       false},
      {"armada", kWildRoom, 1, 0, 0, 0, "No podés atacar ciudadanos siendo de la Armada Imperial",
       false},
      {"safety on", kWildRoom, 0, 1, 0, 0, "Desactivá el seguro para atacar ciudadanos", false},
      {"safety off", kWildRoom, 0, 0, 0, 0, nullptr, true},
      {"criminal target", kWildRoom, 1, 1, 0, 1, nullptr, false},
      {"criminal player", kWildRoom, 1, 1, 1, 0, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nombre);
    Partida g(c.room);
    auto* ia = g.enfrente<game::persona>();
    ia->pk = c.pkIA;
    ia->yaHablo = true;
    ia->evasion = 5000;  // every swing misses: turning criminal does not wait for a hit
    g.p->esArmada = c.armada;
    g.p->pk = c.pkJugador;
    g.s.rt().the<game::seguro>()->activo = c.seguroActivo;
    // The swing comes on the frame after the tap; the timers it sets run from the next one.
    g.esperar();
    g.s.run("tap tecla_ctrl");
    g.s.frames(1);
    if (c.texto) {
      EXPECT_TRUE(g.hayTexto(c.texto));
      EXPECT_EQ(g.textos().size(), 1u);
      EXPECT_EQ(g.p->energia, g.p->energiaMax);
    } else {
      EXPECT_TRUE(g.hayTexto("¡Fallás!"));
      EXPECT_EQ(g.p->energia, g.p->energiaMax - 12);
    }
    if (c.vuelveCriminal) {
      EXPECT_EQ(g.p->pk, 1);
      EXPECT_GE(g.p->puntosPK, 5);
      EXPECT_LE(g.p->puntosPK, 7);
      EXPECT_TRUE(g.hablo(*ia)) << "it speaks anew, in view, on that frame";
      EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], 1) << "it chooses anew";
    } else {
      EXPECT_EQ(g.p->pk, c.pkJugador);
      EXPECT_EQ(g.p->puntosPK, 0);
    }
  }
}

TEST(Ataque, CriminalPointsAreFiveToSevenAndSixTwiceAsOften) {
  Partida g(kWildRoom);
  g.s.rt().the<game::seguro>()->activo = 0;
  auto* ia = g.enfrente<game::persona>();
  ia->evasion = 5000;
  // Struck, it strikes back at the criminal player: he must outlast the 300 rounds.
  g.p->saludMax = g.p->salud = 1e9;
  int veces[8] = {};
  for (int i = 0; i < 300; ++i) {
    g.p->pk = false;
    g.p->puntosPK = 0;
    g.golpe();
    ASSERT_GE(g.p->puntosPK, 5);
    ASSERT_LE(g.p->puntosPK, 7);
    veces[static_cast<int>(g.p->puntosPK)]++;
  }
  EXPECT_GT(veces[6], veces[5] * 1.4);
  EXPECT_GT(veces[6], veces[7] * 1.4);
}

TEST(Ataque, AFightAgainstTheDummyMissesHitsKillsAndLeavesGold) {
  Partida g(kWildRoom);
  auto* m = g.enfrente<game::npc_prueba>();
  const double cx = m->x, cy = m->y, pool = m->experiencia;
  g.p->expLvl[1] = 1e9;  // no level-up in this fight
  int fallos = 0, golpes = 0;
  for (int i = 0; i < 200 && g.s.rt().exists<game::npc_prueba>(); ++i) {
    g.esperar();
    double antes = m->salud, energia = g.p->energia, exp = g.p->experiencia, resto = m->experiencia;
    g.s.rt().destroyAll<game::efecto_dano>();
    g.s.rt().destroyAll<game::INFO>();
    g.golpe();
    EXPECT_EQ(g.p->energia, std::max(0.0, energia - 12));
    EXPECT_EQ(g.p->puedeAtacar, 0);  // the overlay's swing took it
    if (g.hayTexto("¡Fallás!")) {
      ++fallos;
      EXPECT_TRUE(g.sono(40));
      EXPECT_EQ(exp, g.p->experiencia);
      continue;
    }
    ++golpes;
    EXPECT_TRUE(g.sono(42));
    EXPECT_TRUE(g.s.rt().exists<game::vibracion>()) << "a blow that lands shakes the view";
    if (!g.s.rt().exists<game::npc_prueba>()) break;  // killed: it removed itself, number and all
    auto n = g.numeros();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0]->padre, rt::InstanceOrPlayer::instance(m->id));
    double dano = n[0]->dano;
    EXPECT_GE(dano, 1);
    double share = std::floor(resto / (antes / dano));
    EXPECT_EQ(g.p->experiencia - exp, share);
    EXPECT_EQ(m->salud, antes - dano);
    g.p->energia = g.p->energiaMax;
  }
  EXPECT_FALSE(g.s.rt().exists<game::npc_prueba>());
  EXPECT_GT(fallos, 0);
  EXPECT_GT(golpes, 1);
  EXPECT_EQ(g.p->experiencia, pool);  // the kill hands over the whole rest of the pool
  g.s.frames(2);
  const game::oro* pila = g.s.rt().first<game::oro>();
  ASSERT_NE(pila, nullptr);
  EXPECT_EQ(pila->valor, 20);
  EXPECT_EQ(pila->x, cx);
  EXPECT_EQ(pila->y, cy);
}

TEST(Ataque, AKillThatReachesTheThresholdLevelsUpAndLosesTheSurplus) {
  Partida g(kWildRoom);
  auto* m = g.enfrente<game::npc_prueba>();
  m->salud = 1;
  m->experiencia = 500;
  g.p->atributos[1] = 200;  // never misses
  g.p->experiencia = g.p->expLvl[1] - 10;
  const double saludMax = g.p->saludMax, energiaMax = g.p->energiaMax;
  g.golpe();
  EXPECT_EQ(g.p->nivel, 2);
  EXPECT_EQ(g.p->experiencia, 0);
  EXPECT_GT(g.p->saludMax, saludMax);
  EXPECT_EQ(g.p->energiaMax, energiaMax + 9);
}

// With a base of 10, Fuerza 18 and the level factor at 1 the blow is exact: the dagger and the
// short sword roll a fixed 2 and 4, the long sword 6, bare hands double the base. So each number
// shown is either the plain blow, with the edge of the assassin or the bard when they have it,
// or that times 3.4 for a stab.
TEST(Ataque, StabsAndTheAssassinsEdgeFollowWeaponClassAndSkill) {
  struct Case {
    const char* nombre;
    double clase, arma, skillApu;
    double golpe;    // the plain blow
    double apunala;  // the stab, or 0 when it cannot stab
  };
  const Case cases[] = {
      {"assassin, dagger: edge and stab", 1, 0, 0, 29, 99},
      {"bard, dagger, skill 10: edge and stab", 2, 0, 10, 29, 99},
      {"bard, dagger, skill 9: neither", 2, 0, 9, 23, 0},
      {"druid, dagger, skill 10: stab, no edge", 5, 0, 10, 23, 78},
      {"druid, short sword, skill 10", 5, 7, 10, 46, 156},
      {"assassin, long sword: neither", 1, 8, 100, 69, 0},
      {"unarmed, skill 100", 1, -1, 100, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nombre);
    Partida g(kWildRoom);
    g.p->clase = c.clase;
    g.p->armaActual = c.arma;
    g.p->skills[4] = c.skillApu;
    g.p->atributos[0] = 18;
    g.p->dopaFuerza = 0;
    g.p->atributos[1] = 200;  // never misses
    g.p->danoMin = g.p->danoMax = 10;
    g.p->modDanoLvl = 1;
    g.p->modDanoCuerpoACuerpo = 1;
    g.p->expLvl[1] = 1e9;
    g.p->skillsNaturales.fill(0);  // no skill rises here
    auto* m = g.enfrente<game::npc_prueba>();
    int apunaladas = 0;
    for (int i = 0; i < 40; ++i) {
      m->salud = m->saludMax = 1e6;
      g.p->energia = g.p->energiaMax;
      g.s.rt().destroyAll<game::efecto_dano>();
      g.golpe();
      auto n = g.numeros();
      ASSERT_EQ(n.size(), 1u);
      if (n[0]->apunala) {
        ++apunaladas;
        EXPECT_EQ(n[0]->dano, c.apunala);
      } else {
        EXPECT_EQ(n[0]->dano, c.golpe);
      }
      EXPECT_EQ(m->salud, 1e6 - n[0]->dano);
    }
    EXPECT_EQ(apunaladas > 0, c.apunala > 0);
  }
}

TEST(Ataque, AShieldBlocksOnlyAfterTheHitRoll) {
  Partida g(kWildRoom);
  auto* ia = g.enfrente<game::persona>();
  ia->pk = true;
  ia->eqEscudo = 98;
  ia->salud = ia->saludMax = 1e6;
  g.p->modProbCuerpoACuerpo = 0.8;
  int bloqueos = 0;
  for (int i = 0; i < 60; ++i) {
    double antes = ia->salud;
    g.p->energia = g.p->energiaMax;
    g.s.rt().destroyAll<game::INFO>();
    g.golpe();
    if (g.p->defendidoConEscudo) {
      ++bloqueos;
      EXPECT_EQ(ia->salud, antes);
      EXPECT_TRUE(g.hayTexto("¡Defendido con escudo!"));
      EXPECT_TRUE(g.sono(49));
      g.s.rt().forEach<game::INFO>([&](game::INFO& info) {
        if (info.texto == "¡Defendido con escudo!") {
          EXPECT_EQ(info.padre, rt::InstanceOrPlayer::instance(ia->id)) << "over the target";
        }
      });
    } else if (ia->salud < antes) {
      EXPECT_TRUE(g.sono(43));
    }
  }
  EXPECT_GT(bloqueos, 0);
  ia->eqEscudo = -1;
  for (int i = 0; i < 30; ++i) {
    g.p->energia = g.p->energiaMax;
    g.golpe();
    EXPECT_EQ(g.p->defendidoConEscudo, 0);
  }
}

TEST(Ataque, APetGivesNoExperienceButKeepsItsStoredHealth) {
  Partida g(kWildRoom);
  auto* m = g.enfrente<game::npc_prueba>();
  m->domado = true;
  g.p->criaturasHijas[1] = {double(m->id), double(kinds::npc_prueba), m->salud, kWildRoom};
  g.p->atributos[1] = 200;
  const double pool = m->experiencia;
  g.golpe();
  EXPECT_LT(m->salud, m->saludMax);
  EXPECT_EQ(g.p->criaturasHijas[1][game::kMascotaSalud], m->salud);
  EXPECT_EQ(g.p->experiencia, 0);
  EXPECT_LT(m->experiencia, pool);
}

TEST(Ataque, KillingASimulatedPlayerCountsByItsAlignment) {
  struct Case {
    double pk;
    double criminales, ciudadanos, puntosPK;
  };
  for (const Case& c : {Case{1, 1, 0, 0}, Case{0, 0, 1, -1}}) {
    Partida g(kWildRoom);
    g.s.rt().the<game::seguro>()->activo = 0;
    auto* ia = g.enfrente<game::persona>();
    ia->pk = c.pk;
    ia->salud = 1;
    g.p->atributos[1] = 200;
    g.golpe();
    EXPECT_EQ(g.p->criminalesMatados, c.criminales);
    EXPECT_EQ(g.p->ciudadanosMatados, c.ciudadanos);
    if (c.pk < 0.5) {
      EXPECT_EQ(g.p->puntosPK, c.puntosPK);
    }
    EXPECT_EQ(g.p->experiencia, 0);
    g.s.frames(1);
    EXPECT_EQ(ia->muerto, 1);
    g.esperar();
    double energia = g.p->energia;
    g.golpe();  // a dying simulated player is no target
    EXPECT_EQ(g.p->energia, energia);
  }
}

}  // namespace
