// The player's death: what it ends, what it keeps, and when the bag starts to fall.
#include <gtest/gtest.h>

#include "creatures/npc_prueba.h"
#include "harness/scenario.h"
#include "game/inventario.h"
#include "items/suelo.h"
#include "game/panel_trabajos.h"
#include "game/hechizos.h"
#include "player/muerte_pj.h"
#include "game/pj.h"
#include "game/persona.h"
#include "game/panel_items.h"

namespace {

// Each test gets its own Scenario and a fresh game in room 84, so a death in one test leaves
// nothing for the next. SetUp must run before p is used, since p is null until newGame returns the
// player.
struct Muerte : ::testing::Test {
  void SetUp() override { p = s.newGame(84); }
  harness::Scenario s;
  game::pj* p = nullptr;
};

TEST_F(Muerte, TheGhostKeepsNothingEquippedAndEveryPanelCloses) {
  auto* inv = s.rt().the<game::inventario>();
  auto* panel = s.rt().the<game::panel_items>();
  panel->mostrado = true;
  panel->idPadre = 12345;
  s.rt().the<game::panel_trabajos>()->mostrado = true;
  s.rt().the<game::hechizos>()->seleccionado = 3;
  // All fourteen fields start at 3, which differs from the -1 expected later, so the check after
  // the death passes only if each field was really rewritten.
  for (int* f : {&p->armaActual, &p->armaEnInv, &p->flechaActual, &p->flechaEnInv, &p->ropaActual,
                 &p->ropaEnInv, &p->escudoActual, &p->escudoEnInv, &p->cascoActual, &p->cascoEnInv,
                 &p->laudActual, &p->laudEnInv, &p->trabajoActual, &p->trabajoEnInv})
    *f = 3;
  p->laudEquipado = p->trabajoEquipado = true;
  p->trabajando = p->trabajaTala = p->trabajaMineria = p->trabajaFragua = p->trabajaPesca = true;
  p->envenenado = true;
  p->veneno = 4;
  p->invisible = true;
  p->inmovilizado = true;
  p->dicePalabrasMagicas = true;
  p->palabrasMagicas = "VAX PER";
  p->estaEnPolo = true;
  // The selection points at a real slot before the death, so the -1 checks below show that it was
  // cleared rather than never set.
  inv->seleccionado = inv->indiceInv[0];
  inv->posSeleccionado = 0;
  inv->equipadoInv[0] = true;
  // Sounds from the start of the game are dropped here, so what the log holds later comes from the
  // death alone.
  s.rt().soundLog().clear();

  game::muertePJ();

  EXPECT_EQ(p->salud, 0);
  EXPECT_EQ(p->muerto, 1);
  EXPECT_EQ(p->desnudo, 1);
  EXPECT_EQ(p->invisible, 0);
  // One sum checks four fields: flags and a poison count that are not negative add up to 0 only
  // when each of them is 0.
  EXPECT_EQ(p->envenenado + p->veneno + p->inmovilizado + p->estaEnPolo, 0);
  EXPECT_EQ(p->dicePalabrasMagicas, 0);
  EXPECT_TRUE(p->palabrasMagicas.empty());
  for (double v : {p->armaActual, p->armaEnInv, p->flechaActual, p->flechaEnInv, p->ropaActual,
                   p->ropaEnInv, p->escudoActual, p->escudoEnInv, p->cascoActual, p->cascoEnInv,
                   p->laudActual, p->laudEnInv, p->trabajoActual, p->trabajoEnInv})
    EXPECT_EQ(v, -1);
  for (double v : {p->laudEquipado, p->trabajoEquipado, p->trabajando, p->trabajaTala,
                   p->trabajaMineria, p->trabajaFragua, p->trabajaPesca})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(panel->mostrado, 0);
  EXPECT_EQ(panel->idPadre, -1);
  EXPECT_EQ(s.rt().the<game::panel_trabajos>()->mostrado, 0);
  EXPECT_EQ(s.rt().the<game::hechizos>()->seleccionado, -1);
  EXPECT_EQ(inv->seleccionado, -1);
  EXPECT_EQ(inv->posSeleccionado, -1);
  for (bool e : inv->equipadoInv) EXPECT_FALSE(e);
  // An alarm at 1 runs on the next frame, so both follow-ups are armed by the call itself but have
  // not happened yet.
  EXPECT_EQ(p->alarm[game::kAlarmaEncerrado], 1);
  EXPECT_EQ(inv->alarm[game::inventario::kAlarmaMuerte], 1);
  EXPECT_EQ(inv->indiceTirarItems, 0);
  // This has to be an ASSERT, because back() on an empty list is undefined. Only the last sound is
  // compared, so others may come before 38.
  ASSERT_FALSE(s.rt().soundLog().sounds.empty());
  EXPECT_EQ(s.rt().soundLog().sounds.back(), 38);
}

TEST_F(Muerte, AtSeaTheBagStays) {
  p->navega = true;
  game::muertePJ();
  // A negative alarm is one that is not running. Sailing leaves the bag's alarm unarmed, where the
  // test above finds it at 1.
  EXPECT_LT(s.rt().the<game::inventario>()->alarm[game::inventario::kAlarmaMuerte], 0);
}

TEST_F(Muerte, PetsAndSummonsGoButThePetsCanBeCalledBack) {
  auto* mascota = s.rt().create<game::npc_prueba>(p->x + 64, p->y);
  mascota->domado = true;
  auto* invocada = s.rt().create<game::npc_prueba>(p->x - 64, p->y);
  invocada->invocado = true;
  p->criaturasHijas[0] = {double(mascota->id), 185, 40, 84};
  // This row has no living creature, its id being -1, but still remembers object, health and room.
  // The death must leave those columns alone in both rows.
  p->criaturasHijas[2] = {-1, 186, 12, 90};
  p->criaturasInvocadas[1] = invocada->id;
  game::muertePJ();
  // No frame has run since the call, so both creatures must be gone by the time muertePJ returns.
  EXPECT_FALSE(s.rt().exists<game::npc_prueba>());
  for (const auto& fila : p->criaturasHijas) EXPECT_EQ(fila[game::kMascotaId], -1);
  EXPECT_EQ(p->criaturasHijas[0][game::kMascotaObjeto], 185);
  EXPECT_EQ(p->criaturasHijas[0][game::kMascotaSalud], 40);
  EXPECT_EQ(p->criaturasHijas[0][game::kMascotaRoom], 84);
  EXPECT_EQ(p->criaturasHijas[2][game::kMascotaObjeto], 186);
  for (double v : p->criaturasInvocadas) EXPECT_EQ(v, -1);
  s.frames(2);
  EXPECT_FALSE(s.rt().exists<game::oro>());  // removed with health left: no loot
}

TEST_F(Muerte, SimulatedPlayersForgetTheirGrudges) {
  auto* ia = s.rt().create<game::persona>(p->x + 96, p->y);
  // Timers and flags start away from zero, so the zero sums below prove a reset.
  ia->tiempoLejosPJ = ia->tiempoEnView = 300;
  ia->yaHabloEnojado1 = ia->yaHabloEnojado2 = ia->yaHabloEnojado3 = true;
  game::muertePJ();
  EXPECT_EQ(ia->tiempoLejosPJ + ia->tiempoEnView, 0);
  EXPECT_EQ(ia->yaHabloEnojado1 + ia->yaHabloEnojado2 + ia->yaHabloEnojado3, 0);
  EXPECT_EQ(ia->alarm[game::kAlarmaPalabrasPersona], 1);
  EXPECT_EQ(ia->alarm[game::kAlarmaObjetivoPersona], 1);
}

TEST_F(Muerte, ADummyThatHitsHardEnoughKillsThePlayerOnce) {
  auto* m = s.rt().create<game::npc_prueba>(p->x + 32, p->y);
  m->ataque = 400;
  // The alarm makes the creature act on the next frame, and its attack of 400 far exceeds the 5
  // health left. Health must still end at exactly 0, not below it.
  m->alarm[2] = 1;
  p->salud = 5;
  s.frames(2);
  EXPECT_EQ(p->muerto, 1);
  EXPECT_EQ(p->salud, 0);
  s.frames(130);  // the next blow finds a ghost and leaves it be
  EXPECT_EQ(p->salud, 0);
}

}  // namespace
