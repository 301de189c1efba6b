// The damage formulas: worked cases, the minimum of 1, the defence sets, the class and staff
// factors and the potion boosts. Draws are checked against a copy of the generator the formula
// is given, taken just before it runs, so each case knows the exact numbers the formula saw.
// No game is built: the player is a record on the stack and the generator a seeded one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/tablas_dano.h"
#include "game/formulas_dano.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/runtime_env.h"
#include "runtime/random.h"
#include "runtime/runtime.h"

namespace {

// A simulated player as the formulas see it: a fighter with nothing in hand or on.
class ia_prueba : public game::persona {
  RT_KIND(ia_prueba, rt::Instance, 985)
 public:
  ia_prueba() { eqArma = -1; }
};

// A creature: no equipment fields at all.
class criatura_prueba : public rt::Instance {
  RT_KIND(criatura_prueba, rt::Instance, 986)
 public:
  double salud = 10;
  void fields(rt::Fields& f) override { f("salud", salud); }
};

class FormulasDano : public ::testing::Test {
 protected:
  game::pj jugador;
  game::pj* p = &jugador;
  rt::Random azar{1};
  ia_prueba ia, otra;
  criatura_prueba bicho;
  void SetUp() override {
    // A bare player of Fuerza 18 with no boosts, so each case sets only what it tests.
    p->armaActual = p->flechaActual = p->escudoActual = p->cascoActual = p->ropaActual = -1;
    p->laudEquipado = false;
    p->atributos[0] = 18;
    p->dopaFuerza = p->dopaAgilidad = 0;
    p->modDanoCuerpoACuerpo = p->modDanoArco = 1;
    p->skills[17] = 45;  // the band with factor 1
  }
  rt::Random copia() { return azar; }
};

TEST_F(FormulasDano, ClothingTableRangesAndTheSetsThatDropSomeOfThem) {
  struct Case {
    int item;
    double desde, hasta;
    bool cuentaContraIA;
  };
  const Case cases[] = {
      {45, 2, 2, false},    {50, 2, 2, false},    {51, 3, 3, false},    {39, 5, 5, true},
      {57, 5, 8, false},    {33, 5, 15, true},    {40, 5, 15, true},    {85, 8, 12, false},
      {212, 10, 15, false}, {81, 10, 27, false},  {164, 12, 17, false}, {177, 12, 24, false},
      {83, 10, 20, true},   {37, 15, 20, true},   {61, 15, 25, false},  {203, 15, 26, false},
      {70, 15, 27, true},   {43, 20, 25, true},   {211, 20, 30, false}, {184, 22, 25, false},
      {91, 23, 33, false},  {199, 25, 30, false}, {187, 25, 35, false}, {222, 40, 45, false},
      {226, 40, 45, false}};
  for (const Case& c : cases) {
    auto r = data::rangoDefensaRopa(c.item);
    ASSERT_TRUE(r.has_value()) << c.item;
    EXPECT_EQ(r->desde, c.desde) << c.item;
    EXPECT_EQ(r->hasta, c.hasta) << c.item;
    EXPECT_EQ(data::ropaCuentaContraIA(c.item), c.cuentaContraIA) << c.item;
  }
  for (int sinDefensa : {-1, 0, 93, 100, 217, 227, 500})
    EXPECT_FALSE(data::rangoDefensaRopa(sinDefensa).has_value()) << sinDefensa;
}

TEST_F(FormulasDano, MagicResistanceBands) {
  const std::pair<double, double> cases[] = {{0, 1.1},    {10, 1.1},   {11, 1.075}, {20, 1.075},
                                             {21, 1.05},  {40, 1.025}, {41, 1},     {50, 1},
                                             {51, 0.975}, {70, 0.95},  {80, 0.925}, {81, 0.915},
                                             {90, 0.915}, {91, 0.9},   {100, 0.9}};
  for (auto [skill, factor] : cases)
    EXPECT_EQ(data::factorResistenciaMagica(skill), factor) << skill;
}

TEST_F(FormulasDano, CreatureBlowOnThePlayerWithFixedDefences) {
  struct Case {
    double dano;
    int ropa, escudo;
    int esperado;
  };
  const Case cases[] = {
      {7, -1, -1, 10},     // naked: floor(7 x 1.5)
      {13.6, -1, -1, 20},  // a real base: floor(20.4)
      {20, 45, 98, 25},    // floor((20 - 2 - 1) x 1.5)
      {20, 51, -1, 25},    // floor((20 - 3) x 1.5)
      {20, 39, 98, 21},    // floor((20 - 5 - 1) x 1.5)
      {6, 39, 98, 1},      // the base does not exceed the defence
      {3, 51, -1, 1},      // exactly the defence: 0 becomes 1
      {0, -1, -1, 1},
  };
  for (const Case& c : cases) {
    p->ropaActual = c.ropa;
    p->escudoActual = c.escudo;
    EXPECT_EQ(game::calcularDanoFisicoNPC(*p, azar, c.dano, bicho), c.esperado)
        << c.dano << " " << c.ropa << " " << c.escudo;
  }
}

TEST_F(FormulasDano, HelmetDrawOfFourTurnsTwentyIntoNineteen) {
  p->ropaActual = 45;
  p->cascoActual = 93;
  p->escudoActual = 98;
  int vistos = 0;
  for (uint64_t seed = 1; seed < 400; ++seed) {
    azar.seed(seed);
    rt::Random r = copia();
    const double casco = std::floor(r.uniform(3, 8) * 0.85);
    ASSERT_GE(casco, 2);
    ASSERT_LE(casco, 6);
    const int dano = game::calcularDanoFisicoNPC(*p, azar, 20, bicho);
    EXPECT_EQ(dano, std::floor((20 - 2 - casco - 1) * 1.5)) << seed;
    if (casco == 4) {
      EXPECT_EQ(dano, 19);
      ++vistos;
    }
  }
  EXPECT_GT(vistos, 0);
}

TEST_F(FormulasDano, PlayerDefenceStaysInsideItsRanges) {
  // Clothing 92 (25 to 34), helmet 95 (12 to 16), shield 100 (6 to 8).
  p->ropaActual = 92;
  p->cascoActual = 95;
  p->escudoActual = 100;
  for (int i = 0; i < 300; ++i) {
    rt::Random r = copia();
    const double esperado =
        std::floor((100 - std::floor(r.uniform(25, 35)) - std::floor(r.uniform(15, 20) * 0.85) -
                    std::floor(r.uniform(4, 6) * 1.5)) *
                   1.5);
    const int dano = game::calcularDanoFisicoNPC(*p, azar, 100, bicho);
    EXPECT_EQ(dano, esperado);
    EXPECT_GE(dano, std::floor((100 - 58) * 1.5));
    EXPECT_LE(dano, std::floor((100 - 43) * 1.5));
  }
}

TEST_F(FormulasDano, SimulatedPlayerBlowOnThePlayerByClassWeaponAndArrows) {
  struct Case {
    double clase, arma, flechas;
    int esperadoFijo;  // 0: depends on the arrow draw
  };
  const Case cases[] = {
      {0, 9, -1, 135},  // melee 9 gives 9: floor(10 x 9) x 1.5
      {0, 22, 29, 1},   // a warrior with a bow rolls 0
      {2, 22, -1, 1},   // an archer without arrows
      {2, 9, 29, 1},    // not a bow of the list
      {2, 25, 30, 0},   // bow 16 times arrow U[5, 6) / 4.5
      {4, 22, 29, 0},   // bow 6 times arrow U[4, 5) / 4.5
  };
  for (const Case& c : cases) {
    ia.clase = c.clase;
    ia.eqArma = c.arma;
    ia.eqFlechas = c.flechas;
    rt::Random r = copia();
    int esperado = c.esperadoFijo;
    if (esperado == 0) {
      const double arco = c.arma == 25 ? 16 : 6;
      const double flecha = (c.flechas == 30 ? r.uniform(5, 6) : r.uniform(4, 5)) / 4.5;
      esperado = static_cast<int>(std::floor(std::floor(10 * arco * flecha) * 1.5));
    }
    EXPECT_EQ(game::calcularDanoFisicoNPC(*p, azar, 10, ia), esperado) << c.clase << " " << c.arma;
  }
}

TEST_F(FormulasDano, CreatureBlowOnASimulatedPlayerUsesTheReducedSet) {
  struct Case {
    int ropa, casco, escudo;
    int esperado;
  };
  const Case cases[] = {
      {-1, -1, -1, 19},                    // floor(20 x 0.95)
      {39, -1, -1, 14},                    // floor(15 x 0.95)
      {45, -1, -1, 19},                    // counts for the player only
      {164, -1, -1, 19},                   // faction garment: nothing
      {-1, 94, -1, 19},                    // only helmet 93 counts
      {-1, -1, 98, 18},                    // floor(19 x 0.95)
      {-1, -1, 100, 19},                   // shield 100 does not count
      {39, -1, 98, 13},  {5, -1, -1, 19},  // not clothing at all
  };
  for (const Case& c : cases) {
    ia.eqRopa = c.ropa;
    ia.eqCascoGorro = c.casco;
    ia.eqEscudo = c.escudo;
    EXPECT_EQ(game::calcularDanoFisicoNPCaIA(azar, 20, ia), c.esperado)
        << c.ropa << " " << c.casco << " " << c.escudo;
  }
  // Shield 99 draws from U[1, 4) here, so a defence of 1 to 5.
  ia.eqRopa = ia.eqCascoGorro = -1;
  ia.eqEscudo = 99;
  for (int i = 0; i < 200; ++i) {
    rt::Random r = copia();
    const double esperado = std::floor((20 - std::floor(r.uniform(1, 4) * 1.5)) * 0.95);
    EXPECT_EQ(game::calcularDanoFisicoNPCaIA(azar, 20, ia), esperado);
  }
}

TEST_F(FormulasDano, SimulatedPlayerOnSimulatedPlayerDropsOnlyFactionGarments) {
  ia.clase = 0;
  ia.eqArma = 9;  // 9 x 10 = 90 before the defence
  struct Case {
    int ropa, escudo;
    int esperado;
  };
  const Case cases[] = {
      {-1, -1, 135}, {164, -1, 135}, {211, -1, 135}, {45, -1, 132},  // floor(88 x 1.5)
      {39, 98, 126},                                                 // floor(84 x 1.5)
  };
  for (const Case& c : cases) {
    otra.eqRopa = c.ropa;
    otra.eqEscudo = c.escudo;
    EXPECT_EQ(game::calcularDanoFisicoIAaIA(azar, 10, ia, otra), c.esperado) << c.ropa;
  }
  // The same garment protects the player.
  p->ropaActual = 164;
  rt::Random r = copia();
  EXPECT_EQ(game::calcularDanoFisicoNPC(*p, azar, 10, ia),
            std::floor((90 - std::floor(r.uniform(12, 17))) * 1.5));
  // An archer without arrows deals 1 to another simulated player too.
  ia.clase = 2;
  ia.eqArma = 22;
  otra.eqRopa = -1;
  EXPECT_EQ(game::calcularDanoFisicoIAaIA(azar, 10, ia, otra), 1);
}

TEST_F(FormulasDano, PlayerPhysicalBlowByWeaponFuerzaAndTarget) {
  struct Case {
    const char* que;
    double arma, flecha, fuerza, dopa, modCuerpo, modArco;
    bool objetivoEsIA;
    double ropaIA;
    double dano;
    int esperado;
  };
  const Case cases[] = {
      {"fists", -1, -1, 18, 0, 1, 1, false, -1, 10, 20},
      {"fists with arrows", -1, 29, 18, 0, 1, 1, false, -1, 10, 20},
      {"fists, Fuerza 12", -1, -1, 12, 0, 1, 1, false, -1, 10, 13},
      {"fists, Fuerza 12 + potion 6", -1, -1, 12, 6, 1, 1, false, -1, 10, 20},
      {"fists, Fuerza 14", -1, -1, 14, 0, 1, 1, false, -1, 9, 14},  // floor(18 x 14 / 18)
      {"fists, class factor", -1, -1, 18, 0, 1.5, 1, false, -1, 10, 30},
      {"weapon 7 rolls 4", 7, -1, 18, 0, 1, 1, false, -1, 12, 55},  // floor(48 x 1.15)
      {"weapon 7, class factor", 7, -1, 18, 0, 0.8, 1, false, -1, 12, 44},
      {"staff, no arrows", 18, -1, 18, 0, 1, 1, false, -1, 50, 1},
      {"bow, no arrows", 21, -1, 36, 0, 1, 1, false, -1, 50, 2},     // 1 before Fuerza
      {"bow 25, arrow 32", 25, 32, 18, 0, 1, 1, false, -1, 7, 115},  // floor(16 x 7.2)
      {"bow 25, arrow 32, bow factor", 25, 32, 18, 0, 1, 0.5, false, -1, 7, 57},
      {"staff with arrow 32", 20, 32, 18, 0, 1, 1, false, -1, 7, 7},  // 1 x 7.2 x 7 / 7
      {"bow 25, unknown arrow", 25, 28, 18, 0, 1, 1, false, -1, 7, 16},
      {"fists on a simulated player in 39", -1, -1, 18, 0, 1, 1, true, 39, 10, 14},
      {"fists on a simulated player in 164", -1, -1, 18, 0, 1, 1, true, 164, 10, 19},
      {"weak blow on an armoured simulated player", -1, -1, 18, 0, 1, 1, true, 39, 2, 1},
      {"target's clothes ignored unless it is one", -1, -1, 18, 0, 1, 1, false, 39, 10, 20},
  };
  for (const Case& c : cases) {
    p->armaActual = c.arma;
    p->flechaActual = c.flecha;
    p->atributos[0] = c.fuerza;
    p->dopaFuerza = c.dopa;
    p->modDanoCuerpoACuerpo = c.modCuerpo;
    p->modDanoArco = c.modArco;
    ia.eqRopa = c.ropaIA;
    EXPECT_EQ(game::calcularDanoFisicoPJ(*p, azar, c.dano, c.objetivoEsIA, ia), c.esperado)
        << c.que;
  }
}

TEST_F(FormulasDano, PlayerBowAndArrowDraws) {
  p->armaActual = 21;  // U[5.5, 7): 5 or 6
  p->flechaActual = 29;
  for (int i = 0; i < 200; ++i) {
    rt::Random r = copia();
    const double arco = std::floor(r.uniform(5.5, 7));
    const double flecha = r.uniform(4.5, 5) * 1.2;
    const int dano = game::calcularDanoFisicoPJ(*p, azar, 14, false, bicho);
    EXPECT_EQ(dano, std::floor(arco * flecha * 14 / 7));
    EXPECT_GE(dano, 54);  // 5 x 5.4 x 2
    EXPECT_LE(dano, 72);  // 6 x 6 x 2
  }
}

TEST_F(FormulasDano, HostileSpells) {
  struct Case {
    double dano, skill;
    int cascoPJ, gorroIA;
    int enPJ, enIA;
  };
  const Case cases[] = {
      {90, 55, 96, -1, 90, 118},  // rounded(85 x 0.975 x 1.085); rounded(90 x 0.975 x 1.35)
      {90, 55, -1, 96, 95, 100},  // floor(90 x 0.85) = 76 on the simulated player
      {90, 0, 97, 97, 97, 134},   // hat 97 protects only the player: 81 x 1.1 x 1.085
      {90, 95, -1, -1, 88, 109},  // Resistencia Mágica also shields simulated players
      {90, 85, -1, -1, 89, 111},  // 0.915 in the 81 to 90 band
      {0.5, 0, -1, -1, 1, 1},
  };
  for (const Case& c : cases) {
    p->skills[17] = c.skill;
    p->cascoActual = c.cascoPJ;
    ia.eqCascoGorro = c.gorroIA;
    EXPECT_EQ(game::calcularDanoMagicoNPC(*p, c.dano), c.enPJ) << c.skill << " " << c.cascoPJ;
    EXPECT_EQ(game::calcularDanoMagicoNPCaIA(*p, c.dano, ia), c.enIA)
        << c.skill << " " << c.gorroIA;
  }
}

TEST_F(FormulasDano, CasterSpellsAndStaffFactors) {
  struct Case {
    double dano, armaPJ, laud;
    bool objetivoEsIA;
    double gorroIA;
    int esperado;
  };
  const Case cases[] = {
      {10.5, 19, 0, false, -1, 26},  // floor(10.5 x 2.3 x 1.085)
      {10, -1, 0, false, -1, 23},
      {10, 18, 0, false, -1, 24},  // floor(24.334)
      {10, 20, 0, false, -1, 26},  // floor(26.45)
      {10, 227, 0, false, -1, 26},
      {10, 20, 1, false, -1, 27},  // the lute's 1.2 replaces the staff: floor(27.6)
      {10, -1, 1, false, -1, 27},
      {10, 20, 0, true, 96, 23},  // floor(26 x 0.9)
      {10, 20, 0, true, 97, 26},
      {10, 20, 0, false, 96, 26},  // a creature's hat is never looked at
      {0, 20, 0, false, -1, 1},
  };
  for (const Case& c : cases) {
    p->armaActual = c.armaPJ;
    p->laudEquipado = c.laud;
    ia.eqCascoGorro = c.gorroIA;
    EXPECT_EQ(
        game::calcularDanoMagicoPJ(*p, c.dano, c.objetivoEsIA, c.objetivoEsIA ? &ia : nullptr),
        c.esperado)
        << c.dano << " " << c.armaPJ << " " << c.laud;
  }
  struct CaseIA {
    double arma, gorroObjetivo;
    int aCriatura, aIA;
  };
  const CaseIA casesIA[] = {
      {-1, -1, 14, 14},  // floor(7 x 2)
      {18, -1, 14, 14},  // floor(14.812)
      {19, -1, 15, 15},  // floor(15.19)
      {20, -1, 14, 16},  // staffs 20 and 227 help only against simulated players
      {227, -1, 14, 16}, {227, 96, 14, 14},  // floor(16 x 0.9)
  };
  for (const CaseIA& c : casesIA) {
    ia.eqArma = c.arma;
    otra.eqCascoGorro = c.gorroObjetivo;
    EXPECT_EQ(game::calcularDanoMagicoIAaNPC(7, ia), c.aCriatura) << c.arma;
    EXPECT_EQ(game::calcularDanoMagicoIAaIA(7, ia, otra), c.aIA) << c.arma;
  }
}

TEST_F(FormulasDano, SimulatedArcherOnACreature) {
  ia.eqArma = 22;
  ia.eqFlechas = -1;
  EXPECT_EQ(game::calcularDanoArcoIAaNPC(azar, 50, ia), 1) << "no arrows";
  struct Case {
    double arma, flechas, arco;
  };
  const Case cases[] = {{22, 29, 6}, {25, 30, 16}, {9, 30, 1} /* unlisted weapon rolls 1 */};
  for (const Case& c : cases) {
    ia.eqArma = c.arma;
    ia.eqFlechas = c.flechas;
    rt::Random r = copia();
    const double flecha = (c.flechas == 30 ? r.uniform(5, 6) : r.uniform(4, 5)) / 4.5;
    EXPECT_EQ(game::calcularDanoArcoIAaNPC(azar, 9, ia),
              std::max(1.0, std::floor(9 * c.arco * flecha)))
        << c.arma;
  }
}

TEST_F(FormulasDano, EffectiveAttributesAndClassGroups) {
  p->atributos[0] = 12;
  p->atributos[1] = 15;
  p->dopaFuerza = 4;
  p->dopaAgilidad = 3;
  EXPECT_EQ(game::obtenerAtributoFuerzaPJ(*p), 16);
  EXPECT_EQ(game::obtenerAtributoAgilidadPJ(*p), 18);
  const bool guerrera[] = {true, false, false, false, false, false, true, false, false};
  const bool semi[] = {false, true, false, true, false, false, false, false, true};
  for (int c = 0; c < 9; ++c) {
    p->clase = c;
    EXPECT_EQ(game::claseGuerrera(*p), guerrera[c]) << c;
    EXPECT_EQ(game::claseSemiGuerrera(*p), semi[c]) << c;
  }
}

// The callers' record: the player in play, or one default record while there is none, so a
// formula asked before the player exists still has every field at its default.
TEST(JugadorODefecto, ThePlayerInPlayOrOneDefaultRecord) {
  harness::RuntimeEnv env;
  env.kinds.add<game::pj>();
  rt::Runtime& r = env.start();
  const game::pj& ninguno = game::jugadorODefecto(r);
  const game::pj nuevo;
  EXPECT_EQ(ninguno.atributos, nuevo.atributos);
  EXPECT_EQ(ninguno.skills, nuevo.skills);
  EXPECT_EQ(ninguno.armaActual, nuevo.armaActual);
  EXPECT_EQ(&game::jugadorODefecto(r), &ninguno);
  game::pj* p = r.create<game::pj>(0, 0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(&game::jugadorODefecto(r), p);
}

}  // namespace
