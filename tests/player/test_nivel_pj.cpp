// Experience awards and the level-up: the threshold rule, the gains by class, race and
// Inteligencia, the extra-health roll, and skills raised by use.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/scenario.h"
#include "game/efectos.h"
#include "game/mensajes.h"
#include "game/paneles.h"
#include "player/nivel_pj.h"
#include "game/pj.h"

namespace {

// Each test gets its own scenario with a new game in room 84. p points at the player inside s, so
// it is valid only while s lives.
struct Nivel : ::testing::Test {
  void SetUp() override { p = s.newGame(84); }
  harness::Scenario s;
  game::pj* p = nullptr;
};

// The award is added to experiencia, and reaching expLvl of the current level is enough to rise: 1
// + 999 = 1000 gives level 2 with experiencia back at 0. At level 47 the level limit wins over the
// threshold, so even 10 + 5000 changes nothing.
TEST_F(Nivel, AnAwardIsAddedOrLevelsUpAndIsLost) {
  struct Case {
    double nivel, experiencia, award;
    double nivelEsperado, experienciaEsperada;
  };
  const double umbral = 1000;
  const Case cases[] = {
      {1, 0, 999, 1, 999},     // just below
      {1, 1, 999, 2, 0},       // exactly reaches it
      {1, 500, 5000, 2, 0},    // the surplus is lost
      {47, 10, 5000, 47, 10},  // the last level takes nothing
      {46, 999, 1, 47, 0},
  };
  for (const Case& c : cases) {
    p->nivel = c.nivel;
    p->experiencia = c.experiencia;
    // Overwriting the entry of the case's own level keeps the rule independent of the real table.
    p->expLvl[static_cast<int>(c.nivel)] = umbral;
    game::otorgarExperiencia(c.award);
    EXPECT_EQ(p->nivel, c.nivelEsperado) << c.nivel << " " << c.award;
    EXPECT_EQ(p->experiencia, c.experienciaEsperada) << c.nivel << " " << c.award;
  }
}

TEST_F(Nivel, ALevelUpGivesTheGainsOfClassAndRace) {
  struct Case {
    const char* nombre;
    double clase, raza, inteligencia, constitucion;
    double salud, mana;  // health gain (before the extra roll) and mana gain
  };
  const Case cases[] = {
      {"dwarf mage, Int 10", 7, 3, 10, 18, 7, 32},
      {"human paladin, Int 16", 8, 0, 16, 18, 9, 13},
      {"elf druid, Int 19", 5, 1, 19, 18, 8, 44},
      {"gnome bard, Int 20", 2, 4, 20, 18, 8, 40},
      {"dark elf assassin, Int 21 (not a roll)", 1, 2, 21, 18, 8, 20},
      {"human warrior", 6, 0, 16, 18, 10, 0},
      {"elf archer", 0, 1, 19, 18, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nombre);
    p->clase = c.clase;
    p->nroRaza = c.raza;
    p->atributos[2] = c.inteligencia;
    p->atributos[4] = c.constitucion;
    p->nivel = 1;
    p->saludMax = 100;
    // Low starting values show what a level-up refills: salud and mana go to their new maximum,
    // while energia stays at 10 although energiaMax grows by 9.
    p->salud = 3;
    p->manaMax = c.mana > 0 ? 50 : 0;
    p->mana = 0;
    p->energiaMax = 250;
    p->energia = 10;
    p->skillsLibres = 2;
    p->modDanoLvl = 0.75;
    s.rt().the<game::skills_libres>()->mostrado = 1;
    s.rt().soundLog().clear();
    game::subirNivel();
    EXPECT_EQ(p->nivel, 2);
    // The tolerance covers the extra roll of one point either way: the paladin may end at 108, 109
    // or 110.
    EXPECT_NEAR(p->saludMax, 100 + c.salud, 1);
    EXPECT_EQ(p->salud, p->saludMax);
    EXPECT_EQ(p->manaMax, (c.mana > 0 ? 50 : 0) + c.mana);
    EXPECT_EQ(p->mana, p->manaMax);
    EXPECT_EQ(p->energiaMax, 259);
    EXPECT_EQ(p->energia, 10);
    EXPECT_EQ(p->skillsLibres, 7);
    EXPECT_DOUBLE_EQ(p->modDanoLvl, 0.75 + 0.0053);
    EXPECT_EQ(s.rt().the<game::skills_libres>()->mostrado, 0);
    const auto& sonidos = s.rt().soundLog().sounds;
    EXPECT_NE(std::find(sonidos.begin(), sonidos.end(), 36), sonidos.end());
    EXPECT_TRUE(s.rt().exists<game::efecto_subir_lvl>());
    // Otherwise the next case would find this burst and pass even if its own level-up made none.
    s.rt().destroyAll<game::efecto_subir_lvl>();
  }
}

// The burst over the player, as it shows halfway through.
TEST_F(Nivel, TheLevelUpBurstFollowsThePlayerInFrontOfIt) {
  p->direccion = 0;
  game::subirNivel();
  // A lower depth is drawn in front, so the burst has to sit 5 below this value.
  const double profundidad = p->depth;
  s.frames(12);
  auto* burst = s.rt().first<game::efecto_subir_lvl>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->x, p->x);
  EXPECT_EQ(burst->y, p->y);
  EXPECT_EQ(burst->depth, profundidad - 5);
}

// The same burst, for a person to look at (the `review` label).
using NivelReview = Nivel;

TEST_F(NivelReview, TheLevelUpBurstHalfwayThrough) {
  p->direccion = 0;
  game::subirNivel();
  s.frames(12);
  s.run("screenshot " + ::testing::TempDir() + "subir_nivel.png");
}

TEST_F(Nivel, EachClassGainsItsHealthGiveOrTakeThePoint) {
  const double ganancia[] = {10, 8, 8, 9, 8, 8, 10, 7, 9};  // Arquero to Paladín
  p->atributos[4] = 18;
  for (int clase = 0; clase < 9; ++clase) {
    p->clase = clase;
    double menor = 1e9, mayor = -1e9;
    // With 200 rolls both extremes are practically sure to turn up. Level and maximum health go
    // back each time, so every gain is measured from 100.
    for (int i = 0; i < 200; ++i) {
      p->nivel = 1;
      p->saludMax = 100;
      game::subirNivel();
      menor = std::min(menor, p->saludMax - 100);
      mayor = std::max(mayor, p->saludMax - 100);
    }
    EXPECT_EQ(menor, ganancia[clase] - 1) << clase;
    EXPECT_EQ(mayor, ganancia[clase] + 1) << clase;
  }
}

// menosUno is the chance of missing the masUno roll twice: for Constitution 16, 0.6 x 0.6 = 0.36,
// and the remaining 0.24 leaves the gain unchanged.
TEST_F(Nivel, TheExtraHealthRollFollowsConstitution) {
  struct Case {
    double constitucion, masUno, menosUno;
  };
  for (const Case& c : {Case{16, 0.4, 0.36}, Case{21, 0.65, 0.1225}}) {
    p->clase = 6;
    p->atributos[4] = c.constitucion;
    int mas = 0, menos = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
      p->nivel = 1;
      p->saludMax = 100;
      game::subirNivel();
      // Class 6 gains 10 before the roll, so 111 means one point more and 109 one less.
      mas += p->saludMax == 111;
      menos += p->saludMax == 109;
    }
    // For a chance of 0.4 over 4000 tries one standard deviation is about 0.008, so 0.03 leaves
    // nearly four.
    EXPECT_NEAR(double(mas) / n, c.masUno, 0.03) << c.constitucion;
    EXPECT_NEAR(double(menos) / n, c.menosUno, 0.03) << c.constitucion;
  }
}

TEST_F(Nivel, SkillsRiseByUseOnlyBelowTheLevelsCap) {
  p->nivel = 3;
  p->skillsNaturales[3] = 12;
  p->skills[2] = 11;
  s.rt().the<game::skills_libres>()->mostrado = 1;
  int subidas = 0;
  // The cap for level 3 is set to 12 and the skill starts at 11, so one call raises it and the
  // other 199 must return zero.
  for (int i = 0; i < 200; ++i) subidas += game::subirSkillPorUso(2);
  EXPECT_EQ(subidas, 1);
  EXPECT_EQ(p->skills[2], 12);
  EXPECT_EQ(s.rt().the<game::skills_libres>()->mostrado, 0);
  int notas = 0;
  s.rt().forEach<game::efecto_subir_skill>([&](game::efecto_subir_skill& e) {
    ++notas;
    EXPECT_EQ(e.indice, 2);
  });
  EXPECT_EQ(notas, 1);
}

TEST_F(Nivel, TheDebugShortcutReachesTheLastLevel) {
  game::subirNivelMaxGM();
  EXPECT_EQ(p->nivel, p->nivelMax);
  EXPECT_EQ(p->oro, p->oroMax);
  EXPECT_TRUE(std::all_of(p->skills.begin(), p->skills.end(), [](double v) { return v == 100; }));
}

}  // namespace
