// The venomous creatures' blow: one landed blow in five that leaves the player alive poisons,
// never a blocked, dodged or lethal one, never a player poisoned already, never a simulated
// player; and the player's tick that the poison sets going.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "campo.h"
#include "creatures/catalogo.h"
#include "game/colores.h"
#include "game/persona.h"
#include "game/sonido.h"

namespace {

using prueba::Campo;

// A venomous creature below the player, facing it and held there, whose blows always land.
struct Picadura : Campo {
  game::criatura* bicho = nullptr;
  explicit Picadura(int kind = kinds::npc_escorpion) {
    // The pool is far larger than what the 300 blows of one run take, so the player stays alive
    // and no blow fails to poison by being lethal.
    p->saludMax = p->salud = 100000;
    bicho = static_cast<game::criatura*>(s.rt().createKind(kind, p->x, p->y + 32));
    bicho->inmovilizado = true;
    bicho->direccion = 1;
    bicho->evasion = 1000;  // beyond every dodge
    s.frames(1);
  }
  // One firing of the attack clock; the sounds it played.
  std::vector<int> firing() {
    // Old warnings and logged sounds go first, so whatever a test finds afterwards comes from this
    // one blow.
    s.rt().destroyAll<game::INFO>();
    s.rt().soundLog().clear();
    // An alarm set to 1 goes off in the next frame, so the blow need not wait for the creature's
    // own rhythm.
    bicho->alarm[game::kAlarmaGolpe] = 1;
    s.frames(1);
    return sonidos();
  }
  // Null when no warning is up. A pointer it does return is good only until the next firing, which
  // destroys the warnings.
  const game::INFO* aviso() {
    const game::INFO* hallado = nullptr;
    s.rt().forEach<game::INFO>([&](game::INFO& i) {
      if (i.texto == "¡Envenenado!") hallado = &i;
    });
    return hallado;
  }
};

TEST(Veneno, OneLandedBlowInFivePoisonsWithTwoAndAGreenWarningAndNoSound) {
  for (int kind : {kinds::npc_escorpion, kinds::npc_arania, kinds::npc_viuda_negra}) {
    SCOPED_TRACE(kind);
    Picadura d(kind);
    int envenenados = 0;
    const int kGolpes = 300;
    for (int i = 0; i < kGolpes; ++i) {
      double antes = d.p->salud;
      std::vector<int> sonidos = d.firing();
      ASSERT_LT(d.p->salud, antes) << "every blow lands";
      EXPECT_EQ(sonidos, std::vector<int>{game::kSndGolpePersona}) << "the poisoning is silent";
      if (!d.p->envenenado) {
        EXPECT_EQ(d.aviso(), nullptr);
        continue;
      }
      ++envenenados;
      EXPECT_EQ(d.p->veneno, 2);
      // The poisoning is left for the next frame's alarm; that one frame and the 300 of the tick
      // make the 301 that the next test counts.
      EXPECT_EQ(d.p->alarm[game::kAlarmaEnvenenar], 1);
      const game::INFO* aviso = d.aviso();
      ASSERT_NE(aviso, nullptr);
      EXPECT_EQ(aviso->color, game::colorRGB(0, 255, 0));
      EXPECT_EQ(aviso->padre, rt::InstanceOrPlayer::instance(d.p->id));
      d.p->envenenado = false;  // cured, so the next blow may poison again
    }
    // At one in five, 300 blows should poison about 60 times. The bounds let 43 to 77 pass,
    // roughly 2.6 standard deviations either side.
    EXPECT_GT(envenenados, kGolpes * 0.14);
    EXPECT_LT(envenenados, kGolpes * 0.26);
  }
}

TEST(Veneno, TheFirstLossComes301FramesAfterTheBlowThenEvery300) {
  Picadura d;
  while (!d.p->envenenado) d.firing();
  d.bicho->paralizado = true;  // no more blows
  const double salud = d.p->salud;
  // Frame 300 must still show no loss and frame 301 the first one. The 299 and 1 further down
  // repeat the check for the second loss, on frame 601.
  d.s.frames(300);
  EXPECT_EQ(d.p->salud, salud);
  d.s.frames(1);
  EXPECT_EQ(d.p->salud, salud - 2);
  d.s.frames(299);
  EXPECT_EQ(d.p->salud, salud - 2);
  d.s.frames(1);
  EXPECT_EQ(d.p->salud, salud - 4);
}

TEST(Veneno, ATickAtTwoHealthOrLessKillsAndAboveItSubtracts) {
  struct Caso {
    double salud;
    bool muere;
    double queda;
  };
  // With a poison of 2, health 3 drops to 1, health 2 dies exactly at 0, and health 1 also ends at
  // 0 rather than at -1.
  for (const Caso& k : {Caso{3, false, 1}, Caso{2, true, 0}, Caso{1, true, 0}}) {
    SCOPED_TRACE(k.salud);
    Campo c;
    c.p->salud = k.salud;
    c.p->envenenado = true;
    c.p->veneno = 2;
    c.p->alarm[game::kAlarmaVeneno] = 1;
    c.s.frames(1);
    EXPECT_EQ(c.p->muerto, k.muere);
    EXPECT_EQ(c.p->salud, k.queda);
  }
}

TEST(Veneno, APoisonedPlayerIsLeftAsTheyAre) {
  Picadura d(kinds::npc_viuda_negra);
  d.p->envenenado = true;
  // A strength of 5 differs from the creature's own 2, so an overwrite would show, and a tick 1000
  // frames away cannot go off within the 40 blows.
  d.p->veneno = 5;
  d.p->alarm[game::kAlarmaVeneno] = 1000;
  for (int i = 0; i < 40; ++i) {
    d.firing();
    EXPECT_EQ(d.aviso(), nullptr);
    EXPECT_EQ(d.p->alarm[game::kAlarmaEnvenenar], -1);
  }
  EXPECT_EQ(d.p->veneno, 5);
  EXPECT_EQ(d.p->alarm[game::kAlarmaVeneno], 960) << "the running tick is not re-armed";
}

TEST(Veneno, ABlockedDodgedOrLethalBlowNeverPoisons) {
  struct Caso {
    const char* nombre;
    bool escudo;
    double modEvasion, salud;
  };
  const Caso casos[] = {
      {"blocked", true, 0, 100000},
      {"dodged", false, 30, 100000},
      {"lethal", false, 0, 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Picadura d;
    // The condition groups as (shield or dodge) ? 0 : 1000, so the lethal case alone keeps the
    // blow that cannot be dodged.
    d.bicho->evasion = k.escudo || k.modEvasion > 0 ? 0 : 1000;
    if (k.escudo) {
      d.p->escudoEnInv = 1;
      d.p->escudoActual = 1;
      d.p->modEvasionEscu = 30;  // every blow blocked
    }
    d.p->modEvasion = k.modEvasion;
    // If such blows could poison at one in five, 40 of them would all miss with a chance of only
    // 0.00013.
    for (int i = 0; i < 40; ++i) {
      d.p->muerto = false;
      d.p->salud = k.salud;
      d.firing();
      EXPECT_FALSE(d.p->envenenado);
      EXPECT_EQ(d.aviso(), nullptr);
    }
  }
}

TEST(Veneno, ASimulatedPlayerIsNeverPoisoned) {
  Campo c;
  c.p->invisible = true;  // so the creature hunts the simulated player
  auto* ia = c.poner<game::persona>(96, 0);
  ia->saludMax = ia->salud = 1000000;
  auto* bicho = c.poner<game::npc_viuda_negra>(96, 32);
  bicho->inmovilizado = true;
  bicho->evasion = 1000;
  bicho->direccion = 1;
  c.s.frames(1);
  // Without this check the blows below might be aimed at nobody and the test would pass for the
  // wrong reason.
  ASSERT_EQ(bicho->target, rt::InstanceOrPlayer::instance(ia->id));
  for (int i = 0; i < 40; ++i) {
    bicho->alarm[game::kAlarmaGolpe] = 1;
    c.s.frames(1);
  }
  // The lost health proves that blows landed, so the missing poison is not due to misses.
  EXPECT_LT(ia->salud, 1000000);
  EXPECT_FALSE(c.p->envenenado);
  EXPECT_FALSE(c.hayTexto("¡Envenenado!"));
}

}  // namespace
