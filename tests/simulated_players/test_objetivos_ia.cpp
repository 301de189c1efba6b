// Whom a simulated player fights and which one a creature turns on: the player first, the held
// rivals, the nearest of the other side, a citizen ally's choice, the held player, the even
// share with the player, and the creatures a caster may pick.
#include <gtest/gtest.h>

#include <vector>

#include "creatures/npc_prueba.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "simulated_players/objetivos_ia.h"

namespace {

using game::persona;

// A room cleared of every other character, with the player far from the row where the
// simulated players stand. Boxes are 32 wide, so a gap of g between neighbours on one row
// means centres 32 + g apart.
class Objetivos : public ::testing::Test {
 protected:
  static constexpr double kFila = 1200, kX0 = 300;
  harness::Scenario s;
  game::pj* p = nullptr;

  void SetUp() override {
    p = s.newGame();
    s.rt().forEach<game::npc_basic>([&](game::npc_basic& c) { s.rt().destroy(&c); });
    p->x = 1500;
    p->y = 400;
    p->pk = false;
  }
  // A simulated player whose box starts `gap` pixels right of the first one's.
  persona* ia(double gap, bool pk, bool inmovilizado = false) {
    auto* a = s.rt().create<persona>(kX0 + (gap == 0 ? 0 : gap + 32), kFila);
    a->pk = pk;
    a->enemigo = pk || p->pk;
    a->inmovilizado = inmovilizado;
    a->muerto = false;
    return a;
  }
  game::npc_prueba* criatura(double x, double y) {
    auto* c = s.rt().create<game::npc_prueba>(x, y);
    c->hostil = true;
    return c;
  }
};

TEST_F(Objetivos, CreaturesFindTheNearestSimulatedPlayerDyingOrNot) {
  auto* c = criatura(kX0, kFila + 100);
  EXPECT_EQ(game::elegirIAObjetivoNPCs(*c), nullptr);
  persona* moribunda = ia(0, false);
  moribunda->muerto = true;
  EXPECT_EQ(game::elegirIAObjetivoNPCs(*c), moribunda);
  persona* lejana = ia(600, true);
  EXPECT_EQ(game::elegirIAObjetivoNPCs(*c), moribunda);
  lejana->x = c->x;
  lejana->y = c->y + 40;
  EXPECT_EQ(game::elegirIAObjetivoNPCs(*c), lejana);
}

// A citizen beside a criminal 280 pixels away (beyond the first reach, within the second):
// the visible player of the other side holds it back, an invisible one does not unless
// meditating.
TEST_F(Objetivos, TheVisiblePlayerOfTheOtherSideComesFirst) {
  struct Caso {
    bool pkJugador, invisible, meditando, muerto;
    bool rival;  // the criminal is chosen
  };
  const Caso casos[] = {
      {true, false, false, false, false}, {true, true, true, false, false},
      {true, true, false, false, true},   {false, false, false, false, true},
      {true, false, false, true, true},
  };
  persona* ciudadana = ia(0, false);
  persona* criminal = ia(280, true);
  for (const Caso& c : casos) {
    p->pk = c.pkJugador;
    p->invisible = c.invisible;
    p->meditando = c.meditando;
    p->muerto = c.muerto;
    ciudadana->enemigo = p->pk;
    EXPECT_EQ(game::elegirIAObjetivoIA(*ciudadana, true), c.rival ? criminal : nullptr)
        << c.pkJugador << c.invisible << c.meditando << c.muerto;
  }
}

TEST_F(Objetivos, ACitizenTakesUpTheChoiceOfAnAllyNearIt) {
  persona* llamante = ia(0, false);
  persona* aliada = ia(168, false);              // 168 from the caller
  persona* criminal = ia(168 + 32 + 200, true);  // 200 from the ally, 400 from the caller
  (void)aliada;
  EXPECT_EQ(game::elegirIAObjetivoIA(*llamante, true), criminal);
  EXPECT_EQ(game::elegirIAObjetivoIA(*llamante, false), nullptr);
}

TEST_F(Objetivos, AHeldRivalComesBeforeANearerOneOnTheMove) {
  p->pk = true;  // so the player of the same side does not come first
  persona* llamante = ia(0, true);
  persona* quieta = ia(200, false, true);
  ia(100, false);
  EXPECT_EQ(game::elegirIAObjetivoIA(*llamante, true), quieta);
  quieta->muerto = true;  // a dying held one is passed over for the nearest of the other side
  EXPECT_NE(game::elegirIAObjetivoIA(*llamante, true), quieta);
}

// Two criminals, the second held: it is taken unless a citizen stands near it (who is itself
// beyond the caller's reach).
TEST_F(Objetivos, AHeldCriminalWithACitizenNearItIsLeftAlone) {
  p->pk = true;
  persona* llamante = ia(0, true);
  persona* presa = ia(200, true, true);
  EXPECT_EQ(game::elegirIAObjetivoIA(*llamante, true), presa);
  ia(200 + 32 + 200, false);
  EXPECT_EQ(game::elegirIAObjetivoIA(*llamante, true), nullptr);
}

// The player held, the caller and the player criminals: half the time it stays on the player,
// otherwise it goes for the held citizen, never the held criminal listed first.
TEST_F(Objetivos, WithThePlayerHeldItStaysOnHimHalfTheTime) {
  p->pk = true;
  p->inmovilizado = true;
  persona* llamante = ia(0, true);
  persona* criminal = ia(100, true, true);
  persona* ciudadana = ia(400, false, true);
  int enElJugador = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    persona* r = game::elegirIAObjetivoIA(*llamante, true);
    if (!r)
      ++enElJugador;
    else
      ASSERT_EQ(r, ciudadana);
  }
  EXPECT_NEAR(enElJugador / double(n), 0.5, 0.03);
  EXPECT_EQ(llamante->inmovilizados[0], criminal->id);
  EXPECT_EQ(llamante->inmovilizados[1], ciudadana->id);
  EXPECT_EQ(llamante->inmovilizados[2], -1);
}

TEST_F(Objetivos, ThePlayerGetsAnEvenShareAmongTheRivalsNear) {
  persona* sola = ia(0, true);
  EXPECT_EQ(game::cantidadIARivalCerca(*sola), 0);
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(game::IAAtacaAPJ(*sola));
  ia(100, false);
  ia(200, true);
  persona* moribunda = ia(240, false);
  moribunda->muerto = true;  // still counted
  ia(260, false);            // beyond reach
  EXPECT_EQ(game::cantidadIARivalCerca(*sola), 3);
  EXPECT_FALSE(game::hayEnemigosCerca(*ia(600, false)));
  int si = 0;
  const int n = 8000;
  for (int i = 0; i < n; ++i) si += game::IAAtacaAPJ(*sola);
  EXPECT_NEAR(si / double(n), 0.25, 0.02);
}

TEST_F(Objetivos, EnemiesNearAreLivingOnesOfTheOtherSide) {
  persona* llamante = ia(0, false);
  persona* otra = ia(250, true);
  EXPECT_TRUE(game::hayEnemigosCerca(*llamante));
  otra->muerto = true;
  EXPECT_FALSE(game::hayEnemigosCerca(*llamante));
  otra->muerto = false;
  otra->pk = false;
  EXPECT_FALSE(game::hayEnemigosCerca(*llamante));
  otra->pk = true;
  otra->x += 1;
  EXPECT_FALSE(game::hayEnemigosCerca(*llamante));
}

TEST_F(Objetivos, ACasterPicksAmongTheFirstTwentyFreeCreaturesNearAnySimulatedPlayer) {
  persona* llamante = ia(0, true);
  EXPECT_EQ(game::seleccionarNPCObjetivoIA(*llamante), nullptr);
  llamante->NPCsEnView[0] = 7;
  criatura(kX0, kFila - 800);  // hostile but near no one
  EXPECT_EQ(game::seleccionarNPCObjetivoIA(*llamante), nullptr);
  EXPECT_EQ(llamante->NPCsEnView[0], -1);
  // Near another simulated player far from the caller.
  persona* otra = ia(900, false);
  std::vector<game::npc_prueba*> cerca;
  for (int i = 0; i < 24; ++i) cerca.push_back(criatura(otra->x, otra->y + 40 + 8 * i));
  cerca[1]->inmovilizado = true;
  cerca[2]->paralizado = true;
  cerca[3]->hostil = false;
  std::vector<int> veces(cerca.size());
  for (int i = 0; i < 4000; ++i) {
    game::npc_basic* c = game::seleccionarNPCObjetivoIA(*llamante);
    ASSERT_NE(c, nullptr);
    for (size_t j = 0; j < cerca.size(); ++j) veces[j] += c == cerca[j];
  }
  for (size_t j = 0; j < cerca.size(); ++j) {
    const bool elegible = j == 0 || (j >= 4 && j < 4 + 19);
    if (elegible)
      EXPECT_NEAR(veces[j] / 4000.0, 1 / 20.0, 0.015) << j;
    else
      EXPECT_EQ(veces[j], 0) << j;
  }
}

}  // namespace
