// The simulated players' spells and arrows as data: the player's spells they cast, from which
// level, with which animation, and the bands of the arrows' thresholds.
#include <gtest/gtest.h>

#include <string>

#include "data/hechizos_ia.h"
#include "data/tablas_arco_ia.h"
#include "data/tablas_golpe.h"

namespace {

TEST(HechizosIATabla, TheSpellsAreThePlayersOwnWithTheirCostsWordsAndSounds) {
  // The row under test carries the level and points at the player's spell; cost, sound and words
  // are then read from the player's table.
  struct Caso {
    const data::FilaHechizoIA* fila;
    int nivel;
    double costo;
    int sonido;
    const char* palabras;
  };
  const auto& a = data::kAtaquesHechizoIA;
  const Caso casos[] = {
      {&data::kInmovilizarIA, 24, 300, 27, "Är Prop s'uo"},
      {&a[data::kMisilIA], 1, 45, 31, "VAX IN TAR"},
      {&a[data::kTormentaIA], 24, 210, 34, "EN VAX ON TAR"},
      {&a[data::kDescargaIA], 34, 460, 28, "T'HY KOOOL"},
      {&a[data::kApocalipsisIA], 40, 1000, 35, "Rahma Nañarak O'al"},
  };
  for (const Caso& c : casos) {
    // The row's spell serves as the index into the player's table, so a row that points at the
    // wrong spell shows up as a wrong cost, sound or set of words.
    const data::FilaHechizo& h = data::kTablaHechizos[static_cast<size_t>(c.fila->hechizo)];
    EXPECT_EQ(c.fila->nivelMinimo, c.nivel) << h.nombre;
    EXPECT_EQ(h.mana, c.costo) << h.nombre;
    EXPECT_EQ(h.sonido, c.sonido) << h.nombre;
    EXPECT_EQ(std::string(h.palabras), c.palabras);
  }
  // Only the two cheaper spells are ever cast at creatures.
  EXPECT_EQ(a[data::kApocalipsisIA].criatura.hasta, 0);
  EXPECT_EQ(a[data::kDescargaIA].criatura.hasta, 0);
}

TEST(HechizosIATabla, TheBestSpellALevelAndAnAmountOfManaReach) {
  struct Caso {
    int nivel;
    double mana;
    int mejor;
  };
  // Level and mana must both suffice: level 39 with 5000 mana falls back for want of a level,
  // level 40 with 999 for want of one point of mana. The count kAtaquesIA is the answer when
  // nothing is affordable, as with 44 mana, so it must be ruled out before indexing.
  const Caso casos[] = {{47, 1000, data::kApocalipsisIA}, {39, 5000, data::kDescargaIA},
                        {40, 999, data::kDescargaIA},     {34, 460, data::kDescargaIA},
                        {33, 5000, data::kTormentaIA},    {24, 210, data::kTormentaIA},
                        {23, 5000, data::kMisilIA},       {1, 45, data::kMisilIA},
                        {47, 44, data::kAtaquesIA},       {47, -20, data::kAtaquesIA}};
  for (const Caso& c : casos)
    EXPECT_EQ(data::mejorAtaqueIA(c.nivel, c.mana), c.mejor) << c.nivel << " " << c.mana;
}

TEST(ArcoIATabla, TheSkillBandsOfTheShotsAtThePlayer) {
  struct Caso {
    double skill, valor;
  };
  // A band includes its upper end: skill 10 still has 9 while 11 already has 8.925, and likewise
  // 90 has 8.4 and 91 has 8.325.
  const Caso casos[] = {{0, 9},      {10, 9},   {11, 8.925}, {20, 8.925},
                        {55, 8.625}, {90, 8.4}, {91, 8.325}, {100, 8.325}};
  for (const Caso& c : casos)
    EXPECT_EQ(data::kChancesDefensaArcoIA[data::bandaDeSkill(c.skill)], c.valor) << c.skill;
}

}  // namespace
