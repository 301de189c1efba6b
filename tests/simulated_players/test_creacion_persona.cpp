// Making a simulated player: health, mana and evasion by class, race and the player's level,
// the gear by level, the bag and the fixed starting values.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "creatures/npc_prueba.h"
#include "game/control_opciones.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "player/arma_escudo.h"
#include "simulated_players/creacion_persona.h"

namespace {

// These tests create simulated players and compare the random results with tables of ranges or
// exact sets. Creation draws class, race and gear and takes the player's level into account, so
// each test sets the level or the difficulty before creating. Where only the gear matters, one
// simulated player is kept, its class, race or rank is overwritten, and elegirEquipoIA draws again
// into the worn item fields and the bag. Random outcomes are covered by repeating the draw many
// times.
struct Esperado {
  int clase, raza, nivel;
  int saludMin, saludMax, mana, evasionMin, evasionMax;
};

// Made until every row's class and race has come up (the look is drawn), then compared.
TEST(CreacionPersona, HealthManaAndEvasionFollowClassRaceAndLevel) {
  // Health and evasion are ranges because they vary from one creation to the next, while mana is
  // exact. For class 0, race 0 at level 1, health may be 50 to 54 but mana must be 45.
  const Esperado filas[] = {
      {0, 0, 1, 50, 54, 45, 37, 44},        {0, 0, 47, 510, 514, 1269, 59, 66},
      {0, 2, 1, 49, 53, 45, 37, 44},        {0, 2, 47, 463, 467, 1410, 82, 89},
      {1, 0, 1, 48, 52, 45, 37, 44},        {1, 4, 1, 47, 51, 47, 38, 45},
      {1, 4, 47, 369, 373, 2220, 104, 112}, {2, 1, 1, 50, 54, 15, 38, 45},
      {2, 1, 47, 510, 514, 705, 127, 134},
  };
  for (int nivel : {1, 47}) {
    harness::Scenario s;
    game::pj* p = s.newGame();
    p->nivel = nivel;
    std::set<std::pair<int, int>> vistas;
    // Class and race can't be chosen here, so 120 creations give the listed pairs time to appear.
    // Each one is destroyed before the next.
    for (int i = 0; i < 120; ++i) {
      auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
      const int clase = static_cast<int>(ia->clase), raza = static_cast<int>(ia->nroRaza);
      for (const Esperado& e : filas) {
        // A class and race without a row skip the table, but still go through the melee damage
        // checks below.
        if (e.clase != clase || e.raza != raza || e.nivel != nivel) continue;
        vistas.insert({clase, raza});
        EXPECT_GE(ia->salud, e.saludMin) << clase << "/" << raza << "@" << nivel;
        EXPECT_LE(ia->salud, e.saludMax) << clase << "/" << raza << "@" << nivel;
        EXPECT_EQ(ia->saludMax, ia->salud);
        EXPECT_EQ(ia->mana, e.mana) << clase << "/" << raza << "@" << nivel;
        EXPECT_EQ(ia->manaMax, ia->mana);
        EXPECT_GE(ia->evasion, e.evasionMin) << clase << "/" << raza << "@" << nivel;
        EXPECT_LE(ia->evasion, e.evasionMax) << clase << "/" << raza << "@" << nivel;
        EXPECT_EQ(ia->evasion, std::floor(ia->evasion));
      }
      // Melee damage follows the player's own, scaled by a factor from 0.8 up to but not including
      // 0.85, whatever the class or race.
      EXPECT_GE(ia->danoMeleeMin, p->danoMin * 0.8);
      EXPECT_LT(ia->danoMeleeMin, p->danoMin * 0.85);
      EXPECT_GE(ia->danoMeleeMax, p->danoMax * 0.8);
      EXPECT_LT(ia->danoMeleeMax, p->danoMax * 0.85);
      if (nivel == 1 && clase == 0) {
        EXPECT_EQ(ia->eqArma, 8);
      }
      s.rt().destroy(ia);
    }
    // Level 1 has five rows and level 47 has four. Without this count the test would pass even if
    // no creation had matched a row.
    EXPECT_GE(vistas.size(), nivel == 1 ? 5u : 4u) << nivel;
  }
}

TEST(CreacionPersona, FixedStartingValuesTimersOverlaysAndBag) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  p->nivel = 25;
  // Made before the simulated player, so that there is a creature in the room for the creation to
  // link through personaRoom.
  auto* criatura = s.rt().create<game::npc_prueba>(p->x - 64, p->y);
  auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
  EXPECT_DOUBLE_EQ(ia->gradoIA, 0.65);
  EXPECT_TRUE(ia->hostil);
  EXPECT_EQ(ia->experiencia, 0);
  EXPECT_TRUE(ia->navega);
  EXPECT_TRUE(ia->sigue);
  EXPECT_EQ(ia->roomOrigen, 83);
  EXPECT_EQ(ia->xObjetivo, ia->x);
  EXPECT_EQ(ia->alarm[2], 240);
  EXPECT_EQ(ia->alarm[8], 240);
  EXPECT_EQ(ia->alarm[5], 1);
  EXPECT_EQ(ia->alarm[6], 1);
  EXPECT_EQ(ia->alarm[4], -1);
  ASSERT_NE(criatura, nullptr);
  EXPECT_EQ(criatura->personaRoom, ia->id);
  // The weapon and shield pictures are separate instances. The simulated player holds their ids
  // and they hold its id in padre, so both directions are checked.
  auto* arma = s.rt().get<game::arma_persona>(ia->graficoArma);
  auto* escudo = s.rt().get<game::escudo_persona>(ia->graficoEscudo);
  ASSERT_NE(arma, nullptr);
  ASSERT_NE(escudo, nullptr);
  EXPECT_EQ(arma->padre, ia->id);
  EXPECT_EQ(escudo->padre, ia->id);
  // The bag: worn items in slots 0 to 4, potions, food and drink, the rest empty.
  EXPECT_EQ(ia->vecItems[0], ia->eqArma);
  EXPECT_EQ(ia->vecItems[1], ia->eqRopa);
  EXPECT_EQ(ia->vecItems[2], ia->eqCascoGorro);
  EXPECT_EQ(ia->vecItems[3], ia->eqEscudo);
  EXPECT_EQ(ia->vecItems[4], ia->eqFlechas);
  EXPECT_EQ(ia->vecItems[5], 141);
  EXPECT_EQ(ia->vecItems[6], 142);
  EXPECT_GE(ia->vecItems[7], 101);
  EXPECT_LE(ia->vecItems[7], 115);
  EXPECT_GE(ia->vecItems[8], 116);
  EXPECT_LE(ia->vecItems[8], 119);
  // Slot 4 has a count in this range even when the class uses no arrows and the slot's item is -1.
  for (size_t i = 4; i <= 6; ++i) {
    EXPECT_GE(ia->cantItems[i], 150);
    EXPECT_LE(ia->cantItems[i], 549);
  }
  for (size_t i = 7; i <= 8; ++i) {
    EXPECT_GE(ia->cantItems[i], 50);
    EXPECT_LE(ia->cantItems[i], 100);
  }
  for (size_t i = 9; i < 20; ++i) EXPECT_EQ(ia->vecItems[i], -1);
  // The class is random, so these two checks apply according to what was drawn.
  if (ia->clase != 2) {
    EXPECT_EQ(ia->eqFlechas, -1);
  }
  if (ia->clase != 0) {
    EXPECT_EQ(ia->eqEscudo, -1);
  }
}

// The weapons drawn at each level, by class, over many draws of the gear alone.
TEST(CreacionPersona, TheWeaponTableByLevelAndTheShieldOdds) {
  struct Fila {
    int nivel;
    std::set<int> guerrero, mago, arquero;
  };
  // Neighbouring rows sit on both sides of a change. A class 0 simulated player has only weapon 8
  // at level 7, may have 8 or 9 at level 8, and no longer gets 8 at level 10.
  const Fila filas[] = {
      {1, {8}, {18}, {21}},           {7, {8}, {18}, {21}},
      {8, {8, 9}, {18}, {21}},        {10, {9, 10}, {18}, {21}},
      {12, {9, 10}, {18}, {22}},      {15, {11, 12}, {18}, {22}},
      {22, {12, 14}, {18}, {22}},     {24, {13, 14}, {18, 19}, {23}},
      {28, {13, 14}, {18, 19}, {24}}, {36, {13, 14}, {18, 19}, {25, 26}},
  };
  harness::Scenario s;
  game::pj* p = s.newGame();
  auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
  for (const Fila& f : filas) {
    p->nivel = f.nivel;
    const std::set<int>* porClase[3] = {&f.guerrero, &f.mago, &f.arquero};
    for (int clase = 0; clase < 3; ++clase) {
      ia->clase = clase;
      ia->nroRaza = clase == 2 ? 1 : 0;
      ia->rangoFaccion = 0;
      std::set<int> vistas;
      // The sets are compared for equality, so each listed weapon must turn up at least once and
      // no other may. With two equally likely weapons, 60 draws practically can't miss one.
      for (int i = 0; i < 60; ++i) {
        game::elegirEquipoIA(*ia);
        vistas.insert(ia->eqArma);
      }
      EXPECT_EQ(vistas, *porClase[clase]) << "level " << f.nivel << " class " << clase;
    }
  }
  // Shields: below 22 the turtle shell one time in three, from 22 each shield one in four.
  ia->clase = 0;
  // Levels 21 and 22 stand on either side of the change in odds. With 3000 draws, a rate of one
  // third has a standard deviation of about 0.009, so the 0.04 tolerance leaves room for more than
  // four of them.
  for (int nivel : {21, 22}) {
    p->nivel = nivel;
    std::map<int, int> cuenta;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
      game::elegirEquipoIA(*ia);
      // Indexing the map creates missing entries at 0, so the later check on shield 99 works even
      // if it was never drawn.
      ++cuenta[ia->eqEscudo];
    }
    if (nivel < 22) {
      EXPECT_EQ(cuenta[99], 0);
      EXPECT_NEAR(cuenta[98] / double(n), 1.0 / 3, 0.04);
    } else {
      EXPECT_NEAR(cuenta[98] / double(n), 0.25, 0.04);
      EXPECT_NEAR(cuenta[99] / double(n), 0.25, 0.04);
    }
  }
}

// The clothes: the faction garment by race size, class, rank and alignment, and winter clothes
// on a polar map whatever the rank.
TEST(CreacionPersona, FactionGarmentsAndWinterClothes) {
  struct Caso {
    int room, clase, raza, genero;
    double rango;
    bool pk;
    int ropa;
  };
  // The first two rows differ only in pk and give 164 or 170. The fifth repeats the first in room
  // 8 and gives 68 instead, so the polar map overrides the faction garment. The last row has rank
  // 0 and still gets winter clothes.
  const Caso casos[] = {
      {83, 0, 0, 0, 1, false, 164}, {83, 0, 0, 0, 1, true, 170}, {83, 1, 4, 0, 2, false, 191},
      {83, 2, 1, 1, 3, true, 210},  {8, 0, 0, 0, 1, false, 68},  {8, 0, 2, 1, 2, true, 69},
      {8, 1, 4, 0, 0, false, 70},
  };
  for (const Caso& c : casos) {
    // The room is fixed when the game starts, so each case needs its own scenario.
    harness::Scenario s;
    game::pj* p = s.newGame(c.room);
    auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
    ia->clase = c.clase;
    ia->nroRaza = c.raza;
    ia->genero = c.genero;
    ia->rangoFaccion = c.rango;
    ia->pk = c.pk;
    // Creation already chose gear for the class and race it drew. This second choice replaces it
    // using the values just assigned.
    game::elegirEquipoIA(*ia);
    EXPECT_EQ(ia->eqRopa, c.ropa) << c.room << " " << c.clase << " " << c.raza;
    // The bag must follow the new choice too, or slot 1 would still hold the garment from
    // creation.
    EXPECT_EQ(ia->vecItems[1], c.ropa);
  }
}

TEST(CreacionPersona, TheHardSettingQuickensItsReactions) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  auto* opciones = s.rt().the<game::control_opciones>();
  ASSERT_NE(opciones, nullptr);
  // Set before the creation because gradoIA is checked right after it, with no frame in between.
  // The expected 0.75 compares with 0.65 in the starting values test.
  opciones->dificultad = true;
  auto* ia = s.rt().create<game::persona>(p->x + 64, p->y);
  EXPECT_DOUBLE_EQ(ia->gradoIA, 0.75);
}

}  // namespace
