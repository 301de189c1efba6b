// The expert smith: the price, the day-long order kept in its own file per character, the
// progress shown meanwhile, the hand-over, and a save that fails leaving everything as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frontend/claves_partida.h"
#include "frontend/partidas.h"
#include "game/ini_access.h"
#include "game/inventario.h"
#include "game/mensajes.h"
#include "game/pj.h"
#include "harness/folder_test.h"
#include "harness/scenario.h"
#include "runtime/ini.h"
#include "towns/herrero_experto.h"

namespace {

// Seconds in a day. It is a double, so it is cast to long long wherever it becomes text or moves
// the clock: std::to_string on a double would write "86400.000000".
constexpr double kDia = 86400;

// Each test plays in its own Scenario over the test's folder. The three raw pointers are borrowed
// from that scenario's runtime, so they must not be used once s is gone.
class Herrero : public harness::FolderTest {
 protected:
  void SetUp() override {
    // The base runs first because the next line needs dir_ for the scenario's storage.
    harness::FolderTest::SetUp();
    s = std::make_unique<harness::Scenario>("storage " + dir_.string());
    p = s->newGame(85);
    h = s->rt().the<game::npc_herrero_experto>();
    inv = s->rt().the<game::inventario>();
    // A fatal failure here ends the test before its body, so the lines below and the tests can use
    // the pointers unchecked.
    ASSERT_TRUE(p && h && inv);
    p->clase = 1;  // an elf Asesino man
    p->nroRaza = 1;
    p->genero = 0;
    p->x = h->x;
    p->y = h->y + 64;
    s->frames(2);
  }
  // Slots 8 to 11 hold the materials; the gold is the price unless said.
  void precio(double hierro = 150, double oro = 1000000) {
    const int items[] = {151, 152, 153, 163};
    const double cant[] = {hierro, 150, 150, 5};
    for (int k = 0; k < 4; ++k) inv->llenarSlot(8 + k, items[k], cant[k]);
    p->oro = oro;
  }
  // The frame lets the game act on the tap before anything is checked. Two calls close together
  // make a double tap, hence esperar() between separate talks.
  void tocar() { s->run("tap npc_herrero_experto\nframes 1"); }
  void dobleToque() {
    s->run("tap npc_herrero_experto\nframes 1\ntap npc_herrero_experto\nframes 1");
  }
  // Lets the double-tap window close, so the next tap is a first one.
  void esperar() { s->frames(20); }
  // With several bubbles alive the last one visited wins; with none the result is empty.
  std::string burbuja() {
    std::string t;
    s->rt().forEach<game::msg>([&](game::msg& m) { t = m.desc; });
    return t;
  }
  long long ahora() { return s->rt().clock().now(); }
  void adelantar(long long segundos) { s->run("clock +" + std::to_string(segundos)); }
  // The name is read at each call, so changing p->nombre also changes which file pedido() looks
  // in.
  std::string archivo() { return game::archivoHerrero(p->nombre); }
  std::optional<std::string> pedido() { return s->rt().storage().readAll(archivo()); }

  std::unique_ptr<harness::Scenario> s;
  game::pj* p = nullptr;
  game::npc_herrero_experto* h = nullptr;
  game::inventario* inv = nullptr;
};

TEST_F(Herrero, APriceShortOfAnyPartIsRefusedAndNothingIsTaken) {
  struct Caso {
    const char* que;
    double hierro, oro;
    bool partido;  // the iron split over two slots
  };
  // Each case misses the price in one respect. The third has 75 + 75 = 150 iron in all, yet is
  // refused: the amount must sit in a single slot.
  const Caso casos[] = {{"149 iron ingots", 149, 1000000, false},
                        {"the gold short by one", 150, 999999, false},
                        {"150 iron in two slots", 75, 1000000, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    precio(c.hierro, c.oro);
    if (c.partido) inv->llenarSlot(12, 151, 75);
    dobleToque();
    EXPECT_EQ(burbuja(), h->desc1);
    EXPECT_EQ(p->oro, c.oro);
    EXPECT_EQ(inv->cantInv[8], c.hierro);
    EXPECT_FALSE(pedido()) << "no order file";
    esperar();
  }
}

TEST_F(Herrero, TheExactPriceIsTakenTheGameSavedAndTheOrderWritten) {
  precio();
  // Read before the taps and compared exactly below, so the double tap's frames must not move the
  // clock on by a whole second.
  const long long t0 = ahora();
  dobleToque();
  EXPECT_EQ(burbuja(), h->desc4);
  EXPECT_EQ(p->oro, 0);
  // The stacks held exactly the price, so nothing is left and each slot goes back to -1, the empty
  // mark.
  for (int s8 = 8; s8 < 12; ++s8) EXPECT_EQ(inv->indiceInv[s8], -1) << s8;
  ASSERT_TRUE(pedido());
  EXPECT_EQ(rt::Ini::firstValue(*pedido(), "herrero", "yaHizoElPedido"), "1");
  EXPECT_EQ(rt::Ini::firstValue(*pedido(), "herrero", "fechaDeTerminacion"),
            std::to_string(t0 + static_cast<long long>(kDia)));
  EXPECT_EQ(game::nombreEnPartida(1, ""), p->nombre) << "the game was saved with the order";
}

TEST_F(Herrero, TheProgressShowsTheShareOfTheDayGoneByWithinNoughtAndAHundred) {
  precio();
  dobleToque();
  esperar();
  struct Caso {
    long long despues;  // seconds on from the last step
    const char* visto;
  };
  // The steps add up: 60 s, then 43140 more, make 43200, half of 86400. Sixty seconds are only
  // 0.07% but show as 1%, so a percent just begun counts as whole, while an exact half stays 50.
  const Caso casos[] = {{60, " (1%)"}, {12 * 3600 - 60, " (50%)"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.visto);
    adelantar(c.despues);
    tocar();
    EXPECT_EQ(burbuja(), h->desc3 + c.visto);
    esperar();
  }
  // Only the first tap speaks while he works: a double tap says nothing new.
  s->run("tap npc_herrero_experto\nframes 1");
  const std::string antes = burbuja();
  s->run("tap npc_herrero_experto\nframes 1");
  EXPECT_EQ(burbuja(), antes);
  const double fin = h->fechaDeTerminacion;
  // Two days before the end is a day before the order was placed: the share would be -100% and is
  // held at 0.
  EXPECT_EQ(game::progresoPedido(fin, fin - 2 * kDia), 0) << "a clock set far back";
  // 863 s are left, so 85537 of 86400 have gone by: 99.001%, which rounds up to 100.
  EXPECT_EQ(game::progresoPedido(fin, fin - kDia / 100 + 1), 100);
  EXPECT_EQ(game::progresoPedido(fin, fin + kDia), 100);
}

TEST_F(Herrero, AfterTheDayAFullBagIsToldSoAndAFreedSlotTakesTheArmour) {
  precio();
  dobleToque();
  esperar();
  // Exactly one day on: reaching the due time is already enough for the order to be ready.
  adelantar(static_cast<long long>(kDia));
  tocar();
  EXPECT_EQ(burbuja(), h->desc6);
  esperar();
  // Only empty slots are filled, so afterwards no slot holds -1 and the armour has nowhere to go.
  for (int k = 0; k < game::kSlotsInv; ++k)
    if (inv->indiceInv[k] == -1) inv->llenarSlot(k, 101, 1);
  dobleToque();
  EXPECT_EQ(burbuja(), h->desc2);
  // A refused hand-over must leave the order open, or the paid armour would be lost.
  EXPECT_EQ(rt::Ini::firstValue(*pedido(), "herrero", "yaHizoElPedido"), "1");
  esperar();
  // This is now the only free slot, so the armour (222) can be looked for at a known place.
  inv->vaciarSlot(15);
  dobleToque();
  EXPECT_EQ(burbuja(), h->desc5);
  EXPECT_EQ(inv->indiceInv[15], 222);
  // The save is read back from storage, which shows it was written after the armour entered the
  // bag and not before.
  const auto guardada = game::dec(s->rt(), game::archivoPartida(1));
  ASSERT_TRUE(guardada);
  EXPECT_EQ(rt::Ini::firstValue(*guardada, "obj_inventario", game::claveIndexada("indiceInv", 15)),
            "222")
      << "the saved game holds the armour";
  // The order file stays after the hand-over; it is closed by its values, 0 and -1.
  EXPECT_EQ(rt::Ini::firstValue(*pedido(), "herrero", "yaHizoElPedido"), "0");
  EXPECT_EQ(rt::Ini::firstValue(*pedido(), "herrero", "fechaDeTerminacion"), "-1");
}

TEST_F(Herrero, AnotherCharactersOrderIsItsOwn) {
  precio();
  dobleToque();
  esperar();
  p->nombre = "Otro Nombre";
  tocar();
  EXPECT_EQ(burbuja(), h->desc) << "no order under this name";
}

TEST_F(Herrero, AFailedSaveWritesNoOrderAndGivesThePriceBack) {
  precio();
  p->nombre = game::kNombreReservado;  // a name no save may take
  // Taken once the price is in the bag, so the comparison below covers every slot and not just the
  // four that pay.
  const auto indices = inv->indiceInv;
  const auto cantidades = inv->cantInv;
  dobleToque();
  EXPECT_EQ(burbuja(), "No se pudo guardar la partida");
  EXPECT_FALSE(pedido());
  EXPECT_EQ(p->oro, 1000000);
  EXPECT_EQ(inv->indiceInv, indices);
  EXPECT_EQ(inv->cantInv, cantidades);
}

TEST(HerreroArchivo, ANameNeverReachesOutsideTheStorageFolder) {
  for (const char* nombre : {"../otro", "a/b", "..", "Ana María"}) {
    SCOPED_TRACE(nombre);
    const std::string f = game::archivoHerrero(nombre);
    EXPECT_EQ(f.find('/'), std::string::npos);
    EXPECT_EQ(f.find(".."), std::string::npos);
    // rfind with position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(f.rfind("herrero-", 0), 0u);
  }
  // If the slash were turned into %2F and the percent sign left alone, both names would give the
  // same file and share one order.
  EXPECT_NE(game::archivoHerrero("a/b"), game::archivoHerrero("a%2Fb")) << "no two names share";
}

}  // namespace
