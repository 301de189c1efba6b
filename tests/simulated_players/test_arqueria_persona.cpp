// A simulated archer's arrows: the misses at creatures by the player's archery skill, the block
// and dodge of the player by its skills and of a rival by the player's level, the swing, the
// damage and a kill, the turn from a rival to the player, and arrows that are never used up.
#include <gtest/gtest.h>

#include <string>

#include "data/kind_numbers.h"
#include "game/mensajes.h"
#include "persona_pelea.h"
#include "player/arma_escudo.h"
#include "simulated_players/arqueria_persona.h"

namespace {

using game::persona;

// Fires a simulated archer's shots at the player, a rival or a creature, and checks both single
// outcomes and the shares of many. Outcomes are read from what a shot leaves behind: floating
// texts, lost health and the bow's alarm. The fixture places the archer in a prueba::PeleaIA room;
// `tiro` clears the traces of the last shot, fires through `tirar`, and reads the new ones. Shots
// at creatures call dispararANPCIA directly, so those tests reset and read the traces themselves.
constexpr const char* kEscudo = "¡Defendido con escudo!";
constexpr const char* kFalla = "¡Falla!";
constexpr int kEscudoDeHierro = 98, kArcoSimple = 21, kFlecha = 29;

class ArqueriaIA : public ::testing::Test {
 protected:
  // Must be declared before `p` and `r`, whose initializers read it.
  prueba::PeleaIA f;
  game::pj* p = f.p;
  rt::Runtime& r = f.s.rt();
  persona* arquero = nullptr;

  // Damage of 40 to 50 makes a landed shot show as lost health. The evasion of 100 enters the
  // expected shares below: it adds 1 to the block threshold and 0.22 to the player's dodge
  // threshold.
  void SetUp() override {
    arquero = f.ia(64, 0, 2);
    arquero->evasion = 100;
    arquero->eqArma = kArcoSimple;
    arquero->eqFlechas = kFlecha;
    arquero->danoMeleeMin = 40;
    arquero->danoMeleeMax = 50;
    p->skills[1] = p->skills[6] = 0;
    p->skillsNaturales[static_cast<size_t>(p->nivel)] = 0;  // no skill gains unless a test says
  }
  // A null `rival` means the player is the target. The shot runs with the archer as the acting
  // instance.
  void tirar(persona* rival) {
    r.runAs(arquero, [&] { game::IAAtacaConArco(*arquero, rival); });
  }
  // Looked up by id on each call instead of keeping a pointer to the bow's instance.
  game::arma_persona* arco() { return r.get<game::arma_persona>(arquero->graficoArma); }

  // What one shot did: blocked, dodged, or the damage it took off.
  struct Tiro {
    // `animado` tells whether the shot set the bow's alarm, which starts the swing.
    bool bloqueado = false, esquivado = false, animado = false;
    double dano = 0;
  };
  // Health is restored before each shot, so damage does not build up over thousands of shots, and
  // what is missing afterwards is this shot's damage: 99955 left means 45.
  Tiro tiro(persona* rival) {
    rt::Instance& victima = rival ? static_cast<rt::Instance&>(*rival) : *p;
    double& salud = rival ? rival->salud : p->salud;
    salud = 100000;
    f.destruirTextos();
    // Switched off first, so a value of 1 afterwards can only come from this shot.
    if (auto* a = arco()) a->alarm[0] = -1;
    tirar(rival);
    Tiro t;
    // The block text floats over the victim, but the miss text floats over the archer.
    t.bloqueado = f.textos(victima, kEscudo) > 0;
    t.esquivado = f.textos(*arquero, kFalla) > 0;
    t.animado = arco() && arco()->alarm[0] == 1;
    t.dano = 100000 - salud;
    return t;
  }
};

TEST_F(ArqueriaIA, ThePlayerBlocksOnlyWithBothShieldFieldsSetAndABlockPlaysNoSwing) {
  struct Caso {
    int enInv, actual;
    bool bloquea;
  };
  const Caso casos[] = {
      {-1, -1, false}, {3, -1, false}, {-1, kEscudoDeHierro, false}, {3, kEscudoDeHierro, true}};
  ASSERT_NE(arco(), nullptr);
  // Raises the cap for the player's level, so that a block can teach skills[6]; SetUp left it at
  // 0.
  p->skillsNaturales[static_cast<size_t>(p->nivel)] = 100;
  for (const Caso& c : casos) {
    p->escudoEnInv = c.enInv;
    p->escudoActual = c.actual;
    // Reset for each case, so growth seen below comes from this case's blocks alone.
    p->skills[6] = 0;
    int bloqueos = 0, esquivas = 0, golpes = 0;
    for (int i = 0; i < 300; ++i) {
      Tiro t = tiro(nullptr);
      bloqueos += t.bloqueado;
      esquivas += t.esquivado;
      golpes += t.dano > 0;
      // A dodged shot still plays the swing; only a block suppresses it.
      EXPECT_EQ(t.animado, !t.bloqueado);
      EXPECT_EQ(t.dano > 0, !t.bloqueado && !t.esquivado);
    }
    EXPECT_EQ(bloqueos > 0, c.bloquea) << c.enInv << " " << c.actual;
    EXPECT_EQ(p->skills[6] > 0, c.bloquea);
    EXPECT_GT(esquivas, 0);
    EXPECT_GT(golpes, 0);
  }
}

TEST_F(ArqueriaIA, ThePlayersThresholdsTakeTheArchersEvasionAgilityAndClassModifiers) {
  // Skill 0 is the band of 9; the archer's evasion adds 0.01 a point to the block, 0.0022 to
  // the dodge; agility / 22 and the class modifiers take off.
  struct Caso {
    double evasion, agilidad, modEscu, modEvasion;
    double bloqueo, esquiva;  // the shares expected
  };
  // A draw to 10 above the threshold blocks or dodges. In the second row the block threshold is 9
  // + 1 - 1 - 1 = 8, a share of 0.2, and the dodge threshold is 9 + 0.22 - 1 - 0.5 = 7.72, a share
  // of 0.228.
  const Caso casos[] = {
      {0, 22, 0, 1, (10 - 8) / 10.0, (10 - 7) / 10.0},
      {100, 22, 1, 0.5, (10 - 8) / 10.0, (10 - 7.72) / 10.0},
      {0, 44, 1, 0, (10 - 6) / 10.0, (10 - 7) / 10.0},
  };
  p->escudoEnInv = 3;
  p->escudoActual = kEscudoDeHierro;
  p->dopaAgilidad = 0;
  for (const Caso& c : casos) {
    arquero->evasion = c.evasion;
    p->atributos[1] = c.agilidad;
    p->modEvasionEscu = c.modEscu;
    p->modEvasion = c.modEvasion;
    int bloqueos = 0, esquivas = 0;
    // With 3000 shots the standard deviation of the block share is at most about 0.009, so the
    // tolerance of 0.03 leaves more than three of them.
    constexpr int kVeces = 3000;
    for (int i = 0; i < kVeces; ++i) {
      Tiro t = tiro(nullptr);
      bloqueos += t.bloqueado;
      esquivas += t.esquivado;
    }
    EXPECT_NEAR(bloqueos / double(kVeces), c.bloqueo, 0.03) << c.evasion << " " << c.agilidad;
    // The dodge is drawn only when the shot was not blocked, so its share is taken of the
    // unblocked shots.
    EXPECT_NEAR(esquivas / double(kVeces - bloqueos), c.esquiva, 0.03) << c.evasion;
  }
  // The level's cap is 0 here: thousands of blocks and dodges teach nothing.
  EXPECT_EQ(p->skills[1] + p->skills[6], 0);
}

TEST_F(ArqueriaIA, OneHitPointLeftIsNoKillAndTheKillerGloats) {
  Tiro golpe;
  rt::Random antes;
  for (int i = 0; i < 100 && golpe.dano == 0; ++i) {
    // Saved just before the shot, so restoring it replays the same draws and the same damage.
    antes = r.random();
    golpe = tiro(nullptr);
  }
  ASSERT_GT(golpe.dano, 0);
  // If the replayed shot takes 45, health 46 leaves 1 and the player lives, while health 45 leaves
  // 0 and kills. The surviving case runs first because the kill leaves the player dead.
  for (double sobra : {1.0, 0.0}) {
    r.random() = antes;
    p->salud = golpe.dano + sobra;
    // Both flags start opposite to what a kill leaves, so the checks below see whether the shot
    // changed them.
    arquero->yaHablo = true;
    arquero->gano = false;
    tirar(nullptr);
    EXPECT_EQ(p->muerto, sobra == 0);
    EXPECT_EQ(p->salud, sobra);
    EXPECT_EQ(arquero->gano, sobra == 0);
    EXPECT_EQ(arquero->yaHablo, sobra != 0);
  }
  EXPECT_EQ(arquero->alarm[game::kAlarmaObjetivoPersona], 1);
}

TEST_F(ArqueriaIA, ARivalBlocksOnlyWithAShieldAndTheLevelBandsDecide) {
  // At level 47 the band is 8.325: a rival with a shield blocks below it on a draw to 20, less
  // the player's agility and shield modifier; the rest dodge above it.
  struct Caso {
    int nivel, escudo;
    double bloqueo, esquiva;
  };
  const double agil = 18.0 / 22;
  // The second row's block threshold is 8.325 + 1 - 0.818 - 1 = 7.507, and a draw to 20 falls
  // below it in about 0.375 of shots. Its dodge share is 0.1675 of the shots that were not
  // blocked. Without a shield no block is possible, whatever the level.
  const Caso casos[] = {
      {47, -1, 0, (10 - 8.325) / 10},
      {47, kEscudoDeHierro, (8.325 + 1 - agil - 1) / 20, (10 - 8.325) / 10},
      {4, kEscudoDeHierro, (9 + 1 - agil - 1) / 20, (10 - 9) / 10.0},
      {5, -1, 0, (10 - 8.925) / 10},
  };
  persona* rival = f.ia(160, 0, 0);
  // An archer that is the player's foe may turn its shot to the player, which would spoil the
  // rival's shares.
  arquero->pk = arquero->enemigo = false;
  p->atributos[1] = 18;
  p->dopaAgilidad = 0;
  p->modEvasionEscu = 1;
  for (const Caso& c : casos) {
    p->nivel = c.nivel;
    rival->eqEscudo = c.escudo;
    int bloqueos = 0, esquivas = 0;
    constexpr int kVeces = 3000;
    for (int i = 0; i < kVeces; ++i) {
      Tiro t = tiro(rival);
      bloqueos += t.bloqueado;
      esquivas += t.esquivado;
      EXPECT_EQ(t.animado, !t.bloqueado);
    }
    EXPECT_NEAR(bloqueos / double(kVeces), c.bloqueo, 0.025) << c.nivel << " " << c.escudo;
    EXPECT_NEAR(esquivas / double(kVeces - bloqueos), c.esquiva, 0.025) << c.nivel;
    EXPECT_EQ(p->skills[1] + p->skills[6], 0);  // nobody learns from shots between them
  }
}

TEST_F(ArqueriaIA, TheLeastDamageTakesNothingFromARivalButOneFromThePlayerAndACreature) {
  arquero->danoMeleeMin = arquero->danoMeleeMax = 0;
  persona* rival = f.ia(160, 0, 0);
  auto* bicho = f.criatura(-96, 0);
  // Guards against a loop in which every shot was blocked or dodged and the zero damage was never
  // checked.
  bool rivalTocado = false;
  for (int i = 0; i < 200; ++i) {
    // The flags are cleared so that the shot goes to the rival, and set again below for the shot
    // at the player.
    arquero->pk = arquero->enemigo = false;
    Tiro t = tiro(rival);
    if (!t.bloqueado && !t.esquivado) {
      rivalTocado = true;
      EXPECT_EQ(t.dano, 0);
    }
    arquero->pk = arquero->enemigo = true;
    Tiro j = tiro(nullptr);
    if (!j.bloqueado && !j.esquivado) {
      EXPECT_EQ(j.dano, 1);
    }
    bicho->salud = 1000;
    r.runAs(arquero, [&] { game::dispararANPCIA(*arquero, *bicho); });
    // 999 is a hit for the least damage of 1; 1000 is a miss.
    EXPECT_TRUE(bicho->salud == 999 || bicho->salud == 1000);
  }
  EXPECT_TRUE(rivalTocado);
}

TEST_F(ArqueriaIA, ACreatureIsMissedByThePlayersArcheryTableAndItsEvasion) {
  struct Caso {
    double arqueria, evasion, fallo;
  };
  // The first term comes from the player's archery skill, the second is 0.00085 for each point of
  // the creature's evasion: skill 55 against evasion 100 misses 0.325 + 0.085 = 0.41 of shots.
  // Skills 0 and 10 share the same base.
  const Caso casos[] = {
      {0, 0, 0.485}, {100, 0, 0.235}, {55, 100, 0.325 + 0.085}, {10, 200, 0.485 + 0.17}};
  auto* bicho = f.criatura(-96, 0);
  for (const Caso& c : casos) {
    // The simulated archer's misses depend on the player's own skill, not on a skill of the
    // archer.
    p->skills[12] = c.arqueria;
    bicho->evasion = c.evasion;
    int fallos = 0, golpes = 0;
    constexpr int kVeces = 3000;
    for (int i = 0; i < kVeces; ++i) {
      f.destruirTextos();
      // Cleared before each shot, so the count below proves that one hit plays sound 42 exactly
      // once.
      r.soundLog().clear();
      bicho->salud = 100000;
      r.runAs(arquero, [&] { game::dispararANPCIA(*arquero, *bicho); });
      const bool fallo = f.textos(*arquero, kFalla) > 0;
      fallos += fallo;
      if (!fallo) {
        ++golpes;
        EXPECT_LT(bicho->salud, 100000);
        const std::vector<int>& s = r.soundLog().sounds;
        EXPECT_EQ(std::count(s.begin(), s.end(), 42), 1);
      }
    }
    EXPECT_NEAR(fallos / double(kVeces), c.fallo, 0.03) << c.arqueria << " " << c.evasion;
    EXPECT_GT(golpes, 0);
  }
  EXPECT_EQ(arco()->alarm[0], -1);  // no swing at creatures
}

TEST_F(ArqueriaIA, AFoeArcherTurnsFromItsRivalToThePlayerEvenUnseen) {
  persona* rival = f.ia(160, 0, 0);
  rival->pk = rival->enemigo = false;
  p->invisible = true;
  // A shot at the player hits on a draw below 9 + 0.22 - 1 - 0.22 = 8.
  p->atributos[1] = 22;
  p->dopaAgilidad = 0;
  p->modEvasion = 0.22;
  struct Caso {
    bool enemigo, inmovilizado, zonaSegura;
    double alJugador;
  };
  // The last column is the share of shots turned to the player: half for a foe, none if the archer
  // is no foe or the player is immobilized.
  const Caso casos[] = {
      {true, false, false, 0.5}, {false, false, false, 0}, {true, true, false, 0}};
  for (const Caso& c : casos) {
    arquero->enemigo = c.enemigo;
    p->inmovilizado = c.inmovilizado;
    int alJugador = 0, tiros = 0;
    constexpr int kVeces = 1000;
    for (int i = 0; i < kVeces; ++i) {
      f.destruirTextos();
      p->salud = rival->salud = 100000;
      if (auto* a = arco()) a->alarm[0] = -1;
      tirar(rival);
      // A dodge by the player cannot be told from one by the rival, as both put the miss text over
      // the archer. So only hits and blocks count here, and the expected share is scaled by the
      // 0.8 that hit: 0.5 * 0.8 = 0.4.
      alJugador += p->salud < 100000 || f.textos(*p, kEscudo) > 0;
      // Each shot must leave a swing or a block text over the rival, so none is silently dropped.
      tiros += arco()->alarm[0] == 1 || f.textos(*rival, kEscudo) > 0;
    }
    EXPECT_EQ(tiros, kVeces);
    EXPECT_NEAR(alJugador / double(kVeces), c.alJugador * 0.8, 0.04) << c.enemigo;
  }
}

TEST_F(ArqueriaIA, NothingIsShotInATownOrAtADyingRivalAndArrowsAreNeverUsedUp) {
  persona* rival = f.ia(160, 0, 0);
  arquero->pk = arquero->enemigo = false;
  const int flechas = arquero->eqFlechas;
  const auto cantidades = arquero->cantItems;
  rival->muerto = true;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(tiro(rival).dano, 0);
  rival->muerto = false;
  int golpes = 0;
  // The same rival, no longer dying, must be hit at least once; this shows that the zeros above
  // came from `muerto`.
  for (int i = 0; i < 100; ++i) golpes += tiro(rival).dano > 0;
  EXPECT_GT(golpes, 0);
  EXPECT_EQ(arquero->eqFlechas, flechas);
  EXPECT_EQ(arquero->cantItems, cantidades);

  // A second game, in Ringville's room, with an archer that is the player's foe and would
  // otherwise shoot.
  prueba::PeleaIA ciudad(83);
  persona* a = ciudad.ia(64, 0, 2);
  ciudad.p->salud = 1000;
  for (int i = 0; i < 50; ++i) ciudad.s.rt().runAs(a, [&] { game::IAAtacaConArco(*a, nullptr); });
  EXPECT_EQ(ciudad.p->salud, 1000);
  // Unchanged health alone could mean fifty dodges; the absence of miss texts rules those out.
  EXPECT_EQ(ciudad.textos(*a, kFalla), 0);
}

}  // namespace
