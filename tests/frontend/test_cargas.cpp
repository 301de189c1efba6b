// Loading the spell book, the bag and the bank from a slot: each spell in its own slot, each
// stack completed from the catalogue, and what an edited or damaged save cannot stand for
// left empty; a job that ran at the save does not run after the load.
#include <gtest/gtest.h>

#include <string>

#include "game/ini_access.h"
#include "harness/scenario.h"
#include "game/inventario.h"
#include "game/hechizos.h"
#include "game/pj.h"
#include "towns/banco.h"
#include "frontend/cargas.h"
#include "frontend/guardado.h"
#include "frontend/objetos_basicos.h"
#include "frontend/partidas.h"
#include "game/mensajes.h"

namespace {

std::string clave(const char* n, int i) { return std::string(n) + "[" + std::to_string(i) + "]"; }

struct Carga : ::testing::Test {
  harness::Scenario s;
  // Writes the keys through the slot's own encoded form, then builds the play set from it.
  template <class Escribir>
  void cargar(Escribir escribir) {
    ASSERT_TRUE(game::enc(s.rt(), "partida1.ini", "[obj_pj]\nnombre=\"Ab\"\n"));
    ASSERT_TRUE(game::abrirPartida(s.rt(), "partida1.ini"));
    escribir();
    ASSERT_TRUE(game::cerrarPartida(s.rt()));
    game::crearObjetosBasicos(1);
  }
};

TEST_F(Carga, SpellsComeBackToTheirOwnSlotsAndTheDartOnlyToItsLast) {
  cargar([this] {
    game::write(s.rt(), "obj_hechizos", clave("indiceHechizos", 0),
                125);  // the dart's scroll number
    game::write(s.rt(), "obj_hechizos", clave("indiceHechizos", 3), 9);
    game::write(s.rt(), "obj_hechizos", clave("indiceHechizos", 4), 9);  // a duplicate stays
    game::write(s.rt(), "obj_hechizos", clave("indiceHechizos", 7), 5);
    game::write(s.rt(), "obj_hechizos", clave("indiceHechizos", 8), 47);  // no such spell
  });
  auto* h = s.rt().the<game::hechizos>();
  ASSERT_NE(h, nullptr);
  const double esperado[] = {-1, -1, -1, 9, 9, -1, -1, 5, -1, -1};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(h->indiceHechizos[k], esperado[k]) << k;
  EXPECT_EQ(h->nombreHechizos[7], "Dardo Mágico");
  EXPECT_EQ(h->manaHechizos[3], 210);
}

TEST_F(Carga, StacksAreCompletedFromTheCatalogueAndBadOnesLeftEmpty) {
  cargar([this] {
    struct {
      int slot;
      double indice, cantidad, equipado;
    } filas[] = {
        {0, 101, 37, 0},     // apples
        {1, 8, 1, 1},        // a long sword, worn
        {2, 5000, 3, 0},     // no such item
        {3, 116, 0, 0},      // an empty stack
        {4, 117, 25000, 0},  // more than a stack holds
        {5, 118.5, 2, 0},    // not a whole index
    };
    for (auto f : filas) {
      game::write(s.rt(), "obj_inventario", clave("indiceInv", f.slot), f.indice);
      game::write(s.rt(), "obj_inventario", clave("cantInv", f.slot), f.cantidad);
      game::write(s.rt(), "obj_inventario", clave("equipadoInv", f.slot), f.equipado);
    }
    game::write(s.rt(), "obj_pj", "armaActual", 8);
    game::write(s.rt(), "obj_pj", "armaEnInv", 1);
  });
  auto* inv = s.rt().the<game::inventario>();
  ASSERT_NE(inv, nullptr);
  EXPECT_EQ(inv->indiceInv[0], 101);
  EXPECT_EQ(inv->cantInv[0], 37);
  EXPECT_EQ(inv->nombreInv[0], "Manzana");
  EXPECT_EQ(inv->tipoInv[1], data::TipoItem::Arma);
  EXPECT_TRUE(inv->equipadoInv[1]);
  for (int k : {2, 3, 5}) {
    EXPECT_EQ(inv->indiceInv[k], -1) << k;
    EXPECT_EQ(inv->nombreInv[k], "Vacío") << k;
  }
  EXPECT_EQ(inv->cantInv[4], 10000);
  auto* p = s.rt().the<game::pj>();
  EXPECT_EQ(p->armaActual, 8);
  EXPECT_EQ(p->armaEnInv, 1);
}

TEST_F(Carga, TheBankKeepsItsStoredNamesAndDropsWhatCannotBe) {
  cargar([this] {
    game::write(s.rt(), "obj_banco", clave("indiceNpc", 0), 141);
    game::write(s.rt(), "obj_banco", clave("cantNpc", 0), 12);
    game::writeS(s.rt(), "obj_banco", clave("nombreNpc", 0), "Poción Roja");
    game::write(s.rt(), "obj_banco", clave("indiceNpc", 1), -7);
    game::write(s.rt(), "obj_banco", clave("cantNpc", 1), 4);
    game::writeS(s.rt(), "obj_banco", clave("nombreNpc", 1), "Algo");
  });
  auto* b = s.rt().the<game::banco>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->indiceNpc[0], 141);
  EXPECT_EQ(b->cantNpc[0], 12);
  EXPECT_EQ(b->nombreNpc[0], "Poción Roja");
  EXPECT_EQ(b->indiceNpc[1], -1);
  EXPECT_EQ(b->nombreNpc[1], "Vacío");
  EXPECT_EQ(b->indiceNpc[2], -1);
}

// Saved during the death drop, the ghost comes back free to walk.
// A ghost held with no drop to come is freed; one whose drop has yet to start stays held, since
// the drop lets it go when it ends.
TEST_F(Carga, AGhostSavedMidDropIsFreedUnlessItsDropIsStillToCome) {
  struct Caso {
    double muerto, alarmaMuerte, inmovilizado;
  } casos[] = {{1, -1, 0}, {1, 5, 1}, {0, -1, 1}};
  for (const Caso& c : casos) {
    harness::Scenario otra;
    ASSERT_TRUE(game::enc(otra.rt(), "partida1.ini", "[obj_pj]\nnombre=\"Ab\"\n"));
    ASSERT_TRUE(game::abrirPartida(otra.rt(), "partida1.ini"));
    game::write(otra.rt(), "obj_pj", "muerto", c.muerto);
    game::write(otra.rt(), "obj_pj", "inmovilizado", 1);
    game::write(otra.rt(), "obj_inventario", "alarm[4]", c.alarmaMuerte);
    ASSERT_TRUE(game::cerrarPartida(otra.rt()));
    game::crearObjetosBasicos(1);
    EXPECT_EQ(otra.rt().the<game::pj>()->inmovilizado, c.inmovilizado)
        << c.muerto << " " << c.alarmaMuerte;
  }
}

TEST(CargaDeTrabajo, AJobRunningAtTheSaveIsNotRunningAfterTheLoad) {
  harness::Scenario s;
  game::pj* p = s.newGame();
  auto* inv = s.rt().the<game::inventario>();
  inv->llenarSlot(8, 147, 1);
  inv->equipadoInv[8] = true;
  p->trabajoActual = 147;
  p->trabajoEnInv = 8;
  p->trabajoEquipado = true;
  p->trabajando = p->trabajaTala = true;
  p->alarm[game::kAlarmaTrabajo] = 30;
  ASSERT_EQ(game::guardarPartida(p->nombre), 1);
  auto guardada = s.rt().storage().readAll(game::archivoPartida(1));
  ASSERT_TRUE(guardada);
  // Loaded as the selection screen loads it, in a game with no play set yet.
  harness::Scenario otra;
  ASSERT_TRUE(otra.rt().storage().writeAtomic(game::archivoPartida(1), *guardada));
  game::cargarPartida(1);
  otra.frames(1);
  p = otra.rt().the<game::pj>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->trabajoActual, 147) << "the tool comes back";
  EXPECT_FALSE(p->trabajando || p->trabajaTala || p->trabajaMineria || p->trabajaFragua ||
               p->trabajaPesca);
  // The saved timer comes back and runs out on no job: no wood, no text.
  EXPECT_GT(p->alarm[game::kAlarmaTrabajo], 0);
  otra.frames(40);
  inv = otra.rt().the<game::inventario>();
  for (int k = 0; k < game::kSlotsInv; ++k) EXPECT_NE(inv->indiceInv[k], 146) << k;
  otra.rt().forEach<game::INFO>([](game::INFO& i) { EXPECT_NE(i.texto, "Dejaste de trabajar"); });
}

}  // namespace
