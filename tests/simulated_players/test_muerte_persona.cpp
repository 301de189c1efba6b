// A simulated player's death: its sound and cleared state, its record slot free at once, the
// spawner restarted with a whole wait, and its bag falling one slot a frame, in a boat never
// and faction garments never, waiting while the body is between two cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "escena_ia.h"
#include "data/charla_ia.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/sonido.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "items/suelo.h"
#include "simulated_players/muerte_persona.h"
#include "simulated_players/personas_mundo.h"

namespace {

using game::persona;

class MuerteIA : public harness::EscenaIA {
 protected:
  game::personas_mundo* m = nullptr;
  game::respawn_personas* sp = nullptr;

  void SetUp() override {
    EscenaIA::SetUp();
    s.rt().destroyAll<game::item_basic>();
    m = s.rt().the<game::personas_mundo>();
    sp = s.rt().the<game::respawn_personas>();
    ia = nueva(p->x + 160, p->y + 160);
  }
  // A simulated player stored in its own record, as the spawner leaves it.
  persona* nueva(double x, double y) {
    auto* a = s.rt().create<persona>(x, y);
    game::guardarDatosIAEnGlobalIA(*a);
    a->yaHablo = true;
    return a;
  }
  // As the step leaves it when its health has run out: the death comes on the next frame.
  void morir(persona& a) {
    a.salud = 0;
    a.muerto = true;
    a.alarm[game::kAlarmaMuertePersona] = 1;
  }
  std::vector<game::item*> pilas() {
    std::vector<game::item*> v;
    s.rt().forEach<game::item>([&](game::item& i) { v.push_back(&i); });
    return v;
  }
  void bolsa(std::vector<std::pair<double, double>> cosas) {
    ia->vecItems.fill(-1);
    ia->cantItems.fill(1);
    for (size_t i = 0; i < cosas.size(); ++i) {
      ia->vecItems[i] = cosas[i].first;
      ia->cantItems[i] = cosas[i].second;
    }
  }
};

TEST_F(MuerteIA, TheDeathClearsItsStateFreesItsSlotAndRestartsTheSpawner) {
  ia->inmovilizado = ia->agitando = ia->enemigo = ia->dicePalabrasMagicas = true;
  ia->palabrasMagicas = "Vax In Tar";
  ia->mana = 80;
  game::mostrarInfo(s.rt(), "¡Falla!", game::kColorRojo, -1, ia);
  const int ranura = m->ranuraDeNombre(ia->nombre);
  ASSERT_GE(ranura, 0);
  sp->alarm[game::kAlarmaOleada] = 2;  // about to fire
  s.rt().soundLog().clear();
  morir(*ia);
  s.frames(1);
  const auto& sonidos = s.rt().soundLog().sounds;
  EXPECT_NE(std::find(sonidos.begin(), sonidos.end(), game::kSndMuerte), sonidos.end());
  EXPECT_FALSE(ia->inmovilizado || ia->agitando || ia->enemigo || ia->dicePalabrasMagicas);
  EXPECT_EQ(ia->palabrasMagicas, "");
  EXPECT_EQ(ia->salud, 0);
  EXPECT_EQ(ia->mana, 0);
  EXPECT_TRUE(m->libre(ranura));
  EXPECT_EQ(m->ranuraDeNombre(ia->nombre), -1);
  bool texto = false;
  s.rt().forEach<game::INFO>([&](game::INFO& i) { texto = texto || i.padre.id == ia->id; });
  EXPECT_FALSE(texto);
  EXPECT_GE(sp->alarm[game::kAlarmaOleada], sp->intervaloMin);
  EXPECT_LT(sp->alarm[game::kAlarmaOleada], sp->intervaloMax);
  EXPECT_GT(sp->intervaloMin, 100) << "a whole wait, not what was left";
}

// With all five slots taken, the one a death frees takes a newcomer while the body still fades.
TEST_F(MuerteIA, TheFreedSlotTakesANewcomerWhileTheBodyFades) {
  for (int i = 0; i < 4; ++i) nueva(p->x + 160 + 64 * (i + 1), p->y + 160);
  ASSERT_EQ(m->ranuraLibre(), -1);
  const int ranura = m->ranuraDeNombre(ia->nombre);
  morir(*ia);
  s.frames(1);
  EXPECT_EQ(m->ranuraLibre(), ranura);
  persona* nuevo = nueva(p->x - 160, p->y + 160);
  EXPECT_EQ(m->ranuraDeNombre(nuevo->nombre), ranura);
  EXPECT_TRUE(ia->alive()) << "the body is still in the room";
}

// A death whose name no record bears touches no slot.
TEST_F(MuerteIA, AnUnrecordedNameTouchesNoSlot) {
  nueva(p->x + 224, p->y + 160);
  ia->nombre = "Nadie de Nada";
  const auto antes = m->globalIA;
  morir(*ia);
  s.frames(1);
  EXPECT_EQ(m->globalIA, antes);
}

// The bag falls one slot a frame from the frame after the death: every non-empty slot as one
// ground stack of its whole count, faction garments (164 to 211) kept back; the bag itself is
// not emptied and the cursor returns to 0.
TEST_F(MuerteIA, TheBagFallsOneSlotAFrame) {
  bolsa({{8, 1}, {164, 1}, {-1, 1}, {141, 300}, {211, 1}, {163, 4}, {212, 1}});
  ia->vecItems[19] = 142;
  ia->cantItems[19] = 55;
  morir(*ia);
  s.frames(1);
  EXPECT_TRUE(pilas().empty());
  EXPECT_EQ(ia->alarm[game::kAlarmaTirarItemsPersona], 1);
  s.frames(1);
  ASSERT_EQ(pilas().size(), 1u) << "slot 0 on the first frame";
  EXPECT_EQ(pilas()[0]->indice, 8);
  s.frames(19);
  std::vector<std::pair<double, double>> caidas;
  for (auto* i : pilas()) caidas.push_back({i->indice, i->cantidad});
  const std::vector<std::pair<double, double>> esperadas = {
      {8, 1}, {141, 300}, {163, 4}, {212, 1}, {142, 55}};
  EXPECT_EQ(caidas, esperadas);
  EXPECT_EQ(ia->indiceTirarItems, 0);
  EXPECT_EQ(ia->alarm[game::kAlarmaTirarItemsPersona], -1);
  EXPECT_EQ(ia->vecItems[3], 141) << "the bag goes with the body";
  s.frames(30);
  EXPECT_EQ(pilas().size(), 5u);
}

// In a boat nothing falls; between two cells the drop waits for the cell.
TEST_F(MuerteIA, NothingFallsInABoatAndTheDropWaitsForTheCell) {
  bolsa({{8, 1}, {141, 20}});
  ia->enBarca = true;
  morir(*ia);
  s.frames(30);
  EXPECT_TRUE(pilas().empty());
  EXPECT_EQ(ia->alarm[game::kAlarmaTirarItemsPersona], -1);

  persona* otra = nueva(p->x - 160, p->y + 160);
  otra->vecItems.fill(-1);
  otra->vecItems[0] = 33;
  otra->pasos = 6;
  morir(*otra);
  for (int i = 0; i < 10; ++i) {
    otra->pasos = 6;  // the step would finish the cell: keep it under way
    s.frames(1);
  }
  EXPECT_TRUE(pilas().empty());
  EXPECT_EQ(otra->indiceTirarItems, 0);
  otra->pasos = 0;
  s.frames(1);
  ASSERT_EQ(pilas().size(), 1u);
  EXPECT_EQ(pilas()[0]->indice, 33);
}

// The whole way on the clocks: a fighter's blow leaves its rival at 0, the rival's death follows
// on the next frame with its slot freed and its bag on the ground, and the fighter, in view,
// gloats.
TEST_F(MuerteIA, AKillOnTheClockEndsInADeathADropAndAGloat) {
  zonaSegura(false);
  s.rt().moveTo(*ia, p->x + 160, p->y - 32);
  persona* guerrera = nueva(ia->x, ia->y + 32);
  guerrera->clase = game::kGuerreroIA;
  guerrera->eqArma = 8;
  guerrera->direccion = 1;
  guerrera->pk = guerrera->enemigo = true;
  guerrera->danoMeleeMin = guerrera->danoMeleeMax = 500;
  for (persona* a : {ia, guerrera}) {
    a->inmovilizado = true;
    a->alarm[game::kAlarmaLiberarPersona] = -1;
    a->alarm[game::kAlarmaHechizoPersona] = -1;
  }
  ia->salud = ia->saludMax = 1;
  ia->eqEscudo = -1;
  bolsa({{141, 300}});
  const int ranura = m->ranuraDeNombre(ia->nombre);
  for (int i = 0; i < 20 * 240 && !ia->muerto; ++i) {
    guerrera->salud = guerrera->saludMax;
    s.frames(1);
  }
  ASSERT_TRUE(ia->muerto);
  s.frames(1);
  EXPECT_TRUE(m->libre(ranura));
  s.frames(21);
  ASSERT_EQ(pilas().size(), 1u);
  EXPECT_EQ(pilas()[0]->cantidad, 300);
  bool festejo = false;
  s.rt().forEach<game::INFO>([&](game::INFO& i) {
    for (const auto& fila : data::kCharlaIA)
      festejo = festejo || (i.padre.id == guerrera->id && i.texto == fila.festejo);
  });
  EXPECT_TRUE(festejo);
}

}  // namespace
