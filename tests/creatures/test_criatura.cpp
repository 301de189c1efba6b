// The shared hostile creature: spawning by the table, the walk towards its target, the blow on
// its clock, the taps, the release, the death with its loot and the creature that takes its
// place, and the room memory bringing the survivors back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "campo.h"
#include "creatures/catalogo.h"
#include "data/criaturas.h"
#include "data/kind_numbers.h"
#include "data/tabla_spawn.h"
#include "harness/scenario.h"
#include "game/mensajes.h"
#include "items/suelo.h"
#include "game/teclas.h"
#include "game/hooks.h"
#include "game/pj.h"
#include "game/persona.h"
#include "map/capas.h"
#include "map/spawn_npcs.h"

namespace {

std::map<int, int> cuentaPorKind(rt::Runtime& r) {
  std::map<int, int> n;
  r.forEachKind(kinds::npc_basic, [&](rt::Instance& c) {
    if (data::filaCriatura(c.kindNumber())) n[c.kindNumber()]++;
  });
  return n;
}

using prueba::Campo;

TEST(Spawn, EachRoomMakesItsRowOnFreeCellsOfItsTerrain) {
  harness::Scenario s;
  s.newGame(84);
  for (int room : {8, 9, 10, 11, 23, 32, 37, 41, 67, 74, 81, 97}) {
    SCOPED_TRACE(room);
    s.run("goto " + std::to_string(room));  // as the room starts, before any step
    std::map<int, int> esperado;
    for (const data::EntradaSpawn& e : data::filaSpawn(room))
      esperado[e.kind] += data::cantidadSpawn(e.cantidad);
    EXPECT_EQ(cuentaPorKind(s.rt()), esperado);
    s.rt().forEachKind(kinds::npc_basic, [&](rt::Instance& c) {
      const data::FilaCriatura* f = data::filaCriatura(c.kindNumber());
      if (!f) return;
      EXPECT_EQ(std::fmod(c.x, 32), 16) << f->objeto;
      EXPECT_EQ(std::fmod(c.y, 32), 16) << f->objeto;
      for (int k : {kinds::pj, kinds::bloque_basic, kinds::telep})
        EXPECT_EQ(s.rt().instancePosition(c.x, c.y - 16, k), nullptr) << f->objeto;
      bool suelo = s.rt().tileAt(c.x, c.y, game::kCapaSuelo);
      EXPECT_EQ(suelo, !f->marina) << f->objeto << " at " << c.x << ", " << c.y;
    });
  }
}

// The searches stop after a bound and give up; no shipped room comes near it.
TEST(Spawn, EverySpawnRoomHasRoomToSpare) {
  harness::Scenario s;
  s.newGame(84);
  for (int room = 8; room <= 164; ++room) {
    if (data::filaSpawn(room).empty()) continue;
    s.run("goto " + std::to_string(room));
    int tierra = 0, agua = 0;
    for (const data::EntradaSpawn& e : data::filaSpawn(room))
      (data::filaCriatura(e.kind)->marina ? agua : tierra) += data::cantidadSpawn(e.cantidad);
    if (tierra) {
      EXPECT_GE(game::contarCeldasLibres(game::VarianteCelda::Tierra), 10 * tierra) << room;
    }
    if (agua) {
      EXPECT_GE(game::contarCeldasLibres(game::VarianteCelda::Agua), 10 * agua) << room;
    }
  }
}

TEST(Spawn, TownsAndTheSeaMakeNone) {
  harness::Scenario s;
  s.newGame(84);
  for (int room : {28, 49, 83, 85, 120, 164}) {
    s.run("goto " + std::to_string(room) + "\nframes 1");
    EXPECT_TRUE(cuentaPorKind(s.rt()).empty()) << room;
  }
}

TEST(Criatura, CreationTakesTheRowOfItsKind) {
  Campo c;
  struct Case {
    int kind;
    double salud, min, max, oro, item;
  };
  const Case cases[] = {
      {kinds::npc_murcielago, 10, 8, 10, 20, -1},
      {kinds::npc_serpiente, 22, 5, 6, 60, -1},  // 6.5 goes to the even 6
      {kinds::npc_lord_orco, 1500, 85, 110, 12000, -1},
      {kinds::npc_goblin, 600, 35, 46, 0, 93},
      {kinds::npc_bandido, 200, 35, 46, 1600, 53},
  };
  for (const Case& k : cases) {
    auto* cr = static_cast<game::criatura*>(c.s.rt().createKind(k.kind, c.p->x + 96, c.p->y));
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->salud, k.salud);
    EXPECT_EQ(cr->danoMeleeMin, k.min);
    EXPECT_EQ(cr->danoMeleeMax, k.max);
    EXPECT_EQ(cr->oro, k.oro);
    EXPECT_EQ(cr->itemDrop, k.item);
    EXPECT_GE(cr->alarm[game::kAlarmaGolpe], 120);
    EXPECT_LT(cr->alarm[game::kAlarmaGolpe], 240);
    EXPECT_FALSE(cr->visible);
    c.s.frames(1);
    EXPECT_TRUE(cr->visible);
    c.s.rt().destroy(cr);
  }
}

TEST(Criatura, ACreatureMadeOnATeleportMovesToAFreeCell) {
  Campo c;
  rt::Instance* t = c.s.rt().firstOf(kinds::telep, true);
  ASSERT_NE(t, nullptr);
  auto* cr =
      static_cast<game::criatura*>(c.s.rt().createKind(kinds::npc_lobo, t->x + 16, t->y + 16));
  EXPECT_FALSE(c.s.rt().placeMeeting(*cr, cr->x, cr->y, kinds::telep));
  EXPECT_EQ(cr->xInicio, cr->x);
  EXPECT_EQ(std::fmod(cr->x, 32), 16);
}

TEST(Criatura, ItWalksToThePlayerACellEveryThirtyFramesAndStrikesOnItsClock) {
  Campo c;
  c.p->x = 880;
  c.p->y = 1008;
  c.s.frames(1);
  auto* lobo = c.ponerDe(kinds::npc_lobo, 0, 32 * 4);
  const double y0 = lobo->y;
  c.s.frames(1);
  EXPECT_EQ(lobo->target, rt::InstanceOrPlayer::thePlayer());
  EXPECT_EQ(lobo->direccion, 1);
  EXPECT_EQ(lobo->y, y0 - 4);  // the first frame of a step covers 4 pixels
  c.s.frames(14);
  EXPECT_EQ(lobo->y, y0 - 32);
  EXPECT_EQ(lobo->moviendose, 1);
  c.s.frames(1);
  EXPECT_EQ(lobo->moviendose, 0);  // the pause begins
  c.s.frames(15);
  EXPECT_EQ(lobo->y, y0 - 32);  // still pausing
  c.s.frames(1);
  EXPECT_LT(lobo->y, y0 - 32);  // the next cell
  // It stops on the cell below the player, then strikes every 120 frames.
  c.s.frames(120);
  EXPECT_EQ(lobo->y, c.p->y + 32);
  double salud = c.p->salud;
  lobo->alarm[game::kAlarmaGolpe] = 1;
  c.p->saludMax = c.p->salud = 5000;
  salud = c.p->salud;
  int golpes = 0, fallos = 0;
  for (int i = 0; i < 20; ++i) {
    c.s.rt().destroyAll<game::INFO>();
    double antes = c.p->salud;
    c.s.frames(i == 0 ? 1 : 120);  // the firing: one frame after it was set, then every 120
    EXPECT_EQ(lobo->alarm[game::kAlarmaGolpe], 120);
    if (c.p->salud < antes) ++golpes;
    if (c.hayTexto("¡Falla!") || c.hayTexto("¡Defendido con escudo!")) ++fallos;
  }
  EXPECT_EQ(golpes + fallos, 20);  // one blow, hit or dodge, on each firing
  EXPECT_GT(golpes, 0);
  EXPECT_LT(c.p->salud, salud);
}

TEST(Criatura, AnInvisiblePlayerIsNoTargetButANearSimulatedPlayerIs) {
  Campo c;
  auto* lobo = c.ponerDe(kinds::npc_lobo, 96, 0);
  c.p->invisible = true;
  c.s.frames(1);
  EXPECT_EQ(lobo->target, rt::InstanceOrPlayer::none());
  auto* ia = c.poner<game::persona>(96, 32 * 5);
  c.s.frames(1);
  EXPECT_EQ(lobo->target, rt::InstanceOrPlayer::instance(ia->id));
  c.p->invisible = false;
  c.s.frames(1);
  EXPECT_EQ(lobo->target, rt::InstanceOrPlayer::thePlayer());  // the player is nearer
}

TEST(Criatura, AKilledCreatureLeavesItsLootAndANewOneComes) {
  Campo c;
  auto* bandido = c.poner<game::npc_bandido>(32 * 4, 0);
  bandido->inmovilizado = true;  // it dies where it stands
  const double x0 = bandido->x, y0 = bandido->y;
  bandido->salud = 0;
  c.s.frames(1);
  std::vector<game::item_basic*> pilas;
  c.s.rt().forEach<game::item_basic>([&](game::item_basic& i) { pilas.push_back(&i); });
  ASSERT_EQ(pilas.size(), 2u);
  auto* oro = dynamic_cast<game::oro*>(pilas[0]);
  auto* item = dynamic_cast<game::item*>(pilas[1]);
  ASSERT_TRUE(oro && item) << "gold first, then the item";
  EXPECT_EQ(oro->valor, 1600);
  EXPECT_EQ(item->indice, 53);
  EXPECT_EQ(oro->x, x0);
  EXPECT_EQ(oro->y, y0);
  EXPECT_EQ(cuentaPorKind(c.s.rt())[kinds::npc_bandido], 1);
}

TEST(Criatura, AKillInMidStepDropsOnTheCellItWasEntering) {
  Campo c;
  auto* lobo = c.ponerDe(kinds::npc_lobo, 32 * 5, 0);
  const double x0 = lobo->x;
  c.s.frames(3);
  ASSERT_EQ(lobo->moviendose, 1);
  ASSERT_EQ(lobo->direccion, 2);
  lobo->salud = -3;
  c.s.frames(1);
  const game::item* piel = c.s.rt().first<game::item>();
  ASSERT_NE(piel, nullptr);
  EXPECT_EQ(piel->indice, 28);
  EXPECT_EQ(piel->x, x0 - 32);
}

TEST(Criatura, DoubleTapAndRelease) {
  Campo c;
  auto* orco = c.poner<game::npc_orco>(96, 96);
  c.s.frames(1);
  orco->inmovilizado = true;
  auto tocar = [&] {
    rt::Box b = c.s.rt().box(*orco);
    c.s.run("touch down 0 " + std::to_string((b.left + b.right) / 2) + " " +
            std::to_string((b.top + b.bottom) / 2) + "\nframes 1\ntouch up 0\nframes 1");
  };
  tocar();
  EXPECT_FALSE(c.hayTexto("¡No podés domar a esta criatura!"));
  tocar();
  EXPECT_TRUE(c.hayTexto("¡No podés domar a esta criatura!"));
  orco->paralizado = true;
  orco->alarm[game::kAlarmaLiberar] = 1;
  c.s.frames(1);
  EXPECT_EQ(orco->paralizado + orco->inmovilizado, 0);
  EXPECT_TRUE(c.hayTexto("¡Removido!"));
}

TEST(Criatura, LeavingAndReturningBringsTheSurvivorsBack) {
  harness::Scenario s;
  game::pj* p = s.newGame(84);
  s.run("goto 67\nframes 3");
  struct Rec {
    int kind;
    double salud, x, y;
  };
  std::vector<Rec> antes;
  s.rt().forEachKind(kinds::npc_basic, [&](rt::Instance& i) {
    auto& cr = static_cast<game::criatura&>(i);
    cr.salud -= 3;
    antes.push_back({cr.kindNumber(), cr.salud, cr.x, cr.y});
  });
  ASSERT_EQ(antes.size(), 24u);
  game::hooks().viajePorRuna(s.rt());  // leaving hands the room to the memory
  s.run("frames 2\ngoto 67\nframes 1");
  std::vector<Rec> despues;
  s.rt().forEachKind(kinds::npc_basic, [&](rt::Instance& i) {
    auto& cr = static_cast<game::criatura&>(i);
    despues.push_back({cr.kindNumber(), cr.salud, cr.x, cr.y});
  });
  ASSERT_EQ(despues.size(), antes.size());
  for (size_t k = 0; k < antes.size(); ++k) {
    EXPECT_EQ(despues[k].kind, antes[k].kind);
    EXPECT_EQ(despues[k].salud, antes[k].salud);
    // A creature caught mid-step is stored on the cell it was entering.
    EXPECT_LE(std::abs(despues[k].x - antes[k].x) + std::abs(despues[k].y - antes[k].y), 32);
  }
  (void)p;
}

// A creature beside the player and facing it, held so it stays, strikes on every firing of its
// clock; whether the player dodges follows the creature's evasion against the player's.
struct Duelo : Campo {
  game::criatura* lobo = nullptr;
  Duelo() {
    p->saludMax = p->salud = 100000;
    lobo = ponerDe(kinds::npc_lobo, 0, 32);
    lobo->inmovilizado = true;
    lobo->direccion = 1;  // facing up, at the player
    s.frames(1);
  }
  // One firing of the attack clock; what the player lost.
  double firing() {
    s.rt().destroyAll<game::INFO>();
    double antes = p->salud;
    lobo->alarm[game::kAlarmaGolpe] = 1;
    s.frames(1);
    return antes - p->salud;
  }
};

TEST(Golpe, EvasionDecidesTheDodgeAndAHeldCreatureStillStrikes) {
  struct Case {
    const char* nombre;
    double evasionLobo, modEvasion, paralizado;
    int golpes, fallos;  // of 20 firings
  };
  const Case cases[] = {
      {"a creature too quick to dodge", 1000, 1, 0, 20, 0},
      {"a player too quick to hit", 0, 30, 0, 0, 20},
      {"a paralysed creature does nothing", 1000, 1, 1, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nombre);
    Duelo d;
    d.lobo->evasion = k.evasionLobo;
    d.p->modEvasion = k.modEvasion;
    d.lobo->paralizado = k.paralizado;
    int golpes = 0, fallos = 0;
    for (int i = 0; i < 20; ++i) {
      golpes += d.firing() > 0;
      d.s.rt().forEach<game::INFO>([&](game::INFO& t) {
        if (t.texto == "¡Falla!") {
          ++fallos;
          EXPECT_EQ(t.padre, rt::InstanceOrPlayer::instance(d.lobo->id)) << "over the creature";
        }
      });
      EXPECT_EQ(d.lobo->alarm[game::kAlarmaGolpe], 120) << "re-armed at every firing";
    }
    EXPECT_EQ(golpes, k.golpes);
    EXPECT_EQ(fallos, k.fallos);
  }
}

TEST(Golpe, ABlowOnThePlayerSendsThePetsAgainstTheCreature) {
  Duelo d;
  auto* mascota = d.ponerDe(kinds::npc_tigre, -160, 0);
  mascota->domado = true;
  mascota->inmovilizado = true;
  d.p->criaturasHijas[0][game::kMascotaId] = mascota->id;
  d.p->modEvasion = 30;  // dodged: the alert comes first all the same
  d.firing();
  EXPECT_EQ(mascota->targetNPC, d.lobo->id);
}

TEST(Golpe, ACreatureWhoseTargetIsASimulatedPlayerStrikesItAndNotThePlayer) {
  Campo c;
  c.p->invisible = true;  // the creature loses the player
  c.p->saludMax = c.p->salud = 1000;
  auto* ia = c.poner<game::persona>(96, 0);
  ia->saludMax = ia->salud = 100000;
  auto* lobo = c.ponerDe(kinds::npc_lobo, 96, 32);
  lobo->inmovilizado = true;
  lobo->evasion = 1000;  // never blocked nor dodged
  lobo->direccion = 1;
  c.s.frames(1);
  ASSERT_EQ(lobo->target, rt::InstanceOrPlayer::instance(ia->id));
  lobo->alarm[game::kAlarmaGolpe] = 1;
  c.s.frames(1);
  EXPECT_LT(ia->salud, 100000);
  EXPECT_EQ(c.p->salud, 1000);
}

TEST(Criatura, TheTargetRuleAtItsEdges) {
  Campo c;
  // The held creature stands off the grid, so that the simulated player may stand on it.
  auto* lobo = c.ponerDe(kinds::npc_lobo, 96 - 26, 0);
  lobo->inmovilizado = true;
  c.p->invisible = true;
  // A simulated player 250 pixels away (gap between the boxes) is taken; 251 is not.
  auto* ia = c.poner<game::persona>(96 + 256, 0);
  c.s.frames(1);
  EXPECT_EQ(c.s.rt().distanceBetween(*lobo, *ia), 250);
  EXPECT_EQ(lobo->target, rt::InstanceOrPlayer::instance(ia->id));
  lobo->x -= 1;
  c.s.frames(1);
  EXPECT_EQ(lobo->target, rt::InstanceOrPlayer::none());
  // Visible again, the player is the target while the creature stands in view.
  c.p->invisible = false;
  c.s.frames(1);
  EXPECT_EQ(lobo->target, rt::InstanceOrPlayer::thePlayer());
  const rt::View& v = c.s.rt().view(0);
  lobo->x = v.x + v.w + 1;  // one pixel beyond the view's right edge
  c.s.frames(1);
  EXPECT_NE(lobo->target, rt::InstanceOrPlayer::thePlayer());
}

TEST(Criatura, KilledDuringItsPauseItDropsWhereItLastDecided) {
  Campo c;
  auto* lobo = c.ponerDe(kinds::npc_lobo, 32 * 5, 0);
  const double x0 = lobo->x;
  c.s.frames(18);  // one cell walked, the pause running
  ASSERT_EQ(lobo->moviendose, 0);
  ASSERT_EQ(lobo->x, x0 - 32);
  lobo->salud = 0;
  c.s.frames(1);
  const game::item* piel = c.s.rt().first<game::item>();
  ASSERT_NE(piel, nullptr);
  EXPECT_EQ(piel->x, x0) << "the cell of its last decision";
}

TEST(Criatura, OnlyItsHomeRoomGetsANewOne) {
  Campo c;
  auto* lobo = c.ponerDe(kinds::npc_lobo, 32 * 5, 0);
  lobo->roomInicial = 67;
  lobo->salud = 0;
  c.s.frames(1);
  EXPECT_EQ(cuentaPorKind(c.s.rt())[kinds::npc_lobo], 0);
}

TEST(Criatura, TheDoubleTapWindowAndTheDeadPlayersAnswer) {
  Campo c;
  auto* orco = c.poner<game::npc_orco>(96, 96);
  orco->inmovilizado = true;
  c.s.frames(1);
  rt::Box b = c.s.rt().box(*orco);
  const std::string punto =
      std::to_string((b.left + b.right) / 2) + " " + std::to_string((b.top + b.bottom) / 2);
  // Taps at the given frames; how many answers they bring.
  auto tapsEn = [&](std::vector<int> cuadros) {
    c.s.rt().destroyAll<game::INFO>();
    int respuestas = 0, ahora = 0;
    for (int f : cuadros) {
      c.s.frames(f - ahora);
      c.s.run("touch down 0 " + punto + "\nframes 1\ntouch up 0");
      ahora = f + 1;
      c.s.rt().forEach<game::INFO>([&](game::INFO& i) {
        if (i.texto == "¡No podés domar a esta criatura!" || i.texto == game::kTextoMuerto)
          ++respuestas;
      });
      c.s.rt().destroyAll<game::INFO>();
    }
    c.s.frames(30);
    return respuestas;
  };
  EXPECT_EQ(tapsEn({0, 5}), 1);
  EXPECT_EQ(tapsEn({0, 5, 10, 14}), 2);
  // The window is not restarted by a first tap while it runs: after the pair at 0 and 5 it
  // closes at 15, so a tap at 16 opens a new wait instead of answering the one at 10.
  EXPECT_EQ(tapsEn({0, 5, 10, 16}), 1);
  c.p->muerto = true;
  c.s.rt().destroyAll<game::INFO>();
  c.s.run("touch down 0 " + punto + "\nframes 1\ntouch up 0\nframes 1\ntouch down 0 " + punto +
          "\nframes 1");
  bool muerto = false;
  c.s.rt().forEach<game::INFO>(
      [&](game::INFO& i) { muerto = muerto || i.texto == game::kTextoMuerto; });
  EXPECT_TRUE(muerto);
}

TEST(Criatura, AHoldRunsOutWhileAwayAndEndsOnTheFirstFrameBack) {
  harness::Scenario s;
  s.newGame(84);
  s.run("goto 67\nframes 3");
  game::criatura* cr = nullptr;
  s.rt().forEachKind(kinds::npc_basic, [&](rt::Instance& i) {
    if (!cr) cr = static_cast<game::criatura*>(&i);
  });
  ASSERT_NE(cr, nullptr);
  cr->inmovilizado = true;
  cr->direccion = 2;
  cr->alarm[game::kAlarmaLiberar] = 300;
  const int kind = cr->kindNumber();
  game::hooks().viajePorRuna(s.rt());
  s.run("frames 400\ngoto 67");
  game::criatura* vuelta = nullptr;
  s.rt().forEachKind(kinds::npc_basic, [&](rt::Instance& i) {
    if (!vuelta) vuelta = static_cast<game::criatura*>(&i);
  });
  ASSERT_NE(vuelta, nullptr);
  EXPECT_EQ(vuelta->kindNumber(), kind);
  EXPECT_EQ(vuelta->inmovilizado, 1);
  EXPECT_EQ(vuelta->alarm[game::kAlarmaLiberar], 1) << "what was left ran out, down to one";
  EXPECT_EQ(vuelta->image_index, vuelta->index[2][0]);
  s.frames(1);
  EXPECT_EQ(vuelta->inmovilizado, 0);
  bool removido = false;
  s.rt().forEach<game::INFO>(
      [&](game::INFO& i) { removido = removido || i.texto == "¡Removido!"; });
  EXPECT_TRUE(removido);
}

TEST(Criatura, ACreatureDyingAsThePlayerLeavesIsReplacedNotLost) {
  harness::Scenario s;
  s.newGame(84);
  s.run("goto 67\nframes 3");
  rt::Instance* primera = s.rt().firstOf(kinds::npc_basic, true);
  ASSERT_NE(primera, nullptr);
  static_cast<game::criatura*>(primera)->salud = 0;
  game::hooks().viajePorRuna(s.rt());
  s.run("frames 2\ngoto 67");
  int n = 0;
  for (auto [kind, cuenta] : cuentaPorKind(s.rt())) n += cuenta;
  EXPECT_EQ(n, 24);
}

}  // namespace
