// The faction leaders: enlisting by the kills of the other side, one rank per double tap, the
// refusals, and the garments of the player's and the simulated players' tables.
#include <gtest/gtest.h>

#include <string>

#include "data/faccion.h"
#include "game/faccion.h"
#include "game/inventario.h"
#include "game/mensajes.h"
#include "game/persona.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "towns/faccion.h"

namespace {

const std::string kIngresoArmada = "¡Fiel Noble! Has jurado lealtad a la Armada Imperial";
const std::string kAscensoArmada = "¡Fiel Noble! Has subido de rango en la Armada Imperial";
const std::string kFaltan200 = "Noble... debes matar a al menos 200 criminales para subir de rango";
const std::string kSinLugar =
    "No tienes lugar en tu inventario. No puedo entregarte tu vestimenta...";

// Every test starts from a fresh game with a character of clase 6 and nroRaza 0. The enlisting
// tests call the rule directly through enlistar, so no leader has to be in view and no tap is
// timed; only the last test goes through real taps.
class Faccion : public ::testing::Test {
 protected:
  void SetUp() override {
    p = s.newGame();
    inv = s.rt().the<game::inventario>();
    ASSERT_TRUE(p && inv);
    p->clase = 6;  // Guerrero
    p->nroRaza = 0;
  }
  // Lowest empty slot, or -1 when the bag is full. Tests read it before enlisting to predict where
  // the garment will land.
  int primerVacio() {
    for (int k = 0; k < game::kSlotsInv; ++k)
      if (inv->indiceInv[k] == -1) return k;
    return -1;
  }
  // Fills only the gaps, one unit of item 101 each, so the starting items stay and no slot is left
  // for a garment.
  void llenar() {
    for (int k = 0; k < game::kSlotsInv; ++k)
      if (inv->indiceInv[k] == -1) inv->llenarSlot(k, 101, 1);
  }
  std::string enlistar() { return game::enlistarseEnFaccion(*p, inv); }
  harness::Scenario s;
  game::pj* p = nullptr;
  game::inventario* inv = nullptr;
};

// The threshold is inclusive: 49 kills are refused and leave the rank at 0, 50 are enough. The
// garment arrives as a single unit in the first empty slot and is not put on.
TEST_F(Faccion, ExactlyFiftyKillsEnlistWithTheRankOneGarmentUnequipped) {
  p->criminalesMatados = 49;
  EXPECT_EQ(enlistar(),
            "Noble... debes matar a al menos 50 criminales para ingresar a la Armada Imperial");
  EXPECT_EQ(p->rangoFaccion, 0);
  p->criminalesMatados = 50;
  // Taken before the call, because the garment itself occupies this slot afterwards.
  const int slot = primerVacio();
  ASSERT_GE(slot, 0);
  EXPECT_EQ(enlistar(), kIngresoArmada);
  EXPECT_EQ(p->rangoFaccion, 1);
  EXPECT_TRUE(p->esArmada);
  EXPECT_FALSE(p->esLegion);
  EXPECT_EQ(inv->indiceInv[slot], 176);
  EXPECT_EQ(inv->cantInv[slot], 1);
  EXPECT_FALSE(inv->equipadoInv[slot]);
  EXPECT_EQ(inv->nombreInv[slot], "Armadura Imperial 3° Jerarquía");
  EXPECT_EQ(enlistar(), "Noble... debes matar a al menos 100 criminales para subir de rango")
      << "kills are a running total, never spent";
}

// The kills are tested before the space. With a full bag, 10 kills give the kills text, while 60
// give the no-room text and change neither rank nor flag, so the player can retry. Slot 7 is then
// the only gap and must receive the garment.
TEST_F(Faccion, AFullBagGetsTheKillsTextUnlessQualifiedAndThenKeepsTheRankBack) {
  llenar();
  p->criminalesMatados = 10;
  EXPECT_EQ(enlistar(),
            "Noble... debes matar a al menos 50 criminales para ingresar a la Armada Imperial");
  p->criminalesMatados = 60;
  EXPECT_EQ(enlistar(), kSinLugar);
  EXPECT_EQ(p->rangoFaccion, 0);
  EXPECT_FALSE(p->esArmada);
  inv->vaciarSlot(7);
  EXPECT_EQ(enlistar(), kIngresoArmada);
  EXPECT_EQ(inv->indiceInv[7], 176);
}

// 120 kills pass the thresholds of 50 and 100 but not 200, so two calls succeed and the third is
// refused. A call never jumps two ranks, and the earlier garment stays in the bag beside the new
// one.
TEST_F(Faccion, OneRankPerTapWithAGarmentEachTime) {
  p->criminalesMatados = 120;
  EXPECT_EQ(enlistar(), kIngresoArmada);
  EXPECT_EQ(enlistar(), kAscensoArmada);
  EXPECT_EQ(enlistar(), kFaltan200);
  EXPECT_EQ(p->rangoFaccion, 2);
  int prendas176 = 0, prendas178 = 0;
  for (int k = 0; k < game::kSlotsInv; ++k) {
    prendas176 += inv->indiceInv[k] == 176;
    prendas178 += inv->indiceInv[k] == 178;
  }
  EXPECT_EQ(prendas176, 1);
  EXPECT_EQ(prendas178, 1);
  p->criminalesMatados = 200;
  EXPECT_EQ(enlistar(), kAscensoArmada);
  EXPECT_EQ(enlistar(), "¡Felicitaciones! Tu rango en la Armada Imperial es el máximo");
  EXPECT_EQ(p->rangoFaccion, 3);
}

// Both sides share one rangoFaccion, and pk picks the side that answers. Rank 3 gained in the
// Armada therefore already counts as the Legion's top: 500 kills change nothing and esLegion is
// not even set.
TEST_F(Faccion, AnArmadaTopRankTurnedCriminalIsAtTheLegionsTopToo) {
  p->rangoFaccion = 3;
  p->esArmada = true;
  p->pk = true;
  p->ciudadanosMatados = 500;
  EXPECT_EQ(enlistar(), "¡Ja! Ambicioso súbdito, tu rango en la Legión Oscura es el máximo");
  EXPECT_FALSE(p->esLegion);
  EXPECT_TRUE(p->esArmada);
}

// The shared rank makes the Legion ask for the second threshold, 100, rather than the entry one of
// 50. Rising sets esLegion without clearing esArmada, so code that reads the flags must expect
// both to be true.
TEST_F(Faccion, ARankOneArmadaCriminalRisesInTheLegionAndKeepsBothFlags) {
  p->rangoFaccion = 1;
  p->esArmada = true;
  p->pk = true;
  p->ciudadanosMatados = 99;
  EXPECT_EQ(enlistar(),
            "¡Escoria! Ve a cumplir con mi voluntad. Debes asesinar a al menos 100 ciudadanos para "
            "subir de rango");
  p->ciudadanosMatados = 100;
  const int slot = primerVacio();
  EXPECT_EQ(enlistar(), "¡Fiel súbdito! Has subido de rango en la Legión Oscura");
  EXPECT_EQ(inv->indiceInv[slot], 184);
  EXPECT_TRUE(p->esArmada);
  EXPECT_TRUE(p->esLegion);
}

TEST(PrendasFaccion, ThePlayersTableByClassRaceSideAndRank) {
  struct Caso {
    int clase, raza;
    bool legion;
    int rango, item;
  };
  // Race can move the result by itself: clase 7 in the Legion at rank 3 gets 198 with raza 0 and
  // 199 with raza 4.
  for (Caso c : {Caso{7, 3, false, 2, 191}, Caso{6, 0, true, 3, 186}, Caso{0, 1, false, 1, 176},
                 Caso{1, 4, false, 1, 201}, Caso{3, 2, true, 1, 206}, Caso{8, 3, true, 3, 211},
                 Caso{2, 0, false, 1, 164}, Caso{4, 4, true, 2, 173}, Caso{5, 1, false, 3, 168},
                 Caso{7, 0, true, 3, 198}, Caso{7, 4, true, 3, 199}, Caso{6, 3, false, 2, 179}}) {
    SCOPED_TRACE(testing::Message() << c.clase << " " << c.raza << " " << c.rango);
    EXPECT_EQ(data::itemFaccion(data::baseItemFaccion(c.clase), c.legion, c.rango, c.raza), c.item);
  }
}

// Simulated players number their classes differently: clase 0 here yields 164 for raza 0, Armada,
// rank 1, which the player's table gives to clase 2. The side is read from pk.
TEST(PrendasFaccion, TheSimulatedPlayersTable) {
  struct Caso {
    int clase, raza;
    bool legion;
    int rango, item;
  };
  for (Caso c : {Caso{2, 1, true, 1, 206}, Caso{0, 0, false, 1, 164}, Caso{0, 3, true, 3, 175},
                 Caso{1, 4, false, 2, 191}, Caso{1, 0, true, 1, 194}, Caso{2, 3, false, 3, 205}}) {
    SCOPED_TRACE(testing::Message() << c.clase << " " << c.raza << " " << c.rango);
    game::persona ia;
    ia.clase = c.clase;
    ia.nroRaza = c.raza;
    ia.pk = c.legion;
    ia.rangoFaccion = c.rango;
    EXPECT_EQ(game::elegirItemFaccionIA(ia), c.item);
  }
}

// 500 kills on both counts satisfy every threshold, so only the player's side can cause the
// refusal. The two taps, two frames apart, form the double tap, and the last bubble visited is
// taken as the answer.
TEST_F(Faccion, EachLeaderRefusesTheOtherSide) {
  struct Caso {
    int room;
    const char* lider;
    bool pk;
    const char* respuesta;
  };
  for (Caso c : {Caso{85, "rey", true, "¡Largo criminal! ¡No eres bienvenido aquí!"},
                 Caso{163, "Lord_Thek", false, "¡Asqueroso mortal! ¡Largo de mi vista!"}}) {
    SCOPED_TRACE(c.lider);
    s.run("goto " + std::to_string(c.room));
    rt::Instance* l = s.rt().firstOf(c.room == 85 ? kinds::rey : kinds::Lord_Thek, true);
    ASSERT_TRUE(l);
    p->x = l->x;
    p->y = l->y + 64;
    p->pk = c.pk;
    p->criminalesMatados = p->ciudadanosMatados = 500;
    s.frames(2);
    s.run(std::string("tap ") + c.lider + "\nframes 2\ntap " + c.lider);
    std::string ultima;
    s.rt().forEach<game::msg>([&](game::msg& m) { ultima = m.desc; });
    EXPECT_EQ(ultima, c.respuesta);
    EXPECT_EQ(p->rangoFaccion, 0);
  }
}

}  // namespace
