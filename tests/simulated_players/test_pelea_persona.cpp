// A simulated fighter's melee on its clock: who it strikes on the faced cell and who never, the
// shield rolls on both sides, the damage floor against a rival, the kill and its gloat, and the
// player's last hit points.
#include <gtest/gtest.h>

#include <vector>

#include "escena_ia.h"
#include "data/tablas_golpe.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "map/mapas_mundo.h"
#include "player/arma_escudo.h"
#include "player/defensa_pj.h"
#include "simulated_players/pelea_persona.h"

namespace {

using game::persona;

// A fighter in the middle of a room cleared of every other character, the player far away
// unless a test brings it next to the fighter; the room is no safe zone unless a test says so.
class Melee : public harness::EscenaIA {
 protected:
  static constexpr double kX = 720, kY = 1104;

  void SetUp() override {
    EscenaIA::SetUp();
    p->x = 1296;
    p->y = 1808;
    zonaSegura(false);
    ia = nueva(kX, kY, true);
    ia->clase = game::kGuerreroIA;
    ia->eqArma = 8;  // a fighter's sword: the class drawn at its creation may have left a bow
    ia->direccion = 1;
  }
  persona* nueva(double x, double y, bool pk) {
    auto* a = s.rt().create<persona>(x, y);
    a->pk = pk;
    a->enemigo = pk || p->pk;
    a->eqEscudo = -1;
    a->salud = a->saludMax = 1e6;
    return a;
  }
  // One firing of the melee timer; whether the weapon swung.
  bool golpe() {
    auto* arma = s.rt().get<game::arma_persona>(ia->graficoArma);
    arma->alarm[0] = -1;
    ia->alarm[game::kAlarmaAtaquePersona] = -1;
    game::golpeMeleePersona(*ia);
    EXPECT_EQ(ia->alarm[game::kAlarmaAtaquePersona], 240) << "re-armed whatever happened";
    return arma->alarm[0] == 1;
  }
  std::vector<game::efecto_dano*> numeros() {
    std::vector<game::efecto_dano*> v;
    s.rt().forEach<game::efecto_dano>([&](game::efecto_dano& d) { v.push_back(&d); });
    return v;
  }
  int textos(const std::string& texto, const rt::Instance& sobre) {
    int n = 0;
    s.rt().forEach<game::INFO>(
        [&](game::INFO& i) { n += i.texto == texto && i.entidad(true) == &sobre; });
    return n;
  }
  void limpiar() {
    s.rt().destroyAll<game::INFO>();
    s.rt().destroyAll<game::efecto_dano>();
  }
};

TEST(BandasNivelIA, ByThePlayersLevel) {
  struct Caso {
    int nivel;
    double valor;
  };
  const Caso casos[] = {{1, 9},    {4, 9},      {5, 8.925}, {9, 8.925},  {10, 8.85},
                        {24, 8.7}, {25, 8.625}, {44, 8.4},  {45, 8.325}, {47, 8.325}};
  for (const Caso& c : casos)
    EXPECT_EQ(data::kChancesNivelIA[data::bandaDeNivelIA(c.nivel)], c.valor) << c.nivel;
}

// Only a fighter outside a safe zone strikes, only on the faced cell, only a living rival when
// one of the two is a criminal.
TEST_F(Melee, WhoIsStruckOnTheFacedCell) {
  struct Caso {
    const char* que;
    double direccion, dx, dy;
    int clase;
    bool pkAtacante, pkBlanco, muerto, segura;
    bool golpea;
  };
  const Caso casos[] = {
      {"facing up, a criminal above", 1, 0, -32, 0, false, true, false, false, true},
      {"facing down, a criminal below", 0, 0, 32, 0, false, true, false, false, true},
      {"facing left, a citizen beside a criminal", 2, -32, 0, 0, true, false, false, false, true},
      {"facing up, the rival below", 1, 0, 32, 0, false, true, false, false, false},
      {"a rival two cells away", 3, 64, 0, 0, false, true, false, false, false},
      {"a caster", 1, 0, -32, 1, false, true, false, false, false},
      {"an archer", 1, 0, -32, 2, false, true, false, false, false},
      {"two citizens", 1, 0, -32, 0, false, false, false, false, false},
      {"a dying rival", 1, 0, -32, 0, false, true, true, false, false},
      {"in a town", 1, 0, -32, 0, false, true, false, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    limpiar();
    ia->direccion = c.direccion;
    ia->clase = c.clase;
    ia->pk = c.pkAtacante;
    zonaSegura(c.segura);
    persona* blanco = nueva(kX + c.dx, kY + c.dy, c.pkBlanco);
    blanco->muerto = c.muerto;
    bool alguna = false;
    for (int i = 0; i < 20; ++i) alguna = golpe() || alguna;
    EXPECT_EQ(alguna, c.golpea);
    EXPECT_EQ(blanco->salud < 1e6, c.golpea);
    if (!c.golpea) {
      EXPECT_EQ(numeros().size(), 0u);
      int textosSobre = 0;
      s.rt().forEach<game::INFO>([&](game::INFO&) { ++textosSobre; });
      EXPECT_EQ(textosSobre, 0) << "no roll, no text";
    }
    s.rt().destroy(blanco);
  }
}

// A blow that the formula makes 1 is 0 on a rival: the number 0 shows and nothing is lost.
TEST_F(Melee, AOnePointBlowOnARivalIsNothing) {
  persona* blanco = nueva(kX, kY - 32, true);
  ia->danoMeleeMin = ia->danoMeleeMax = 0;
  for (int i = 0; i < 30; ++i) golpe();
  auto v = numeros();
  ASSERT_FALSE(v.empty());
  for (auto* n : v) EXPECT_EQ(n->dano, 0);
  EXPECT_EQ(blanco->salud, 1e6);
}

// With nothing worn on either side, a sword's base of 10 at the first level's factor 0.75:
// on a rival floor(0.85 × floor(7.5 × roll) × 1.5), the base not rounded first; on the player
// floor(floor(7.5) × roll × 1.5).
TEST_F(Melee, TheDamageOfAHit) {
  ia->danoMeleeMin = ia->danoMeleeMax = 10;
  ASSERT_EQ(p->modDanoLvl, 0.75);
  struct Caso {
    const char* que;
    bool alJugador;
    std::vector<double> valores;  // a sword's roll is 7 or 8
  };
  for (const Caso& c :
       {Caso{"on a rival", false, {66, 76}}, Caso{"on the player", true, {73, 84}}}) {
    SCOPED_TRACE(c.que);
    persona* blanco = nullptr;
    if (c.alJugador) {
      p->x = kX;
      p->y = kY - 32;
      p->salud = p->saludMax = 100000;
      p->ropaActual = p->cascoActual = p->escudoActual = -1;
      ia->enemigo = true;
    } else {
      blanco = nueva(kX, kY - 32, true);
      blanco->eqRopa = blanco->eqCascoGorro = -1;
    }
    const double antes = c.alJugador ? p->salud : blanco->salud;
    double suma = 0;
    for (int i = 0; i < 30; ++i) {
      limpiar();
      golpe();
      for (auto* n : numeros()) {
        EXPECT_TRUE(n->dano == c.valores[0] || n->dano == c.valores[1]) << n->dano;
        suma += n->dano;
      }
    }
    EXPECT_GT(suma, 0);
    EXPECT_EQ(antes - (c.alJugador ? p->salud : blanco->salud), suma);
    if (blanco) s.rt().destroy(blanco);
  }
}

// A rival left below 1 point: the fighter owes a gloat and looks for a new goal next frame; the
// rival's own step notices the death later.
TEST_F(Melee, ARivalKilledIsGloatedOver) {
  persona* blanco = nueva(kX, kY - 32, true);
  blanco->salud = 1;
  ia->danoMeleeMin = ia->danoMeleeMax = 200;
  ia->yaHablo = true;
  ia->alarm[game::kAlarmaObjetivoPersona] = -1;
  for (int i = 0; i < 30 && blanco->salud > 0; ++i) golpe();
  ASSERT_LE(blanco->salud, 0);
  EXPECT_FALSE(blanco->muerto);
  EXPECT_TRUE(ia->gano);
  EXPECT_FALSE(ia->yaHablo);
  EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], 1);
  EXPECT_FALSE(p->pk) << "a kill changes no alignment";
}

// The rival's shield is drawn on 0 to 20 against a threshold near 7 to 9: a block about four
// times in ten, where a draw on 0 to 10 would block about eight.
TEST_F(Melee, TheRivalsShieldRollIsOnZeroToTwenty) {
  persona* blanco = nueva(kX, kY - 32, true);
  blanco->eqEscudo = 98;
  ia->evasion = 0;
  int bloqueos = 0, golpes = 0;
  for (int i = 0; i < 400; ++i) {
    limpiar();
    const bool blandio = golpe();
    const int bloqueo = textos("¡Defendido con escudo!", *blanco);
    bloqueos += bloqueo;
    golpes += blandio;
    EXPECT_NE(blandio, bloqueo == 1) << "a block comes before the swing";
  }
  EXPECT_GT(bloqueos, 100);
  EXPECT_LT(bloqueos, 200);
  EXPECT_EQ(bloqueos + golpes, 400);
}

// The player on the faced cell, struck by a foe only, invisible or not, and never in a town.
TEST_F(Melee, ThePlayerOnTheFacedCell) {
  struct Caso {
    const char* que;
    bool pkIA, pkPJ, invisible, muerto, segura;
    bool golpea;
  };
  const Caso casos[] = {
      {"a criminal fighter", true, false, false, false, false, true},
      {"a criminal player", false, true, false, false, false, true},
      {"an invisible player", true, false, true, false, false, true},
      {"two citizens", false, false, false, false, false, false},
      {"a dead player", true, false, false, true, false, false},
      {"in a town", true, false, false, false, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    limpiar();
    p->x = kX;
    p->y = kY - 32;
    p->salud = p->saludMax = 100000;
    p->pk = c.pkPJ;
    p->invisible = c.invisible;
    p->muerto = c.muerto;
    ia->pk = c.pkIA;
    ia->enemigo = c.pkIA || c.pkPJ;
    zonaSegura(c.segura);
    bool alguna = false;
    for (int i = 0; i < 20; ++i) alguna = golpe() || alguna;
    EXPECT_EQ(alguna, c.golpea);
    EXPECT_EQ(p->salud < 100000, c.golpea);
    EXPECT_FALSE(s.rt().exists<game::vibracion>()) << "its blows never shake the view";
  }
}

// A shield in the bag but not in hand gives no block; one in hand blocks, and raises the skill
// only below the level's cap.
TEST_F(Melee, ThePlayersShieldMustBeEquipped) {
  p->x = kX;
  p->y = kY - 32;
  p->salud = p->saludMax = 100000;
  ia->pk = ia->enemigo = true;
  ia->evasion = 0;
  struct Caso {
    const char* que;
    int enInv, actual;
    bool enElTope;
    bool bloquea, sube;
  };
  const Caso casos[] = {
      {"in the bag only", 0, -1, false, false, false},
      {"equipped", 0, 98, false, true, true},
      {"equipped at the cap", 0, 98, true, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    p->escudoEnInv = c.enInv;
    p->escudoActual = c.actual;
    const double tope = p->skillsNaturales[static_cast<size_t>(p->nivel)];
    p->skills[6] = c.enElTope ? tope : 0;
    const double antes = p->skills[6];
    int bloqueos = 0;
    for (int i = 0; i < 60; ++i) {
      limpiar();
      golpe();
      bloqueos += textos("¡Defendido con escudo!", *p);
    }
    EXPECT_EQ(bloqueos > 0, c.bloquea);
    EXPECT_EQ(p->skills[6] > antes, c.sube);
    EXPECT_LE(p->skills[6], tope);
  }
}

// The player's last points: a blow that leaves 1 or more is taken off, one that would leave
// less kills; the fighter that killed gloats.
TEST_F(Melee, ThePlayersLastPoints) {
  struct Caso {
    double salud;
    int dano;
    bool muere;
    double queda;
  };
  for (const Caso& c : {Caso{5, 4, false, 1}, Caso{5, 5, true, 0}, Caso{5, 9, true, 0}}) {
    SCOPED_TRACE(c.dano);
    p->muerto = false;
    p->salud = c.salud;
    EXPECT_EQ(game::recibirGolpePJ(*p, c.dano, false), c.muere);
    EXPECT_EQ(p->muerto, c.muere);
    EXPECT_EQ(p->salud, c.queda);
  }
  p->muerto = false;
  p->x = kX;
  p->y = kY - 32;
  p->salud = 1;
  ia->pk = ia->enemigo = true;
  ia->yaHablo = true;
  for (int i = 0; i < 30 && !p->muerto; ++i) golpe();
  ASSERT_TRUE(p->muerto);
  EXPECT_TRUE(ia->gano);
  EXPECT_FALSE(ia->yaHablo);
  EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], 1);
}

// On its clock: every 240 frames, also for a caster, also in a town, also immobilised.
TEST_F(Melee, TheTimerFiresEvery240Frames) {
  persona* blanco = nueva(kX, kY - 32, true);
  // Both held where they stand, and nothing but the blows takes or gives health.
  for (persona* a : {ia, blanco}) {
    a->inmovilizado = true;
    for (int t :
         {game::kAlarmaLiberarPersona, game::kAlarmaPocionPersona, game::kAlarmaHechizoPersona})
      a->alarm[t] = -1;
  }
  ia->alarm[game::kAlarmaAtaquePersona] = 240;
  s.frames(239);
  EXPECT_EQ(blanco->salud, 1e6);
  double antes = blanco->salud;
  int fallos = 0;
  for (int i = 0; i < 6; ++i) {
    s.frames(240);
    fallos += blanco->salud == antes;
    antes = blanco->salud;
  }
  EXPECT_LT(fallos, 6) << "an immobilised fighter still strikes";
  ia->clase = game::kMagoIA;
  s.frames(240);
  EXPECT_EQ(blanco->salud, antes);
  EXPECT_EQ(ia->alarm[game::kAlarmaAtaquePersona], 1) << "still running for a caster";
}

}  // namespace
