// The summoned creatures: the spells that call them and the pets, their rows, following the
// player, their departure and dismissal, the fighters' bite and the casting elementals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "animals/animal.h"
#include "data/kind_numbers.h"
#include "game/efectos.h"
#include "game/hechizos.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "game/sonido.h"
#include "harness/scenario.h"
#include "items/suelo.h"
#include "map/mapas_mundo.h"
#include "summons/invocaciones.h"
#include "summons/invocado.h"

namespace {

namespace k = kinds;

// Room 84 emptied of its characters and loot, the player with mana to spare and the touch point
// 0 down on open ground three cells above the player.
struct Invocador {
  // The room's flag in mapas must be false, since a true one makes the cast refuse as in a safe
  // zone. Class 0 gets the plain zombies, and the large mana lets a test cast several times.
  Invocador() {
    p = s.newGame(84);
    s.rt().forEachKind(k::npc_basic, [&](rt::Instance& c) { s.rt().destroy(&c); });
    s.rt().destroyAll<game::item_basic>();
    s.rt().the<game::mapas_mundo>()->mapas[static_cast<size_t>(s.rt().room())] = false;
    p->mana = p->manaMax = 100000;
    p->saludMax = p->salud = 100000;
    p->clase = 0;
    tocar(p->x, p->y - 96);
  }
  // A touch held at a room point, set exactly: the driver's surface pixels are coarser than the
  // room's.
  void tocar(double x, double y) {
    // The frame runs before the exact point is written; written earlier, the point would be
    // replaced by the driver's coarser one.
    s.run("touch down 0 " + std::to_string(x) + " " + std::to_string(y) + "\nframes 1");
    rt::TouchPoint& t = s.rt().input().touchMutable(0);
    t.roomX = x;
    t.roomY = y;
  }
  // Resetting the tiles leaves the room with its size but no ground, which the spells take for
  // water.
  void sinSuelo() { s.rt().tiles().reset(s.rt().roomWidth(), s.rt().roomHeight()); }
  // Wolves and zombies come three to a cast, elementals one. Old messages are removed first, so
  // textos() afterwards holds only what this cast said. Returns 1 when the cast succeeds and 0
  // when it is refused.
  int invocar(int kind) {
    int n = kind == k::npc_lobo_invocado || kind == k::npc_zombie_invocado ? 3 : 1;
    s.rt().destroyAll<game::INFO>();
    return game::invocarCriatura(costo, kind, n, 0);
  }
  // The slots keep instance ids as doubles, with -1 for an empty one. A null result means that the
  // slot is empty or that its creature no longer exists.
  game::invocado_basic* ranura(int i) {
    double id = p->criaturasInvocadas[static_cast<size_t>(i)];
    return id == -1 ? nullptr : s.rt().get<game::invocado_basic>(static_cast<rt::InstanceId>(id));
  }
  std::vector<int> tiposEnRanuras() {
    std::vector<int> t;
    for (int i = 0; i < 3; ++i) t.push_back(ranura(i) ? ranura(i)->kindNumber() : -1);
    return t;
  }
  std::vector<std::string> textos() {
    std::vector<std::string> t;
    s.rt().forEach<game::INFO>([&](game::INFO& i) { t.push_back(i.texto); });
    return t;
  }
  int cuenta(const std::string& texto) {
    int n = 0;
    for (const auto& t : textos()) n += t == texto;
    return n;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
  // The mana price of one cast, whatever the number of creatures. The refusal text quotes it, so
  // changing it changes the expected message too.
  double costo = 100;
};

TEST(Invocados, TheFiveRowsAsCreated) {
  struct Fila {
    int kind;
    const char* nombre;
    double salud, min, max, evasion, experiencia, intervalo;
    int frames;
  };
  const Fila filas[] = {
      {k::npc_lobo_invocado, "Lobo", 75, 20, 30, 35, 1500, 120, 4},
      {k::npc_zombie_invocado, "Zombie", 250, 27, 40, 20, 200, 120, 4},
      {k::npc_ele_agua_invocado, "Elemental de Agua", 1200, 75, 120, 110, 0, 120, 8},
      {k::npc_ele_tierra_invocado, "Elemental de Tierra", 400, 0, 0, 50, 0, 600, 8},
      {k::npc_ele_fuego_invocado, "Elemental de Fuego", 400, 0, 0, 50, 0, 180, 8},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    Invocador v;
    ASSERT_EQ(v.invocar(f.kind), 1);
    game::invocado_basic* c = v.ranura(0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->nombre, f.nombre);
    EXPECT_EQ(c->salud, f.salud);
    EXPECT_EQ(c->saludMax, f.salud);
    EXPECT_EQ(c->danoMeleeMin, f.min);
    EXPECT_EQ(c->danoMeleeMax, f.max);
    EXPECT_EQ(c->evasion, f.evasion);
    EXPECT_EQ(c->experiencia, f.experiencia);
    EXPECT_EQ(c->intervaloAtaque, f.intervalo);
    // Row 1 is the second direction, and its last frame is checked: with 4 frames 4 * 1 + 3 = 7,
    // with 8 frames 8 * 1 + 7 = 15.
    EXPECT_EQ(c->index[1][f.frames - 1], 2 * f.frames - 1) << "F x d + f";
    EXPECT_TRUE(c->invocado);
    EXPECT_TRUE(c->hostil);
    // No frame has run since the cast, so the timers still hold their full starting values.
    EXPECT_EQ(c->alarm[game::kAlarmaVida], 5400);
    EXPECT_EQ(c->alarm[game::kAlarmaUbicar], 1);
    if (f.kind == k::npc_ele_tierra_invocado) {
      EXPECT_EQ(c->alarm[game::kAlarmaGolpe], 600);
    }
    EXPECT_EQ(v.p->mana, 100000 - v.costo);
  }
}

TEST(Invocados, TheTouchIsRaisedOntoACellCentre) {
  struct Caso {
    double dentro, esperado;  // pixels right of a cell's left edge; where the creature stands
  };
  // The creature goes to the first cell centre at or beyond the touch, on both axes. Offsets 10
  // and 16 give the centre at 16, while 17 is already past it and gives the next one, at 48 from
  // the cell's left edge.
  for (Caso c : {Caso{10, 0}, Caso{16, 0}, Caso{17, 32}}) {
    SCOPED_TRACE(c.dentro);
    Invocador v;
    // The player stands on a cell centre, so 16 pixels less gives the edge of the cell; the row
    // used is three cells above.
    double izquierda = v.p->x - 16, arriba = v.p->y - 96 - 16;
    v.tocar(izquierda + c.dentro, arriba + c.dentro);
    ASSERT_EQ(v.invocar(k::npc_ele_agua_invocado), 1);
    EXPECT_EQ(v.ranura(0)->x, izquierda + 16 + c.esperado);
    EXPECT_EQ(v.ranura(0)->y, arriba + 16 + c.esperado);
  }
}

// Each block sets up one cause of refusal and removes it before the next, so the text can only
// come from that cause. The whole list of messages is compared, so a second text would fail as
// well.
TEST(Invocados, TheRefusalsInTheirOrderChargeNothing) {
  Invocador v;
  v.p->mana = 99;
  EXPECT_EQ(v.invocar(k::npc_lobo_invocado), 0);
  EXPECT_EQ(v.textos(), std::vector<std::string>{"¡Maná menor a 100!"});
  v.p->mana = 1000;
  v.s.rt().the<game::mapas_mundo>()->mapas[static_cast<size_t>(v.s.rt().room())] = true;
  EXPECT_EQ(v.invocar(k::npc_lobo_invocado), 0);
  EXPECT_EQ(v.textos(),
            std::vector<std::string>{"¡No podés invocar criaturas en una zona segura!"});
  v.s.rt().the<game::mapas_mundo>()->mapas[static_cast<size_t>(v.s.rt().room())] = false;
  v.sinSuelo();
  EXPECT_EQ(v.invocar(k::npc_lobo_invocado), 0);
  EXPECT_EQ(v.textos(), std::vector<std::string>{"¡No podés invocar criaturas en el agua!"});
  EXPECT_EQ(v.p->mana, 1000);
  EXPECT_EQ(v.tiposEnRanuras(), (std::vector<int>{-1, -1, -1}));
}

TEST(Invocados, WhatANewSummonsReplaces) {
  const int L = k::npc_lobo_invocado, Z = k::npc_zombie_invocado, A = k::npc_ele_agua_invocado,
            T = k::npc_ele_tierra_invocado, F = k::npc_ele_fuego_invocado;
  struct Caso {
    std::vector<int> antes;
    int nuevo, resultado;
    std::vector<int> ranuras;
  };
  // Casting wolves or zombies clears whatever is out, and an elemental clears wolves or zombies
  // but joins other elementals. Two of T may be out but only one of F: {T, F} refuses a second F
  // though a slot is free. Three mixed elementals refuse even an A, while {A, A} takes a third.
  // One L in the list before the cast already fills the three slots.
  const Caso casos[] = {
      {{A, A, A}, L, 1, {L, L, L}}, {{L}, A, 1, {A, -1, -1}},     {{L}, Z, 1, {Z, Z, Z}},
      {{T, T, F}, T, 0, {T, T, F}}, {{T, T, F}, F, 0, {T, T, F}}, {{T, T, F}, A, 0, {T, T, F}},
      {{T, F}, F, 0, {T, F, -1}},   {{A, A}, A, 1, {A, A, A}},    {{T}, T, 1, {T, T, -1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.antes.size() << " out, casting " << c.nuevo);
    Invocador v;
    for (int kind : c.antes) ASSERT_EQ(v.invocar(kind), 1);
    // The ids are kept before the cast because the slots are overwritten by it; they are needed to
    // see that the old creatures are really gone.
    std::vector<rt::InstanceId> viejos;
    for (int i = 0; i < 3; ++i)
      if (v.ranura(i)) viejos.push_back(v.ranura(i)->id);
    double mana = v.p->mana;
    EXPECT_EQ(v.invocar(c.nuevo), c.resultado);
    EXPECT_EQ(v.tiposEnRanuras(), c.ranuras);
    EXPECT_EQ(v.p->mana, c.resultado ? mana - v.costo : mana);
    // The refusal says its text once; a successful cast must not say it at all.
    EXPECT_EQ(v.cuenta("¡No podés invocar más elementales!"), c.resultado ? 0 : 1);
    if (c.nuevo == L || c.nuevo == Z) {
      for (auto id : viejos) EXPECT_EQ(v.s.rt().get(id), nullptr) << "a group removes all";
    }
    EXPECT_TRUE(v.textos().empty() || !c.resultado) << "replaced ones go silently";
  }
}

TEST(Invocados, ASemiWarriorCallsLordZombies) {
  for (int clase : {0, 1, 2, 3, 5, 8}) {
    SCOPED_TRACE(clase);
    Invocador v;
    v.p->clase = clase;
    ASSERT_EQ(v.invocar(k::npc_zombie_invocado), 1);
    // Classes 1, 3 and 8 get the stronger zombie. The three of the group are checked one by one,
    // since each must carry the changed name and figures.
    bool lord = clase == 1 || clase == 3 || clase == 8;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(v.ranura(i)->salud, lord ? 350 : 250);
      EXPECT_EQ(v.ranura(i)->nombre, lord ? "Lord Zombie" : "Zombie");
      EXPECT_EQ(v.ranura(i)->danoMeleeMax, lord ? 60 : 40);
      EXPECT_EQ(v.ranura(i)->evasion, lord ? 80 : 20);
      EXPECT_EQ(v.ranura(i)->experiencia, lord ? 350 : 200);
    }
  }
}

// A druid's pets out go back into storage first, even when the elemental is then refused.
TEST(Invocados, ADruidsPetsAreSentAwayEvenByARefusedCast) {
  Invocador v;
  v.p->clase = 5;
  // Two of these elementals are already the most allowed, so the third cast below is sure to be
  // refused.
  for (int kind : {k::npc_ele_tierra_invocado, k::npc_ele_tierra_invocado}) v.invocar(kind);
  auto* perro = v.s.rt().createKind(k::npc_lobo, v.p->x + 64, v.p->y);
  static_cast<game::criatura*>(perro)->domado = true;
  // A pet's row holds its instance id, kind, health and starting room. Storing the pet puts -1 in
  // the id and leaves the rest, from which it can be called again.
  v.p->criaturasHijas[0] = {static_cast<double>(perro->id), k::npc_lobo, 60, 84};
  rt::InstanceId id = perro->id;
  EXPECT_EQ(v.invocar(k::npc_ele_tierra_invocado), 0);
  EXPECT_EQ(v.s.rt().get(id), nullptr);
  EXPECT_EQ(v.p->criaturasHijas[0], (std::array<double, 4>{-1, k::npc_lobo, 60, 84}));
}

TEST(PetSpell, OneOutAndTwoStoredSendsBackThenCallsThree) {
  Invocador v;
  v.p->clase = 5;
  // The wolves are here to tell the two halves of the spell apart: storing pets leaves them,
  // calling pets removes them.
  ASSERT_EQ(v.invocar(k::npc_lobo_invocado), 1);
  auto* fuera = v.s.rt().createKind(k::npc_rata, v.p->x + 64, v.p->y);
  static_cast<game::criatura*>(fuera)->domado = true;
  v.p->criaturasHijas[0] = {static_cast<double>(fuera->id), k::npc_rata, 15, 84};
  v.p->criaturasHijas[1] = {-1, k::npc_tigre, 77, 84};
  v.p->criaturasHijas[2] = {-1, k::npc_hormiga, 3, 12};
  v.p->mana = 1000;
  // With at least one pet out the cast only stores, and the two already stored stay in. With none
  // out, the next cast calls all three.
  EXPECT_EQ(game::invocarGuardarMascotas(0), 1);
  EXPECT_EQ(v.p->mana, 1000) << "sending back is free";
  for (const auto& m : v.p->criaturasHijas) EXPECT_EQ(m[0], -1);
  EXPECT_EQ(v.tiposEnRanuras(),
            (std::vector<int>{k::npc_lobo_invocado, k::npc_lobo_invocado, k::npc_lobo_invocado}))
      << "sending back leaves the summons";

  // The call costs 1000 mana, exactly what the player has, so the balance ends at 0.
  EXPECT_EQ(game::invocarGuardarMascotas(0), 1);
  EXPECT_EQ(v.p->mana, 0);
  EXPECT_EQ(v.tiposEnRanuras(), (std::vector<int>{-1, -1, -1})) << "calling ends the summons";
  // Health and starting room must come from the rows and not from the defaults of a new animal.
  // The ant's room is 12, although it is called in room 84.
  const double salud[] = {15, 77, 3}, room[] = {84, 84, 12};
  for (int i = 0; i < 3; ++i) {
    const auto& m = v.p->criaturasHijas[static_cast<size_t>(i)];
    auto* a = v.s.rt().get<game::criatura>(static_cast<rt::InstanceId>(m[0]));
    ASSERT_NE(a, nullptr) << i;
    EXPECT_EQ(a->kindNumber(), m[1]);
    EXPECT_TRUE(a->domado);
    EXPECT_EQ(a->salud, salud[i]);
    EXPECT_EQ(a->roomInicial, room[i]);
    EXPECT_EQ(a->alarm[game::kAlarmaUbicar], 1);
    // The tiger is the exception: its timer for seeking a simulated player stays off at -1, while
    // the rat and the ant start theirs.
    EXPECT_EQ(a->alarm[game::kAlarmaBuscarPersona], m[1] == k::npc_tigre ? -1 : 1);
  }
  // The call's refusals charge nothing; on water it speaks of pets.
  game::invocarGuardarMascotas(0);  // back again
  // The pets were stored just above, so this cast is a call, and 5000 mana covers its price. That
  // leaves the missing ground as the only reason to refuse.
  v.p->mana = 5000;
  v.sinSuelo();
  v.s.rt().destroyAll<game::INFO>();
  EXPECT_EQ(game::invocarGuardarMascotas(0), 0);
  EXPECT_EQ(v.textos(), std::vector<std::string>{"¡No podés invocar mascotas en el agua!"});
  EXPECT_EQ(v.p->mana, 5000);
}

TEST(PetSpell, TheBookDecides) {
  Invocador v;
  auto* libro = v.s.rt().the<game::hechizos>();
  EXPECT_EQ(game::puedeInvocarMascotas(), 0);
  // The answer comes from the spell book's contents: with 19 in entry 7 it turns from 0 to 1.
  libro->indiceHechizos[7] = 19;
  EXPECT_EQ(game::puedeInvocarMascotas(), 1);
}

// A summon standing still after a step, `dx`, `dy` from the player: whether the end of its
// pause lets it walk on.
TEST(Seguir, ItWaitsNearThePlayerAndWalksWhenFarther) {
  struct Caso {
    double dx, dy;
    bool camina;
  };
  // The distance allowed is wider sideways than up and down: 96 to either side still waits, while
  // 96 above or below walks. Up and down 64 waits, and sideways 128 walks.
  for (Caso c : {Caso{0, 64, false}, Caso{0, 96, true}, Caso{96, 0, false}, Caso{128, 0, true},
                 Caso{-96, 0, false}, Caso{0, -96, true}}) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
    Invocador v;
    auto* w = static_cast<game::invocado_basic*>(
        v.s.rt().createKind(k::npc_lobo_invocado, v.p->x + c.dx, v.p->y + c.dy));
    // The frames let the timers of a new creature run out. It may have moved by then, so it is put
    // back at the measured offset.
    v.s.frames(2);
    w->x = v.p->x + c.dx;
    w->y = v.p->y + c.dy;
    // This is the state after a finished step: following, standing and barred from moving until
    // the pause timer, with one frame left, ends.
    w->siguiendo = true;
    w->puedeMoverse = false;
    w->moviendose = false;
    w->alarm[game::kAlarmaPausa] = 1;
    v.s.rt().soundLog().clear();
    v.s.frames(3);
    EXPECT_EQ(w->x != v.p->x + c.dx || w->y != v.p->y + c.dy, c.camina);
    EXPECT_EQ(w->alarm[game::kAlarmaPausa] > 0, !c.camina) << "waiting, it pauses again";
    for (int snd : v.s.rt().soundLog().sounds) EXPECT_NE(snd, game::kSndPasoTierra);
  }
}

TEST(Seguir, TheyTurnOnTheAttackerAndBackWhenItIsGone) {
  Invocador v;
  ASSERT_EQ(v.invocar(k::npc_lobo_invocado), 1);
  v.s.frames(2);
  auto* orco = v.s.rt().createKind(k::npc_orco, v.p->x, v.p->y + 32);
  // Set by hand in place of an attack on the player. The next step points target at the orc, and
  // once the orc is destroyed it clears targetNPC and points target back at the player.
  for (int i = 0; i < 3; ++i) v.ranura(i)->targetNPC = orco->id;
  v.s.frames(1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(v.ranura(i)->target.id, orco->id);
  v.s.rt().destroy(orco);
  v.s.frames(1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(v.ranura(i)->targetNPC, rt::kNoone);
    EXPECT_TRUE(v.ranura(i)->target.player);
  }
}

TEST(Vida, ThreeWolvesLeaveWithOneTextAnElementalAlwaysSaysSo) {
  struct Caso {
    int kind;
    const char* texto;
  };
  for (Caso c : {Caso{k::npc_lobo_invocado, "¡Tus lobos se han ido!"},
                 Caso{k::npc_zombie_invocado, "¡Tus zombies se han ido!"},
                 Caso{k::npc_ele_fuego_invocado, "¡Tu elemental se ha ido!"}}) {
    SCOPED_TRACE(c.texto);
    Invocador v;
    ASSERT_EQ(v.invocar(c.kind), 1);
    // The life timer starts at 5400 on the cast, so the check falls just before it ends, at 5398,
    // and just after, at 5402.
    v.s.frames(5398);
    EXPECT_NE(v.ranura(0), nullptr);
    EXPECT_EQ(v.cuenta(c.texto), 0);
    v.s.frames(4);
    EXPECT_EQ(v.tiposEnRanuras(), (std::vector<int>{-1, -1, -1}));
    // One text must stand for the whole group, so three wolves leaving together may not say it
    // three times.
    EXPECT_EQ(v.cuenta(c.texto), 1);
    EXPECT_EQ(v.s.rt().countKind(c.kind), 0);
  }
}

TEST(Vida, ADoubleTapDismissesAKillSaysItDied) {
  Invocador v;
  ASSERT_EQ(v.invocar(k::npc_lobo_invocado), 1);
  v.s.frames(2);
  // The place to tap is worked out once, so the wolves must not walk away from it.
  for (int i = 0; i < 3; ++i) v.ranura(i)->inmovilizado = true;
  game::invocado_basic* w = v.ranura(0);
  rt::Box b = v.s.rt().box(*w);
  std::string punto =
      std::to_string((b.left + b.right) / 2) + " " + std::to_string((b.top + b.bottom) / 2);
  // The fixture already holds touch 0 down, so it is lifted first; otherwise the tap would not be
  // a new press. This first tap only opens the double tap window, and the second one below starts
  // the dismissal.
  v.s.run("touch up 0\nframes 1\ntouch down 0 " + punto + "\nframes 1\ntouch up 0\nframes 1");
  EXPECT_TRUE(w->dobleClic);
  v.s.rt().destroyAll<game::INFO>();
  v.s.run("touch down 0 " + punto + "\nframes 1\ntouch up 0");
  EXPECT_TRUE(w->guardando);
  EXPECT_TRUE(w->dobleClic) << "only the window's timer closes it";
  v.s.frames(1);
  EXPECT_EQ(v.ranura(0), nullptr);
  EXPECT_EQ(v.cuenta("¡Invocación guardada!"), 1);

  game::invocado_basic* otro = v.ranura(1);
  // Health at zero takes the other way out: the next step removes the wolf and says that it died,
  // not that it was stored.
  otro->salud = 0;
  v.s.frames(1);
  EXPECT_EQ(v.ranura(1), nullptr);
  EXPECT_EQ(v.cuenta("¡Tu mascota murió!"), 1);
}

// The player's paralysis holds a summon still and lets it go without a word.
TEST(Vida, AParalysedSummonIsFreedSilently) {
  Invocador v;
  ASSERT_EQ(v.invocar(k::npc_ele_agua_invocado), 1);
  v.s.frames(40);
  game::invocado_basic* e = v.ranura(0);
  // Well beyond the distance at which a summon starts to walk, so standing still can only come
  // from the paralysis.
  v.p->x += 320;  // far enough that it would walk
  e->paralizado = true;
  e->alarm[game::kAlarmaLiberar] = 100;
  v.s.frames(20);  // the step under way ends
  double x = e->x, y = e->y;
  v.s.rt().destroyAll<game::INFO>();
  // With the 20 frames before, this makes 99 of the 100 on the timer, so the summon is still held.
  // The single frame that follows frees it.
  v.s.frames(79);
  EXPECT_EQ(std::make_pair(e->x, e->y), std::make_pair(x, y));
  v.s.frames(1);
  EXPECT_FALSE(e->paralizado);
  EXPECT_EQ(v.cuenta("¡Removido!"), 0);
}

// The fighters bite with the pets' bite on their attack clock, paralysed or not.
TEST(Mordida, TheFightersBiteOnTheirClock) {
  // The bite reaches 250 pixels inclusive and fails at 251.
  for (double hueco : {250.0, 251.0}) {
    Invocador v;
    ASSERT_EQ(v.invocar(k::npc_lobo_invocado), 1);
    v.s.frames(2);
    game::invocado_basic* w = v.ranura(0);
    auto* orco = static_cast<game::criatura*>(v.s.rt().createKind(k::npc_orco, w->x + 96, w->y));
    orco->inmovilizado = true;
    // An evasion this low keeps a random miss from spoiling the check of the distance.
    orco->evasion = -1000;
    // Both stand on one row, so moving the orc right by the missing amount changes the distance by
    // just that much.
    orco->x += hueco - v.s.rt().distanceBetween(*w, *orco);
    ASSERT_EQ(v.s.rt().distanceBetween(*w, *orco), hueco);
    for (int i = 0; i < 3; ++i) v.ranura(i)->inmovilizado = true;
    w->paralizado = true;
    w->targetNPC = orco->id;
    double salud = orco->salud = 5000;
    w->alarm[game::kAlarmaGolpe] = 1;
    // The other two wolves' clocks are put off, so any health lost in this frame comes from the
    // wolf under test.
    v.ranura(1)->alarm[game::kAlarmaGolpe] = v.ranura(2)->alarm[game::kAlarmaGolpe] = 50;
    v.s.frames(1);
    EXPECT_EQ(orco->salud < salud, hueco == 250) << hueco;
    // The clock starts again at 120 even when the target was out of reach and nothing was bitten.
    EXPECT_EQ(w->alarm[game::kAlarmaGolpe], 120);
  }
}

TEST(Mordida, AWolfAgainstEvasion110HitsTwoThirds) {
  Invocador v;
  ASSERT_EQ(v.invocar(k::npc_lobo_invocado), 1);
  game::invocado_basic* w = v.ranura(0);
  auto* orco = static_cast<game::criatura*>(v.s.rt().createKind(k::npc_orco, w->x, w->y + 32));
  orco->evasion = 110;
  w->targetNPC = orco->id;
  int golpes = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    // Health is restored before each bite, so the orc never dies and any drop below the full value
    // counts as one hit. The empty experience pool keeps the player from gaining anything here.
    orco->salud = 1e9;
    orco->experiencia = 0;
    game::morderObjetivo(*w, w->danoMeleeMin, w->danoMeleeMax);
    golpes += orco->salud < 1e9;
  }
  // Over 4000 bites the hit rate should be about 0.65; the tolerance accepts roughly 2500 to 2700
  // hits.
  EXPECT_NEAR(static_cast<double>(golpes) / n, 0.65, 0.025);
  // A bite of 30 on 600 health and a pool of 95.
  orco->evasion = -1000;
  orco->salud = 600;
  orco->experiencia = 95;
  v.p->nivel = 20;
  v.p->experiencia = 0;
  // Equal bounds take the chance out of the damage roll. The experience moves from the orc's pool
  // to the player: 95 - 4 = 91, and the player goes from 0 to 4.
  game::morderObjetivo(*w, 24, 24);
  EXPECT_EQ(v.p->experiencia, 4);
  EXPECT_EQ(orco->experiencia, 91);
}

// A fire or earth elemental beside the player, with simulated players set around it.
struct Hechicero : Invocador {
  explicit Hechicero(int kind) {
    invocar(kind);
    s.frames(2);
    e = ranura(0);
    // Held in a long pause, so it stays where the distances are measured from.
    e->siguiendo = true;
    e->puedeMoverse = false;
    // Longer than any of the tests below run, so the pause cannot end while one is under way.
    e->alarm[game::kAlarmaPausa] = 10000;
  }
  game::persona* ia(double dx, double dy, bool enemigo) {
    // A criminal is the citizen player's foe; each step works the foe flag out again.
    auto* a = s.rt().create<game::persona>(e->x + dx, e->y + dy);
    a->pk = a->enemigo = enemigo;
    a->saludMax = a->salud = 1000;
    harness::sinObjetivo(*a);
    return a;
  }
  void lanzar() {
    // Two frames are needed: the first finds the nearest one, and the attack clock, set only after
    // it, runs out in the second. Anyone to be cast at must be placed before this call.
    s.frames(1);  // the nearest is chosen by the step
    e->alarm[game::kAlarmaGolpe] = 1;
    s.frames(1);
  }
  game::invocado_basic* e = nullptr;
};

TEST(Elementales, OnlyTheNearestHostileInReachIsCastAt) {
  struct Caso {
    const char* nombre;
    double dx, dy;
    bool enemigo, friendlyNearer, paralizado;
    bool lanza;
  };
  // The friendly one is placed at 32, nearer than the hostile one at 96. The elemental looks only
  // at the nearest and casts nothing when that one is friendly; it does not go on to the next.
  const Caso casos[] = {
      {"a hostile one near", 64, 0, true, false, false, true},
      {"a friendly one nearer", 96, 0, true, true, false, false},
      {"a friendly one only", 64, 0, false, false, false, false},
      {"beyond half the view's height", 0, 160, true, false, false, false},
      {"paralysed", 64, 0, true, false, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Hechicero h(k::npc_ele_tierra_invocado);
    game::persona* blanco = h.ia(c.dx, c.dy, c.enemigo);
    if (c.friendlyNearer) h.ia(32, 0, false);
    h.e->paralizado = c.paralizado;
    h.lanzar();
    EXPECT_EQ(blanco->inmovilizado, c.lanza);
    EXPECT_EQ(h.e->dicePalabrasMagicas, c.lanza);
    // The clock starts again whether or not anything was cast. The new wait is drawn within about
    // 15 percent of 600, from 510 to 690, and one frame may already have been counted off.
    EXPECT_GE(h.e->alarm[game::kAlarmaGolpe], 509);
    EXPECT_LT(h.e->alarm[game::kAlarmaGolpe], 690);
    if (c.lanza) {
      EXPECT_EQ(h.e->palabrasMagicas, "Är Prop s'uo");
      EXPECT_EQ(blanco->alarm[game::kAlarmaPuedeRemoverse], 170);
      EXPECT_EQ(blanco->alarm[game::kAlarmaLiberarPersona], 1800);
    }
  }
}

TEST(Elementales, AnImmobilisedOneCastsOnlyAlongItsFacing) {
  for (bool diagonal : {false, true}) {
    Hechicero h(k::npc_ele_tierra_invocado);
    h.e->inmovilizado = true;
    h.e->direccion = 0;
    // The target is 96 pixels below, on the side direction 0 faces. An offset of 16 sideways still
    // counts as in line, while 64 does not, although a free elemental could turn to it.
    game::persona* blanco = h.ia(diagonal ? 64 : 16, 96, true);
    h.lanzar();
    EXPECT_EQ(blanco->inmovilizado, !diagonal) << diagonal;
  }
}

TEST(Elementales, AFirestormKillCountsForThePlayer) {
  for (bool pk : {false, true}) {
    SCOPED_TRACE(pk);
    Hechicero h(k::npc_ele_fuego_invocado);
    game::persona* blanco = h.ia(64, 0, true);
    blanco->pk = pk;
    // The two flags are kept opposite so that the target is a foe in both rounds. Killing a
    // citizen takes one point and adds to the citizens killed; killing a criminal adds only to the
    // criminals killed.
    h.p->pk = !pk;  // a citizen is a foe of a criminal player
    // One point of health makes any storm that lands a kill.
    blanco->salud = 1;
    h.lanzar();
    EXPECT_LE(blanco->salud, 0);
    EXPECT_EQ(h.e->palabrasMagicas, "EN VAX ON TAR");
    EXPECT_EQ(h.p->puntosPK, pk ? 0 : -1);
    EXPECT_EQ(h.p->ciudadanosMatados, pk ? 0 : 1);
    EXPECT_EQ(h.p->criminalesMatados, pk ? 1 : 0);
    // The same spread around this elemental's 180: from 153 to 207, less the frame that may have
    // been counted.
    EXPECT_GE(h.e->alarm[game::kAlarmaGolpe], 152);
    EXPECT_LT(h.e->alarm[game::kAlarmaGolpe], 207);
    // The words last 180 frames.
    h.s.frames(178);
    EXPECT_TRUE(h.e->dicePalabrasMagicas);
    h.s.frames(2);
    EXPECT_FALSE(h.e->dicePalabrasMagicas);
    EXPECT_EQ(h.e->palabrasMagicas, "");
  }
}

}  // namespace
