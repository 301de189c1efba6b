// The town characters' shared tap rule on the merchants and the banker: a tap shows the
// greeting, a tap within the fifteen frames that follow is the action (for a merchant and the
// banker, toggling the trade panel), a dead player is refused; and the merchants' stock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/comerciantes.h"
#include "data/items.h"
#include "game/hechizos.h"
#include "game/mensajes.h"
#include "game/panel_items.h"
#include "game/panel_trabajos.h"
#include "game/pj.h"
#include "harness/scenario.h"
#include "towns/banco.h"
#include "towns/personajes_pueblo.h"

namespace {

class Pueblo : public ::testing::Test {
 protected:
  void SetUp() override {
    p = s.newGame();
    p->x = 560;
    p->y = 1904;  // below the carpenter's counter
    s.frames(2);
    panel = s.rt().the<game::panel_items>();
    carpintero = s.rt().the<game::npc_carpintero>();
    ASSERT_TRUE(panel && carpintero);
  }
  // A tap on the carpenter, then `despues` frames more.
  void tocarCarpintero(int despues = 0) {
    s.run("tap npc_carpintero");
    if (despues > 0) s.frames(despues);
  }
  // The newest greeting bubble's id: a new bubble replaces the old one.
  rt::InstanceId burbuja() {
    rt::InstanceId id = rt::kNoone;
    s.rt().forEach<game::msg>([&](game::msg& m) {
      if (m.desc == carpintero->desc) id = std::max(id, m.id);
    });
    return id;
  }
  harness::Scenario s;
  game::pj* p = nullptr;
  game::panel_items* panel = nullptr;
  game::npc_carpintero* carpintero = nullptr;
};

TEST_F(Pueblo, ASecondTapWithinFourteenFramesOpensAndALaterOneGreetsAgain) {
  struct Caso {
    int intervalo;  // frames from the first press to the second
    bool abre;
  };
  for (Caso c : {Caso{1, true}, Caso{2, true}, Caso{8, true}, Caso{14, true}, Caso{15, false},
                 Caso{30, false}}) {
    SCOPED_TRACE(c.intervalo);
    s.frames(20);  // any window of the previous case is closed
    panel->cerrar(true);
    s.frames(1);
    const rt::InstanceId antes = burbuja();
    tocarCarpintero();
    EXPECT_TRUE(carpintero->dobleClic);
    const rt::InstanceId primera = burbuja();
    s.frames(c.intervalo - 1);
    EXPECT_NE(primera, antes);
    if (c.intervalo == 1)  // the first finger is still coming up: a second one taps
      s.run("touch down 1 560 1824\nframes 1\ntouch up 1");
    else
      tocarCarpintero();
    EXPECT_EQ(panel->mostrado, c.abre);
    EXPECT_EQ(burbuja() == primera, c.abre);  // a tap after the window greets again
    if (c.abre) {
      EXPECT_EQ(panel->idPadre, carpintero->id);
    }
  }
}

TEST_F(Pueblo, AThirdTapInTheWindowClosesThePanelAndTheWindowIsNeverRestarted) {
  tocarCarpintero(2);
  tocarCarpintero(2);
  ASSERT_TRUE(panel->mostrado);
  tocarCarpintero(2);
  EXPECT_FALSE(panel->mostrado);
  tocarCarpintero();  // frame 10 of the window
  EXPECT_TRUE(panel->mostrado);
  s.frames(5);
  EXPECT_TRUE(carpintero->dobleClic);
  s.frames(1);  // 15 frames after the single tap
  EXPECT_FALSE(carpintero->dobleClic);
}

TEST_F(Pueblo, ADeadPlayerIsGreetedButRefused) {
  p->muerto = true;
  tocarCarpintero(2);
  EXPECT_NE(burbuja(), rt::kNoone);
  tocarCarpintero();
  EXPECT_FALSE(panel->mostrado);
  bool refusal = false;
  s.rt().forEach<game::INFO>(
      [&](game::INFO& i) { refusal = refusal || i.texto == "¡Estás muerto!"; });
  EXPECT_TRUE(refusal);
}

TEST_F(Pueblo, TapsEndTheSpellMoveAndOpeningClosesTheCraftingPanel) {
  auto* h = s.rt().the<game::hechizos>();
  auto* t = s.rt().the<game::panel_trabajos>();
  h->moviendoHechizo = true;
  tocarCarpintero(2);
  EXPECT_FALSE(h->moviendoHechizo);
  h->moviendoHechizo = true;
  t->mostrado = true;
  tocarCarpintero();
  EXPECT_FALSE(h->moviendoHechizo);
  EXPECT_FALSE(t->mostrado);
  EXPECT_TRUE(panel->mostrado);
}

TEST_F(Pueblo, TheBankerAndAMerchantCloseEachOthersPanel) {
  auto* banquero = s.rt().create<game::npc_banquero>(624, 1840);
  auto* b = s.rt().the<game::banco>();
  s.frames(1);
  tocarCarpintero(2);
  tocarCarpintero(20);
  ASSERT_TRUE(panel->mostrado);
  s.run("tap npc_banquero 1\nframes 2\ntap npc_banquero 1\nframes 1");
  EXPECT_FALSE(panel->mostrado);
  bool saludo = false;
  s.rt().forEach<game::msg>([&](game::msg& m) {
    saludo = saludo || m.desc.rfind("Hola, bienvenido a la cadena de finanzas", 0) == 0;
  });
  EXPECT_TRUE(saludo);
  s.run("tap npc_banquero 1\nframes 1");
  EXPECT_TRUE(panel->mostrado);
  EXPECT_TRUE(panel->modoBanco);
  EXPECT_EQ(panel->idPadre, b->id);
  EXPECT_EQ(panel->idBanquero, banquero->id);
  s.frames(20);
  tocarCarpintero(2);
  tocarCarpintero(1);
  EXPECT_FALSE(panel->mostrado);
  EXPECT_FALSE(panel->modoBanco);  // the resets of the hidden panel
  EXPECT_EQ(panel->idBanquero, rt::kNoone);
}

TEST_F(Pueblo, TheDepthSortsTheCharacterAgainstThePlayer) {
  for (double py : {1904.0, 1840.0, 1808.0}) {
    p->y = py;
    s.frames(1);
    EXPECT_DOUBLE_EQ(carpintero->depth, p->depth + (p->y - carpintero->y) + 16) << py;
  }
}

TEST(Comerciantes, EveryStockFillsItsSlotsInOrderAndTheSpellsFillAllTwenty) {
  harness::Scenario s;
  s.newGame();
  for (const data::FilaComerciante& f : data::comerciantes()) {
    SCOPED_TRACE(f.kind);
    auto* m = dynamic_cast<game::comerciante*>(s.rt().createKind(f.kind, 0, 0));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->desc, f.saludo);
    EXPECT_FALSE(m->hostil);
    for (int k = 0; k < game::kSlotsBanco; ++k) {
      const bool lleno = k < f.nroIndices;
      EXPECT_EQ(m->indiceNpc[k], lleno ? f.vecIndices[k] : -1);
      EXPECT_EQ(m->cantNpc[k], lleno ? 1 : 0);
      EXPECT_EQ(m->nombreNpc[k], lleno ? data::nombreItem(f.vecIndices[k]) : "Vacío");
    }
  }
  EXPECT_EQ(data::comerciantes().size(), 14u);
  EXPECT_EQ(data::filaComerciante(kinds::npc_hechizos)->nroIndices, 20);
  EXPECT_EQ(data::filaComerciante(kinds::npc_armaduras)->nroIndices, 19);
  EXPECT_EQ(data::filaComerciante(kinds::npc_carpintero)->vecIndices[5], 147);
  EXPECT_EQ(data::filaComerciante(kinds::npc_banquero), nullptr);
}

}  // namespace
