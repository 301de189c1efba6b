// The player's record as a new game and a load make it.
#include <gtest/gtest.h>

#include <cmath>

#include "data/niveles.h"
#include "harness/scenario.h"
#include "game/pj.h"

namespace {

// Passing -1 starts a new game instead of loading a numbered slot. The player belongs to the
// scenario, so s must exist before the call and outlive the returned reference.
game::pj& partidaDePrueba(harness::Scenario& s) {
  harness::crearPlaySet(-1);
  auto* p = s.rt().the<game::pj>();
  EXPECT_NE(p, nullptr);
  return *p;
}

TEST(PJ, WithoutTheCreationScreensTheDefaultsMakeAHumanDruid) {
  harness::Scenario s;
  game::pj& p = partidaDePrueba(s);
  EXPECT_EQ(p.nombre, "Talvenor");
  EXPECT_EQ(p.raza, "Humano");
  EXPECT_EQ(p.genero, 0);
  EXPECT_EQ(p.clase, 5);
  // The last value is Constitution: 20 gives the 38 health checked below, as in the saludInicial
  // table.
  EXPECT_EQ(p.atributos, (std::array<double, 5>{19, 19, 18, 18, 20}));
  EXPECT_EQ(p.sprCabeza, 403);
  EXPECT_EQ(p.saludMax, 38);
  EXPECT_EQ(p.salud, 38);
  EXPECT_EQ(p.manaMax, 100);
  EXPECT_EQ(p.mana, 100);
  EXPECT_EQ(p.oro, 500);
  EXPECT_EQ(p.nivel, 1);
  EXPECT_EQ(p.x, 1296);
  EXPECT_EQ(p.y, 1808);
  EXPECT_EQ(p.modEvasion, 0.85);
  EXPECT_EQ(p.modEvasionEscu, 0.7);
  EXPECT_EQ(p.desnudo, 0) << "the inventory's starting kit dresses the player";
  EXPECT_EQ(p.roomRuna, 83);
  EXPECT_EQ(p.xRuna, 1328);
  EXPECT_EQ(p.yRuna, 1232);
  // The alarm fires on the first frame, so a new player is checked for a free cell at once. No
  // frame has run here, which is why x and y are still the raw start position.
  EXPECT_EQ(p.alarm[game::kAlarmaReubicar], 1);
  // The interval is a whole number from 10800 up to but not including 14400, and the hunger alarm
  // starts with that same value.
  EXPECT_GE(p.intervaloHambreYSed, 10800);
  EXPECT_LT(p.intervaloHambreYSed, 14400);
  EXPECT_EQ(p.intervaloHambreYSed, std::floor(p.intervaloHambreYSed));
  EXPECT_EQ(p.alarm[game::kAlarmaHambre], p.intervaloHambreYSed);
  for (const auto& slot : p.criaturasHijas)
    EXPECT_EQ(slot, (std::array<double, 4>{-1, -1, -1, -1}));
  EXPECT_EQ(s.rt().sprites().name(p.sprite_index), "spr_cuerpo_alto_h");
}

// Each point of Inteligencia below the highest of the three rolls costs 2 mana: the elf mage has
// 100 at 19 and 96 at 17. The paladin's 0 must not turn negative at a low roll.
TEST(PJ, StartingManaByClassRaceAndIntelligence) {
  struct Case {
    int clase, raza;
    double inteligencia, mana;
  };
  const Case cases[] = {
      {7, 1, 17, 96}, {7, 1, 18, 98}, {7, 1, 19, 100},  // an elf mage
      {4, 3, 10, 46}, {4, 3, 11, 48}, {4, 3, 12, 50},   // a dwarf cleric
      {8, 0, 16, 0},  {8, 3, 10, 0},                    // a paladin has none to lose
      {0, 1, 19, 0},  {6, 3, 12, 0},                    // archers and warriors have none
      {5, 4, 19, 96}, {1, 2, 20, 50}, {2, 0, 15, 50},   // a value the dice never give costs nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::manaInicial(c.clase, c.raza, c.inteligencia), c.mana)
        << "class " << c.clase << " race " << c.raza << " int " << c.inteligencia;
}

TEST(PJ, StartingHealthFollowsConstitution) {
  // The steps are uneven: going from 18 to 20 adds 3, but from 20 to 21 adds 2. A flat two points
  // per Constitution would not match.
  const std::pair<double, double> cases[] = {{16, 31}, {18, 35}, {20, 38}, {21, 40}, {12, 23}};
  for (auto [con, salud] : cases) EXPECT_EQ(game::saludInicial(con), salud) << con;
}

TEST(PJ, LevelTables) {
  harness::Scenario s;
  game::pj& p = partidaDePrueba(s);
  // Both tables are indexed by the level itself, starting at 1. The skill cap reaches 100 at level
  // 40 and stays there up to 47.
  const std::pair<int, double> caps[] = {{1, 3},  {2, 5},   {3, 7},    {4, 10},
                                         {5, 13}, {39, 97}, {40, 100}, {47, 100}};
  for (auto [nivel, cap] : caps) EXPECT_EQ(p.skillsNaturales[nivel], cap) << nivel;
  EXPECT_EQ(p.expLvl[1], 75);
  EXPECT_EQ(p.expLvl[12], 1050);
  EXPECT_EQ(p.expLvl[46], 5 * 270000);
  EXPECT_EQ(p.expLvl[47], 5 * 370000);
  EXPECT_EQ(p.index[2][3], 13);
}

// These defaults differ from a new game's: another name and position, 18 in every attribute, and
// only 10 for health, mana and energy.
TEST(PJ, ALoadWithoutThePlayersSectionGivesTheDamagedSlotsDefaults) {
  harness::Scenario s;
  harness::crearPlaySet(4);  // no such file: every key at its default
  auto* p = s.rt().the<game::pj>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->nombre, "RESTAURAR_PERSONAJE");
  EXPECT_EQ(p->x, 464);
  EXPECT_EQ(p->y, 1008);
  EXPECT_EQ(p->raza, "Humano");
  EXPECT_EQ(p->clase, 0);
  EXPECT_EQ(p->atributos, (std::array<double, 5>{18, 18, 18, 18, 18}));
  EXPECT_EQ(p->saludMax, 10);
  EXPECT_EQ(p->manaMax, 10);
  EXPECT_EQ(p->energiaMax, 10);
  EXPECT_EQ(p->hambre, 100);
  EXPECT_EQ(p->oro, 0);
  EXPECT_EQ(p->desnudo, 0);
  EXPECT_EQ(p->roomRuna, 83);
  EXPECT_EQ(p->xRuna, 1296);
  EXPECT_EQ(p->yRuna, 1808);
  EXPECT_EQ(p->modDanoLvl, 1);
  // Each of these timers is due on the first frame after the load.
  for (int t : {0, 2, 4, 7, 9, 10, 11}) EXPECT_EQ(p->alarm[t], 1) << t;
  EXPECT_EQ(s.rt().sprites().name(static_cast<int>(p->sprCabeza)), "spr_cabeza_1");
}

}  // namespace

#include "game/ini_access.h"

namespace {

TEST(PJCarga, AnUnknownPictureNameInTheSaveGivesTheDefault) {
  harness::Scenario s;
  // Writes an encoded save for slot 3 with a valid name and two unknown pictures.
  ASSERT_TRUE(game::enc(s.rt(), "partida3.ini",
                        "[obj_pj]\nnombre=\"Ab\"\nsprite_index=\"spr_inexistente\"\n"
                        "sprCabeza=\"spr_cabeza_999\"\n"));
  harness::crearPlaySet(3);
  auto* p = s.rt().the<game::pj>();
  ASSERT_NE(p, nullptr);
  // The name proves that the file was read, so the default pictures below come from the failed
  // lookups and not from a missing save.
  EXPECT_EQ(p->nombre, "Ab");
  EXPECT_EQ(s.rt().sprites().name(p->sprite_index), "spr_cuerpo_alto_h");
  EXPECT_EQ(s.rt().sprites().name(static_cast<int>(p->sprCabeza)), "spr_cabeza_1");
  // The slot rests encoded, as it was.
  EXPECT_TRUE(game::dec(s.rt(), "partida3.ini").has_value());
}

}  // namespace
